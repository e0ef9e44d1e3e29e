/*
 * Lends a pooled render texture for the length of a scope and forwards clearing, drawing and
 * reading back to TextureEx and GraphicsEx. The constructor takes the texture and clears it, and
 * Dispose or the destructor returns it. A result has to be read back or drawn elsewhere before
 * that, since the pool may hand the texture to someone else.
 */
#pragma once

#include "foundation/textures/GraphicsEx.h"
#include "foundation/textures/TextureEx.h"

namespace mavu {

/// A cleared render texture from the pool, given back when the scope ends.
class RenderTarget {
public:
    RenderTarget(int width, int height, Color clearColor = Color::clear,
                 RenderTextureFormat format = RenderTextureFormat::ARGB32, int depthBits = 0)
        : renderTexture(RenderTexture::getTemporary(width, height, depthBits, format)) {
        // A pooled texture can still hold its last user's picture, which an opacity blit would let
        // show through.
        clear(clearColor);
    }
    // A copy would give the same texture back twice.
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() { Dispose(); }

    void clear(Color color) const { TextureEx::clear(renderTexture, color); }
    void blit(const Ref<Texture>& source, float source_a) const { GraphicsEx::blit(source, source_a, renderTexture); }
    void blit(const Ref<Texture>& source) const { GraphicsEx::blit(source, renderTexture); }

    /// A new texture, which the caller destroys.
    Ref<Texture2D> getTexture2D() const { return TextureEx::getTexture2D(renderTexture); }
    Ref<Texture2D> getTexture2D(const Ref<Texture2D>& texture) const {
        return TextureEx::getTexture2D(renderTexture, texture);
    }

    void Dispose() {
        if (renderTexture) RenderTexture::releaseTemporary(renderTexture);
        // Null marks it as returned, so the destructor does nothing after an early Dispose.
        renderTexture = nullptr;
    }

    Ref<RenderTexture> renderTexture;
};

}  // namespace mavu
