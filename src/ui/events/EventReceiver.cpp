/*
 * Supplies the reactions a sender can start: fading a group, scaling a transform and switching
 * activity. Each rece() returns a routine, and the sender keeps it in the receiver so that a later
 * event can stop it. The two easing reactions share one loop, which hands a progress value to a
 * function that mixes start and goal.
 */
#include "ui/events/EventReceiver.h"

#include "engine/widgets/CanvasGroup.h"
#include "tween/TimeEquation.h"

namespace mavu {

void EventReceiver::stopLastEvent(Ref<EventSender>) {
    if (!stopsLastEvent) return;
    for (auto& receiver : getAll<EventReceiver>())
        if (&receiver->classInfo() == &classInfo()) receiver->lastEvent.stop();
}

void EventReceiver::describe(Class<EventReceiver>& c) {
    c.field("stopsLastEvent", &EventReceiver::stopsLastEvent);
    c.field("_events", &EventReceiver::_events);
}

Routine EasingEventReceiver::easeE(std::function<void(float)> apply) {
    // A time of zero or less skips the loop and lands on the goal at once.
    if (time > 0) {
        const TimeEquation easing(equation);
        for (float p : realtime ? easing.playRealtime(time) : easing.play(time)) {
            apply(p);
            co_await nextFrame();
        }
    }
    // The last step may fall short of 1, so this one sets the goal exactly.
    apply(1);
}

void EasingEventReceiver::describe(Class<EasingEventReceiver>& c) {
    c.base<EventReceiver>();
    c.field("time", &EasingEventReceiver::time);
    c.field("realtime", &EasingEventReceiver::realtime);
    c.field("equation", &EasingEventReceiver::equation);
}

Routine CanvasGroupAlpha_EventReceiver::rece() {
    auto group = get<CanvasGroup>();
    // The start is read when rece() is called, so an interrupted fade goes on from where it stood:
    // from 0.4 to 1, half progress gives 0.7.
    return easeE([group, from = group->alpha(), to = toAlpha](float p) { group->setAlpha(lerp(from, to, p)); });
}

void CanvasGroupAlpha_EventReceiver::describe(Class<CanvasGroupAlpha_EventReceiver>& c) {
    c.base<EasingEventReceiver>();
    c.field("toAlpha", &CanvasGroupAlpha_EventReceiver::toAlpha);
}

Routine TransformScale_EventReceiver::rece() {
    auto place = transform();
    return easeE(
        [place, from = place->localScale(), to = toScale](float p) { place->setLocalScale(lerp(from, to, p)); });
}

void TransformScale_EventReceiver::describe(Class<TransformScale_EventReceiver>& c) {
    c.base<EasingEventReceiver>();
    c.field("toScale", &TransformScale_EventReceiver::toScale);
}

Routine NodusActive_EventReceiver::rece() {
    // Only switching off waits; switching on happens without delay.
    if (!toActive && delayInDisactive > 0)
        co_await (realtime ? realSeconds(delayInDisactive) : seconds(delayInDisactive));
    setActive(toActive);
}

void NodusActive_EventReceiver::describe(Class<NodusActive_EventReceiver>& c) {
    c.base<EventReceiver>();
    c.field("delayInDisactive", &NodusActive_EventReceiver::delayInDisactive);
    c.field("realtime", &NodusActive_EventReceiver::realtime);
    c.field("toActive", &NodusActive_EventReceiver::toActive);
}

}  // namespace mavu
