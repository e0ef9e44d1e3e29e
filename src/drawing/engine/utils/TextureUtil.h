#pragma once

#include "engine/core/Class.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace mavu::Lumbrix::Utils {

/// Unfiltered render textures. Sizes are rounded up.
struct TextureUtil {
    static Ref<RenderTexture> CreateRenderTexture(float width, float height) {
        const auto texture = make<RenderTexture>(ceilToInt(width), ceilToInt(height), 0, RenderTextureFormat::ARGB32);
        texture->setFilterMode(FilterMode::Point);
        return texture;
    }

    static Ref<RenderTexture> SetupRenderTextureOnMaterial(Material& mat, float width, float height) {
        const Ref<RenderTexture> texture = CreateRenderTexture(width, height);
        mat.setMainTexture(texture);
        return texture;
    }

    /// The same texture if it has that size; else it is released, and a new one is made.
    static Ref<RenderTexture> UpdateRenderTextureSize(Ref<RenderTexture> renderTexture, float width, float height) {
        if (renderTexture->size() == Vector2(std::ceil(width), std::ceil(height))) return renderTexture;
        renderTexture->release();
        return CreateRenderTexture(width, height);
    }
};

/// Marks a field that holds the path of a texture, for editors.
struct TexturePathAttribute {};

}  // namespace mavu::Lumbrix::Utils
