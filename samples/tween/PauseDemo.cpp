/*
 * Fades a curtain and the background music as the application is played or paused, and can bend
 * time while it plays. The handlers carry the names of state changes, and playing and resuming
 * share one of them. The fade of the curtain and the stopping of the music take the same time, so
 * they end together.
 */
#include "engine/media/AudioSource.h"
#include "engine/widgets/CanvasGroup.h"
#include "foundation/VyApp.h"
#include "samples/tween/TweenSamples.h"
#include "tween/Tweens.h"
#include "tween/VyAppTweens.h"
#include "tween/audio/AudioManager.h"

namespace mavu {
namespace {

/// Beside the application's state. Its fades run in real time, so they finish while all else stands still.
class PauseDemo : public Component {
public:
    Ref<CanvasGroup> curtain;
    Ref<AudioSource> music;

    static void describe(Class<PauseDemo>& c) {
        c.field("curtain", &PauseDemo::curtain);
        c.field("music", &PauseDemo::music);
        c.handler("onPlay", &PauseDemo::onPlay);
        c.handler("onResume", &PauseDemo::onPlay);
        c.handler("onPause", &PauseDemo::onPause);
        c.handler("slowMotion", &PauseDemo::slowMotion);
    }

private:
    static constexpr float fadeTime = 0.5f;

    void onPlay() {
        fadeCurtain(0);
        AudioManager::singleton()->playBackgroundMusic(music);
    }

    void onPause() {
        fadeCurtain(1);
        AudioManager::singleton()->stopBackgroundMusic(music, fadeTime);
    }

    void slowMotion() {
        // The application is looked up on the same object, and nothing happens unless it is
        // playing.
        if (const Ref<VyApp> app = get<VyApp>(); app->isPlaying())
            VyAppTweens::playTimeFx(*app, 2, 0, Equations::Enum::inCubic);
    }

    // A new fade replaces a running one, so a quick pause and resume do not pull alpha both ways.
    void fadeCurtain(float alpha) { Tween(curtain, fadeTime).obj("alpha").to(alpha).playAndReplaceInUI(); }
};

}  // namespace

void registerPauseDemo() { registerClasses<PauseDemo>(); }

}  // namespace mavu
