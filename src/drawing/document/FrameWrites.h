#pragma once

#include <functional>

#include "foundation/tasks/Task.h"

namespace mavu {

/// The file work that follows a painting step. It runs on the shared workers, strictly in the order of queueing.
struct FrameWrites {
    static Vy::Threading::Task<> queue(std::function<void()> work);
    /// Waits until all of it is done. Call this before reading, moving, copying or deleting a document's frame files.
    static void finish();
};

}  // namespace mavu
