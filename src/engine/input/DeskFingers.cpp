/*
 * Turns a mouse drag or wheel steps into the motion of two fingers. nextFrame comes first in a
 * frame; then dragTo follows the mouse, or glide plays out the steps, and both go through place.
 * end marks the gesture as Ended and leaves it visible until the following nextFrame removes it.
 */
#include "engine/input/DeskFingers.h"

#include <cmath>

namespace mavu {
namespace {

constexpr float halfSpan = 100;  // pixels from the centre to each finger when they land
constexpr float spreadPerStep = 1.12f;
constexpr float spreadPerPixel = 1.004f;
constexpr float degreesPerPixel = 0.3f;
constexpr float glideShare = 0.4f;  // of the waiting steps, each frame
constexpr int lingerFrames = 6;     // bridges the pauses between the notches of one turn of the wheel
// Like real fingers, these lift and land again when they have spread or closed a long way, or are needed elsewhere.
constexpr float stepsPerGesture = 8;
constexpr float reach = 24;

}  // namespace

void DeskFingers::nextFrame() {
    if (!gesture_) return;
    if (gesture_->phase == TouchPhase::Ended) return gesture_.reset();
    gesture_->a.deltaPosition = gesture_->b.deltaPosition = {};
    setPhase(TouchPhase::Stationary);
}

void DeskFingers::beginDrag(int button, bool turning, Vector2 mouse) {
    dragButton_ = button;
    turning_ = turning;
    begin(mouse, false);
}

// Needs a gesture under way. A turn is worked out from the whole way since the origin, so rounding
// does not build up: 100 pixels to the right give -30 degrees.
void DeskFingers::dragTo(Vector2 mouse) {
    const Vector2 moved = mouse - gesture_->origin;
    if (turning_)
        place(gesture_->origin, std::pow(spreadPerPixel, moved.y), -moved.x * degreesPerPixel);
    else
        place(mouse, 1, 0);
}

void DeskFingers::glide(float newSteps, Vector2 mouse) {
    pendingSteps_ += newSteps;
    if (!gesture_) {
        if (pendingSteps_ != 0) begin(mouse, true);
        return;
    }
    if (gesture_->phase == TouchPhase::Ended) return;
    if (pendingSteps_ == 0) {
        // Ends on the seventh quiet frame in a row.
        if (++quietFrames_ > lingerFrames) end();
        return;
    }
    // Ended without end(), which would clear pendingSteps_: the steps left over are played by the
    // next gesture.
    if (std::abs(playedSteps_) > stepsPerGesture || (newSteps != 0 && distance(mouse, gesture_->origin) > reach))
        return setPhase(TouchPhase::Ended);

    // One step plays as 0.4, 0.24, 0.144 and so on; a rest below 0.05 goes in one piece, so that
    // pendingSteps_ reaches exactly 0.
    const float steps = std::abs(pendingSteps_) < 0.05f ? pendingSteps_ : pendingSteps_ * glideShare;
    pendingSteps_ -= steps;
    playedSteps_ += steps;
    quietFrames_ = 0;
    place(gesture_->origin, std::pow(spreadPerStep, playedSteps_), 0);
}

void DeskFingers::end() {
    dragButton_ = -1;
    pendingSteps_ = 0;
    if (gesture_) setPhase(TouchPhase::Ended);
}

void DeskFingers::begin(Vector2 mouse, bool fromWheel) {
    gesture_.emplace();
    gesture_->fromWheel = fromWheel;
    gesture_->origin = mouse;
    gesture_->a.fingerId = DeskGesture::firstFingerId;
    gesture_->b.fingerId = DeskGesture::firstFingerId + 1;
    gesture_->a.position = mouse - Vector2(halfSpan, 0);
    gesture_->b.position = mouse + Vector2(halfSpan, 0);
    playedSteps_ = 0;
    quietFrames_ = 0;
}

void DeskFingers::place(Vector2 center, float spread, float degrees) {
    const float radians = degrees * Deg2Rad;
    const Vector2 arm = Vector2(std::cos(radians), std::sin(radians)) * (halfSpan * spread);
    auto moveTo = [](Touch& finger, Vector2 position) {
        // Added up, since more than one move can fall into a frame; nextFrame sets it back to
        // zero.
        finger.deltaPosition += position - finger.position;
        finger.position = position;
    };
    moveTo(gesture_->a, center - arm);
    moveTo(gesture_->b, center + arm);
    setPhase(TouchPhase::Moved);
}

void DeskFingers::setPhase(TouchPhase phase) { gesture_->phase = gesture_->a.phase = gesture_->b.phase = phase; }

}  // namespace mavu
