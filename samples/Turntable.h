#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Turns its object about the vertical. Space stops and starts it, a drag turns it by hand and a pinch scales it.
class Turntable : public Component {
public:
    float degreesPerSecond = 20;
    bool turning = true;

    static void describe(Class<Turntable>& c);

protected:
    void onFrame() override;
};

}  // namespace mavu
