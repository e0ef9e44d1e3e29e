#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace mavu {

/// Work on files that begins on threads of its own before anybody asks for it, so that the start need not wait for
/// it. Whoever asks first for a key takes what was made of it, or the error raised instead; if its work has not begun,
/// the one who asks does it at once rather than wait for its turn behind the others. It is meant to live as long as
/// the program and may begin before the world does, which is why it is no Global.
template <class T>
class ReadAhead {
public:
    ReadAhead() = default;
    ReadAhead(const ReadAhead&) = delete;
    ~ReadAhead() { stop(); }

    /// `make` runs once for each key, on up to `threads` threads.
    void start(const std::vector<std::string>& keys, std::function<T(const std::string& key)> make, int threads = 4) {
        auto maker = std::make_shared<std::function<T(const std::string&)>>(std::move(make));
        std::lock_guard lock(mutex_);
        std::vector<std::string> fresh;
        for (const std::string& key : keys)
            if (!pending_.contains(key) && std::ranges::find(fresh, key) == fresh.end()) fresh.push_back(key);
        auto tasks = std::make_shared<std::vector<Task>>(fresh.size());
        for (size_t i = 0; i < fresh.size(); ++i) {
            Task& task = (*tasks)[i];
            task.make = std::packaged_task<T()>([key = fresh[i], maker] { return (*maker)(key); });
            pending_.emplace(fresh[i], Pending{task.make.get_future(), tasks, &task});
        }
        const auto work = [this, tasks, next = std::make_shared<std::atomic<size_t>>(0)] {
            for (size_t at; !stopping_ && (at = (*next)++) < tasks->size();) (*tasks)[at].run();
        };
        try {
            for (int i = 0; i < threads; ++i) workers_.emplace_back(work);
        } catch (const std::system_error&) {
            // Without a thread of its own the work is done at once, or those who ask would wait for ever.
            work();
        }
    }

    /// Null when nothing was begun for the key, or somebody took it before. Waits for work under way.
    std::optional<T> take(const std::string& key) {
        Pending taken;
        {
            std::lock_guard lock(mutex_);
            auto found = pending_.find(key);
            if (found == pending_.end()) return std::nullopt;
            taken = std::move(found->second);
            pending_.erase(found);
        }
        taken.task->run();
        return taken.made.get();
    }

    /// Drops the work not yet begun and what nobody took, and waits for the rest. It must come before the program
    /// ends, whatever ends it, as a parser may use what the end of the program tears down.
    void stop() {
        stopping_ = true;
        for (std::thread& worker : workers_) worker.join();
        workers_.clear();
        std::lock_guard lock(mutex_);
        pending_.clear();
        stopping_ = false;
    }

private:
    struct Task {
        /// Whoever claims it first.
        void run() {
            if (!claimed.exchange(true)) make();
        }
        std::packaged_task<T()> make;
        std::atomic<bool> claimed = false;
    };
    struct Pending {
        std::future<T> made;
        std::shared_ptr<std::vector<Task>> tasks;  // which hold `task`
        Task* task = nullptr;
    };

    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::map<std::string, Pending, std::less<>> pending_;
    std::vector<std::thread> workers_;
};

}  // namespace mavu
