#include "engine/media/Voice.h"

#include "engine/media/AudioClip.h"
#include "engine/platform/Window.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>

namespace mavu {
namespace {

class Device {
public:
    Device() {
        // A run that nobody sees stays silent too, unless it names an output.
        if (!Window::onDisplay() && !std::getenv("ALSOFT_DRIVERS")) return;
        device_ = alcOpenDevice(nullptr);
        if (device_) context_ = alcCreateContext(device_, nullptr);
        if (context_ && alcMakeContextCurrent(context_))
            alDistanceModel(AL_NONE);  // `VoiceMix::gain` includes distance.
    }
    ~Device() {
        if (context_) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }
    bool open() const { return context_; }

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace

std::unique_ptr<Voice> Voice::start(const AudioClip& clip, float fromSeconds, const VoiceMix& mix) {
    static const Device device;
    if (!device.open()) return nullptr;

    auto voice = std::make_unique<Voice>();
    alGenBuffers(1, &voice->buffer_);
    alBufferData(voice->buffer_, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 ALsizei(clip.samples.size() * sizeof(std::int16_t)), clip.frequency);
    alGenSources(1, &voice->source_);
    alSourcei(voice->source_, AL_BUFFER, ALint(voice->buffer_));
    alSourcei(voice->source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(voice->source_, AL_SEC_OFFSET, fromSeconds);
    voice->update(mix);
    alSourcePlay(voice->source_);
    return voice;
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
}

void Voice::update(const VoiceMix& mix) {
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    alSourcei(source_, AL_LOOPING, mix.loop);
    alSourcei(source_, AL_SOURCE_SPATIALIZE_SOFT, mix.direction == Vector3() ? AL_AUTO_SOFT : AL_TRUE);
    // OpenAL's listener looks along -z.
    alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    alSource3f(source_, AL_VELOCITY, mix.velocity.x, mix.velocity.y, -mix.velocity.z);
}

}  // namespace mavu
