/*
 * Turns button clicks into messages to the handler, either plainly or while stepping through a row
 * of states. Both binders ignore clicks while they are disabled or being refreshed, because
 * listening() is then false. The handler is looked up in onUpdateUI(), which runs on enabling.
 */
#include "ui/binders/ButtonHandler.h"

#include "engine/widgets/Graphic.h"

namespace mavu {

void ButtonHandler::onCreate() {
    nameByDefault(onClickFunction);
    if (auto button = control<Button>())
        button->onClick.add(this, [this] {
            if (listening()) tell(onClickFunction, subject());
        });
}

void ButtonHandler::describe(Class<ButtonHandler>& c) {
    c.base<RefreshingBinder>();
    c.field("onClickFunction", &ButtonHandler::onClickFunction);
}

void StateButtonHandler::onCreate() {
    nameByDefault(onClickFunction);
    // Children that are inactive at this moment are left out, and the order of the rest gives the
    // state numbers.
    if (states.empty())
        for (auto& child : transform()->childList())
            if (auto graphic = child->get<Graphic>(); graphic && child->activeSelf()) states.push_back(graphic);
    failedIf(states.empty(), "states.Count <= 0");
    setStateIgnoreMessage(_state);
    if (auto button = control<Button>())
        button->onClick.add(this, [this] {
            // With three states, 2 + 1 = 3 is out of range and becomes 0. With a single state the
            // click asks for 1, lands on 0 again and still sends its message.
            if (listening()) setState(_state + 1);
        });
}

void StateButtonHandler::setState(int value) {
    if (value == _state) return;
    // The new state is in place before the message goes out, so the receiver can read it from
    // state().
    setStateIgnoreMessage(value);
    report(get<Button>(), onClickFunction);
}

void StateButtonHandler::setStateIgnoreMessage(int value) {
    // Before its creation the states may not be known yet.
    _state = value >= 0 && (value < stateCount() || !created()) ? value : 0;
    for (int i = 0; i < stateCount(); ++i) states[i]->setActive(i == _state);
}

void StateButtonHandler::describe(Class<StateButtonHandler>& c) {
    c.base<RefreshingBinder>();
    c.field("onClickFunction", &StateButtonHandler::onClickFunction);
    // Writing this field shows nothing and sends nothing, whereas "state" goes through setState().
    c.field("_state", &StateButtonHandler::_state);
    c.field("states", &StateButtonHandler::states);
    c.property("state", &StateButtonHandler::state, &StateButtonHandler::setState);
}

}  // namespace mavu
