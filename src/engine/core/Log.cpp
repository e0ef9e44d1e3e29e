/*
 * Sends log entries to a console logger on standard error and to the registered listeners, under
 * one lock, so that entries pass one at a time whichever thread writes. The console drops entries
 * below its level, while listeners get them regardless. Failed guards take the same path once
 * their source text has been made into a readable line.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

#include "engine/core/Strings.h"

namespace mavu {
namespace {

struct Output {
    Output() {
        console.set_pattern("%^%l%$: %v");
        console.set_level(spdlog::level::warn);
    }

    // Recursive, because a listener that logs from `receive` enters `write` again on the thread
    // that already holds the lock.
    std::recursive_mutex mutex;
    std::vector<Log::Listener*> listeners;
    spdlog::logger console{"mavu", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

/// Never freed: workers and static destructors may log until the very end.
Output& output() {
    static auto* instance = new Output;
    return *instance;
}

spdlog::level::level_enum consoleLevel(Log::Level level) {
    return level == Log::Level::Error     ? spdlog::level::err
           : level == Log::Level::Warning ? spdlog::level::warn
                                          : spdlog::level::info;
}

std::string asLogged(std::string_view code) {
    return replaceAll(replaceAll(replaceAll(trim(code), "->", "."), "::", "."), "()", "");
}

/// Splits at the commas that are outside brackets.
std::vector<std::string> argumentsOf(std::string_view code) {
    // Starts with one empty argument, so "f(a, b), c" gives "f(a, b)" and " c": the first comma is
    // met at depth 1. The blank left in front is trimmed by `asLogged`.
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (char c : code) {
        depth += (c == '(' || c == '[' || c == '{') - (c == ')' || c == ']' || c == '}');
        if (c == ',' && depth == 0)
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    return arguments;
}

}  // namespace

void Log::write(Level level, std::string text) {
    const Entry entry{level, std::move(text)};
    std::lock_guard lock(output().mutex);
    output().console.log(consoleLevel(level), spdlog::string_view_t(entry.text));
    // By index, as `receive` may create another Listener, and the growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < output().listeners.size(); ++i) output().listeners[i]->receive(entry);
}

void Log::printFrom(Level level) { output().console.set_level(consoleLevel(level)); }

void Log::silence() { output().console.set_level(spdlog::level::off); }

Log::Listener::Listener(std::function<void(const Entry&)> receive) : receive(std::move(receive)) {
    std::lock_guard lock(output().mutex);
    output().listeners.push_back(this);
}

Log::Listener::~Listener() {
    std::lock_guard lock(output().mutex);
    std::erase(output().listeners, this);
}

bool detail::logFailure(const char* condition, const char* names, std::span<const std::string> values) {
    std::string text = asLogged(condition);
    const auto labels = argumentsOf(names);
    for (size_t i = 0; i < values.size() && i < labels.size(); ++i)
        text += "  " + asLogged(labels[i]) + "=" + values[i];
    Log::write(Log::Level::Error, std::move(text));
    // True keeps the `&&` in FAILED_IF true, so the guard reports the failure it has just logged.
    return true;
}

}  // namespace mavu
