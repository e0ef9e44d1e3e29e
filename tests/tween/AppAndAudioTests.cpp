/*
 * Tests tweens together with application state, time scale, music, particles and lights. The
 * fixture builds one application object and one audio manager, and each test then steps the world
 * by hand and looks at volumes, speeds or playing states at chosen moments. Those moments lie just
 * before, within or after an effect, so changing a duration or a delay means moving the waits too.
 */
#include "engine/media/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioComponents.h"
#include "foundation/physics/ParticleSystemEx.h"
#include "support/WorldTest.h"
#include "tween/Register.h"
#include "tween/TweenComponents.h"
#include "tween/Tweens.h"
#include "tween/VyAppTweens.h"
#include "tween/audio/AudioManager.h"

namespace mavu {
namespace {

// Receives the three application messages on the app object. One empty handler serves them all, as
// the tests look only at other effects.
struct StateListener : Component {
    void hear() {}
    static void describe(Class<StateListener>& c) {
        for (const char* message : {"onPlay", "onPause", "onQuit"}) c.handler(message, &StateListener::hear);
    }
};

class AppAndAudio : public WorldTest {
protected:
    AppAndAudio() {
        registerTween();
        app = SceneObject::create("app")->add<StateListener>()->add<VyApp>();
        audio = SceneObject::create("audio")->add<AudioManager>();
        wait(0.3f);
    }

    /// One second long.
    static Ref<AudioSource> source(bool loops = true) {
        return SceneObject::create()->add<AudioSource>([loops](AudioSource& made) {
            made.clip = make<AudioClip>();
            // As many samples as the frequency counts in a second, all zero, so the clip is
            // silent.
            made.clip->samples.resize(made.clip->frequency);
            made.loop = loops;
            made.playOnAwake = false;
        });
    }

    Ref<VyApp> app;
    Ref<AudioManager> audio;
};

TEST_F(AppAndAudio, SlowMotionWaitsAndThenEasesBackInRealTime) {
    VyAppTweens::testTimeFx(*app);
    wait(2.9f);
    EXPECT_EQ(Time::scale(), 1);
    wait(0.6f);
    EXPECT_NEAR(Time::scale(), 0.875f, 0.03f);
    wait(0.6f);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedStep(), 0.02f);

