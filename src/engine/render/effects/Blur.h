#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// While enabled, the picture of the camera on its object is out of focus.
class Blur : public Component {
public:
    static void describe(Class<Blur>& c) { c.field("radius", &Blur::radius); }

    float radius = 0.02f;  ///< as a share of the picture's height
};

}  // namespace mavu
