#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Turns what happens to the control beside it into named messages: "_fov" sends "on_fov".
class ControlBinder : public Component {
public:
    /// Every component of its object is told. The nearest panel above, unless set.
    Ref<Component> handler;

    static void describe(Class<ControlBinder>& c);

protected:
    /// Gives an empty `function` the prefix, the object's name without "(Clone)", and the suffix.
    void nameByDefault(std::string& function, std::string_view suffix = "", std::string_view prefix = "on") const;
    void findHandler();
    /// The control beside it, which the layout must give; logs when there is none.
    template <class T>
    Ref<T> control() const {
        Ref<T> found = get<T>();
        failedIf(!found, "control == null  binder=", this);
        return found;
    }
    void tell(const std::string& function, const Value& argument, Receiver receiver = Receiver::Required) const;
};

/// A binder that, whenever it is enabled or its panel refreshes, lets the handler set the control without an echo.
class RefreshingBinder : public ControlBinder {
public:
    virtual std::string onUpdateUIFunction() const = 0;
    void onUpdateUI();

    static void describe(Class<RefreshingBinder>& c);

protected:
    void onEnable() override { onUpdateUI(); }
    /// The argument of its messages.
    virtual Value subject() = 0;
    virtual void afterRefresh() {}
    bool listening() const { return activeAndEnabled() && !isRefreshing; }
    /// Only while it listens and `control` is enabled.
    void report(const Ref<Component>& control, const std::string& function, Receiver receiver = Receiver::Required);

private:
    bool isRefreshing = false;
};

}  // namespace mavu
