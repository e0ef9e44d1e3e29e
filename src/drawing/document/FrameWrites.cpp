#include "drawing/document/FrameWrites.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "foundation/files/FileTrouble.h"
#include "foundation/tasks/Task.h"

namespace mavu {
namespace {

constexpr size_t longestBacklog = 12;

struct Work {
    std::function<void()> action;
    /// The file that it writes, if it writes one.
    std::string path;
    /// Counts the writes, so that a failure does not outlive a later write of its file.
    unsigned long number = 0;
};

/// One worker at a time works it off, front first.
struct Backlog {
    std::mutex mutex;
    std::condition_variable shortened;
    /// The front is the one under way.
    std::deque<Work> works;
    /// By path: the last write of each file that failed.
    std::map<std::string, Work> failed;
    /// By path: the number of the last write queued.
    std::map<std::string, unsigned long> latest;
    unsigned long written = 0;

    void workOff() {
        std::unique_lock lock(mutex);
        while (!works.empty()) {
            Work work = works.front();
            lock.unlock();
            std::string error;
            try {
                work.action();
            } catch (const std::exception& e) {
                error = e.what();
                Log::error("task.isFaulted  exception=", error);
            }
            if (!work.path.empty()) {
                if (error.empty())
                    FileTrouble::writeWorked(work.path);
                else
                    FileTrouble::writeFailed(work.path, error);
            }
            lock.lock();
            if (!work.path.empty() && latest[work.path] == work.number) {
                if (error.empty())
                    failed.erase(work.path);
                else
                    failed[work.path] = std::move(work);
            }
            works.pop_front();
            shortened.notify_all();
        }
    }

    std::unique_lock<std::mutex> waitUntilShorterThan(size_t length) {
        std::unique_lock lock(mutex);
        shortened.wait(lock, [&] { return works.size() < length; });
        return lock;
    }

    /// With the lock held.
    void push(Work work, std::unique_lock<std::mutex>& lock) {
        works.push_back(std::move(work));
        if (works.size() > 1) return;
        lock.unlock();
        Vy::Threading::Task([backlog = shared()] { backlog->workOff(); }).startInShareThread();
    }

    static std::shared_ptr<Backlog> shared();
};

/// The worker shares it, and so may outlast the world.
std::shared_ptr<Backlog> Backlog::shared() {
    static Global<std::shared_ptr<Backlog>> shared;
    if (!*shared) *shared = std::make_shared<Backlog>();
    return *shared;
}

bool lies(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

}  // namespace

void FrameWrites::queue(std::function<void()> work) {
    const auto backlog = Backlog::shared();
    auto lock = backlog->waitUntilShorterThan(longestBacklog);
    backlog->push({std::move(work)}, lock);
}

void FrameWrites::write(std::string path, std::function<void()> work) {
    const auto backlog = Backlog::shared();
    unsigned long number = 0;
    {
        const std::lock_guard lock(backlog->mutex);
        number = ++backlog->written;
        backlog->latest[path] = number;
        backlog->failed.erase(path);
    }
    // Room may have been made since.
    retry();
    auto lock = backlog->waitUntilShorterThan(longestBacklog);
    backlog->push({std::move(work), std::move(path), number}, lock);
}

void FrameWrites::retry() {
    const auto backlog = Backlog::shared();
    std::map<std::string, Work> failed;
    {
        const std::lock_guard lock(backlog->mutex);
        failed.swap(backlog->failed);
    }
    for (auto& [path, work] : failed) {
        auto lock = backlog->waitUntilShorterThan(longestBacklog);
        // A write of the file that came meanwhile makes this one stale.
        if (backlog->latest[path] != work.number) continue;
        backlog->push(std::move(work), lock);
    }
}

std::vector<std::string> FrameWrites::unwritten(const std::string& folder) {
    finish();
    const auto backlog = Backlog::shared();
    const std::lock_guard lock(backlog->mutex);
    std::vector<std::string> paths;
    for (const auto& [path, work] : backlog->failed)
        if (lies(path, folder)) paths.push_back(path);
    return paths;
}

void FrameWrites::forget(const std::string& folder) {
    finish();
    const auto backlog = Backlog::shared();
    const std::lock_guard lock(backlog->mutex);
    std::erase_if(backlog->failed, [&](const auto& entry) {
        if (!lies(entry.first, folder)) return false;
        FileTrouble::writeWorked(entry.first);
        return true;
    });
}

void FrameWrites::finish() { Backlog::shared()->waitUntilShorterThan(1); }

bool FrameWrites::idle() {
    const auto backlog = Backlog::shared();
    const std::scoped_lock lock(backlog->mutex);
    return backlog->works.empty();
}

}  // namespace mavu
