#pragma once

#include "engine/widgets/controls/Button.h"
#include "ui/binders/ControlBinder.h"

namespace mavu {

/// Sends "on" + name with the button.
class ButtonHandler : public RefreshingBinder {
public:
    std::string onClickFunction;

    std::string onUpdateUIFunction() const override { return onClickFunction + "_updateUI"; }
    static void describe(Class<ButtonHandler>& c);

protected:
    void onCreate() override;
    Value subject() override { return get<Button>(); }
};

/// A button that steps through states, each shown by one child. Sends "on" + name with itself.
class StateButtonHandler : public RefreshingBinder {
public:
    std::string onClickFunction;
    std::vector<Ref<Graphic>> states;  ///< The graphics of the active children, unless set.

    int state() const { return _state; }
    /// One beyond the last wraps to 0.
    void setState(int value);
    void setStateIgnoreMessage(int value);
    int stateCount() const { return int(states.size()); }

    std::string onUpdateUIFunction() const override { return onClickFunction + "_updateUI"; }
    static void describe(Class<StateButtonHandler>& c);

protected:
    void onCreate() override;
    Value subject() override { return this; }

private:
    int _state = 0;
};

}  // namespace mavu
