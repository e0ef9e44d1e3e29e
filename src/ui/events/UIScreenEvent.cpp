/*
 * Watches the screen's proportions and tells registered receivers when they fall into another
 * class; a second component turns the screen with its panel. Each fixed step classifies width over
 * height and stops there if the class is unchanged. A new class is stored before the receivers are
 * called, so they can already read it. Receivers that join later are told at once.
 */
#include "ui/events/UIScreenEvent.h"

#include <cfloat>

namespace mavu {

void UIScreenEvent::onCreate() {
    // Classifies right away instead of waiting for the first fixed step.
    if (registerSingleton()) onFixedStep();
}

void UIScreenEvent::onFixedStep() {
    const Resolution found = classify(float(Screen::width()) / float(std::max(Screen::height(), 1)));
    if (std::exchange(resolution, found) == found) return;
    std::erase(vRceivers, nullptr);
    // Goes through a copy, since a receiver may add or remove receivers when told, and tests each
    // again because an earlier one may have destroyed it.
    for (auto& rceiver : std::vector(vRceivers))
        if (rceiver) notify(rceiver);
}

// The first row within tolerance wins, otherwise the nearest: 1170 by 2532 gives 0.462, within
// 0.02 of 9/19, while 1.5 fits no row and falls to 16/10, which is 0.1 away.
UIScreenEvent::Resolution UIScreenEvent::classify(float ratio) {
    // In the order of the classes.
    constexpr float ratios[]{3 / 4.f,  4 / 3.f, 10 / 16.f, 16 / 10.f, 9 / 16.f,
                             16 / 9.f, 1 / 2.f, 2,         9 / 19.f,  19 / 9.f};
    // Reset for each search, so the first row replaces the nearest class of the last one.
    lastClose = FLT_MAX;
    for (int row = 0; row < int(std::size(ratios)); ++row) {
        const float off = std::abs(ratio - ratios[row]);
        if (off < (Resolution(row) >= Resolution::_9x19 ? 0.02f : 0.01f)) return Resolution(row);
        closeResolution(off, Resolution(row));
    }
    return _closeResolution;
}

void UIScreenEvent::closeResolution(float close, Resolution r) {
    if (close >= lastClose) return;
    lastClose = close;
    _closeResolution = r;
}

void UIScreenEvent::notify(const Ref<Component>& rceiver) const {
    // Called directly, since a receiver on a hidden view must not miss a change.
    guarded(
        [&] {
            const Value argument[]{resolution};
            auto result = rceiver->instance().call("onUIScreenChange", argument);
            // An inactive receiver still gets the call, but a routine it returns is started only
            // if it is active.
            if (!failedIf(!result, "message onUIScreenChange has no receiver  this=", rceiver) && rceiver->active())
                rceiver->startRoutine(result->valueOr(Routine()));
        },
        rceiver.get());
}

void UIScreenEvent::add(const Ref<Component>& rceiver) {
    if (failedIf(std::ranges::count(vRceivers, rceiver), "vRceivers.Contains(rceiver) == true  rceiver=", rceiver))
        return;
    vRceivers.push_back(rceiver);
    FAILED_IF(resolution == Resolution::Unknow);
    notify(rceiver);
}

void UIScreenEvent::remove(const Ref<Component>& rceiver) {
    failedIf(std::erase(vRceivers, rceiver) == 0, "vRceivers.Contains(rceiver) == false  rceiver=", rceiver);
}

void UIScreenEvent::describe(Class<UIScreenEvent>& c) {
    c.base<TSingleton>();
    c.createFirst();
    c.field("vRceivers", &UIScreenEvent::vRceivers);
    c.property("resolution", &UIScreenEvent::resolution);
}

void UIScreenOrientation::onPanelVisible(bool v) {
    // Remembered at each showing, so that hiding can bring it back.
    if (v && resetOnFadeout) lastOrientation = Screen::orientation();
    // Without `resetOnFadeout`, hiding leaves the screen as the panel turned it.
    if (v || resetOnFadeout) Screen::setOrientation(v ? orientation : lastOrientation);
}

void UIScreenOrientation::describe(Class<UIScreenOrientation>& c) {
    c.field("orientation", &UIScreenOrientation::orientation);
    c.field("resetOnFadeout", &UIScreenOrientation::resetOnFadeout);
    c.handler("onPanelVisible", &UIScreenOrientation::onPanelVisible);
}

}  // namespace mavu
