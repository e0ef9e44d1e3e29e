/*
 * Runs posted work on a few threads that share one queue under one mutex. post() queues work and
 * may start a thread, serve() is the loop of each thread, and drain() waits until the count of
 * unfinished work is zero. Pools also enter a list of live ones, through which drainAll() reaches
 * them.
 */
#include "engine/io/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/World.h"

namespace mavu {

struct ThreadPool::State {
    size_t maxThreads = 0;
    std::mutex mutex;
    std::condition_variable workArrived;
    std::condition_variable workDone;
    std::deque<std::function<void()>> queue;
    /// Queued or running.
    size_t unfinished = 0;
    bool isClosing = false;
    std::vector<std::thread> threads;

    void serve() {
        std::unique_lock lock(mutex);
        while (true) {
            workArrived.wait(lock, [this] { return isClosing || !queue.empty(); });
            // Closing alone does not end a thread: the queue must be empty too, so work already
            // posted still runs.
            if (queue.empty()) return;
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            work();
            // Destroys what the work captured while the lock is free and before the work counts as
            // finished, so drain() returns after that too.
            work = nullptr;
            World::wake();  // Its result is polled by a frame.
            lock.lock();
            if (--unfinished == 0) workDone.notify_all();
        }
    }
};

namespace {

struct SharedPool : ThreadPool {
    // hardware_concurrency() may be 0 when unknown, which gives 2 threads; 16 gives 8.
    SharedPool() : ThreadPool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u))) {}
};

Global<SharedPool> sharedPool;

/// Never destroyed, since pools may outlive every other static.
std::vector<ThreadPool*>& livePools() {
    static auto* pools = new std::vector<ThreadPool*>;
    return *pools;
}

}  // namespace

ThreadPool::ThreadPool(int maxThreads) : _state(std::make_unique<State>()) {
    _state->maxThreads = static_cast<size_t>(maxThreads);
    livePools().push_back(this);
}

ThreadPool::~ThreadPool() {
    std::erase(livePools(), this);
    {
        const std::lock_guard lock(_state->mutex);
        // Set under the lock, so that no thread can miss it between testing the condition and
        // going to sleep.
        _state->isClosing = true;
    }
    _state->workArrived.notify_all();
    for (std::thread& thread : _state->threads) thread.join();
}

ThreadPool& ThreadPool::shared() { return *sharedPool; }

void ThreadPool::drainAll() {
    for (ThreadPool* pool : livePools()) pool->drain();
}

bool ThreadPool::post(std::function<void()> work) {
    State& state = *_state;
    const std::lock_guard lock(state.mutex);
    // A thread is added only when the others may all be busy: with two threads, one unfinished job
    // adds none, two add a third.
    if (state.unfinished >= state.threads.size() && state.threads.size() < state.maxThreads && !state.isClosing) {
        try {
            state.threads.emplace_back(&State::serve, &state);
        } catch (const std::system_error&) {
            // The threads that are there will do, if there are any.
        }
    }
    if (state.threads.empty()) return false;
    state.queue.push_back(std::move(work));
    ++state.unfinished;
    state.workArrived.notify_one();
    return true;
}

void ThreadPool::drain() {
    std::unique_lock lock(_state->mutex);
    _state->workDone.wait(lock, [this] { return _state->unfinished == 0; });
}

}  // namespace mavu
