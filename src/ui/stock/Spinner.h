#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Turns its object clockwise in real time.
class Spinner : public Component {
public:
    float speed = 360;  ///< Degrees a second.

    static void describe(Class<Spinner>& c) { c.field("speed", &Spinner::speed); }

protected:
    void onFrame() override { transform()->rotateLocal(Quaternion::euler(0, 0, -speed * Time::realDelta())); }
};

}  // namespace mavu
