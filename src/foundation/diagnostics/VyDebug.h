/*
 * Gives handlers a logger of fixed level, and calls those handlers by name. `logs`, `warnings` and
 * `errors` each look up one handler name on `self` and pass it the shared logger of the matching
 * level. The handler then calls `log` with its own context, so the level is chosen here and the
 * text there.
 */
#pragma once

#include "foundation/NodusEx.h"

namespace mavu {

/// A logger that can be handed to a component.
class VyDebug {
public:
    /// Writes "context -> message".
    template <class Message>
    void log(const Message& message, const AnyRef& context) const {
        Log::write(_level, concat(context.text(), " -> ", message));
    }

protected:
    // Protected, so a level comes in through a derived type such as `VyDebugAt`.
    constexpr explicit VyDebug(Log::Level level) : _level(level) {}

private:
    Log::Level _level;
};

template <Log::Level level>
struct VyDebugAt : VyDebug {
    constexpr VyDebugAt() : VyDebug(level) {}

    static const VyDebug* debug() {
        // One constant instance for each level. It has static storage, so a handler may keep the
        // pointer after the call.
        static constexpr VyDebugAt instance;
        return &instance;
    }
};

using VyDebug_Log = VyDebugAt<Log::Level::Info>;
using VyDebug_LogWarning = VyDebugAt<Log::Level::Warning>;
using VyDebug_LogError = VyDebugAt<Log::Level::Error>;

/// Calls by name that pass over a missing handler in silence.
struct VyDebugEx {
    static const Handler* getMethod(const AnyRef& self, std::string_view methodName) {
        return NodusEx::getMethod(self, methodName);
    }
    static void invoke(const AnyRef& self, std::string_view methodName) { NodusEx::invoke2(self, methodName); }
    static void invoke(const AnyRef& self, std::string_view methodName, const Value& o) {
        // The braces make a list of one value, the handler's single argument.
        NodusEx::invoke2(self, methodName, {o});
    }
    static Value _invoke(const AnyRef& self, const Handler& f, NodusEx::Values values) {
        return NodusEx::_invoke(self, f, values);
    }

    /// The handlers take a `const VyDebug*`.
    static void logs(const AnyRef& self) { invoke(self, "onLogs", VyDebug_Log::debug()); }
    static void warnings(const AnyRef& self) { invoke(self, "onWarnings", VyDebug_LogWarning::debug()); }
    static void errors(const AnyRef& self) { invoke(self, "onErrors", VyDebug_LogError::debug()); }
};

}  // namespace mavu
