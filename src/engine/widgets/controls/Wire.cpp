/*
 * Turns a toggle's change or a button's click into switched objects and a message. Both handlers
 * end in `act`, where a button passes `on` as true each time, so its `show` and `hide` lists work
 * one way while a toggle drives them both ways.
 */
#include "engine/widgets/controls/Wire.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"

namespace mavu {

void Wire::onCreate() {
    auto toggle = get<Toggle>();
    auto button = get<Button>();
    if (toggle) toggle->onValueChanged.add(this, [this, toggle](bool on) { act(toggle, on); });
    if (button) button->onClick.add(this, [this, button] { act(button, true); });
    failedIf(!toggle && !button, "a wire needs a toggle or a button  path=", path());
}

void Wire::act(const Ref<Component>& control, bool on) {
    if (!enabled()) return;
    // An object in both `hide` and `show` ends as `show` says, because that loop runs later;
    // `flip` then inverts whatever state it finds.
    for (auto& object : hide)
        if (object) object->setActive(!on);
    for (auto& object : show)
        if (object) object->setActive(on);
    for (auto& object : flip)
        if (object) object->setActive(!object->activeSelf());
    // A toggle is set silently by disabling it meanwhile.
    if (!message.empty() && control->enabled()) sendMessage(control);
}

void Wire::sendMessage(const Ref<Component>& control) {
    if (target) {
        target->send(message, control, Receiver::Required);
        return;
    }
    // The walk starts at the wire's own node, so a receiver there answers before one higher up.
    for (Ref<Transform> node = transform(); node; node = node->parent())
        if (node->send(message, control)) return;
    Log::error("nothing answers ", message, "  path=", path());
}

void Wire::describe(Class<Wire>& c) {
    c.field("show", &Wire::show);
    c.field("hide", &Wire::hide);
    c.field("flip", &Wire::flip);
    c.field("message", &Wire::message);
    c.field("target", &Wire::target);
}

}  // namespace mavu
