#include "engine/media/AudioSource.h"
#include "foundation/audio/AudioComponents.h"
#include "support/WorldTest.h"
#include "tween/Register.h"
#include "tween/Tweens.h"
#include "tween/VyAppTweens.h"
#include "tween/audio/AudioManager.h"

namespace mavu {
namespace {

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
}

TEST_F(AppAndAudio, QuittingDropsTemporaryTweensOrAllOfThem) {
    EXPECT_TRUE(app->get<TweenerManager>());
    for (const bool clearsAll : {false, true}) {
        int completed = 0;
        app->autoClearTween = clearsAll;
        const Ref<Transform> id = SceneObject::create("id", app->tweenTemp)->transform();
        Tween(id, 1).OnComplete([&] { completed += 10; }).playInRealtime();
        Tween(audio, 1).OnComplete([&] { ++completed; }).play();
        app->pause();
        app->quit();
        app->play();
        wait(1.2f);
        EXPECT_EQ(completed, clearsAll ? 0 : 1);
    }
}

TEST_F(AppAndAudio, MusicFadesOutWhileTheApplicationIsPaused) {
    const Ref<AudioSource> first = source(), second = source();
    audio->playBackgroundMusic(first);
    app->pause();
    audio->playBackgroundMusic(second, 2);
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
    audio->playBackgroundMusic(music, 1);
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
    audio->stopBackgroundMusic(source());
    EXPECT_EQ(takeWarnings("vCurMusic != m"), 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume, 0.5f);
}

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
