/*
 * Makes the foundation's component classes known to the engine through a single call.
 */
#include "foundation/Register.h"

#include "foundation/AssetBundleManager.h"
#include "foundation/CoroutineBehaviour.h"
#include "foundation/VyApp.h"
#include "foundation/audio/AudioComponents.h"
#include "foundation/diagnostics/Markers.h"
#include "foundation/diagnostics/PrintInfo.h"
#include "foundation/diagnostics/RectToCanvasPosition.h"
#include "foundation/helpers/Bounding.h"
#include "foundation/input/MultiTouchInput.h"
#include "foundation/physics/ParticleSystemEx.h"
#include "foundation/textures/GifTexture.h"
#include "foundation/undo/QmUndoManager.h"

namespace mavu {

void registerFoundation() {
    registerClasses<CoroutineBehaviour, VyApp>();
    registerClasses<AssetBundleManager, AssetBundleView>();
    registerClasses<MultiTouchInput, DisableSimulateMouseAsTouch>();
    registerClasses<GifTexture, GifTexture2>();
    registerClasses<QmUndoManager>();
    registerClasses<AudioDelayPlay, AutoDestroyAudioSource, AutoDestroyParticleSystem>();
    registerClasses<BoundingBox, BoundingRadius, BoundingSize, BoundingSphere>();
    // `VyKomp` and `SetFixedScale` do nothing themselves, but scene data may name them, so they
    // are registered like the rest.
    registerClasses<MavuBuilder, PrintInfo, RectToCanvasPosition, SetFixedScale, VyKomp>();
}

}  // namespace mavu
