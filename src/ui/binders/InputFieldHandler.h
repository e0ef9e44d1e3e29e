#pragma once

#include "engine/widgets/controls/InputField.h"
#include "ui/binders/ControlBinder.h"

namespace mavu {

/// Sends "on" + name + "Change" and + "End" with the field.
class InputFieldHandler : public RefreshingBinder, public IPointerDownHandler {
public:
    std::string onBeginEditFunction;  ///< Sent only if it is set.
    std::string onEndEditFunction, onValueChangeFunction;

    void onPointerDown(PointerEvent& event) override;
    std::string onUpdateUIFunction() const override;
    static void describe(Class<InputFieldHandler>& c);

protected:
    void onCreate() override;
    Value subject() override { return get<InputField>(); }
};

/// Sends "onInputFieldBegin" and "onInputFieldEnd" with itself.
class InputFieldBeginEndHandler : public ControlBinder, public IPointerDownHandler {
public:
    void onPointerDown(PointerEvent&) override { tell("onInputFieldBegin", this); }

protected:
    void onCreate() override;
};

}  // namespace mavu
