/*
 * Reports the editing of an input field to the handler, with the field or the binder itself as the
 * argument. InputFieldHandler builds its messages from the object's name and stays silent during a
 * refresh, so text set by the handler causes no echo. The other binder uses fixed names.
 */
#include "ui/binders/InputFieldHandler.h"

#include "engine/core/Strings.h"

namespace mavu {

void InputFieldHandler::onCreate() {
    nameByDefault(onEndEditFunction, "End");
    nameByDefault(onValueChangeFunction, "Change");
    auto field = control<InputField>();
    if (!field) return;
    field->onEndEdit.add(this, [this, field](auto&) { report(field, onEndEditFunction); });
    field->onValueChanged.add(this, [this, field](auto&) { report(field, onValueChangeFunction); });
}

void InputFieldHandler::onPointerDown(PointerEvent&) {
    if (!onBeginEditFunction.empty()) report(get<InputField>(), onBeginEditFunction);
}

std::string InputFieldHandler::onUpdateUIFunction() const {
    // The name is derived from the end message: "onCityEnd" gives "onCity_updateUI".
    return replaceAll(onEndEditFunction, "End", "") + "_updateUI";
}

void InputFieldHandler::describe(Class<InputFieldHandler>& c) {
    c.base<RefreshingBinder>();
    c.field("onBeginEditFunction", &InputFieldHandler::onBeginEditFunction);
    c.field("onEndEditFunction", &InputFieldHandler::onEndEditFunction);
    c.field("onValueChangeFunction", &InputFieldHandler::onValueChangeFunction);
}

void InputFieldBeginEndHandler::onCreate() {
    // This binder has no refresh that would look up the handler later, so it is done here.
    findHandler();
    if (auto field = control<InputField>())
        field->onEndEdit.add(this, [this](auto&) {
            if (enabled()) tell("onInputFieldEnd", this);
        });
}

}  // namespace mavu
