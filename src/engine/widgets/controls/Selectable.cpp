/*
 * Keeps hover, press and interactable flags, and turns them into a tint on the target graphic and
 * an alpha on the whole control. Most changes start a fade that onLateFrame carries on; a press
 * and enabling set the tint at once and end any fade. Hover is tracked even while the control is
 * not usable, so that the tint fits once it is again.
 */
#include "engine/widgets/controls/Selectable.h"

#include "engine/core/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/events/EventSystem.h"

namespace mavu {
namespace {
constexpr float fadeSeconds = 0.1f;
}

void ControlTints::describe(Class<ControlTints>& c) {
    c.field("normal", &ControlTints::normal);
    c.field("highlighted", &ControlTints::highlighted);
    c.field("pressed", &ControlTints::pressed);
    c.field("disabled", &ControlTints::disabled);
}

void Selectable::setInteractable(bool value) {
    // Before creation nothing is shown: onCreate sets the tint, and the first late frame the
    // alpha.
    if (std::exchange(_interactable, value) == value || !created()) return;
    showDisabledAlpha();
    beginFade();
}

bool Selectable::usable() const { return _interactable && activeAndEnabled() && CanvasGroup::allowsInteraction(*this); }

bool Selectable::accepts(const PointerEvent& event) const { return event.isLeft() && usable(); }

void Selectable::onPointerEnter(PointerEvent&) {
    _hovered = true;
    beginFade();
}

void Selectable::onPointerExit(PointerEvent&) {
    _hovered = false;
    beginFade();
}

void Selectable::onPointerDown(PointerEvent& event) {
    if (!accepts(event)) return;
    _pressed = true;
    // At once, so that the shortest tap is seen.
    if (targetGraphic) targetGraphic->setTint(wantedTint());
    // A fade still running would tint over the press.
    _fadeLeft = 0;
    EventSystem::current()->select(object());
}

// Does not ask for usable(), so a control switched off during a press is still let go.
void Selectable::onPointerUp(PointerEvent& event) {
    if (!event.isLeft()) return;
    _pressed = false;
    beginFade();
}

void Selectable::onCreate() {
    if (!targetGraphic) targetGraphic = get<Graphic>();
    if (targetGraphic) targetGraphic->setTint(wantedTint());
}

void Selectable::onEnable() {
    if (targetGraphic) targetGraphic->setTint(wantedTint());
    _fadeLeft = 0;
}

void Selectable::onDisable() {
    _pressed = false;
    // A control is disabled for a moment whenever it is set silently; the pointer is still over it afterwards.
    if (!active()) _hovered = false;
}

void Selectable::onLateFrame() {
    showDisabledAlpha();
    if (_fadeLeft <= 0 || !targetGraphic) return;
    _fadeLeft -= Time::realDelta();
    // Aims at the state of this very frame. With 0.04 s left the tint is 40% old and 60% new.
    targetGraphic->setTint(lerp(wantedTint(), _fadeFrom, _fadeLeft / fadeSeconds));
}

Color Selectable::wantedTint() const {
    if (!_interactable) return tints.disabled;
    return _pressed ? tints.pressed : _hovered ? tints.highlighted : tints.normal;
}

void Selectable::beginFade() {
    if (!targetGraphic) return;
    // Starts from what is on screen, so a fade that replaces another does not jump.
    _fadeFrom = targetGraphic->tint();
    _fadeLeft = fadeSeconds;
}

void Selectable::showDisabledAlpha() {
    // Written once per change, which leaves the group's alpha to others in between.
    if (disabledAlpha >= 1 || _shownInteractable == _interactable) return;
    _shownInteractable = _interactable;
    // Only switching off needs a group to be added; switching on resets one that is there.
    if (auto group = _interactable ? get<CanvasGroup>() : getOrAdd<CanvasGroup>())
        group->setAlpha(_interactable ? 1 : disabledAlpha);
}

void Selectable::describe(Class<Selectable>& c) {
    c.field("interactable", &Selectable::interactable, &Selectable::setInteractable);
    c.field("targetGraphic", &Selectable::targetGraphic);
    c.field("tints", &Selectable::tints);
    c.field("disabledAlpha", &Selectable::disabledAlpha);
}

}  // namespace mavu
