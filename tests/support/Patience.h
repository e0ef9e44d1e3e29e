#pragma once

#include <chrono>
#include <thread>

#include "engine/core/World.h"

namespace mavu {

/// Steps the world until work on another thread has made `condition` true. False if that never happens.
template <class Condition>
[[nodiscard]] bool stepUntil(Condition condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!condition() && steady_clock::now() < deadline) {
        World::step(1 / 60.f);
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

}  // namespace mavu
