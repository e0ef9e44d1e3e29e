#pragma once

#include "foundation/TSingleton.h"

namespace mavu {

/// Slot C: a small second view, framed like slot B. Of the two cameras below it the first draws the view and the
/// second its border.
class QmCameraC : public TSingleton<QmCameraC> {
public:
    /// It keeps the pose that the main camera has when it is switched on.
    void SetEnable(bool v);
    /// Fits it to the screen, if it shows.
    void place();
};

}  // namespace mavu
