/*
 * Carries calls to the host at once and messages from it through a queue. `call` looks up a
 * function stored by `provide`, while `post` only appends and `deliver` later sends the queue to
 * the bridge object.
 */
#include "engine/platform/HostChannel.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace mavu {
namespace {

struct State {
    HostChannel::Settings settings;
    std::map<std::pair<std::string, std::string>, HostChannel::Method> methods;  ///< By class and name.
    HostChannel::Method observer;
    std::vector<std::pair<std::string, std::string>> posted;
};
Global<State> state;

}  // namespace

HostChannel::Settings& HostChannel::settings() { return state->settings; }
void HostChannel::observe(Method observer) { state->observer = std::move(observer); }

void HostChannel::provide(const std::string& className, const std::string& method, Method body) {
    // Providing the same class and method again replaces the earlier body.
    state->methods[{className, method}] = std::move(body);
}

void HostChannel::call(const std::string& method, const std::string& json) {
    if (state->observer) state->observer(json);
    const auto found = state->methods.find({settings().bridgeClass, method});
    if (found != state->methods.end())
        found->second(json);
    else if (!state->observer)
        throw std::runtime_error(concat("the host has no method ", settings().bridgeClass, ".", method));
}

void HostChannel::post(std::string method, std::string argument) {
    state->posted.emplace_back(std::move(method), std::move(argument));
    World::wantFrameIn(0);
}

void HostChannel::deliver() {
    // The queue is emptied before the first message goes out. What a receiver posts meanwhile
    // lands in the new queue and waits for the next `deliver`, without disturbing this loop.
    for (const auto& [method, argument] : std::exchange(state->posted, {})) {
        // Looked up for each message, since an earlier one may have changed the scene.
        const auto bridge = SceneObject::findNamed(settings().bridgeObject);
        if (!failedIf(!bridge, "no object ", settings().bridgeObject, " for the host's message ", method))
            bridge->send(method, argument, Receiver::Required);
    }
}

}  // namespace mavu
