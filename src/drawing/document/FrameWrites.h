#pragma once

#include <functional>

namespace mavu {

/// The file work that follows a painting step. It runs on the shared workers, strictly in the order of queueing.
struct FrameWrites {
    /// A failure is logged. When the disk has fallen far behind this waits, since every write holds a whole frame.
    static void queue(std::function<void()> work);
    /// Waits until all of it is done. Call this before reading, moving, copying or deleting a document's frame files.
    static void finish();
    /// Nothing is queued or under way.
    static bool idle();
};

}  // namespace mavu
