#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace mavu {

/// Threads that take work in the order in which it was posted. Workers never touch GL or the scene.
class ThreadPool {
public:
    /// Threads are started as work arrives, up to `maxThreads`.
    explicit ThreadPool(int maxThreads);
    /// Finishes all posted work, then joins.
    ~ThreadPool();

    /// The engine's own pool, drained when the engine stops. Main thread only.
    static ThreadPool& shared();
    /// Waits until no pool has anything left to do, which makes runs on a fixed clock repeatable.
    static void drainAll();

    /// False if no thread can be had. `work` must not throw.
    [[nodiscard]] bool post(std::function<void()> work);
    void drain();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A value that is being made on the shared pool, to be polled once a frame. Dropping it does not wait.
template <class T>
class Background {
public:
    explicit Background(std::function<T()> make) : _outcome(std::make_shared<Outcome>()) {
        const auto work = [outcome = _outcome, make = std::move(make)] {
            try {
                outcome->value.emplace(make());
            } catch (...) {
                outcome->error = std::current_exception();
            }
            outcome->isDone.store(true, std::memory_order_release);
        };
        if (!ThreadPool::shared().post(work)) work();
    }

    bool isDone() const { return _outcome->isDone.load(std::memory_order_acquire); }

    /// Once done: the value, or the error that was raised instead.
    T take() {
        if (_outcome->error) std::rethrow_exception(_outcome->error);
        return std::move(_outcome->value.value());
    }

private:
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
        std::atomic<bool> isDone = false;
    };
    std::shared_ptr<Outcome> _outcome;
};

}  // namespace mavu
