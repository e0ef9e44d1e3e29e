#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/Value.h"

namespace mavu {

/// What a routine waits for.
struct Wait {
    enum class Kind { Nothing, Frame, Seconds, RealSeconds, EndOfFrame, Condition, PassingFrame };
    Kind kind = Kind::Nothing;
    double amount = 0;
    std::function<bool()> condition;
};

inline Wait nextFrame() { return {Wait::Kind::Frame}; }
/// The next frame that comes for another reason: what only follows others keeps no window at rest awake.
inline Wait passingFrame() { return {Wait::Kind::PassingFrame}; }
/// Both take at least one frame.
inline Wait seconds(float scaled) { return {Wait::Kind::Seconds, scaled}; }
inline Wait realSeconds(float real) { return {Wait::Kind::RealSeconds, real}; }
/// After the cameras have drawn.
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Goes on at once if it holds already; else it is asked once a frame.
inline Wait until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

namespace detail {
struct RoutineState;
}

/// Work that is spread over frames. Calling a function that returns one does nothing yet: start it on a component
/// (`startRoutine`), await it in another routine, or `step` it by hand. Copies name the same routine.
///
///     co_await nextFrame();   co_await seconds(0.2f);   co_await until([&] { return done; });
///     co_yield 0.5f;                          // publishes a value and waits one frame
///     co_yield atOnce(true);                  // publishes it and goes straight on
///     Value last = co_await loadE(url);       // runs it nested, gives its last value; a null routine takes a frame
///
/// Take parameters by value: a reference would dangle after the first wait. A lambda's captures would too, so wrap a
/// coroutine lambda in `Routine::of`. An error ends only the routine that it is raised in.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(std::nullptr_t) {}
    /// The routine that `lambda` returns, with the lambda kept alive for it.
    static Routine of(std::function<Routine()> lambda);

    /// It is not null.
    explicit operator bool() const { return state != nullptr; }
    /// Neither ended nor stopped; false for null.
    bool running() const;
    /// An error ended it.
    bool failed() const;
    /// The last value yielded by it or by a routine nested in it.
    Value value() const;

    /// Runs it to its next wait unless the present wait still holds; every call counts as a frame. False once ended.
    bool step() const;
    /// Unwinds its scopes, nested ones first. From inside, the present step is finished first. Harmless for null.
    void stop() const;

    bool operator==(const Routine&) const = default;

private:
    friend struct RoutineAccess;
    std::shared_ptr<detail::RoutineState> state;
};

struct AtOnce {
    Value value;
};
inline AtOnce atOnce(Value value) { return {std::move(value)}; }

/// What `startRoutine` gives back. Awaiting it waits for its end, and leaves it running if the waiter is stopped.
struct StartedRoutine : Routine {};

struct Routine::promise_type {
    promise_type();
    /// A member routine keeps its entity's memory, so `this` stays usable when it is hosted by another component.
    template <class Self, class... Args>
        requires std::is_convertible_v<std::remove_reference_t<Self>*, const Entity*>
    explicit promise_type(Self&& self, Args&&...) : promise_type() {
        pin(&self);
    }
    ~promise_type();

    struct Pause {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct Nested : Pause {
        Routine inner;
        Value await_resume() const { return inner.value(); }
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    Pause await_transform(Wait wait);
    Nested await_transform(Routine inner);
    Pause yield_value(Value value);
    Pause yield_value(AtOnce value);

private:
    void pin(const Entity* entity);
    detail::RoutineState* state = nullptr;
    detail::Life* pinned = nullptr;
};

}  // namespace mavu
