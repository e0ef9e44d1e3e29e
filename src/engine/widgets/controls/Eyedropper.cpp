/*
 * While sampling, each frame places the preview, reads the screen under the first touch or else
 * the mouse, and keeps the colour. A press followed by its release ends the sampling. The sample
 * is taken before the release is handled, so the last colour is that of the place of release.
 */
#include "engine/widgets/controls/Eyedropper.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Bitmap.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/Canvas.h"

namespace mavu {

void Eyedropper::setSampling(bool value) {
    const bool was = std::exchange(_sampling, value);
    // Forgets a press from an earlier round, which would otherwise let the next release end this
    // one.
    _pressed = false;
    _startFrame = Time::frame();
    if (was && !value) onDeactivated();
}

void Eyedropper::onFrame() {
    if (!_sampling) return;
    const Touch* finger = Input::touches().empty() ? nullptr : &Input::touches().front();
    const bool down = finger ? finger->phase == TouchPhase::Began : Input::mouseButtonDown(0);
    const bool up = finger ? finger->ended() : Input::mouseButtonUp(0);
    if (finger || Input::mousePresent()) {
        const Vector2 pointer = finger ? finger->position : Input::mousePosition();
        if (preview) movePreview(pointer);
        sample(pointer);
    }
    // The press that started the sampling does not count.
    if (down && Time::frame() != _startFrame) _pressed = true;
    if (up && _pressed) setSampling(false);
}

void Eyedropper::movePreview(Vector2 pointer) {
    auto parent = preview->parent().as<RectTransform>();
    const Rect room = parent->rect();
    const Vector2 size = preview->size(),
                  at = parent->screenToLocal(pointer, Canvas::of(*this)->eventCamera()).value_or(Vector2::zero);
    // With the pivot in the middle, a preview 1.1 heights up has its top at 1.6 heights. At height
    // 100 and pointer y 0 it needs a room top above 160, or it goes below the pointer.
    const bool fitsAbove = at.y + size.y * 1.6f < room.yMax();
    const float x = clamp(at.x, room.x + size.x / 2, room.xMax() - size.x / 2);
    preview->setLocalPosition({x, at.y + (fitsAbove ? 1.1f : -1.1f) * size.y, 0});
}

void Eyedropper::sample(Vector2 pointer) {
    const Bitmap screen = Rendering::readScreen();
    // Without a picture the last colour stays.
    if (screen.empty()) return;
    const uint8_t* pixel = screen.at(clampInt(floorToInt(pointer.x), 0, screen.width - 1),
                                     clampInt(floorToInt(pointer.y), 0, screen.height - 1));
    _lastColor = Color(Color32{pixel[0], pixel[1], pixel[2], pixel[3]});
}

void Eyedropper::describe(Class<Eyedropper>& c) {
    c.field("preview", &Eyedropper::preview);
    c.property("sampling", &Eyedropper::sampling);
    c.property("lastColor", &Eyedropper::lastColor);
}

}  // namespace mavu
