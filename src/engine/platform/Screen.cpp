/*
 * Keeps the screen's size and the orientation last asked for; the current orientation is derived
 * from both.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Global.h"

#include <algorithm>

namespace mavu {
namespace {

struct State {
    int width = 1280, height = 720;
    ScreenOrientation requested = ScreenOrientation::AutoRotation;
};
Global<State> state;

}  // namespace

int Screen::width() { return state->width; }
int Screen::height() { return state->height; }

void Screen::resize(int width, int height) {
    // At least one pixel each way, so that neither side is ever zero.
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
}

ScreenOrientation Screen::orientation() {
    using enum ScreenOrientation;
    // The shape decides between landscape and portrait, and the request only between the two ways
    // up. A square counts as portrait.
    if (width() > height()) return state->requested == LandscapeRight ? LandscapeRight : LandscapeLeft;
    return state->requested == PortraitUpsideDown ? PortraitUpsideDown : Portrait;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    using enum ScreenOrientation;
    state->requested = orientation;
    const bool wantsPortrait = orientation == Portrait || orientation == PortraitUpsideDown;
    const bool wantsLandscape = orientation == LandscapeLeft || orientation == LandscapeRight;
    // Asking for Portrait at 1280 by 720 gives 720 by 1280.
    if (width() > height() ? wantsPortrait : wantsLandscape) resize(height(), width());
}

}  // namespace mavu
