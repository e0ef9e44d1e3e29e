/*
 * Runs coroutines piece by piece across frames. `start` lists a routine under its host component
 * and runs it to its first wait; `resumeAll` then gives the listed routines a turn, and `advance`
 * resumes a coroutine whose wait or nested routine is over. Inside the coroutine, `co_await` and
 * `co_yield` reach the promise, which records the next wait or nested routine in the shared
 * `RoutineState`. Return, error and stop all end in `finish`, which destroys the coroutine frame.
 * A separate table of unfinished states, hosted or not, serves `stopEverything`.
 */
#include "engine/core/Routine.h"

#include "engine/core/Internals.h"

#include <limits>

namespace mavu {
namespace {

// Decides which waits can end: `EndOfFrame` ends no wait but that of the same name, while `ByHand`
// passes for a later frame and ends that one too.
enum class Turn { Frame, EndOfFrame, ByHand };

}  // namespace

// Shared by the `Routine` copies, the hosted list and a routine that awaits it. It owns the
// coroutine frame, whose promise points back without owning.
struct detail::RoutineState : std::enable_shared_from_this<RoutineState> {
    // Plain pointers that keep nothing alive. `finish` erases the entry and the destructor calls
    // `finish`, so no entry outlives its state.
    static inline Global<std::map<int64_t, RoutineState*>> unfinished;

    explicit RoutineState(std::coroutine_handle<> handle) : handle(handle) {
        static int64_t count = 0;
        unfinished->emplace(serial = ++count, this);
    }
    ~RoutineState() { finish(); }

    bool running() const { return handle && !stopped; }
    Value lastValue() const {
        Value nested = inner ? inner->lastValue() : Value();
        return nested.empty() ? value : nested;
    }

    // Turns a duration into a deadline on its own clock: 2 seconds asked for at time 10 are stored
    // as 12.
    void waitFor(Wait next) {
        wait = std::move(next);
        waitFrame = Time::frame();
        if (wait.kind == Wait::Kind::Seconds) wait.amount += Time::now();
        if (wait.kind == Wait::Kind::RealSeconds) wait.amount += Time::realNow();
    }

    void advance(Turn turn) {
        // Resuming a coroutine that is not suspended is undefined behaviour, so a call from within
        // its own step is turned away.
        if (!handle || executing) return;
        // The body may drop the last `Routine` that names this state.
        auto keep = shared_from_this();
        executing = true;
        bool ready = false;
        // Set before the resume, so that an error in the body, which `unhandled_exception` records
        // during it, is not overwritten.
        failed = !guarded([&] { ready = inner ? innerEnded(turn) : waitIsOver(turn); }, host.get());
        if (ready && !stopped) handle.resume();
        executing = false;
        if (failed || stopped || handle.done()) finish();
    }

    /// Seconds of real time until it may go on; 0 when it must look again next frame.
    double secondsToWait() const {
        // One hosted elsewhere counts for itself while it runs. It may end after this one looked in a frame, at the
        // end of the frame or with its host, and then only the next frame lets this one see it.
        if (inner) return !inner->hosted ? inner->secondsToWait() : inner->running() ? infinity : 0;
        // With the scaled clock at 10, a deadline of 12 and a scale of 0.5, the answer is 2 / 0.5
        // = 4 real seconds.
        switch (wait.kind) {
            case Wait::Kind::Seconds:
                // Scaled time stands still at a scale of 0, and so does the routine.
                return Time::scale() > 0 ? std::max(wait.amount - Time::now(), 0.0) / Time::scale() : infinity;
            case Wait::Kind::RealSeconds: return std::max(wait.amount - Time::realNow(), 0.0);
            case Wait::Kind::PassingFrame: return infinity;
            default: return 0;
        }
    }

    static constexpr double infinity = std::numeric_limits<double>::infinity();

    /// Whether what it awaits, directly or through nested ones, is a routine hosted elsewhere that has ended.
    bool awaitsEndedHosted() const {
        if (!running() || executing || !inner) return false;
        return inner->hosted ? !inner->running() : inner->awaitsEndedHosted();
    }

    bool innerEnded(Turn turn) {
        if (!inner->hosted) inner->advance(turn);
        if (inner->running()) return false;
        // Read before the reset, as the nested routine's last value is reached through `inner`.
        value = lastValue();
        inner.reset();
        return true;
    }

    // A coroutine cannot be destroyed while it executes, so then it is only marked, and `advance`
    // finishes it once it has suspended.
    void stop() {
        stopped = true;
        if (!executing)
            finish();
        else if (inner && !inner->hosted)
            inner->stop();
    }

