/*
 * Declares two pointer helpers: one answers a press with scale and sound, the other hands clicks
 * to a different component. Both work through the event interfaces they inherit, so they must sit
 * where the pointer events arrive.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/events/Handlers.h"

namespace mavu {

/// Lets a control swell and click under the pointer.
class TouchAnimation : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool _animation = true;
    // Independent of `_animation`, so a control may sound without swelling.
    bool sound = true;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    static void describe(Class<TouchAnimation>& c);

protected:
    void onDisable() override;

private:
    void jumpTo(float scale);
};

/// Passes the clicks on its object on to `target`.
class IPointerClickHandler2Other : public Component, public IPointerClickHandler {
public:
    // Looked up again at each click, so a new target counts from the next one.
    Ref<Component> target;

    void onPointerClick(PointerEvent& event) override { receiver()->onPointerClick(event); }
    static void describe(Class<IPointerClickHandler2Other>& c) {
        c.field("target", &IPointerClickHandler2Other::target);
    }

protected:
    void onCreate() override { failedIf(!receiver(), "target is IPointerClickHandler == false"); }

private:
    Ref<IPointerClickHandler> receiver() const;
};

}  // namespace mavu
