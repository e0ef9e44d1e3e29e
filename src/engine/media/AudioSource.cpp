/*
 * Keeps a playback clock for each audio source and lets an audible voice follow it. play() and
 * playDelayed() set the state and the clock, onLateFrame() moves the clock on, and sound() then
 * starts the voice or passes it a fresh mix(). The voice can be missing, as during a delay, a
 * pause or without a device, because time_ alone says where the clip stands. The sources share one
 * list of listeners and one master volume in `ears`.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/World.h"

namespace mavu {
namespace {

struct Ears {
    Roster<AudioListener> listeners;
    float volume = 1;
};
Global<Ears> ears;

}  // namespace

void AudioSource::play() {
    // Only a paused source whose clip is still the same resumes; one that is already playing
    // starts again from the beginning.
    if (state_ != State::Paused || clip != playingClip_) return playDelayed(0);
    state_ = State::Playing;
    sound();
}

void AudioSource::playDelayed(float seconds) {
    stop();
    if (!activeAndEnabled()) return Log::warning("a disabled audio source cannot play  source=", this);
    if (!clip) return;
    state_ = State::Playing;
    playingClip_ = clip;
    time_ = -std::max(seconds, 0.f);
    // Without this the first frame would measure a speed from wherever the source last played.
    lastOffset_ = offsetFromListener();
    sound();
}

void AudioSource::pause() {
    if (isPlaying()) state_ = State::Paused;
    voice_.reset();
}

void AudioSource::stop() {
    state_ = State::Stopped;
    time_ = 0;
    velocity_ = {};
    voice_.reset();
}

Ref<AudioSource> AudioSource::playClipAtPoint(Ref<AudioClip> clip, Vector3 position, float volume) {
    auto object = SceneObject::create("One shot audio");
    object->transform()->setPosition(position);
    // Nothing here calls play(): onEnable() does, as playOnAwake is true by default, and it needs
    // the clip in place by then.
    return object->add<AudioSource>([&](AudioSource& source) {
        source.clip = clip;
        source.volume = volume;
        source.spatialBlend = 1;
        source.isOneShot_ = true;
    });
}

VoiceMix AudioSource::mix() const {
    const Vector3 offset = offsetFromListener();
    const float blend = clamp01(spatialBlend);
    const float heardFrom = std::min(offset.length(), maxDistance);
    // With minDistance 1, a source 4 metres away has a falloff of 0.25, and at a blend of 0.5 its
    // gain is scaled by 0.625.
    const float falloff = heardFrom > minDistance ? minDistance / heardFrom : 1;

    const float pan = clamp(panStereo, -1, 1);
    // Keeps the length at 1: a pan of 0.6 gives (0.6, 0, 0.8).
    const Vector3 panned = pan == 0 ? Vector3() : Vector3(pan, 0, std::sqrt(1 - pan * pan));
    Vector3 placed = offset.normalized();
    placed.x *= std::cos(spread / 2 * Deg2Rad);
    return {.gain = mute ? 0 : clamp01(volume) * lerp(1.f, falloff, blend) * AudioListener::volume(),
            .pitch = std::max(pitch, 0.f),
            .loop = loop,
            .direction = lerp(panned, placed, blend),
            .velocity = velocity_ * (dopplerLevel * blend)};
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onLateFrame() {
    // Comes first because the lines below use clip without a null check.
    if (isPlaying() && (!clip || clip != playingClip_)) stop();
    if (isPlaying()) {
        const float dt = Time::realDelta();
        const Vector3 offset = offsetFromListener();
        velocity_ = dt > 0 ? (offset - lastOffset_) / dt : Vector3();
        lastOffset_ = offset;

        // A delay runs in plain seconds; only after it does pitch set the pace.
        time_ += time_ < 0 ? dt : dt * std::max(pitch, 0.f);
        // A loop at 2.1 seconds of a 2 second clip goes on at 0.1, while a clip of no length is
        // left to the stop below.
        if (loop && time_ > 0 && clip->length() > 0) time_ = std::fmod(time_, clip->length());
        if (time_ >= clip->length()) {
            stop();
        } else {
            sound();
            World::wantFrameIn(0);  // It is heard, though nothing may show.
        }
    }
    if (isOneShot_ && state_ == State::Stopped) object()->destroy();
}

void AudioSource::sound() {
    if (voice_)
        voice_->update(mix());
    else if (time_ >= 0)
        voice_ = Voice::start(*clip, time_, mix());
}

Vector3 AudioSource::offsetFromListener() const {
    const auto listener = AudioListener::current();
    if (!listener) return {};
    return listener->transform()->inverseTransformDirection(transform()->position() -
                                                            listener->transform()->position());
}

void AudioSource::describe(Class<AudioSource>& c) {
    c.field("clip", &AudioSource::clip);
    c.field("loop", &AudioSource::loop);
    c.field("mute", &AudioSource::mute);
    c.field("playOnAwake", &AudioSource::playOnAwake);
    c.field("volume", &AudioSource::volume);
    c.field("pitch", &AudioSource::pitch);
    c.field("spatialBlend", &AudioSource::spatialBlend);
    c.field("panStereo", &AudioSource::panStereo);
    c.field("spread", &AudioSource::spread);
    c.field("dopplerLevel", &AudioSource::dopplerLevel);
    c.field("minDistance", &AudioSource::minDistance);
    c.field("maxDistance", &AudioSource::maxDistance);
    c.property("isPlaying", &AudioSource::isPlaying);
    c.property("time", &AudioSource::time);
}

float AudioListener::volume() { return ears->volume; }
void AudioListener::setVolume(float volume) { ears->volume = clamp01(volume); }
void AudioListener::onEnable() { ears->listeners.join(this); }
void AudioListener::onDisable() { ears->listeners.leave(this); }

Ref<AudioListener> AudioListener::current() {
    return ears->listeners.members().empty() ? nullptr : ears->listeners.members().back();
}

}  // namespace mavu
