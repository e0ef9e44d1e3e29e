/*
 * Tells a long or hard press from a click. Pressing starts holdE(), which counts down frame by
 * frame, and releasing stops it. Once the press counts as long, the button and toggle binders
 * beside it are disabled, so they ignore the click that follows. They come back one frame after
 * the release, or when this component is disabled.
 */
#include "ui/binders/ClickHandler.h"

#include "engine/input/Input.h"
#include "foundation/NodusEx.h"
#include "ui/binders/ButtonHandler.h"
#include "ui/binders/ToggleHandler.h"

namespace mavu {

void ClickHandler::onEnable() {
    findHandler();
    if (!pressureTarget) pressureTarget = transform()->childCount() > 0 ? transform()->child(0) : transform();
}

void ClickHandler::onPointerDown(PointerEvent& event) {
    wasLongPressed = false;
    if (active()) startRoutine(holdE(event.pointerId));
}

Routine ClickHandler::holdE(int pointerId) {
    for (float remaining = time; remaining > 0;) {
        remaining -= Time::realDelta();
        // Without a touch for this pointer only the time counts. A pressure of 0.4 scales the
        // target to 1.1; above 1 the scale returns to 1 and the wait ends early.
        if (const Touch* touch = Input::touchOf(pointerId)) {
            const bool hard = touch->pressure > 1;
            pressureTarget->setLocalScale(Vector3::one * (hard ? 1 : 1 + 0.25f * touch->pressure));
            if (hard) break;
        }
        co_await nextFrame();
    }
    // Set before the message, so that releasing the right button does not report the same press
    // twice.
    wasLongPressed = true;
    onLongPressedInvoke();
    // The handler may have hidden the control, and then no release would switch them on again.
    if (active()) enableBinders(false);
}

void ClickHandler::onPointerUp(PointerEvent& event) {
    pressureTarget->setLocalScale(Vector3::one);
    // This must come before releaseE() is started, or it would stop that routine as well.
    stopAllRoutines();
    if (active()) startRoutine(releaseE());
    onMouseClickInvoke(event.button);
}

Routine ClickHandler::releaseE() {
    // The click of this release may still be on its way, and it has to find the binders disabled.
    co_await nextFrame();
    enableBinders(true);
}

void ClickHandler::onMouseClickInvoke(PointerButton button) {
    if (!enabled()) return;
    if (!onMouseClickFunction.empty())
        NodusEx::sendMessage(handler, onMouseClickFunction, {button, this});
    else if (button == PointerButton::Right && !wasLongPressed)
        onLongPressedInvoke();
}

void ClickHandler::onLongPressedInvoke() {
    if (enabled()) tell(onLongPressedFunction, this);
}

void ClickHandler::enableBinders(bool on) {
    // A control seldom has all three, so absent ones are skipped. Enabling a RefreshingBinder
    // again also refreshes its control.
    for (Ref<Component> binder : {Ref<Component>(get<StateButtonHandler>()), Ref<Component>(get<ButtonHandler>()),
                                  Ref<Component>(get<ToggleHandler>())})
        if (binder) binder->setEnabled(on);
}

void ClickHandler::describe(Class<ClickHandler>& c) {
    c.base<ControlBinder>();
    c.field("pressureTarget", &ClickHandler::pressureTarget);
    c.field("onLongPressedFunction", &ClickHandler::onLongPressedFunction);
    c.field("onMouseClickFunction", &ClickHandler::onMouseClickFunction);
}

}  // namespace mavu
