/*
 * Two components tie an audio source to its object: one delays the sound, the other removes the
 * object when the sound has ended.
 */
#include "foundation/audio/AudioComponents.h"

#include "engine/media/AudioSource.h"
#include "foundation/NodusEx.h"

namespace mavu {

void AudioDelayPlay::onCreate() {
    const Ref<AudioSource> audio = get<AudioSource>();
    if (FAILED_IF(audio == null)) return;
    audio->playOnAwake = false;
    audio->stop();  // it may have been enabled first
}

void AudioDelayPlay::onStart() {
    // A missing source is passed over quietly here, since `onCreate` has already logged it.
    if (const Ref<AudioSource> audio = get<AudioSource>()) audio->playDelayed(delay);
}

void AudioDelayPlay::describe(Class<AudioDelayPlay>& c) { c.field("delay", &AudioDelayPlay::delay); }

void AutoDestroyAudioSource::onStart() { startRoutine(watchE()); }

Routine AutoDestroyAudioSource::watchE() {
    // Gives the source time to begin, so that one not yet playing is not taken for finished.
    co_await seconds(0.5f);
    const Ref<AudioSource> audio = get<AudioSource>();
    if (FAILED_IF(audio == null)) co_return;
    // The source is checked again after each wait, as it may be destroyed meanwhile; the object
    // then goes too.
    while (audio && audio->isPlaying()) {
        co_await nextFrame();
        co_await nextFrame();
    }
    NodusEx::destroyGO(this);
}

}  // namespace mavu
