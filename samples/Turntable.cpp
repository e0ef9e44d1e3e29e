/*
 * Picks one turn for each frame, automatic or by hand, applies it about the world's vertical axis,
 * and then lets a pinch scale the object.
 */
#include "samples/Turntable.h"

#include "engine/input/Input.h"

namespace mavu {

void Turntable::onFrame() {
    constexpr float degreesPerPixel = 0.25f;
    if (Input::keyDown(KeyCode::Space)) turning = !turning;

    float degrees = turning ? degreesPerSecond * Time::delta() : 0;
    // A drag replaces the automatic turn instead of adding to it: 40 pixels to the right give -10
    // degrees. The frame of the press itself is left out.
    if (Input::mouseButton(0) && !Input::mouseButtonDown(0)) degrees = -Input::mouseDelta().x * degreesPerPixel;
    if (degrees != 0) transform()->rotateWorld(Quaternion::euler(0, degrees, 0));

    if (const DeskGesture* pinch = Input::deskGesture()) {
        const Vector2 span = pinch->b.position - pinch->a.position;
        // Taking back both fingers' moves gives the span of the frame before: 200 pixels now and
        // 160 then scale by 1.25.
        const Vector2 spanBefore = span - pinch->b.deltaPosition + pinch->a.deltaPosition;
        transform()->setLocalScale(transform()->localScale() * (span.length() / spanBefore.length()));
    }
}

void Turntable::describe(Class<Turntable>& c) {
    c.field("degreesPerSecond", &Turntable::degreesPerSecond);
    c.field("turning", &Turntable::turning);
}

}  // namespace mavu
