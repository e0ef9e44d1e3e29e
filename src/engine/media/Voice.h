#pragma once

#include "engine/math/Math.h"

#include <memory>

namespace mavu {

class AudioClip;

/// How a sound reaches the listener at one moment.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vector3 direction;  ///< In the listener's space; zero is inside the head.
    Vector3 velocity;   ///< Relative to the listener, for the Doppler effect.
};

/// One clip sounding on the audio device for as long as this lives. The device is opened by the first voice.
class Voice {
public:
    /// Null when there is no audio device, which is not an error.
    static std::unique_ptr<Voice> start(const AudioClip& clip, float fromSeconds, const VoiceMix& mix);

    Voice() = default;
    Voice(const Voice&) = delete;
    ~Voice();

    void update(const VoiceMix& mix);

private:
    unsigned source_ = 0, buffer_ = 0;
};

}  // namespace mavu
