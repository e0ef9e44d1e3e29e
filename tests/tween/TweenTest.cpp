/*
 * Checks the life of a tween under a running world: delay, repeats, pause, replacement, completion
 * and failure, as a played tween, as a routine and as a component. Tests build tweens on a Dial,
 * play them, advance time mostly in quarter seconds, and compare the dial's value or the letters
 * that the callbacks append to notes. The order of those letters is the order of the calls. The
 * tween's target serves as its id unless another is set, which decides whether two tweens can run
 * side by side.
 */
#include "foundation/VyApp.h"
#include "support/WorldTest.h"
#include "tween/TweenComponents.h"
#include "tween/Tweener.h"
#include "tween/Tweens.h"

namespace mavu {
namespace {

struct Dial : Component {
    float value = 0;
    static void describe(Class<Dial>& c) { c.field("value", &Dial::value); }
};

struct Tweens : WorldTest {
    static Ref<Dial> newDial() { return SceneObject::create("dial")->add<Dial>(); }
    void quarters(int count = 1) { step(count, 0.25f); }
    // The action keeps a pointer to the fixture, so it may run only while the test lives.
    Tween::Action note(std::string text) {
        return [this, text] { notes += text; };
    }

    Ref<Dial> dial = newDial();
    std::string notes;
};

TEST_F(Tweens, RunAsDelayCountAndPingPongSay) {
    // Half a second in quarter steps gives 2 and then 4. A delay leaves the 9 alone and writes the
    // start value 0 as it ends. A count of 0 goes straight to the end value, and -1 never
    // finishes. In a ping-pong run the closing step leaves the value where the step before had put
    // it, at 2.
    const struct {
        float delay;
        int count;
        bool pingPong;
        std::vector<float> values;
        bool finishes = true;
    } cases[]{
        {0, 1, false, {2, 4}},
        {0.5f, 1, false, {9, 0, 2, 4}},
        {0, 0, false, {4}},
        {0, 2, false, {2, 0, 2, 4}},
        {0, 1, true, {2, 2}},
        {0, 2, true, {2, 4, 2, 2}},
        {0, -1, true, {2, 4, 2, 0, 2}, false},
    };
    for (auto& c : cases) {
        Ref<Dial> target = newDial();
        target->value = 9;
        const Tween tween = Tween(target, 0.5f, c.delay, c.count, c.pingPong).obj("value").fromTo(0, 4).play();
        std::vector<float> seen;
        // The limit of five values ends the case that repeats for ever.
        while (!tween.isFinished() && seen.size() < 5) {
            quarters();
            seen.push_back(target->value);
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(tween.isFinished(), c.finishes);
    }
}

TEST_F(Tweens, UpdateDuringDelayAndPauseButNotInTheClosingStep) {
    const Tween tween = Tween(dial, 0.5f, 0.5f).OnStart(note("S")).OnUpdate(note("u")).OnComplete(note("C")).play();
    quarters();
    tween.pause();
    quarters();
    tween.resume();
    EXPECT_TRUE(tween.isDelaying());
    quarters(5);
    // One update comes from the delay and one from the pause, during which time stands still. The
    // next step reaches the start, calling S and then an update in the same frame; one more update
    // follows, and the closing step calls C alone.
    EXPECT_EQ(notes, "uuSuuC");

    tween.pause();
    EXPECT_EQ(takeErrors("tween is not playing"), 1);
}

TEST_F(Tweens, OneIdHoldsOneTween) {
    const Tween first = Tween(dial, 1).obj("value").to(8).OnComplete(note("1")).play();
    quarters(2);
    // The id is taken, so this tween is turned away and stays unstarted.
    EXPECT_TRUE(Tween(dial, 1).OnStart(note("refused")).play().isDelaying());

    Tween(dial, 0.5f).obj("value").to(0).OnComplete(note("2")).playAndReplace();
    quarters();
    // The replacing tween starts from the 4 that the first had reached, and half-way to 0 is 2.
    EXPECT_EQ(dial->value, 2);
    quarters(4);
    EXPECT_EQ(notes, "2");
    // A replaced tween is dropped without being told: it does not complete, and its state still
    // says playing.
    EXPECT_TRUE(first.isPlaying());
}

TEST_F(Tweens, ItsIdPlaceInTheRunAndPropertiesMayChangeOnceItIsMade) {
    const Ref<Dial> other = newDial();
    Tween(dial, 1).obj("value").to(8).play();
    // Under another id it plays beside the first. Begun half-way, it skips its start and so writes no start value:
    // the dial moves by the change from 2 to 5, and gets the start value only at the end.
    const Tween second =
        Tween(dial, 1).Id(other).Obj(other, "value").fromTo(2, 6).CurrentTime(0.5f).SetStartValueOnComplete().play();
    EXPECT_EQ(second.propertyCount(), 1);
    quarters();
    EXPECT_EQ(Vector2(dial->value, other->value), Vector2(2, 3));
    second.pause();
    EXPECT_TRUE(second.isPausing());
    second.resume();
    quarters();
    EXPECT_TRUE(second.isFinished());
    EXPECT_EQ(other->value, 2);

    const Tween emptied = Tween(other, 1).obj("value").to(9).obj("value").by(1).removeAllPropertys().play();
    EXPECT_EQ(emptied.propertyCount(), 0);
    quarters(5);
    EXPECT_EQ(other->value, 2);

    other->object()->setActive(false);
    Tween(other, 1)._testTarget();
    EXPECT_EQ(takeErrors("targetGO.activeInHierarchy == false"), 1);
}

TEST_F(Tweens, ShortFormsPlayAtOnceAndADriverGivesTheTweenOfAnId) {
    const Tween first = Tween::newPlay(dial, 1).OnComplete(note("1"));
    // A delay of 0.25 and a time of 0.5 fill exactly the three quarters below.
    const Tween second = Tween::newPlayAndReplace(dial, 0.5f, 0.25f).OnComplete(note("2"));
    quarters(3);
    EXPECT_TRUE(second.isFinished());
    quarters(2);
    // Holds if the first is unfinished or was finished by force; it must not have run to its end
    // by itself.
    EXPECT_FALSE(first.isFinished() && !first.isForceFinished());
    EXPECT_EQ(notes, "2");

    // A tweener of the test's own, which finds the tween by its id, here the dial.
    Tweener tweener;
    const Tween held = Tween(dial, 1).play(&tweener);
    EXPECT_EQ(tweener.getTween(dial), held);
    EXPECT_FALSE(tweener.getTween(newDial()));
    tweener.printTweens();
    EXPECT_EQ(takeInfos("target=dial (Dial)"), 1);
}

TEST_F(Tweens, SettingsFromSceneDataAddUp) {
    // Fields missing from the text keep their defaults, so each kind of settings carries just what
    // it names.
    const auto sound = fromJson<Tween::InfoC>(R"({"time":2,"count":3,"playAudioOnStart":true})");
    const auto sparks = fromJson<Tween::InfoD>(R"({"delay":0.5,"pingPong":true,"playParticlesOnComplete":true})");
    EXPECT_TRUE(sound.playAudioOnStart && !sound.playAudioOnComplete);
    EXPECT_TRUE(sparks.playParticlesOnComplete && !sparks.playParticlesOnStart);
    const Tween a(dial, sound), b(dial, sparks);
    EXPECT_EQ(Vector2(a->time, float(a->count)), Vector2(2, 3));
    EXPECT_TRUE(b->pingPong);
    EXPECT_EQ(b->currentTime, -0.5f);
}

TEST_F(Tweens, FinishingAndDyingCompleteButRemovingDoesNot) {
    Ref<Dial> dying = newDial();
    // finish() calls the completion but does not jump to the end value, so the dial is still at 0
    // below.
    Tween(dial, 1).obj("value").to(8).OnComplete(note("f")).play().finish();
    Tween(dying, 1).obj("value").to(8).SetDestValueOnComplete().HideOnComplete().OnComplete(note("d")).play();
    EXPECT_TRUE(Tween(newDial(), 1).OnComplete(note("r")).play().remove());
    // The tween is asked to set a value and hide its target on completion, but the target is gone
    // by then; its callback must run all the same.
    destroyNow(dying);
    quarters(5);
    EXPECT_EQ(notes, "fd");
    EXPECT_EQ(dial->value, 0);
}

TEST_F(Tweens, ActionsMayChangeTheTweenerAndFail) {
    Ref<Dial> other = newDial();
    auto fail = [] { throw std::runtime_error("broken"); };
    // An action that throws at the start costs the tween its run, so the completion is never
    // noted.
    Tween(newDial(), 1, 0.1f).OnStart(fail).OnComplete(note("dropped")).play();
    // Both tweens of 0.25 seconds end in the first step. The callback puts a new tween under the
    // dial's id while the old one is completing, and "old" must still be noted. A second
    // OnComplete adds to the first, so the throwing one runs as well.
    Tween(other, 0.25f)
        .OnComplete([&] { Tween(dial, 0.5f).obj("value").to(2).playAndReplace(); })
        .OnComplete(fail)
        .play();
    Tween(dial, 0.25f).OnComplete(note("old")).play();
    quarters(6);
    EXPECT_EQ(dial->value, 2) << "the tween that took over the id was dropped with the old one";
    EXPECT_EQ(notes, "old");
    EXPECT_EQ(takeErrors("broken"), 2);
}

TEST_F(Tweens, PausingTheApplicationHoldsOnlyScaledOnes) {
    Ref<VyApp> app = SceneObject::create()->add<VyApp>([](VyApp& a) { a.autoPlay = false; });
    app->play();
    takeErrors("onPlay");
    Ref<Dial> ui = newDial(), waiting = newDial();
    Tween(dial, 1).obj("value").to(4).play();
    Tween(ui, 1).obj("value").to(4).playInUI();
    waiting->startRoutine(Tween(waiting, 1).obj("value").to(4).playEnumeratorRealtime(true, 0));
    quarters();
    app->pause();
    quarters(4);
    // The tween played in UI ran on to its end during the pause, while the plain one and the
    // routine stood still at 1.
    EXPECT_EQ(Vector3(dial->value, ui->value, waiting->value), Vector3(1, 4, 1));
    app->resume();
    quarters();
    EXPECT_EQ(Vector2(dial->value, waiting->value), Vector2(2, 2));
    takeErrors("onPause");
    takeErrors("onResume");
}

TEST_F(Tweens, PlayingWhileQuittingDoesNothing) {
    World::quit();
    EXPECT_TRUE(Tween(dial, 1).play().isDelaying());
    // Not even the object that would drive the tweens may be created while the world is quitting.
    EXPECT_FALSE(SceneObject::findNamed("TweenerManager"));
}

TEST_F(Tweens, ARoutineStepsInBatchesAndEndsSilentlyWithItsTarget) {
    // The routine runs on another object, so the dial's death does not stop it from outside; it
    // has to notice by itself.
    Ref<Dial> host = newDial();
    const Routine run = host->startRoutine(Tween(dial, 2).obj("value").to(8).OnComplete(note("C")).playEnumerator(2));
    quarters(2);
    EXPECT_EQ(dial->value, 0);
    quarters();
    // Two frames pass without a write, then the third makes up for all 0.75 seconds: 8 * 0.75 / 2
    // = 3.
    EXPECT_EQ(dial->value, 3);
    destroyNow(dial);
    quarters(3);
    EXPECT_FALSE(run.running());
    // Unlike a tween started with play(), a routine does not complete when its target dies.
    EXPECT_EQ(notes, "");
}

TEST_F(Tweens, AComponentPlaysItsRunsWithIntervalsAndThenNothing) {
    auto mover = dial->add<TweenTransform>([](TweenTransform& t) {
        t.offset = {1, 0, 0};
        t.loopCount = 3;
        t.interval = 2;
    });
    auto x = [&] { return dial->transform()->localPosition().x; };
    wait(2.5f);
    // Each run moves the dial by the offset of 1, so x counts the runs made; after the third, a
    // further message changes nothing.
    EXPECT_EQ(x(), 1);
    wait(10);
    EXPECT_EQ(x(), 3);
    mover->send("onTweenPlay", "");
    wait(4);
    EXPECT_EQ(x(), 3);

    // Without an interval a used-up component jumps to its end.
    mover->interval = mover->delay = 0;
    mover->send("onTweenPlay", "another");
    mover->send("onTweenPlay", "");
    step(2);
    // One offset is added, from 3 to 4, although two messages were sent.
    EXPECT_EQ(x(), 4);

    // It also runs another tween as a routine.
    const Ref<Dial> other = newDial();
    const Routine run = mover->startRoutine(mover->playTween(Tween(other, 0.5f).obj("value").to(4)));
    quarters(4);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(other->value, 4);
}

}  // namespace
}  // namespace mavu
