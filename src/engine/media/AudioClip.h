#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <span>

namespace mavu {

/// A sound in memory. Scene data names a WAV file among the assets: `clip: sounds/click`.
class AudioClip : public Entity {
public:
    /// Raises an error for anything but a WAV file.
    static Ref<AudioClip> fromWav(std::span<const std::uint8_t> bytes);

    /// In seconds.
    float length() const { return float(samples.size()) / float(channels * frequency); }

    std::vector<std::int16_t> samples;  ///< Left and right in turn when there are two channels.
    int channels = 1;                   ///< 1 or 2.
    int frequency = 44100;
};

}  // namespace mavu
