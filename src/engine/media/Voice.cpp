/*
 * Plays clips through OpenAL, which is loaded and opened at the first sound. Voice::start() gives
 * the clip a buffer and a source of its own, applies the mix and starts it; update() changes the
 * mix while it sounds, and the destructor ends it. Library, device and context are shared by the
 * voices and live until the program exits. Without them start() returns null.
 */
#include "engine/media/Voice.h"

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/platform/Library.h"
#include "engine/platform/Window.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>

namespace mavu {
namespace {

/// Opened with the first sound, for a run that plays none need not load the sound library and what it brings.
class OpenAl {
    Library library_{"libopenal.so.1"};

public:
    MAVU_IMPORT(library_, alcOpenDevice);
    MAVU_IMPORT(library_, alcCloseDevice);
    MAVU_IMPORT(library_, alcCreateContext);
    MAVU_IMPORT(library_, alcDestroyContext);
    MAVU_IMPORT(library_, alcMakeContextCurrent);
    MAVU_IMPORT(library_, alDistanceModel);
    MAVU_IMPORT(library_, alGenBuffers);
    MAVU_IMPORT(library_, alDeleteBuffers);
    MAVU_IMPORT(library_, alBufferData);
    MAVU_IMPORT(library_, alGenSources);
    MAVU_IMPORT(library_, alDeleteSources);
    MAVU_IMPORT(library_, alSourcei);
    MAVU_IMPORT(library_, alSourcef);
    MAVU_IMPORT(library_, alSource3f);
    MAVU_IMPORT(library_, alSourcePlay);
};

/// Only once a device is open: a voice exists only then.
const OpenAl* al = nullptr;

class Device {
public:
    Device() {
        // A run that nobody sees stays silent too, unless it names an output.
        if (!Window::onDisplay() && !std::getenv("ALSOFT_DRIVERS")) return;
        try {
            // Finished before the static Device that is being built, and so destroyed after it,
            // which leaves the functions usable in ~Device().
            static const OpenAl functions;
            al = &functions;
        } catch (const std::runtime_error& missing) {
            Log::warning("no sound: ", missing.what());
            return;
        }
        device_ = al->alcOpenDevice(nullptr);
        if (device_) context_ = al->alcCreateContext(device_, nullptr);
        if (context_ && al->alcMakeContextCurrent(context_))
            al->alDistanceModel(AL_NONE);  // `VoiceMix::gain` includes distance.
    }
    ~Device() {
        if (context_) {
            // A context must not be current when it is destroyed.
            al->alcMakeContextCurrent(nullptr);
            al->alcDestroyContext(context_);
        }
        if (device_) al->alcCloseDevice(device_);
    }
    bool open() const { return context_; }

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace

std::unique_ptr<Voice> Voice::start(const AudioClip& clip, float fromSeconds, const VoiceMix& mix) {
    // Tried once: if opening fails, every later start gives null too.
    static const Device device;
    if (!device.open()) return nullptr;

    auto voice = std::make_unique<Voice>();
    al->alGenBuffers(1, &voice->buffer_);
    // OpenAL copies the samples, so the voice does not need the clip afterwards.
    al->alBufferData(voice->buffer_, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                     ALsizei(clip.samples.size() * sizeof(std::int16_t)), clip.frequency);
    al->alGenSources(1, &voice->source_);
    al->alSourcei(voice->source_, AL_BUFFER, ALint(voice->buffer_));
    // Positions count from the listener, so OpenAL's own listener stays at its origin and only the
    // sources are set.
    al->alSourcei(voice->source_, AL_SOURCE_RELATIVE, AL_TRUE);
    al->alSourcef(voice->source_, AL_SEC_OFFSET, fromSeconds);
    voice->update(mix);
    al->alSourcePlay(voice->source_);
    return voice;
}

Voice::~Voice() {
    // The source goes first, for OpenAL does not delete a buffer that a source still uses.
    al->alDeleteSources(1, &source_);
    al->alDeleteBuffers(1, &buffer_);
}

void Voice::update(const VoiceMix& mix) {
    al->alSourcef(source_, AL_GAIN, mix.gain);
    al->alSourcef(source_, AL_PITCH, mix.pitch);
    al->alSourcei(source_, AL_LOOPING, mix.loop);
    // A stereo clip is placed in space only when forced to. With no direction the automatic mode
    // lets its two channels through as they are.
    al->alSourcei(source_, AL_SOURCE_SPATIALIZE_SOFT, mix.direction == Vector3() ? AL_AUTO_SOFT : AL_TRUE);
    // OpenAL's listener looks along -z.
    al->alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    al->alSource3f(source_, AL_VELOCITY, mix.velocity.x, mix.velocity.y, -mix.velocity.z);
}

}  // namespace mavu
