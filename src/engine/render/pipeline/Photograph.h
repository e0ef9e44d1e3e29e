#pragma once

#include "engine/render/pipeline/Backdrop.h"
#include "engine/render/pipeline/DrawList.h"

namespace mavu {

/// A draw list before its backdrop, ready to be drawn from any direction into premultiplied pictures.
struct Photograph {
    DrawList& list;
    const Backdrop& backdrop;
    bool multisampled = false;

    /// `picture` has the view's size. With `parts`, rectangles that do not overlap, only those pixels are drawn again,
    /// over the rest of the picture as it was. Their samples are cleared and drawn afresh, so that the multisample
    /// buffer may have taken any other picture of its size meanwhile, such as a capture of the view.
    void take(const View& view, RenderTexture& picture, std::span<const Rect> parts = {}) const;
    /// Fills `cubeViews` with the faces around `center` whose bits are set.
    void takeCube(const View& center, float near, float far, unsigned faces, RenderTexture& cubeViews) const;

    /// Frees the multisample buffers that are kept between frames.
    static void forgetBuffers();
};

/// What metal mirrors: the sky, and what the reflection probe saw when it was last asked to look.
namespace Surroundings {
uint64_t fingerprint();
Ref<Texture> cubeViews();
}  // namespace Surroundings

}  // namespace mavu
