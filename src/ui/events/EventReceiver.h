#pragma once

#include "engine/core/Component.h"
#include "tween/Equations.h"

namespace mavu {

class EventSender;

/// Reacts to those events of the nearest sender above whose bits are set.
class EventReceiver : public Component {
public:
    bool stopsLastEvent = true;
    int _events = 0;

    int events() const { return _events; }
    virtual void setLastEvent(Routine reaction) { lastEvent = std::move(reaction); }
    /// Also those of the other receivers of its class on its object.
    virtual void stopLastEvent(Ref<EventSender> sender);
    /// Runs on the sender.
    virtual Routine rece() = 0;

    static void describe(Class<EventReceiver>& c);

private:
    Routine lastEvent;
};

/// A receiver that eases a value to a goal without overshooting it.
class EasingEventReceiver : public EventReceiver {
public:
    float time = 0.75f;
    bool realtime = true;
    Equations::Enum equation;

    static void describe(Class<EasingEventReceiver>& c);

protected:
    explicit EasingEventReceiver(Equations::Enum equation) : equation(equation) {}
    Routine easeE(std::function<void(float)> apply);
};

class CanvasGroupAlpha_EventReceiver : public EasingEventReceiver {
public:
    CanvasGroupAlpha_EventReceiver() : EasingEventReceiver(Equations::Enum::linear) {}

    float toAlpha = 1;

    Routine rece() override;
    static void describe(Class<CanvasGroupAlpha_EventReceiver>& c);
};

class TransformScale_EventReceiver : public EasingEventReceiver {
public:
    TransformScale_EventReceiver() : EasingEventReceiver(Equations::Enum::outCubic) {}

    Vector3 toScale;

    Routine rece() override;
    static void describe(Class<TransformScale_EventReceiver>& c);
};

class NodusActive_EventReceiver : public EventReceiver {
public:
    float delayInDisactive = 0.75f;
    bool realtime = true;
    bool toActive = true;

    Routine rece() override;
    static void describe(Class<NodusActive_EventReceiver>& c);
};

}  // namespace mavu
