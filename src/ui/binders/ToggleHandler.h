#pragma once

#include "engine/widgets/controls/Toggle.h"
#include "ui/binders/ControlBinder.h"

namespace mavu {

/// Sends "on" + name with the toggle.
class ToggleHandler : public RefreshingBinder {
public:
    std::string onValueChangedFunction;

    /// Shows a value without its message.
    static void setValueOnly(const Ref<Toggle>& t, bool on);

    std::string onUpdateUIFunction() const override { return onValueChangedFunction + "_updateUI"; }
    static void describe(Class<ToggleHandler>& c);

protected:
    void onCreate() override;
    Value subject() override { return get<Toggle>(); }
};

/// Lets toggles mirror each other without an echo.
class ToggleSync : public Component {
public:
    using Component::add;
    void add(const Ref<Toggle>& from, const Ref<Toggle>& to);
};

/// Keeps `target` active while the toggle beside it is on.
class Toggle2Transform : public Component {
public:
    Ref<SceneObject> target;

    static void describe(Class<Toggle2Transform>& c) { c.field("target", &Toggle2Transform::target); }

protected:
    void onCreate() override;
};

}  // namespace mavu
