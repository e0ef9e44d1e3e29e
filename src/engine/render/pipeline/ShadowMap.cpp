/*
 * Draws the depth of the shadow casters as a light sees them. An update compares a fingerprint of
 * light and casters with the last one and, if they differ, picks a projection by the light's type:
 * a box for a sun, a cone for a spot, six tiles in one texture for a point light. Each of these
 * calls prepare() once, which sizes, binds and clears the map, and then draw() for every view that
 * goes into it.
 */
#include "engine/render/pipeline/ShadowMap.h"

#include "engine/render/Rendering.h"
#include "engine/render/pipeline/CubeViews.h"
#include "engine/render/pipeline/MeshCache.h"
#include "engine/render/pipeline/Painter.h"

namespace mavu {
namespace {

constexpr float nearPlane = 0.05f;
constexpr float farPlane = 1e5f;  // the shaders take it for infinite
constexpr int largestMap = 2048;

/// The filters are a few texels wide, so larger texels make a softer shadow.
int softness(const Light& light) { return light.shadows() == LightShadows::Soft ? 2 : 1; }

}  // namespace

// Shadows are drawn from the mesh cache's coarse version; a shape without a mesh passes through
// unchanged.
Shape Casters::Member::shape(const View& view) const {
    Shape shape = renderer->shape(view);
    if (shape.mesh) shape.mesh = &shape.mesh->cache().coarse(*shape.mesh);
    return shape;
}

View spotView(const Light& light) {
    // The limits keep the projection finite, since the tangent of half the angle grows without
    // bound towards 180 degrees.
    return View::looking(light.transform()->position(), light.transform()->rotation(),
                         Matrix4::perspective(clamp(light.spotAngle(), 1, 170), 1, nearPlane, farPlane));
}

void ShadowMap::update(const Light& light, const Casters& casters) {
    const bool directional = light.type() == LightType::Directional;
    Fingerprint print = casters.print;
    // A sun's position is left out because its rays are parallel: moving it changes no shadow and
    // should cost no redraw.
    print.add(light.type(), light.shadows(), light.spotAngle(), light.transform()->rotation(),
              directional ? Vector3() : light.transform()->position());
    if (std::exchange(drawnFor_, print.value()) == print.value()) return;

    ++Rendering::statistics().shadowMaps;
    if (directional)
        drawDirectional(light, casters);
    else if (light.type() == LightType::Spot)
        drawSpot(light, casters);
    else
        drawPoint(light, casters);
}

void ShadowMap::drawDirectional(const Light& light, const Casters& casters) {
    const Quaternion rotation = light.transform()->rotation();
    const Matrix4 toLight = Matrix4::trs({}, rotation.inverse());
    // Starting from the first member keeps the origin out of the box, but means that there must be
    // at least one caster.
    Bounds box = casters.members[0].bounds.transformed(toLight);
    for (const auto& caster : casters.members) box.include(caster.bounds.transformed(toLight));
    if (!box.size().finite()) box = {};

    // Texels keep their size and place while things move, or every shadow's edge would crawl.
    float texel = 0.0065f * softness(light);
    while (std::max(box.size().x, box.size().y) > texel * (largestMap - 16)) texel *= 1.5f;
    // The low edge snaps to a whole texel and leaves 7 more as a margin. The size gets 16 spare
    // texels and is rounded up to a multiple of 64, so small changes keep the same map: 100 texels
    // become 116, then 128. The loop above stops at 2032, which gives exactly 2048.
    const auto start = [&](float low) { return (std::floor(low / texel) - 7) * texel; };
    const auto texels = [&](float size) { return ceilToInt((size / texel + 16) / 64) * 64; };
    const Vector2 low(start(box.min().x), start(box.min().y));
    const int width = texels(box.size().x), height = texels(box.size().y);

    const View view = View::looking({}, rotation,
                                    Matrix4::orthographic(low.x, low.x + width * texel, low.y, low.y + height * texel,
                                                          box.min().z - 0.1f, box.max().z + 1));
    prepare(width, height, texel);
    draw(view, Rect(0, 0, width, height), casters);
}

void ShadowMap::drawSpot(const Light& light, const Casters& casters) {
    const View view = spotView(light);
    // A wider cone gets a larger map, in steps of 64: a spread of 0.5 gives 512 for hard shadows
    // and 256 for soft ones.
    const int size = clampInt(ceilToInt(view.spread.x * 16 / softness(light)) * 64, 256, 1024);
    prepare(size, size, 2 * view.spread.x / size);
    draw(view, Rect(0, 0, size, size), casters);
}

void ShadowMap::drawPoint(const Light& light, const Casters& casters) {
    const int size = 512 / softness(light);
    // All six faces share this one map, so it is cleared here and not between faces.
    prepare(size * CubeViews::across, size * CubeViews::up, 2 * CubeViews::overscan / size);
    for (int face = 0; face < 6; ++face)
        draw(CubeViews::face(face, size, light.transform()->position(), {}, nearPlane, farPlane),
             CubeViews::tile(face, size), casters);
}

void ShadowMap::prepare(int width, int height, float texelSize) {
    // The texture is made again only when its size changes; otherwise it is cleared and reused.
    if (!map_ || map_->width != width || map_->height != height) map_.emplace(width, height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map_->framebuffer);
    gl::clearDepth();
    info = Vector4(width, height, texelSize, nearPlane);
}

void ShadowMap::draw(const View& view, Rect area, const Casters& casters) {
    worldToMap = clipToTexture * view.worldToClip;
    Painter painter({map_->framebuffer, area}, view);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more so on steep surfaces, so that a lit
    // surface does not shadow itself.
    glPolygonOffset(2.5f, 4);

    Material& depthOnly = stockMaterial("effects/depth");
    for (const auto& caster : casters.members) {
        if (!view.sees(caster.bounds)) continue;
        // The depth material is shared by all casters, so the culling must be set for each one
        // before its state is taken. Materials without the property cull back faces.
        depthOnly.setInt("_Cull",
                         caster.material->hasProperty("_Cull") ? caster.material->getInt("_Cull") : int(Cull::Back));
        painter.draw({caster.shape(view), depthOnly.state()});
    }
}

}  // namespace mavu
