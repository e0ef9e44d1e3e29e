#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace mavu {
class ThreadPool;
}

namespace mavu::Vy::Threading {

struct InvalidOperation : std::logic_error {
    using std::logic_error::logic_error;
};

template <class T = void>
class Task;

/// An action that runs away from the main thread, which polls it once a frame. It must not touch GL or the scene.
/// Copies are the same task, and a started task runs to its end even if nobody holds it.
///
///     Task task([path, bytes] { Files::writeBytes(path, bytes); });
///     task.startInShareThread();
///     while (task.wait()) co_await nextFrame();
template <>
class Task<void> {
public:
    enum class State { Created, Running, Successful, Faulted };
    static constexpr int shareThreadCount = 2;

    explicit Task(std::function<void()> action);

    /// On the engine's pool. Both forms raise `InvalidOperation` for a task that was started before.
    Task& start();
    /// In order, on the two threads that all tasks share. What is queued is finished before the application ends.
    Task& startInShareThread();
    /// On a pool of one's own. A pool that takes no work leaves the task faulted, with a logged error.
    Task& startOn(ThreadPool& pool);

    bool wait() const { return !isCompleted(); }
    bool isCompleted() const { return isSuccessful() || isFaulted(); }
    bool isSuccessful() const { return state() == State::Successful; }
    bool isFaulted() const { return state() == State::Faulted; }

    /// What the action raised, once the task is faulted.
    std::exception_ptr exception() const;
    std::string exceptionText() const;

private:
    struct Work;

    State state() const;

    std::shared_ptr<Work> _work;
};

template <class T>
class Task : public Task<void> {
public:
    explicit Task(std::function<T()> func) : Task(std::move(func), std::make_shared<T>()) {}

    /// The default value until the task is successful.
    T result() const { return isSuccessful() ? *_result : T{}; }

private:
    Task(std::function<T()> func, std::shared_ptr<T> result)
        : Task<void>([func = std::move(func), result] { *result = func(); }), _result(result) {}

    std::shared_ptr<T> _result;
};

template <class Action>
Task(Action) -> Task<std::invoke_result_t<Action>>;
template <class T>
Task(Task<T>) -> Task<T>;

}  // namespace mavu::Vy::Threading
