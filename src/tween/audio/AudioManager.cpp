/*
 * Keeps one piece of background music current, fades out the one it replaces and plays short
 * sounds at a position. Volume 0 stops the music without forgetting it, so the current source can
 * be set while nothing is heard. Running fades are kept by source, which lets a source be played
 * again while it is still fading out.
 */
#include "tween/audio/AudioManager.h"

#include "engine/media/AudioSource.h"
#include "foundation/NodusEx.h"
#include "tween/Tweens.h"
#include "tween/builders/ComponentTweenProxies.h"

namespace mavu {

Routine AudioSourceEx::fadeOutE(const Ref<AudioSource>& audio, float fadeOutTime) {
    const auto stop = [audio] {
        // The source may have been destroyed by the time the fade completes.
        if (audio) audio->stop();
    };
    return Tween(audio, fadeOutTime).audio().volume().to(0).OnComplete(stop).playEnumeratorRealtime(false, 0);
}

void AudioManager::onCreate() {
    registerSingleton();
    // Remembered for resetParent, before any setParent can move the object.
    defaultParent = transform()->parent();
}

void AudioManager::doubleHandle() { NodusEx::destroy(this); }

void AudioManager::setVolume(float value) {
    _volume = value;
    AudioListener::setVolume(value);
}

void AudioManager::setBackgroundMusicVolume(float value) {
    _backgroundMusicVolume = value;
    if (!vCurBackgroundMusic) return;
    vCurBackgroundMusic->volume = value;
    // Stopped rather than played silently; a later rise above 0 finds it not playing and starts it
    // again.
    if (value <= 0)
        vCurBackgroundMusic->stop();
    else if (!vCurBackgroundMusic->isPlaying())
        vCurBackgroundMusic->play();
}

void AudioManager::playBackgroundMusic(Ref<AudioSource> m, float fadeOutTime) {
    if (FAILED_IF(m == null)) return;
    const bool isAudible = _backgroundMusicVolume > 0;
    if (isAudible && vCurBackgroundMusic) stopBackgroundMusic(vCurBackgroundMusic, fadeOutTime);
    vCurBackgroundMusic = m;
    // Must follow the stop above: if m is already the current music, that call may just have begun
    // to fade it, and the fade would pull down the volume set below.
    cancelFade(m);
    // At volume 0 the source is only noted as current; setBackgroundMusicVolume starts it later.
    if (!isAudible) return;

    failedIf(m->isPlaying(), "vCurMusic.isPlaying  vCurbackgroundMusic=", m);
    // Set anew each time, since an earlier fade may have left the source near 0.
    m->volume = _backgroundMusicVolume;
    m->play();
}

void AudioManager::stopBackgroundMusic(Ref<AudioSource> m, float fadeOutTime) {
    if (FAILED_IF(m == null) || !vCurBackgroundMusic) return;
    // At volume 0 nothing needs fading or stopping, so only the current music is cleared.
    if (_backgroundMusicVolume > 0) {
        if (m != vCurBackgroundMusic) return Log::warning("vCurMusic != m  vCurMusic=", vCurBackgroundMusic, "  m", m);
        if (m->isPlaying() && fadeOutTime > 0)
            _fades[m] = startRoutine(AudioSourceEx::fadeOutE(m, fadeOutTime));
        else
            m->stop();
    }
    vCurBackgroundMusic = nullptr;
}

/// Cuts it short, or it would go on to silence the source that is about to play again.
void AudioManager::cancelFade(const Ref<AudioSource>& source) {
    if (const auto fade = _fades.find(source); fade != _fades.end() && fade->second.running()) {
        fade->second.stop();
        // A fade that is cut short never reaches its completion action, so the source has to be
        // stopped here.
        source->stop();
    }
    // Also sweeps out fades of other sources that have ended, which keeps the map from growing
    // with every change of music.
    std::erase_if(_fades, [](const auto& fade) { return !fade.second.running(); });
}

void AudioManager::playSound(const Ref<AudioClip>& clip, Vector3 position, float volume) {
    AudioSource::playClipAtPoint(clip, position, volume);
}

void AudioManager::play2DSound(const Ref<AudioClip>& clip, float volume) {
    playSound(clip, transform()->position(), volume);
}

void AudioManager::setParent(const Ref<Transform>& parent) {
    // Only one step back is remembered: after setParent(A) and setParent(B), resetLastParent
    // returns to A.
    lastParent = transform()->parent();
    transform()->setParent(parent, Keep::Local);
}

void AudioManager::resetParent() { transform()->setParent(defaultParent.get(), Keep::Local); }

void AudioManager::resetLastParent() {
    if (FAILED_IF(lastParent == null)) return resetParent();
    // Empties lastParent as it is used, so a second call in a row reports a failure and falls back
    // to the default parent.
    transform()->setParent(std::exchange(lastParent, nullptr), Keep::Local);
}

void AudioManager::describe(Class<AudioManager>& c) {
    c.base<TSingleton>();
    c.field("_volume", &AudioManager::_volume);
    c.field("_backgroundMusicVolume", &AudioManager::_backgroundMusicVolume);
    // Writing the properties runs the setters, which act on the sound at once; the fields above
    // only store the numbers.
    c.property("volume", &AudioManager::volume, &AudioManager::setVolume);
    c.property("backgroundMusicVolume", &AudioManager::backgroundMusicVolume, &AudioManager::setBackgroundMusicVolume);
}

void AudioSource2D::play() {
    const Ref<AudioManager> manager = AudioManager::singleton();
    // Without a manager the sound is dropped.
    if (!FAILED_IF(manager == null)) manager->play2DSound(clip, volume);
}

void AudioSource2D::describe(Class<AudioSource2D>& c) {
    c.field("clip", &AudioSource2D::clip);
    c.field("volume", &AudioSource2D::volume);
    c.handler("play", &AudioSource2D::play);
}

}  // namespace mavu
