#pragma once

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
/// it. Whoever asks first for a key takes what was made of it, or the error raised instead. It is meant to live as
/// long as the program and may begin before the world does, which is why it is no Global.
template <class T>
class ReadAhead {
public:
    ReadAhead() = default;
    ReadAhead(const ReadAhead&) = delete;
    ~ReadAhead() { stop(); }

    /// `make` runs once for each key, on up to `threads` threads.
    void start(const std::vector<std::string>& keys, std::function<T(const std::string& key)> make, int threads = 4) {
        auto tasks = std::make_shared<std::vector<std::packaged_task<T()>>>();
        auto maker = std::make_shared<std::function<T(const std::string&)>>(std::move(make));
        std::lock_guard lock(mutex_);
        for (const std::string& key : keys) {
            if (pending_.contains(key)) continue;
            auto& task = tasks->emplace_back([key, maker] { return (*maker)(key); });
            pending_.emplace(key, task.get_future());
        }
        const auto work = [this, tasks, next = std::make_shared<std::atomic<size_t>>(0)] {
            for (size_t at; !stopping_ && (at = (*next)++) < tasks->size();) (*tasks)[at]();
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
        std::future<T> made;
        {
            std::lock_guard lock(mutex_);
            auto found = pending_.find(key);
            if (found == pending_.end()) return std::nullopt;
            made = std::move(found->second);
            pending_.erase(found);
        }
        return made.get();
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
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::map<std::string, std::future<T>, std::less<>> pending_;
    std::vector<std::thread> workers_;
};

}  // namespace mavu
