#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Plays the audio source of its object `delay` seconds after the start, instead of at once.
class AudioDelayPlay : public Component {
public:
    float delay = 0;

    static void describe(Class<AudioDelayPlay>& c);

protected:
    void onCreate() override;
    void onStart() override;
};

/// Destroys its object once its audio source is silent, after half a second at the earliest.
class AutoDestroyAudioSource : public Component {
protected:
    void onStart() override;

private:
    Routine watchE();
};

}  // namespace mavu
