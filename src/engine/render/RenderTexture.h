#pragma once

#include "engine/render/Texture.h"

namespace mavu {

enum class RenderTextureFormat { ARGB32, Default };

/// A texture that cameras and blits draw into. A new one is transparent.
class RenderTexture : public Texture {
public:
    /// Both formats are 8 bits a channel; a depth buffer is attached when a camera first needs one.
    explicit RenderTexture(int width = 1, int height = 1, int depthBits = 0,
                           RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;
    static void describe(Class<RenderTexture>& c);

    /// Takes one from the pool. It may still hold what its last user drew.
    static Ref<RenderTexture> getTemporary(int width, int height, int depthBits = 0,
                                           RenderTextureFormat format = RenderTextureFormat::Default);
    static void releaseTemporary(Ref<RenderTexture> texture);

    /// What `Texture2D::readPixels` and `Graphics::clear` work on. Cameras and blits neither use nor change it.
    static Ref<RenderTexture> active();
    static void setActive(Ref<RenderTexture> texture);

    int depthBits() const { return depthBits_; }

    /// Frees the pixels. The texture stays usable and is transparent again.
    void release() override;

    /// The pixels of a rectangle, or all of them. Whatever lies outside the texture reads as transparent.
    Bitmap read(Rect area);
    Bitmap read();
    /// Replaces all of the pixels with a picture of the same size.
    void write(const Bitmap& picture);

    /// For the engine's own drawing code: the GL framebuffer, with depth and stencil from now on if asked.
    unsigned framebuffer(bool withDepth = false);

    /// One larger than GL allows keeps its pixels in `oversized`, which cameras fill tile by tile.
    bool fitsGl() const;
    Bitmap oversized;

private:
    void upload() override;

    int depthBits_;
    unsigned framebuffer_ = 0, depthBuffer_ = 0;
    /// What is about to be written covers every pixel, so new storage need not be cleared first.
    bool filling_ = false;
};

}  // namespace mavu
