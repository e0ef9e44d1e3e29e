/*
 * Drives a component through its life: catchUp compares the enabled flag and the object's activity
 * with the steps already taken and runs what is due. setEnabled and release both work by changing
 * the flag and calling it.
 */
#include "engine/core/ComponentBase.h"

#include "engine/core/Internals.h"

namespace mavu {

using detail::worldState;

const std::string& Component::name() const { return owner ? owner->name() : Entity::name(); }

void Component::setName(std::string name) { owner->setName(std::move(name)); }

void Component::setEnabled(bool value) {
    if (std::exchange(isEnabled, value) != value && isCreated) catchUp();
}

void Component::run(void (Component::*step)()) {
    guarded([&] { (this->*step)(); }, this);
}

void Component::catchUp() {
    if (!isCreated && active() && !doomed()) {
        isCreated = true;
        run(&Component::onCreate);
    }
    // Worked out after onCreate, which may itself have changed the enabled flag.
    const bool due = isCreated && isEnabled && active();
    if (due == isLive || (due && doomed())) return;
    // Set before the step runs, so that if onEnable disables the component, the nested call sees
    // it as live and runs onDisable.
    isLive = due;
    if (isStepped() && !std::exchange(isListed, true)) worldState->stepping.emplace_back(this);
    if (due && !isStarted) worldState->unstarted.emplace_back(this);
    run(due ? &Component::onEnable : &Component::onDisable);
}

void Component::release() {
    // An object cannot be without its transform.
    if (owner && owner->place == this) owner->destroyNow();
    isEnabled = false;
    stopAllRoutines();
    catchUp();
    if (std::exchange(isCreated, false)) run(&Component::onDestroy);
    // Stops routines that onDisable or onDestroy may have started.
    stopAllRoutines();
    worldState->components.remove(*this);
    if (owner) std::erase(owner->parts, this);
}

StartedRoutine Component::startRoutine(Routine routine) { return RoutineAccess::start(*this, std::move(routine)); }

StartedRoutine Component::startRoutineNamed(std::string_view name, const Value& argument) {
    // An empty argument is passed as no argument at all.
    auto result = instance().call(name, {&argument, argument.empty() ? 0u : 1u});
    if (failedIf(!result, "no routine named ", name, "  this=", this)) return {};
    return RoutineAccess::start(*this, result->valueOr(Routine()));
}

void Component::stopAllRoutines() { RoutineAccess::stop(*this); }

void Component::describe(Class<Component>& c) { c.field("enabled", &Component::enabled, &Component::setEnabled); }

}  // namespace mavu
