#pragma once

#include "engine/render/RenderTexture.h"

namespace mavu {

class Material;

struct GraphicsEx {
    /// What opacity blits draw through. Its shader takes "_alpha"; until one is set it is the engine's "blit".
    static Ref<Material> blitMaterial();
    static void setBlitMaterial(Ref<Material> material);

    /// Lays the source, its alpha scaled by `source_a`, over what `dest` holds.
    static void blit(const Ref<Texture>& source, float source_a, const Ref<RenderTexture>& dest);
    /// Replaces `dest` by the source, centred, with its longer side spanning `dest`. A square source is stretched.
    static void blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest);

    /// `isHorizon` swaps left and right; otherwise top and bottom.
    static void mirror(const Ref<Texture>& source, const Ref<RenderTexture>& dest, bool isHorizon);
    /// In place.
    static void mirror(const Ref<RenderTexture>& renderTexture, bool isHorizon);
    static void mirror(const Ref<Texture2D>& texture, bool isHorizon);
};

}  // namespace mavu
