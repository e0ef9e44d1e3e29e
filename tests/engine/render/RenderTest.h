/*
 * Gives rendering tests a 128 by 128 screen, small one-colour textures and a comparison of colours
 * that forgives rounding.
 */
#pragma once

#include "engine/core/SceneData.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rendering.h"
#include "support/EngineTest.h"

namespace mavu {

/// A small screen, and ways to compare its pixels.
class RenderTest : public EngineTest {
protected:
    RenderTest() { Screen::resize(128, 128); }

    static Color32 texel(const Bitmap& picture, int x, int y) {
        const uint8_t* p = picture.at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }

    static Ref<Texture2D> plain(Color32 color, int size = 4) {
        const auto texture = make<Texture2D>(size, size);
        // One copy for each pixel, 16 at the default size; apply() follows because the pixels must
        // be set before it.
        texture->setPixels32(std::vector(size * size, color));
        texture->apply();
        return texture;
    }

    static testing::AssertionResult isNear(Color32 a, Color32 b, int tolerance = 2) {
        // Only the largest channel difference counts: at tolerance 2, a colour off by 2 in all
        // four channels passes, one off by 3 in a single channel fails.
        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << Color(a).hex(true) << " is not " << Color(b).hex(true);
    }

    /// The red of the screen where the main camera sees a point.
    static int redAt(Vector3 point) { return pixel(Camera::main()->worldToScreenPoint(point).xy()).r; }
};

}  // namespace mavu
