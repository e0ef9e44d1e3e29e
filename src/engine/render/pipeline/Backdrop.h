#pragma once

#include "engine/render/pipeline/Painter.h"

namespace mavu {

/// What lies behind the things of a picture: a colour, the skybox, the day sky.
class Backdrop {
public:
    /// On the screen a colour lies over the window's underlay (`Rendering::underlay`), unless a sky is under it, and
    /// shows whatever its alpha then; elsewhere the picture is premultiplied.
    Backdrop(const View& view, bool withSkybox, Color color, bool onScreen);

    /// What the picture is cleared to before anything is drawn.
    Color clearColor() const { return layers_.empty() ? color_ : Color::clear; }
    bool isPlain() const { return layers_.empty(); }
    /// It shows colour where it leaves alpha at 0, or it is opaque: either way there is nothing to straighten.
    bool fillsColor() const { return fillsColor_; }
    void fingerprint(Fingerprint& print) const;

    /// Skies go under the finished picture: there they cost one sample a pixel, not four.
    void drawUnder(RenderTexture& picture, const View& view, std::optional<Rect> clip = {}) const;

private:
    Color color_;
    std::vector<MaterialState> layers_;  ///< front to back
    bool fillsColor_;
};

}  // namespace mavu
