/*
 * Plays the buttons of a group in or out. `setVisible` drops a running fade and starts `fadeE`,
 * which prepares the buttons, awaits `fadeA` (one by one) or `fadeB` (together), then settles
 * their active state. Both go through `pose`, whose progress climbs when showing and falls when
 * hiding, so one set of formulas serves both ways.
 */
#include "ui/widgets/lists/ButtonGroupAnimation.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "foundation/helpers/TransformEx.h"
#include "ui/widgets/lists/ButtonGroup.h"

namespace mavu {

ButtonGroupAnimation::Buttons ButtonGroupAnimation::groupButtons() const {
    Ref<ButtonGroup> group = get<ButtonGroup>();
    return FAILED_IF(group == null) ? Buttons() : group->buttons;
}

void ButtonGroupAnimation::onStart() {
    for (auto& button : groupButtons()) button->getOrAdd<LayoutElement>();
}

void ButtonGroupAnimation::setVisible(bool value) {
    stopAllRoutines();
    startRoutine(fadeE(value, groupButtons()));
}

EasedSequence ButtonGroupAnimation::progress(bool value) const {
    return TimeEquation(scaleEquation).playRealtime(value ? fadeInTime : fadeOutTime, !value);
}

Routine ButtonGroupAnimation::fadeE(bool value, Buttons buttons) {
    for (auto& button : buttons) {
        // Buttons being hidden leave the layout before they fade, so their room is freed at once.
        button->getOrAdd<LayoutElement>()->setIgnoreLayout(!value);
        if (value) button->setActive(true);
    }
    co_await (preOneFade ? fadeA(value, buttons) : fadeB(value, buttons));
    // Hiding has to wait until here, since an inactive button could not be seen fading.
    for (auto& button : buttons) button->setActive(value);
}

Routine ButtonGroupAnimation::fadeA(bool value, Buttons buttons) {
    // Buttons waiting for their turn take the hidden pose first, except for their scale. Hiding
    // goes from last to first, and the reversed list is this routine's own copy.
    if (value)
        for (auto& button : buttons) pose(*button, true, 0, false);
    else
        std::ranges::reverse(buttons);
    for (auto& button : buttons) co_await fadeB(value, Buttons(1, button));
}

Routine ButtonGroupAnimation::fadeB(bool value, Buttons buttons) {
    for (float t : progress(value)) {
        for (auto& button : buttons) pose(*button, value, t);
        co_await nextFrame();
    }
}

void ButtonGroupAnimation::pose(const Selectable& button, bool value, float t, bool withScale) const {
    Ref<RectTransform> child = button.find<RectTransform>(childName);
    if (FAILED_IF(child == null, childName)) return;
    if (scale && withScale) child->setLocalScale(Vector3::one * t);
    _anglesZ(*child, value, t);
    _pos(*child, t);
    _alpha(*child, t);
}

// Turns from the start angle to upright: from 270, t = 0.5 gives 270 + 90 * 0.5 = 315. The clamp
// stops an overshooting equation from turning it past upright, whereas scale and position follow
// `t` as it is.
void ButtonGroupAnimation::_anglesZ(RectTransform& child, bool value, float t) const {
    const float start = value ? fadeInAngleZ : fadeOutAngleZ;
    if (start != 0) TransformEx::setLocalEulerAnglesZ(&child, start + deltaAngle(start, 0) * clamp01(t));
}

// With `fadeDis.x` 100 and `fadePos.x` 0, x is 75 at t = 0.25. A zero `fadeDis` leaves the
// position alone, whatever `fadePos` holds.
void ButtonGroupAnimation::_pos(RectTransform& child, float t) const {
    if (fadeDis != Vector3::zero) child.setAnchoredPosition3D(fadePos + fadeDis * (1 - t));
}

void ButtonGroupAnimation::_alpha(RectTransform& child, float t) const {
    if (!alpha) return;
    for (auto& image : child.getAllInChildren<Image>()) image->setColor(image->color().withAlpha(t));
}

void ButtonGroupAnimation::describe(Class<ButtonGroupAnimation>& c) {
    using Self = ButtonGroupAnimation;
    c.field("preOneFade", &Self::preOneFade);
    c.field("fadeInTime", &Self::fadeInTime);
    c.field("fadeOutTime", &Self::fadeOutTime);
    c.field("scaleEquation", &Self::scaleEquation);
    c.field("childName", &Self::childName);
    c.field("alpha", &Self::alpha);
    c.field("scale", &Self::scale);
    c.field("fadeInAngleZ", &Self::fadeInAngleZ);
    c.field("fadeOutAngleZ", &Self::fadeOutAngleZ);
    c.field("fadeDis", &Self::fadeDis);
    c.field("fadePos", &Self::fadePos);
}

}  // namespace mavu
