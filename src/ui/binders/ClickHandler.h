#pragma once

#include "engine/widgets/events/Handlers.h"
#include "ui/binders/ControlBinder.h"

namespace mavu {

/// Sends "on_LongPressed" + name with itself for a long press, a hard press or a right click, and swallows the click.
class ClickHandler : public ControlBinder, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr float time = 0.65f;

    Ref<Transform> pressureTarget;  ///< Grows under a finger. The first child, unless set.
    std::string onLongPressedFunction;
    /// If set, it is called at every release with the `PointerButton` and this, and a right click is no long press.
    std::string onMouseClickFunction;

    void onLongPressedInvoke();
    void onMouseClickInvoke(PointerButton button);
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    static void describe(Class<ClickHandler>& c);

protected:
    void onCreate() override { nameByDefault(onLongPressedFunction, "", "on_LongPressed"); }
    void onEnable() override;
    void onDisable() override { enableBinders(true); }

private:
    Routine holdE(int pointerId);
    Routine releaseE();
    void enableBinders(bool on);

    bool wasLongPressed = false;
};

}  // namespace mavu
