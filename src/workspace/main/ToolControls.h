#pragma once

#include "engine/widgets/RectTransform.h"

namespace mavu {

class Button;
class Toggle;

/// A masked column of tools that shows only its header until that is switched on. The tools are cut off and not
/// deactivated, so that keys still reach them and they stay in their toggle groups.
class FoldingGroup : public UiComponent {
public:
    Ref<Toggle> header;
    Color openColor;  ///< Of its plate.
    float time = 0.25f;

    /// 0 is folded, 1 open.
    float openness() const { return _openness; }
    static void describe(Class<FoldingGroup>& c);

protected:
    void onFrame() override;

private:
    float _openness = 0;
};

/// Makes the button beside it a stand-in for one that is hidden at the time.
class ButtonProxy : public Component {
public:
    Ref<Button> target;

    static void describe(Class<ButtonProxy>& c);

protected:
    void onCreate() override;
    void onLateFrame() override;
};

}  // namespace mavu
