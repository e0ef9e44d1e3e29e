#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace mavu {

/// A list of listeners that run in the order of subscription, each behind a callback boundary. The list may be changed
/// while it is raised. A listener with an owner ends with that owner. A copy starts without listeners.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    /// Subscribing one method of one owner twice counts once. The method may also take no arguments.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void add(Owner* owner, Method method) {
        for (auto& listener : listeners)
            if (listener->owner == owner && listener->key == keyOf(method)) return;
        add(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                (owner->*method)(args...);
            else
                (owner->*method)();
        });
        listeners.back()->key = keyOf(method);
    }
    void add(Ref<Entity> owner, Function function) {
        std::erase_if(listeners, [](auto& listener) { return listener->owner.destroyed(); });
        listeners.push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(function)}));
    }
    void add(Function function) { add(nullptr, std::move(function)); }

    template <class Owner, class Method>
    void remove(Owner* owner, Method method) {
        removeIf([&](Listener& listener) { return listener.owner == owner && listener.key == keyOf(method); });
    }
    void removeAll(Ref<Entity> owner) {
        removeIf([&](Listener& listener) { return listener.owner.id() == owner.id(); });
    }
    void clear() {
        removeIf([](Listener&) { return true; });
    }
    bool empty() const { return listeners.empty(); }

    void operator()(Args... args) const {
        for (auto& listener : std::vector(listeners))
            if (!listener->removed && !listener->owner.destroyed())
                guarded([&] { listener->function(args...); }, listener->owner.get());
    }

private:
    struct Listener {
        Ref<Entity> owner;
        Function function;
        std::string key;
        bool removed = false;
    };

    template <class Method>
    static std::string keyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    template <class Test>
    void removeIf(Test test) {
        std::erase_if(listeners, [&](auto& listener) { return listener->removed = test(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace mavu
