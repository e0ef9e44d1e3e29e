#pragma once

#include "engine/core/SceneNode.h"

namespace mavu {

namespace detail {
class ComponentIndex;
}

/// A behaviour or a piece of data on a scene object. It must be default-constructible, and its constructor only sets
/// defaults: it has no object yet. Setters of described fields may run before the creation step.
class Component : public SceneNode {
public:
    /// A component goes by its object's name.
    const std::string& name() const final;
    void setName(std::string name) final;

    bool enabled() const { return isEnabled; }
    void setEnabled(bool value);
    /// Between its enable and disable steps.
    bool activeAndEnabled() const { return isLive; }
    /// Its creation step has begun.
    bool created() const { return isCreated; }

    /// Runs it at once to its first wait, then once a frame until it ends or the object is deactivated or destroyed.
    /// On an inactive object this logs and does nothing.
    StartedRoutine startRoutine(Routine routine);
    StartedRoutine startRoutine(std::function<Routine()> lambda) {
        return startRoutine(Routine::of(std::move(lambda)));
    }
    /// By the name of a handler.
    StartedRoutine startRoutineNamed(std::string_view name, const Value& argument = {});
    void stopAllRoutines();

    static void describe(Class<Component>& c);

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first frame step.
    virtual void onStart() {}
    /// A class that keeps one of these three as it is here takes no such step: the first one tells the world so, and
    /// a long list of controls costs nothing in a frame. An override never calls these.
    virtual void onFixedStep() { unusedSteps |= unusedFixedStep; }
    virtual void onFrame() { unusedSteps |= unusedFrame; }
    virtual void onLateFrame() { unusedSteps |= unusedLateFrame; }
    virtual void onDisable() {}
    /// Only if it was created.
    virtual void onDestroy() {}
    /// These two reach every created component, whether active or not.
    virtual void onAppBackground(bool /*inBackground*/) {}
    virtual void onAppQuit() {}

    /// The object or one of its ancestors got another parent. Both reach created components only.
    virtual void onParentChanged() {}
    /// The object gained or lost a child, or the order of its children changed.
    virtual void onChildrenChanged() {}

    void release() override;

private:
    friend class SceneNode;
    friend class SceneObject;
    friend class Transform;
    friend class World;
    friend struct RoutineAccess;
    friend class detail::ComponentIndex;

    /// Runs the creation, enable or disable step that is due.
    void catchUp();
    void run(void (Component::*step)());

    /// Whether the world has it among those that it steps.
    bool isStepped() const { return isLive && unusedSteps != unusedFixedStep + unusedFrame + unusedLateFrame; }

    static constexpr uint8_t unusedFixedStep = 1, unusedFrame = 2, unusedLateFrame = 4;
    bool isEnabled = true, isCreated = false, isLive = false, isStarted = false, isListed = false, hasRoutines = false;
    /// The steps that its class leaves as they are here.
    uint8_t unusedSteps = 0;
    /// Its place in the world's list of the components of its class.
    size_t indexSlot = SIZE_MAX;
};

}  // namespace mavu
