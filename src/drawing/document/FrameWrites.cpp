#include "drawing/document/FrameWrites.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "foundation/tasks/Task.h"

namespace mavu {
namespace {

constexpr size_t longestBacklog = 12;

/// One worker at a time works it off, front first.
struct Backlog {
    std::mutex mutex;
    std::condition_variable shortened;
    /// The front is the one under way.
    std::deque<std::function<void()>> works;

    void workOff() {
        std::unique_lock lock(mutex);
        while (!works.empty()) {
            const std::function<void()> work = std::move(works.front());
            lock.unlock();
            try {
                work();
            } catch (const std::exception& error) {
                Log::error("task.isFaulted  exception=", error.what());
            }
            lock.lock();
            works.pop_front();
            shortened.notify_all();
        }
    }

    std::unique_lock<std::mutex> waitUntilShorterThan(size_t length) {
        std::unique_lock lock(mutex);
        shortened.wait(lock, [&] { return works.size() < length; });
        return lock;
    }
};

/// The worker shares it, and so may outlast the world.
const std::shared_ptr<Backlog>& backlog() {
    static Global<std::shared_ptr<Backlog>> shared;
    if (!*shared) *shared = std::make_shared<Backlog>();
    return *shared;
}

}  // namespace

void FrameWrites::queue(std::function<void()> work) {
    auto lock = backlog()->waitUntilShorterThan(longestBacklog);
    backlog()->works.push_back(std::move(work));
    if (backlog()->works.size() > 1) return;
    lock.unlock();
    Vy::Threading::Task([backlog = backlog()] { backlog->workOff(); }).startInShareThread();
}

void FrameWrites::finish() { backlog()->waitUntilShorterThan(1); }

bool FrameWrites::idle() {
    const std::scoped_lock lock(backlog()->mutex);
    return backlog()->works.empty();
}

}  // namespace mavu
