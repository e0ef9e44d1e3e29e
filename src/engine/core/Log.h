#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string>

#include "engine/core/Format.h"

namespace mavu {

/// The log. Any thread may write: `Log::error("cannot read  path=", path)`.
namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
};

void write(Level level, std::string text);
template <class... Values>
void info(const Values&... values) {
    write(Level::Info, concat(values...));
}
template <class... Values>
void warning(const Values&... values) {
    write(Level::Warning, concat(values...));
}
template <class... Values>
void error(const Values&... values) {
    write(Level::Error, concat(values...));
}

/// Entries from this level up are printed to standard error (warnings by default); `silence` prints none.
void printFrom(Level level);
void silence();

/// Sees every entry for as long as it lives, on the writer's thread, one at a time.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> receive);
    Listener(const Listener&) = delete;
    ~Listener();

    std::function<void(const Entry&)> receive;
};

}  // namespace Log

namespace detail {
bool logFailure(const char* condition, const char* names, std::span<const std::string> values);
template <class... Values>
bool logFailure(const char* condition, const char* names, const Values&... values) {
    const std::string texts[]{std::string(), toText(values)...};
    return logFailure(condition, names, std::span<const std::string>(texts).subspan(1));
}
}  // namespace detail

/// Lets a guard read as its log line does.
inline constexpr std::nullptr_t null = nullptr;

/// The guard: true, and logged as an error with the values, when the bad condition holds.
///
///     if (FAILED_IF(index >= list->size(), index)) return;    // "index >= list.size  index=7"
///     FAILED_IF(_state == STATE::Playing);                    // "_state == STATE.Playing"
///
/// "->" and "::" are written as ".", and "()" is dropped.
#define FAILED_IF(condition, ...) \
    ::mavu::guardResult((condition) && ::mavu::detail::logFailure(#condition, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__))
inline bool guardResult(bool failed) { return failed; }

/// The guard for a condition whose text is given: `failedIf(!actor, "actor == null  url=", url)`.
template <class... Values>
bool failedIf(bool failed, const Values&... values) {
    if (failed) Log::error(values...);
    return failed;
}

/// A callback boundary: an error ends only `action` and is logged. False if one did.
template <class Action>
bool guarded(Action&& action, const Entity* context = nullptr) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::error(error.what(), context ? "  in " : "", context);
        return false;
    }
}

/// Runs an action when the scope ends, also when its routine is stopped half-way.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (isArmed) guarded(action);
    }
    void dismiss() { isArmed = false; }

private:
    Action action;
    bool isArmed = true;
};

}  // namespace mavu
