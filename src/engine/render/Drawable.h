#pragma once

#include "engine/render/Fingerprint.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"

#include <optional>

namespace mavu {

/// Where something stands in a view's drawing order: by queue, then sorting order, then far to near.
struct DrawOrder {
    int queue = RenderQueue::transparent;
    int sortingOrder = 0;
    float distance = 0;
};

/// Something that draws itself with GL calls of its own (see gl/Gl.h), as canvases do.
class Drawable {
public:
    /// None when it does not show in this view. The overlay, drawn on the screen after all cameras, asks too.
    virtual std::optional<DrawOrder> orderIn(const View& view) = 0;

    /// Adds all that its picture depends on, without GL. The frame is not drawn while this stays the same.
    virtual void fingerprint(Fingerprint& print) = 0;
    /// After `fingerprint`: whether its picture covers the whole view in opaque colour, which hides all that the view
    /// shows beneath it.
    virtual bool hidesView() const { return false; }

    /// Target, viewport and scissor box are set, and the target has depth and stencil. The stencil is undefined.
    /// Blend with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA, ONE, ONE_MINUS_SRC_ALPHA). No state needs to be restored.
    virtual void draw(const View& view) = 0;

protected:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    ~Drawable() { setDrawn(false); }

    /// Joins or leaves the things that views ask.
    void setDrawn(bool drawn);

private:
    bool drawn_ = false;
};

}  // namespace mavu
