#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mavu {

/// The file work that follows a painting step. It runs on the shared workers, strictly in the order of queueing.
struct FrameWrites {
    /// A failure is logged. When the disk has fallen far behind this waits, since every write holds a whole frame.
    static void queue(std::function<void()> work);
    /// Work that makes the file `path` whole. When it fails, as on a full disk, the user is told and the work is kept,
    /// to be done again by `retry` or by the next write of any file, unless a later write of `path` comes first.
    static void write(std::string path, std::function<void()> work);
    /// Queues again what failed.
    static void retry();
    /// The files below `folder` whose last write failed, once the work queued so far is done.
    static std::vector<std::string> unwritten(const std::string& folder);
    /// Forgets what failed below `folder`, which is given up.
    static void forget(const std::string& folder);
    /// Waits until all of it is done. Call this before reading, moving, copying or deleting a document's frame files.
    static void finish();
    /// Nothing is queued or under way.
    static bool idle();
};

}  // namespace mavu