    std::coroutine_handle<> handle;
    Wait wait;
    int64_t waitFrame = 0, serial;
    std::shared_ptr<RoutineState> inner;
    Value value;
    std::vector<std::shared_ptr<void>> closures;
    Ref<Component> host;
    bool hosted = false, executing = false, stopped = false, failed = false;

private:
    bool waitIsOver(Turn turn) const {
        if (turn == Turn::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
        const bool laterFrame = turn == Turn::ByHand || Time::frame() > waitFrame;
        // A deadline of 10.2 counts as reached at 10.1999995, so a rounding error does not cost
        // another frame.
        constexpr double slack = 1e-6;
        switch (wait.kind) {
            case Wait::Kind::Nothing: return true;
            case Wait::Kind::Frame:
            case Wait::Kind::PassingFrame: return laterFrame;
            case Wait::Kind::Seconds: return laterFrame && Time::now() + slack >= wait.amount;
            case Wait::Kind::RealSeconds: return laterFrame && Time::realNow() + slack >= wait.amount;
            case Wait::Kind::EndOfFrame: return turn == Turn::ByHand;
            case Wait::Kind::Condition: return wait.condition();
        }
        return false;
    }

    void finish() {
        if (!handle) return;
        // Cleared first: destructors run by `destroy` may call `stop` again, which then returns at
        // the check above.
        auto frame = std::exchange(handle, nullptr);
        value = lastValue();
        if (auto nested = std::exchange(inner, nullptr); nested && !nested->hosted) nested->stop();
        wait = {};
        frame.destroy();
        // Only after the frame is gone, since destructors in it may still use the lambda's
        // captures.
        closures.clear();
        unfinished->erase(serial);
    }
};

namespace {

using detail::RoutineState;

/// In the order in which they were started.
Global<std::vector<std::shared_ptr<RoutineState>>> hostedRoutines;

}  // namespace

Routine Routine::of(std::function<Routine()> lambda) {
    // The coroutine reaches its captures through the lambda object, which therefore needs a fixed
    // address and must live as long as the frame.
    auto closure = std::make_shared<std::function<Routine()>>(std::move(lambda));
    Routine routine = (*closure)();
    if (routine) routine.state->closures.push_back(std::move(closure));
    return routine;
}

bool Routine::running() const { return state && state->running(); }

bool Routine::failed() const { return state && state->failed; }

Value Routine::value() const { return state ? state->lastValue() : Value(); }

bool Routine::step() const {
    auto keep = state;
    if (keep) keep->advance(Turn::ByHand);
    return keep && keep->running();
}

void Routine::stop() const {
    if (auto keep = state) keep->stop();
}

Routine::promise_type::promise_type() = default;

Routine::promise_type::~promise_type() {
    if (!pinned) return;
    --pinned->pins;
    if (--pinned->handles == 0) delete pinned;
}

void Routine::promise_type::pin(const Entity* entity) {
    pinned = detail::lifeOf(entity);
    ++pinned->pins;
    ++pinned->handles;
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.state = std::make_shared<RoutineState>(std::coroutine_handle<promise_type>::from_promise(*this));
    state = routine.state.get();
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    state->failed = !guarded([] { throw; }, pinned && pinned->entity ? pinned->entity : state->host.get());
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
    // After a stop it always suspends, even if the condition holds, so that `advance` gets to
    // unwind it.
    if (!state->stopped && wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
    state->waitFor(std::move(wait));
    return {false};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine inner) {
    if (!inner) return {await_transform(nextFrame()), inner};
    state->inner = inner.state;
    // Runs an unhosted one to its first wait right away; if it ends without waiting, the outer
    // routine goes on without suspending.
    const bool ended = state->innerEnded(Turn::Frame);
    return {{ended && !state->stopped}, std::move(inner)};
}

Routine::promise_type::Pause Routine::promise_type::yield_value(Value value) {
    state->value = std::move(value);
    return await_transform(nextFrame());
}

Routine::promise_type::Pause Routine::promise_type::yield_value(AtOnce value) {
    state->value = std::move(value.value);
    return {true};
}

StartedRoutine RoutineAccess::start(Component& host, Routine routine) {
    if (!routine || routine.state->hosted) return {routine};
    if (failedIf(!host.active(), "cannot start a routine on the inactive ", &host)) {
        routine.stop();
        return {routine};
    }
    RoutineState& state = *routine.state;
    state.hosted = host.hasRoutines = true;
    state.host = &host;
    hostedRoutines->push_back(routine.state);
    state.advance(Turn::Frame);
    return {routine};
}

void RoutineAccess::stop(Component& host) {
    // Cleared before the loop, so that a routine started during the unwinding can set it again.
    if (!std::exchange(host.hasRoutines, false)) return;
    // Routines that the unwinding starts come after `count` and live.
    for (size_t i = 0, count = hostedRoutines->size(); i < count; ++i) {
        auto state = (*hostedRoutines)[i];
        if (state->host == &host) state->stop();
    }
}

void RoutineAccess::resumeAll(bool atEndOfFrame) {
    std::erase_if(*hostedRoutines, [](auto& state) { return !state->handle; });
    const Turn turn = atEndOfFrame ? Turn::EndOfFrame : Turn::Frame;
    // Those started during this loop have had their first step in `start`, so the count is taken
    // beforehand.
    for (size_t i = 0, count = hostedRoutines->size(); i < count; ++i) (*hostedRoutines)[i]->advance(turn);
    // One that awaits a routine which ended later in the pass goes on in this pass too, as it would had that one been
    // its own nested routine, and not after the frame has been drawn. Each turn ends a wait, so this comes to an end.
    for (bool resumed = true; resumed;) {
        resumed = false;
        for (size_t i = 0; i < hostedRoutines->size(); ++i) {
            const auto state = (*hostedRoutines)[i];
            if (!state->awaitsEndedHosted()) continue;
            state->advance(turn);
            resumed = true;
        }
    }
}

double RoutineAccess::secondsToWait() {
    double least = RoutineState::infinity;
    for (const auto& state : *hostedRoutines)
        if (state->running()) least = std::min(least, state->secondsToWait());
    return least;
}

void RoutineAccess::stopEverything() {
    auto& unfinished = *RoutineState::unfinished;
    // Searches afresh each time, because a stop erases entries and unwinding may add some. The
    // serial only grows, so one that is executing and stays in the table is not met twice.
    for (int64_t serial = 0; unfinished.upper_bound(serial) != unfinished.end();) {
        auto state = unfinished.upper_bound(serial)->second->shared_from_this();
        serial = state->serial;
        state->stop();
    }
}

}  // namespace mavu
