#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// While enabled, the bright parts of the picture of the camera on its object glow. Alpha is left as it is.
class Bloom : public Component {
public:
    static void describe(Class<Bloom>& c);

    float threshold = 0.5f;  ///< brightness from which things glow, 0 to 1
    float intensity = 1.4f;
    float radius = 0.045f;  ///< as a share of the picture's height
};

}  // namespace mavu
