#pragma once

#include "engine/widgets/UiMesh.h"

namespace mavu {

/// A rounded box, in units.
struct BoxStyle {
    float radius = 0;     ///< Any radius beyond half the shorter side makes a pill.
    float border = 0;     ///< Draws only a ring of this width.
    float blur = 0;       ///< Fades the edge this far to each side.
    bool hollow = false;  ///< Leaves out the middle, for a shadow that its box hides anyway.
};

/// Adds a box with smooth edges. `uv` is the part of the graphic's texture that spans `rect`.
void addBox(UiMesh& mesh, const Rect& rect, const BoxStyle& style, float pixelsPerUnit, Color color,
            const Rect& uv = {0, 0, 1, 1});

/// Adds nine quads: `inner` and `innerUv` are the part that stretches.
void addSliced(UiMesh& mesh, const Rect& rect, const Rect& inner, Color color, const Rect& uv, const Rect& innerUv);

/// The largest rectangle of that shape in the middle of `box`.
Rect fitInside(const Rect& box, Vector2 shape);

}  // namespace mavu
