#pragma once

#include <functional>
#include <string>

namespace mavu {

/// The only connection between the view and the application that hosts it: one string each way.
class HostChannel {
public:
    struct Settings {
        std::string bridgeClass = "MavuBridge";  ///< The host's class that the view calls.
        std::string bridgeObject = "zk2m";       ///< The name of the scene object that the host addresses.
    };
    using Method = std::function<void(const std::string& json)>;

    static Settings& settings();

    /// View to host: calls a static method of the bridge class and returns when it has.
    /// Raises an error when the host has no such method; the host's own errors pass through.
    static void call(const std::string& method, const std::string& json);

    /// Makes a method of the host callable.
    static void provide(const std::string& className, const std::string& method, Method body);
    /// Lets a tool see every call before the host does. With an observer, a missing host is not an error.
    static void observe(Method observer);

    /// Host to view: queues a named message for the bridge object. It arrives before the next frame, never inside
    /// a `call`. Main thread only.
    static void post(std::string method, std::string argument);
    /// Delivers what was posted so far. The frame loop calls it.
    static void deliver();
};

}  // namespace mavu
