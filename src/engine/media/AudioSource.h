#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Voice.h"

namespace mavu {

/// Plays one clip. Its state runs on the engine's real-time clock, so it is the same with and without an audio device.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  ///< Plays whenever it is enabled.
    float volume = 1;         ///< 0 to 1.
    float pitch = 1;          ///< Speed factor.
    float spatialBlend = 0;   ///< 0 sounds the same everywhere, 1 comes from the object.
    float panStereo = 0;      ///< -1 left to 1 right, for the part that is not spatial.
    float spread = 0;         ///< Degrees over which a spatial sound is spread; at 180 it has no direction.
    float dopplerLevel = 1;
    float minDistance = 1;    ///< Metres within which it is at full volume.
    float maxDistance = 500;  ///< Metres beyond which it gets no quieter.

    /// From the beginning, or from where it was paused.
    void play();
    void playDelayed(float seconds);
    void pause();
    void stop();
    bool isPlaying() const { return state_ == State::Playing; }
    /// Seconds into the clip.
    float time() const { return std::max(time_, 0.f); }

    /// Plays the clip once on an object of its own, which goes when the clip ends.
    static Ref<AudioSource> playClipAtPoint(Ref<AudioClip> clip, Vector3 position, float volume = 1);

    /// How it reaches the listener now.
    VoiceMix mix() const;

    static void describe(Class<AudioSource>& c);

protected:
    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override { stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    void sound();
    Vector3 offsetFromListener() const;

    State state_ = State::Stopped;
    float time_ = 0;  ///< Below 0 during a delay.
    bool isOneShot_ = false;
    Ref<AudioClip> playingClip_;
    Vector3 lastOffset_, velocity_;
    std::unique_ptr<Voice> voice_;
};

/// The ears of the scene.
class AudioListener : public Component {
public:
    /// The master volume, 0 to 1.
    static float volume();
    static void setVolume(float volume);
    /// The one that was enabled last.
    static Ref<AudioListener> current();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace mavu
