#pragma once

#include "foundation/TSingleton.h"

namespace mavu {

class AudioClip;
class AudioSource;

struct AudioSourceEx {
    /// Lowers the volume to 0 in real time, also while the application is paused, and then stops the source.
    static Routine fadeOutE(const Ref<AudioSource>& audio, float fadeOutTime);
};

/// Owns the background music and plays short sounds. Its object follows the listener about.
class AudioManager : public TSingleton<AudioManager> {
public:
    /// It lives on an object of its own, usually a panel.
    Ref<AudioSource> vCurBackgroundMusic;

    /// The master volume.
    float volume() const { return _volume; }
    void setVolume(float value);
    /// At 0 the music stops, but stays current and starts again when the volume rises.
    float backgroundMusicVolume() const { return _backgroundMusicVolume; }
    void setBackgroundMusicVolume(float value);

    /// The music before it fades out over `fadeOutTime` seconds.
    void playBackgroundMusic(Ref<AudioSource> m, float fadeOutTime = 0);
    void stopBackgroundMusic(Ref<AudioSource> m, float fadeOutTime = 0);

    void playSound(const Ref<AudioClip>& clip, Vector3 position, float volume = 1);
    /// At the manager's own position.
    void play2DSound(const Ref<AudioClip>& clip, float volume = 1);

    /// All three keep the local placement.
    void setParent(const Ref<Transform>& parent);
    void resetParent();
    void resetLastParent();

    static void describe(Class<AudioManager>& c);

protected:
    void onCreate() override;
    void doubleHandle() override;

private:
    void cancelFade(const Ref<AudioSource>& source);

    float _volume = 1;
    float _backgroundMusicVolume = 1;
    Ref<Transform> defaultParent;
    Ref<Transform> lastParent;
    std::map<Ref<AudioSource>, Routine> _fades;
};

/// A sound for a control or an animation event to play.
class AudioSource2D : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;

    void play();

    static void describe(Class<AudioSource2D>& c);
};

}  // namespace mavu
