#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace mavu {

struct Bitmap;

/// Registers the classes and asset types of this folder and the frame's camera stage.
void registerRender();

/// What the platform needs of the renderer. The screen is a texture of the renderer's own, of `Screen::size()`.
namespace Rendering {

/// Says that a GL ES 3 context is current from now on, or is about to go. Without one nothing is drawn.
void setContextAlive(bool alive);

/// While off, the camera stage draws only into textures, unless a hook waits for a camera of the screen.
void setDrawsScreen(bool draws);

/// Brings the screen up to date. It costs no GL work when the picture would be the same.
void drawScreen();

/// Changes each time the screen was really drawn: there is no need to present the same version twice.
uint64_t screenVersion();

/// What the window shows where a camera of the screen clears to a colour that is not opaque: the surface that lies
/// under the view where a host draws round it. Black at first.
void setUnderlay(Color color);
Color underlay();

/// Copies the screen to the window's framebuffer of that size. The caller swaps.
void present(int width, int height);

/// The up-to-date screen, opaque, bottom row first.
Bitmap readScreen();
/// The same, drawn whole: no picture that was kept from an earlier frame is built on. For tests.
Bitmap readScreenWhole();

/// Waits until GL has done all its work.
void finish();

/// For tests: blend as on drivers whose shaders cannot read their target.
void forbidTargetReads(bool forbid);

/// Counters since the program began, for tests and benchmarks.
struct Statistics {
    uint64_t draws = 0, shadowMaps = 0, skinnings = 0;
    /// Pictures of the screen drawn again only where they changed, and the rectangles that those parts took.
    uint64_t partPictures = 0, partRectangles = 0;
    /// Screens put together again only where a picture under them changed.
    uint64_t partScreens = 0;
    /// Meshes whose contours were worked out again.
    uint64_t contourTraces = 0;
    /// Meshes thinned for shadows while drawing, for want of triangles found ahead.
    uint64_t shadowThinnings = 0;
    /// Times that what had been issued of a picture was handed to the driver's rasteriser before the picture was done.
    uint64_t handOvers = 0;
    /// Canvases' graphics gathered into draws.
    uint64_t uiBatches = 0;
};
Statistics& statistics();

}  // namespace Rendering
}  // namespace mavu
