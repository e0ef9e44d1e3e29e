#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/Handlers.h"

namespace mavu {

class Material;
class RenderTexture;

/// Beside a camera and a `Blur`: hands their picture to a material, as a backdrop for panels.
class QmBlurUI : public Component {
public:
    /// Shared by all. The first to be enabled makes it, and the first to be destroyed takes it away.
    static inline Global<Ref<RenderTexture>> blurTexture;

    Ref<Material> mat;
    float upscale = 0.5f;  ///< The picture's size, as a share of the screen's.

    void init();
    static void describe(Class<QmBlurUI>& c);

protected:
    void onEnable() override { init(); }
    void onDestroy() override;
};

/// A button in the hand or animation list that pulls the list's sheet up. It hides when the list is empty.
class QmDragB : public Component, public IPointerClickHandler {
public:
    void onPointerClick(PointerEvent& event) override;

protected:
    void onEnable() override;
};

/// A marker that stands, with its sibling "tips", on a control or on the current actor.
class ImageTimeline : public UiComponent {
public:
    bool aimSelectPoint = false;  ///< It follows the actor. Anchor both at the screen's bottom left.
    Ref<RectTransform> target;

    static void describe(Class<ImageTimeline>& c);

protected:
    void onEnable() override;
    void onFrame() override;

private:
    Ref<RectTransform> tips() const { return transform()->parent()->find<RectTransform>("tips"); }
};

}  // namespace mavu
