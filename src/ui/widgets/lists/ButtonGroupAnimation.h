#pragma once

#include "engine/widgets/RectTransform.h"
#include "foundation/IVisible.h"
#include "tween/TimeEquation.h"

namespace mavu {

class Selectable;

/// Lets the controls of the `ButtonGroup` beside it grow, turn, slide and fade into place, and out again.
class ButtonGroupAnimation : public Component, public IVisible {
public:
    using Buttons = std::vector<Ref<Selectable>>;

    bool preOneFade = true;                        ///< One after the other.
    float fadeInTime = 0.15f, fadeOutTime = 0.1f;  ///< Real seconds.
    Equations::Enum scaleEquation = Equations::Enum::outCubic;
    std::string childName;  ///< Path, below each control, of what is animated.
    bool alpha = true, scale = true;
    float fadeInAngleZ = 180, fadeOutAngleZ = 180;
    Vector3 fadeDis, fadePos;  ///< It slides in from their sum to `fadePos`.

    bool visible() const override { return activeSelf(); }
    void setVisible(bool value) override;

    static void describe(Class<ButtonGroupAnimation>& c);

protected:
    void onStart() override;

private:
    Routine fadeE(bool value, Buttons buttons);
    Routine fadeA(bool value, Buttons buttons);
    Routine fadeB(bool value, Buttons buttons);
    Buttons groupButtons() const;
    EasedSequence progress(bool value) const;

    /// `t` is 0 when hidden and 1 when shown.
    void pose(const Selectable& button, bool value, float t, bool withScale = true) const;
    void _anglesZ(RectTransform& child, bool value, float t) const;
    void _pos(RectTransform& child, float t) const;
    void _alpha(RectTransform& child, float t) const;
};

}  // namespace mavu
