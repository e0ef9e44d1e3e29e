#pragma once

#include "engine/widgets/RectTransform.h"

namespace mavu {

/// Fades, locks or lets pointers through everything at and below its object. Nested groups combine.
class CanvasGroup : public UiComponent {
public:
    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = clamp01(alpha); }
    bool interactable() const { return _interactable; }
    void setInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    /// False when a group at or above the node is not interactable. Cheap enough to ask every frame.
    static bool allowsInteraction(const SceneNode& node);

    static void describe(Class<CanvasGroup>& c);

protected:
    void onEnable() override { rectTransform().parts().group = this; }
    void onDisable() override { rectTransform().parts().group = nullptr; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace mavu
