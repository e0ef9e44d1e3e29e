#include "support/WorldTest.h"

namespace mavu {
namespace {

struct Runner : Component {
    std::string trace;

    Routine count(int to) {
        ScopeExit leave([this] { trace += "x"; });
        for (int i = 1; i <= to; ++i) {
            trace += toText(i);
            co_yield i;
        }
    }
    Routine outer() {
        ScopeExit leave([this] { trace += "X"; });
        Value last = co_await count(2);
        trace += concat("=", last.valueOr(0));
        co_await seconds(0.5f);
    }
};

struct Waiter : Component {
    int steps = 0;

    Routine waitFor(Wait wait) {
        co_await wait;
        ++steps;
    }
    Routine around(Wait wait) { co_await waitFor(std::move(wait)); }
    /// Starts the other's routine from inside, so that it runs after this one in each frame.
    Routine awaitStarted(Ref<Waiter> other, Wait wait) {
        co_await other->startRoutine(other->waitFor(std::move(wait)));
        ++steps;
    }
    Routine follow() {
        for (;; co_await passingFrame()) ++steps;
    }
};

/// What a waiter had done by the late steps of each frame.
struct LateLook : Component {
    Ref<Waiter> waiter;
    std::vector<int> seen;
    void onLateFrame() override { seen.push_back(waiter->steps); }
};

struct Routines : WorldTest {
    Ref<Runner> runner = SceneObject::create("runner")->add<Runner>();
};

TEST_F(Routines, NestedOnesRunAtOnceAndHandBackTheirLastValue) {
    auto routine = runner->startRoutine(runner->outer());
    EXPECT_EQ(runner->trace, "1");
    runner->setEnabled(false);
    step();
    EXPECT_EQ(routine.value().valueOr(0), 2);
    step();
    EXPECT_EQ(runner->trace, "12x=2");
    Time::setScale(0);
    wait(1);
    Time::setScale(1);
    step(29);
    EXPECT_TRUE(routine.running());
    step();
    EXPECT_FALSE(routine.running());
}

TEST_F(Routines, DeactivationUnwindsInnerScopesFirst) {
    runner->startRoutine(runner->outer());
    runner->setActive(false);
    EXPECT_EQ(runner->trace, "1xX");
    runner->startRoutine(runner->outer());
    EXPECT_EQ(takeErrors("inactive"), 1);
    EXPECT_EQ(runner->trace, "1xX");
}

TEST_F(Routines, OneStoppedFromInsideFinishesItsStepAndLaterOnesLive) {
    runner->startRoutine([r = runner]() -> Routine {
        co_await nextFrame();
        r->stopAllRoutines();
        r->startRoutine(r->count(3));
        r->trace += "!";
        co_await nextFrame();
        r->trace += "never";
    });
    step(6);
    EXPECT_EQ(runner->trace, "1!23x");
}

TEST_F(Routines, OneHostedElsewhereOutlivesItsComponentSafely) {
    auto other = SceneObject::create()->add<Runner>();
    auto routine = runner->startRoutine(other->count(4));
    other->object()->destroyNow();
    step(4);
    EXPECT_EQ(routine.value().valueOr(0), 4);
}

TEST_F(Routines, AnErrorEndsOnlyItsOwnRoutine) {
    auto routine = runner->startRoutine([r = runner]() -> Routine {
        co_await Routine::of([]() -> Routine {
            co_await endOfFrame();
            Ref<Runner>()->trace = "";
        });
        r->trace += "on";
    });
    step();
    EXPECT_EQ(takeErrors("null reference"), 1);
    EXPECT_EQ(runner->trace, "on");
    EXPECT_FALSE(routine.failed());
}

TEST_F(Routines, SteppingByHandHonoursNestedWaits) {
    Routine routine = runner->outer();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(routine.step());
    EXPECT_EQ(runner->trace, "12x=2");
    wait(0.5f);
    EXPECT_FALSE(routine.step());
}

TEST_F(Routines, AWorldAtRestWaitsForTheFirstOneThatMustGoOn) {
    constexpr double never = std::numeric_limits<double>::infinity();
    const Ref<Waiter> waiter = SceneObject::create("waiter")->add<Waiter>();
    step();
    EXPECT_EQ(World::secondsToWait(), never);
    struct Case {
        std::function<Routine()> start;
        float timeScale;
        double wanted;
    };
    const Case cases[] = {
        {[&] { return waiter->waitFor(seconds(0.5f)); }, 1, 0.5},
        {[&] { return waiter->waitFor(seconds(0.5f)); }, 0.5f, 1},
        {[&] { return waiter->waitFor(seconds(0.5f)); }, 0, never},
        {[&] { return waiter->around(realSeconds(2)); }, 0, 2},
        {[&] { return waiter->waitFor(nextFrame()); }, 1, 0},
        {[&] { return waiter->waitFor(until([] { return false; })); }, 1, 0},
    };
    for (const Case& c : cases) {
        Time::setScale(c.timeScale);
        const StartedRoutine routine = waiter->startRoutine(c.start());
        if (c.wanted == never)
            EXPECT_EQ(World::secondsToWait(), never);
        else
            EXPECT_NEAR(World::secondsToWait(), c.wanted, 1e-6);
        routine.stop();
    }
    Time::setScale(1);

    // One that follows others runs in the frames that come, but asks for none.
    waiter->startRoutine(waiter->follow());
    EXPECT_EQ(World::secondsToWait(), never);
    step(3);
    EXPECT_EQ(waiter->steps, 4);

    // A new object's transform starts in the next frame, which is wanted at once.
    SceneObject::create("doomed")->destroy(1.5f);
    EXPECT_EQ(World::secondsToWait(), 0);
    step();
    EXPECT_NEAR(World::secondsToWait(), 1.5 - 1 / 60., 1e-6);
    World::wantFrameIn(0.25);
    EXPECT_NEAR(World::secondsToWait(), 0.25, 1e-6);
    step();
    EXPECT_NEAR(World::secondsToWait(), 1.5 - 2 / 60., 1e-6) << "a request lasts one frame";

    // A rest moves both clocks on, and what waited for it goes on in the next frame.
    const StartedRoutine routine = waiter->startRoutine(waiter->waitFor(realSeconds(10)));
    const double before = Time::realNow();
    World::passTime(10);
    EXPECT_NEAR(Time::realNow() - before, 10, 1e-9);
    step();
    EXPECT_FALSE(routine.running());
}

TEST_F(Routines, OneAwaitingAnotherHostedOneWantsTheFrameAfterThatOneEnds) {
    // The awaited one may end after the waiter has looked in that frame, and then nothing else may ask for a frame.
    // One that ends at the end of the frame is followed in that turn; one that ends with its host, only in the next
    // frame.
    constexpr double never = std::numeric_limits<double>::infinity();
    struct Case {
        const char* end;
        Wait wait;
        bool hostGoes;
    };
    const Case cases[] = {
        {"at the end of the frame", endOfFrame(), false},
        {"when its host goes", realSeconds(100), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        const Ref<Waiter> waiter = SceneObject::create("waiter")->add<Waiter>();
        const Ref<Waiter> other = SceneObject::create("other")->add<Waiter>();
        const StartedRoutine routine = waiter->startRoutine(waiter->awaitStarted(other, c.wait));
        step();
        if (c.hostGoes) {
            EXPECT_NEAR(World::secondsToWait(), 100 - 1 / 60., 1e-3) << "it counts the other's own wait";
            other->object()->destroy();
            step();
            EXPECT_EQ(waiter->steps, 0);
            EXPECT_EQ(World::secondsToWait(), 0);
            step();
        }
        EXPECT_EQ(waiter->steps, 1);
        EXPECT_FALSE(routine.running());
        EXPECT_EQ(World::secondsToWait(), never);
        waiter->object()->destroyNow();
        if (other) other->object()->destroyNow();
    }
}

TEST_F(Routines, OneAwaitingAnotherHostedOneGoesOnInTheStageInWhichThatOneEnds) {
    // As if the other were nested: what follows the wait, such as the next step of a screen, is not put off until the
    // frame has been drawn. Through a nested routine of its own too.
    for (const bool throughNested : {false, true}) {
        SCOPED_TRACE(throughNested ? "through a nested one" : "directly");
        const Ref<Waiter> waiter = SceneObject::create("waiter")->add<Waiter>();
        const Ref<Waiter> other = SceneObject::create("other")->add<Waiter>();
        const Ref<LateLook> look = SceneObject::create("look")->add<LateLook>();
        look->waiter = waiter;
        const auto awaiting = [&]() -> Routine {
            co_await waiter->awaitStarted(other, nextFrame());
            co_await nextFrame();
            ++waiter->steps;
        };
        const StartedRoutine routine =
            waiter->startRoutine(throughNested ? Routine::of(awaiting) : waiter->awaitStarted(other, nextFrame()));
        step(3);
        EXPECT_EQ(other->steps, 1);
        EXPECT_EQ(look->seen, throughNested ? std::vector<int>({1, 2, 2}) : std::vector<int>({1, 1, 1}));
        EXPECT_FALSE(routine.running());
        for (auto& gone : {waiter->object(), other->object(), look->object()}) gone->destroyNow();
    }
}

}  // namespace
}  // namespace mavu
