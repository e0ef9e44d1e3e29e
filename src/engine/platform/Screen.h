#pragma once

#include "engine/math/Math.h"

namespace mavu {

/// The numbers are those of the host's messages.
enum class ScreenOrientation { None, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The surface that the user sees, in pixels.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size() { return {float(width()), float(height())}; }
    static Rect rect() { return {0, 0, float(width()), float(height())}; }
    /// Takes effect at once; the window follows.
    static void resize(int width, int height);

    /// The way the screen stands now: never None or AutoRotation.
    static ScreenOrientation orientation();
    /// Swaps width and height when the screen stands the other way. None and AutoRotation leave its shape to the user.
    static void setOrientation(ScreenOrientation orientation);
};

}  // namespace mavu
