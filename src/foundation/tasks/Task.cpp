#include "foundation/tasks/Task.h"

#include <fmt/core.h>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/io/ThreadPool.h"

namespace mavu::Vy::Threading {
namespace {

using State = Task<>::State;

struct SharedWorkers : ThreadPool {
    SharedWorkers() : ThreadPool(Task<>::shareThreadCount) {}
};

Global<SharedWorkers> sharedWorkers;

const char* nameOf(State state) {
    constexpr const char* names[] = {"Created", "Running", "Successful", "Faulted"};
    return names[static_cast<int>(state)];
}

}  // namespace

struct Task<void>::Work {
    std::function<void()> _action;
    /// Written before the final state, and read only after that has been seen.
    std::exception_ptr exception;
    std::atomic<State> state = State::Created;

    void changeTo(State next) {
        const State current = state.load(std::memory_order_acquire);
        if (next == current) throw InvalidOperation(fmt::format("Invalid state transition; {0}", nameOf(next)));
        const bool isFinal = next == State::Successful || next == State::Faulted;
        if (current != (isFinal ? State::Running : State::Created))
            throw InvalidOperation(fmt::format("Invalid state transition; {0}={1}", nameOf(current), nameOf(next)));
        state.store(next, std::memory_order_release);
    }

    void runAction() {
        try {
            // Let go of first, since what it holds can be a whole picture.
            std::exchange(_action, nullptr)();
        } catch (...) {
            return fail(std::current_exception());
        }
        changeTo(State::Successful);
    }

    void fail(std::exception_ptr error) {
        exception = std::move(error);
        changeTo(State::Faulted);
    }
};

Task<void>::Task(std::function<void()> action) : _work(std::make_shared<Work>()) { _work->_action = std::move(action); }

Task<>& Task<void>::start() { return startOn(ThreadPool::shared()); }

Task<>& Task<void>::startInShareThread() { return startOn(*sharedWorkers); }

Task<>& Task<void>::startOn(ThreadPool& pool) {
    if (isCompleted()) _work->exception = nullptr;
    _work->changeTo(State::Running);
    if (!pool.post([work = _work] { work->runAction(); })) {
        constexpr const char* refusal = "ThreadPool.post == false";
        Log::error(refusal);
        _work->fail(std::make_exception_ptr(std::runtime_error(refusal)));
    }
    return *this;
}

State Task<void>::state() const { return _work->state.load(std::memory_order_acquire); }

std::exception_ptr Task<void>::exception() const { return isFaulted() ? _work->exception : nullptr; }

std::string Task<void>::exceptionText() const {
    try {
        if (exception()) std::rethrow_exception(exception());
        return {};
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace mavu::Vy::Threading
