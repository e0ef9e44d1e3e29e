/*
 * Draws textures into render textures on the GPU: with an opacity through one shared material,
 * centred with the picture's shape kept, or mirrored. Mirroring in place goes through a second
 * texture, a read-back copy or a pooled target, because a draw should not read the texture it
 * writes; both such variants end in the plain mirror.
 */
#include "foundation/textures/GraphicsEx.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "foundation/textures/AutoDelectObject.h"
#include "foundation/textures/RenderTarget.h"
#include "foundation/textures/TextureEx.h"

namespace mavu {
namespace {

Global<Ref<Material>> opacityMaterial;

}  // namespace

Ref<Material> GraphicsEx::blitMaterial() {
    if (!*opacityMaterial) *opacityMaterial = Material::create("blit");
    return *opacityMaterial;
}

void GraphicsEx::setBlitMaterial(Ref<Material> material) { *opacityMaterial = std::move(material); }

void GraphicsEx::blit(const Ref<Texture>& source, float source_a, const Ref<RenderTexture>& dest) {
    // Reading and writing the same texture in one draw has no defined result, so that call is
    // refused.
    if (failedIf(source.id() == dest.id(), "from == to")) return;
    // The material is shared and keeps its last value, so the opacity has to be set before each
    // draw.
    blitMaterial()->setFloat("_alpha", source_a);
    Graphics::blit(source, dest, blitMaterial());
}

void GraphicsEx::blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest) {
    const Vector2 s = source->size(), d = dest->size();
    Vector2 scale = Vector2::one;
    if (s.y > s.x) scale.x = s.y / s.x * d.x / d.y;
    // Scale and offset act on source coordinates. A 200x100 source on a 400x100 target gives
    // scale.y = 2 * 100 / 400 = 0.5 and offset 0.25, so the full width shows but only the middle
    // half of the height. On a 100x100 target scale.y is 2, and the picture fills half the height.
    if (s.x > s.y) scale.y = s.x / s.y * d.y / d.x;
    Graphics::blit(source, dest, scale, Vector2(0.5f, 0.5f) - scale * 0.5f);
}

void GraphicsEx::mirror(const Ref<Texture>& source, const Ref<RenderTexture>& dest, bool isHorizon) {
    // Scale -1 with offset 1 turns the coordinate 0.25 into 0.75.
    if (isHorizon)
        Graphics::blit(source, dest, {-1, 1}, {1, 0});
    else
        Graphics::blit(source, dest, {1, -1}, {0, 1});
}

void GraphicsEx::mirror(const Ref<RenderTexture>& renderTexture, bool isHorizon) {
    // The copy keeps the old pixels while the render texture is overwritten. It belongs to this
    // call, hence the scope.
    const Ref<Texture2D> copy = TextureEx::getTexture2D(renderTexture);
    const AutoDelectObject scope(copy);
    mirror(copy, renderTexture, isHorizon);
}

void GraphicsEx::mirror(const Ref<Texture2D>& texture, bool isHorizon) {
    const RenderTarget target(texture->width(), texture->height());
    mirror(texture, target.renderTexture, isHorizon);
    // The mirrored picture exists only in the pooled target until it is read back over the
    // original, before the target goes out of scope.
    target.getTexture2D(texture);
}

}  // namespace mavu
