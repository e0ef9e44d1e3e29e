#pragma once

#include "engine/render/RenderTexture.h"

namespace mavu {
class Camera;
}

/// What the user sees: the cameras without a target, then the overlay.
namespace mavu::ScreenPicture {

/// Draws it if it would differ from last time. While it is being drawn, it is what has been drawn so far.
RenderTexture& upToDate();
/// As it was last drawn.
RenderTexture& texture();
uint64_t version();

bool hasHooks();
/// Draws it in any case and tells each camera's hooks as soon as its picture is there.
void drawWithHooks();
/// Adds one camera's picture until the screen is next drawn.
void drawOnTop(Camera& camera);
/// Draws it afresh, as if no camera had kept a picture; they keep theirs for the next frames.
RenderTexture& drawnWhole();

}  // namespace mavu::ScreenPicture
