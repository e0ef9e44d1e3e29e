#include "tween/Register.h"

#include "tween/TweenComponents.h"
#include "tween/TweenerManager.h"
#include "tween/VyAppTweens.h"
#include "tween/audio/AudioManager.h"

namespace mavu {

void registerTween() {
    // One line for each family, so that additions merge.
    registerClasses<TweenerManager>();
    registerClasses<TweenAudio, TweenLight, TweenMaterial, TweenTransform>();
    registerClasses<AudioManager, AudioSource2D>();
    VyAppTweens::installServices();
}

}  // namespace mavu