    // A curve of its own eases it too, here a straight one.
    VyAppTweens::playTimeFx(*app, 1, 0, Curve{{{0, 0, 1, 1}, {1, 1, 1, 1}}});
    wait(0.5f);
    EXPECT_NEAR(Time::scale(), 0.5f, 0.03f);
    wait(0.6f);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

TEST_F(AppAndAudio, QuittingDropsTemporaryTweensOrAllOfThem) {
    EXPECT_TRUE(app->get<TweenerManager>());
    for (const bool clearsAll : {false, true}) {
        // The temporary tween adds 10 and the other 1, so the sum tells which of them completed: 1
        // is the lasting one alone, 0 is neither, and 11 would be both.
        int completed = 0;
        app->autoClearTween = clearsAll;
        const Ref<Transform> id = SceneObject::create("id", app->tweenTemp)->transform();
        Tween(id, 1).OnComplete([&] { completed += 10; }).playInRealtime();
        Tween(audio, 1).OnComplete([&] { ++completed; }).play();
        app->pause();
        app->quit();
        app->play();
        // Longer than the one second tweens, so that a survivor has time to complete.
        wait(1.2f);
        EXPECT_EQ(completed, clearsAll ? 0 : 1);
    }
}

TEST_F(AppAndAudio, MusicFadesOutWhileTheApplicationIsPaused) {
    const Ref<AudioSource> first = source(), second = source();
    audio->playBackgroundMusic(first);
    app->pause();
    audio->playBackgroundMusic(second, 2);
    // Half of the two second fade, hence a volume near 0.5. The next wait passes its end, when the
    // first track must have stopped.
    wait(1);
    EXPECT_NEAR(first->volume, 0.5f, 0.03f);
    wait(1.1f);
    EXPECT_TRUE(!first->isPlaying() && second->isPlaying());
}

TEST_F(AppAndAudio, PlayingMusicAgainCancelsItsFade) {
    const Ref<AudioSource> music = source();
    audio->playBackgroundMusic(music);
    audio->stopBackgroundMusic(music, 1);
    wait(0.5f);
    audio->playBackgroundMusic(music, 1);
    // The repeated call must not disturb music that is already playing.
    audio->playBackgroundMusic(music, 1);
    // Outlasts what was left of the one second fade. Had it not been cancelled, the music would
    // have stopped by now.
    wait(1.5f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume, 1);
}

TEST_F(AppAndAudio, SilencedMusicIsRememberedAndStartsWithTheVolume) {
    const Ref<AudioSource> music = source();
    audio->setBackgroundMusicVolume(0);
    audio->playBackgroundMusic(music);
    EXPECT_FALSE(music->isPlaying());
    audio->setBackgroundMusicVolume(0.5f);
    // Stopping a source that is not the current music only logs a warning, and the remembered
    // music plays on.
    audio->stopBackgroundMusic(source());
    EXPECT_EQ(takeWarnings("vCurMusic != m"), 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume, 0.5f);
}

TEST_F(AppAndAudio, ShortSoundsPlayWhereTheManagerHasBeenMoved) {
    const Ref<Transform> first = SceneObject::create()->transform(), second = SceneObject::create()->transform();
    first->setPosition({1, 2, 3});
    audio->setParent(first);
    audio->setParent(second);
    // Undoes the second move, so the manager is back under the first parent at (1, 2, 3).
    audio->resetLastParent();

    const Ref<AudioSource> model = source();
    const Ref<AudioSource2D> sound = second->add<AudioSource2D>();
    sound->clip = model->clip;
    sound->volume = 0.25f;
    // Gone at once, so that findAll below does not come upon it instead of the source that play
    // makes. The clip lives on through the reference in sound.
    model->destroyNow();
    sound->play();
    const Ref<AudioSource> shot = SceneObject::findAll<AudioSource>().at(0);
    EXPECT_EQ(shot->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(shot->volume, 0.25f);

    // With no earlier parent left, this logs an error and leaves the manager without a parent. The
    // error has to be taken, or LogCheck fails the test.
    audio->resetLastParent();
    EXPECT_EQ(takeErrors("lastParent == null"), 1);
    EXPECT_FALSE(audio->transform()->parent());
}

TEST_F(AppAndAudio, ATweenSetsOffSoundAndParticlesAsItsSettingsSay) {
    const Ref<AudioSource> sound = source();
    const Ref<ParticleSystem> sparks =
        sound->add<ParticleSystem>([](ParticleSystem& made) { made.playOnAwake = false; });
    Tween::InfoC withSound;
    withSound.delay = 0.5f;
    withSound.playAudioOnStart = true;
    Tween::InfoD withSparks;
    withSparks.target = sound;
    withSparks.playParticlesOnComplete = true;
    Tween(sound, withSound).play();
    Tween(audio, withSparks).play();

    // Looks at 0.4, 0.8 and 1.2 seconds. The sound starts after its delay of 0.5, between the
    // first two, and the sparks start when their tween completes, between the last two.
    for (const auto& playing : {std::pair(false, false), {true, false}, {true, true}}) {
        wait(0.4f);
        EXPECT_EQ(std::pair(sound->isPlaying(), sparks->isPlaying()), playing);
    }
}

TEST_F(AppAndAudio, TweenComponentsRunUntilTheirEffectIsStopped) {
    const Ref<AudioSource> sound = source();
    const Ref<Light> light = sound->add<Light>();
    sound->add<TweenAudio>([](TweenAudio& made) { made.equation = Equations::Enum::linear; });
    const Ref<TweenLight> dimmer = sound->add<TweenLight>([](TweenLight& made) {
        made.equation = Equations::Enum::curve;
        // The curve stays at 1 throughout, so the light has its target values at any moment and
        // can be compared exactly, while the linear volume is still halfway.
        made.curve.keys = {{0, 1}, {1, 1}};
        made.floatProperty = TweenLight::FloatPropertyName::range;
        made.toFloat = 4;
        made.colorProperty = TweenLight::ColorPropertyName::color;
        made.toColor = 0.5f;
    });
    wait(0.5f);
    EXPECT_NEAR(sound->volume, 0.5f, 0.03f);
    EXPECT_EQ(light->range(), 4);
    EXPECT_EQ(light->color(), Color(0.5f, 0.5f, 0.5f));

    // From a standstill back to full speed within a second.
    audio->startRoutine(dimmer->onTimeStiff(0, 1));
    // Stops the volume where it is, near 0.5. The routine was started on the audio manager and
    // goes on raising the speed, to 0.25 after a quarter of its second.
    ParticleSystemEx::stopTweenBehaviour(sound);
    wait(0.25f);
    EXPECT_NEAR(dimmer->speed(), 0.25f, 0.03f);
    EXPECT_NEAR(sound->volume, 0.5f, 0.03f);
}

// The delay of 0.4 and the one second clip end at 1.4 seconds, between the looks at 1.3 and 1.6.
// The source must not loop, or it would have no end.
TEST_F(AppAndAudio, ADelayedSoundTakesItsObjectAlongWhenItEnds) {
    const Ref<AudioSource> sound = source(false);
    sound->add<AudioDelayPlay>()->delay = 0.4f;
    sound->add<AutoDestroyAudioSource>();
    wait(1.3f);
    EXPECT_TRUE(sound);
    wait(0.3f);
    EXPECT_FALSE(sound);
}

}  // namespace
}  // namespace mavu
