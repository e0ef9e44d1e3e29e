#pragma once

#include "engine/core/Component.h"

namespace mavu {

class QmCamera;
class Tween;

/// Glides the view to a point or a direction, in real time, and then stores it in the current slot.
class QmCameraLookAt {
public:
    Ref<QmCamera> parent;
    float lookAtTime = 0.5f;       ///< Seconds.
    float lookAtDisition = -0.7f;  ///< The main camera's local z in a close-up.

    /// Goes close to the selected handle, or back out again.
    void doLookAt();
    /// Centres a point of the world.
    void lookAt(Vector3 target);
    /// Looks along `dir`, while whatever else moves the view goes on.
    void doDir(Vector3 dir);

    static void describe(Class<QmCameraLookAt>& c);

private:
    Tween glide() const;
    Routine playE(Tween tween);

    bool nearLookAt = false;
    Vector3 lastCameraPosition;
};

}  // namespace mavu
