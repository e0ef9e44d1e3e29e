#include "engine/render/pipeline/Lighting.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/pipeline/PictureFit.h"
#include "engine/render/pipeline/Program.h"
#include "engine/render/pipeline/Rosters.h"

namespace mavu {
namespace {

constexpr size_t maxLights = 4;

Global<std::map<Ref<Light>, ShadowMap>> shadowMaps;
Global<ContactShadow> contactShadow;

/// Shaders add light up in squared colour.
Vector3 squared(Color color, float intensity) {
    const Vector3 value = Vector3(color.r, color.g, color.b) * std::max(intensity, 0.f);
    return value * value;
}

Vector3 emitted(const Light& light) { return squared(light.color(), light.intensity()); }

bool hasCookie(const Light& light) { return light.cookie() && light.type() != LightType::Point; }

Matrix4 worldToCookie(const Light& light) {
    if (light.type() == LightType::Spot) return clipToTexture * spotView(light).worldToClip;
    // Not from the light's position: that follows the camera while the light is being edited.
    return Matrix4::trs({}, light.transform()->rotation().inverse(),
                        Vector3::one / std::max(light.cookieSize(), 0.01f));
}

Rect footprint(const Bounds& box) { return {box.min().x, box.min().z, box.size().x, box.size().z}; }

void addCorners(std::vector<Vector2>& points, Rect area) {
    if (!area.empty())
        points.insert(points.end(),
                      {area.min(), {area.max().x, area.min().y}, area.max(), {area.min().x, area.max().y}});
}

/// Where a box's shadow can fall on a floor, for light that falls downwards: the corners as the light lays them down.
void addShadowOf(std::vector<Vector2>& points, Bounds box, Vector3 direction, float floorHeight) {
    const Vector3 slant = direction / -direction.y;
    box.center.y -= floorHeight;
    box.extents += Vector3::one * 0.05f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p =
            box.center + Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * box.extents;
        points.push_back(Vector2(p.x, p.z) + Vector2(slant.x, slant.z) * p.y);
    }
}

/// Counter-clockwise, without points on its edges.
std::vector<Vector2> convexHull(std::vector<Vector2> points) {
    std::ranges::sort(points, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return {};
    std::vector<Vector2> hull(2 * points.size());
    size_t k = 0;
    const auto add = [&](Vector2 p, size_t lowest) {
        while (k >= lowest && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
        hull[k++] = p;
    };
    for (const Vector2 p : points) add(p, 2);
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) add(points[i], lower);
    hull.resize(k - 1);
    return hull.size() < 3 ? std::vector<Vector2>() : hull;
}

/// The part of a convex outline that lies on the inner side of every one of some lines.
std::vector<Vector2> clipped(std::vector<Vector2> outline, std::span<const std::function<float(Vector2)>> insides) {
    for (const auto& inside : insides) {
        std::vector<Vector2> kept;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
            const float da = inside(a), db = inside(b);
            if (da >= 0) kept.push_back(a);
            if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
        }
        outline = std::move(kept);
    }
    return outline.size() < 3 ? std::vector<Vector2>() : outline;
}

/// The part of a convex outline that lies within an area.
std::vector<Vector2> clipped(std::vector<Vector2> outline, Rect area) {
    const Vector2 low = area.min(), high = area.max();
    const std::function<float(Vector2)> insides[]{
        [&](Vector2 p) { return p.x - low.x; }, [&](Vector2 p) { return high.x - p.x; },
        [&](Vector2 p) { return p.y - low.y; }, [&](Vector2 p) { return high.y - p.y; }};
    return clipped(std::move(outline), insides);
}

/// The part of a convex outline that lies within another, counter-clockwise one.
std::vector<Vector2> clipped(std::vector<Vector2> outline, const std::vector<Vector2>& within) {
    if (within.empty()) return {};
    std::vector<std::function<float(Vector2)>> insides;
    for (size_t i = 0; i < within.size(); ++i) {
        const Vector2 a = within[i], b = within[(i + 1) % within.size()];
        insides.emplace_back([a, b](Vector2 p) { return cross(b - a, p - a); });
    }
    return clipped(std::move(outline), insides);
}

/// Where a mesh's shadow can fall on a floor, for light that falls downwards: twelve sides round its points as the
/// light lays them down, each as far out again as the corners of a box `margin` wide would lie.
void addShadowOf(std::vector<Vector2>& points, const Shape& shape, Vector3 direction, float floorHeight, float margin) {
    constexpr int sides = 12;
    if (!shape.mesh || shape.mesh->vertices().empty()) return;
    const Vector2 slant = Vector2(direction.x, direction.z) / -direction.y;
    std::array<Vector2, sides> normals;
    std::array<float, sides> reach;
    for (int side = 0; side < sides; ++side) {
        const float turn = 2 * Pi * float(side) / sides;
        normals[side] = {std::cos(turn), std::sin(turn)};
        reach[side] = -std::numeric_limits<float>::infinity();
    }
    for (const Vector3 vertex : shape.mesh->vertices()) {
        const Vector3 p = shape.toWorld.point(vertex);
        const Vector2 laid = Vector2(p.x, p.z) + slant * (p.y - floorHeight);
        for (int side = 0; side < sides; ++side) reach[side] = std::max(reach[side], dot(laid, normals[side]));
    }
    for (int side = 0; side < sides; ++side) {
        const Vector2 n = normals[side];
        reach[side] += margin * (std::abs(n.x) + std::abs(n.y) + std::abs(dot(n, slant)));
        if (!std::isfinite(reach[side])) return;
    }
    // Neighbouring sides meet in the corners of the outline.
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        const Vector2 a = normals[side], b = normals[next];
        const float across = cross(a, b);
        points.push_back(Vector2(reach[side] * b.y - reach[next] * a.y, reach[next] * a.x - reach[side] * b.x) /
                         across);
    }
}

}  // namespace

Lighting::Lighting() {
    std::vector<Light*> all;
    for (const auto& light : rosters->lights.members())
        if (emitted(*light).length() > 1e-4f) all.push_back(light.get());
    std::ranges::stable_sort(all, std::greater(), [](const Light* light) { return emitted(*light).length(); });
    all.resize(std::min(all.size(), maxLights));
    // A steady order, so that a change of brightness needs no other shader variant.
    std::ranges::sort(all, {}, [](Light* light) { return Ref(light).id(); });
    for (Light* light : all) lights_.push_back({light});
}

void Lighting::fingerprint(Fingerprint& print) const {
    const RenderSettings& settings = RenderSettings::current();
    print.add(settings.ambientLight, settings.ambientIntensity, settings.fog, settings.fogColor, settings.fogDensity);
    for (const auto& [light, shadow] : lights_)
        print.add(light->type(), emitted(*light), light->range(), light->spotAngle(), light->shadows(),
                  light->transform()->localToWorld(), light->cookie() ? light->cookie()->version() : 0,
                  light->cookieSize());
}

void Lighting::prepareShadows(const Casters& casters) {
    std::erase_if(*shadowMaps,
                  [](const auto& entry) { return !entry.first || entry.first->shadows() == LightShadows::None; });
    for (auto& [light, shadow] : lights_) {
        if (light->shadows() == LightShadows::None || casters.members.empty()) continue;
        ShadowMap& map = (*shadowMaps)[light];
        map.update(*light, casters);
        shadow = &map;
    }
}

void Lighting::startFloor(const Bounds& floor, const Casters& casters) {
    contactShadow->start(floor.center.y, casters);
}

void Lighting::settleFloor() { contactShadow->settle(); }

void Lighting::prepareFloor(const Bounds& floor, const Casters& casters) {
    contactShadow->finish();
    contact_ = &*contactShadow;

    // A shadow cast at a slant covers a slanting band, of which a rectangle round it would be mostly empty. Its pixels
    // are the dearest of the picture, so the band is taken round the casters' points and the darkened cells, and kept
    // within the one round their boxes.
    std::vector<Vector2> loose, tight = contact_->darkened;
    addCorners(loose, contact_->area);
    for (const auto& [light, shadow] : lights_) {
        const Vector3 direction = light->transform()->forward();
        if (shadow && light->type() != LightType::Directional) {
            addCorners(loose, footprint(floor));
            addCorners(tight, footprint(floor));
        } else if (shadow && direction.y < -0.01f) {
            // As wide as the filter reaches, and the lift of the point looked up, in texels of the map.
            const float margin = 0.05f + 4 * shadow->info.z;
            for (const auto& caster : casters.members) {
                addShadowOf(loose, caster.bounds, direction, floor.center.y);
                addShadowOf(tight, caster.shape({}), direction, floor.center.y, margin);
            }
        }
    }
    shadedFloor_ = clipped(clipped(convexHull(std::move(tight)), convexHull(std::move(loose))), footprint(floor));
}

std::string Lighting::defines(const Shader& shader, bool withShadows) const {
    std::string text = RenderSettings::current().fog ? "#define FOG\n" : "";
    for (int i = 0; const auto& [light, shadow] : lights_) {
        text += fmt::format("#define LIGHT{} {}\n", i, int(light->type()));
        const bool wide = shader.catchesShadow || light->shadows() == LightShadows::Soft;
        if (shadow && withShadows) {
            text += fmt::format("#define SHADOW{} {}Shadow\n", i, wide ? "wide" : "narrow");
            // Other vertex stages do not find where the corners lie on the map.
            if (light->type() == LightType::Directional && shader.vertexStage == "mesh")
                text += fmt::format("#define SHADOW_ON_MAP{}\n", i);
        }
        if (hasCookie(*light)) text += fmt::format("#define COOKIE{}\n", i);
        ++i;
    }
    return text;
}

void Lighting::setUniforms(Program& program) const {
    const RenderSettings& settings = RenderSettings::current();
    program.set("uAmbient", squared(settings.ambientLight, settings.ambientIntensity));
    program.set("uFog", Vector4(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, settings.fogDensity));
    program.set("uSurroundings", surroundings_ ? *surroundings_ : *Texture2D::white());
    if (contact_) {
        const Rect area = contact_->area;
        const Vector2 scale = area.empty() ? Vector2() : Vector2(1 / area.width, 1 / area.height);
        program.set("uContactMap", *contact_->map);
        program.set("uContactArea", Vector4(scale.x, scale.y, -area.x * scale.x, -area.y * scale.y));
    }

    for (char number = '0'; const auto& [light, shadow] : lights_) {
        const auto own = [&](std::string name) { return PropertyId(name + number); };
        const float range = std::max(light->range(), 0.01f), halfCone = clamp(light->spotAngle(), 1, 170) * Deg2Rad / 2;
        program.set(own("uLightPosition"), Vector4(light->transform()->position(), 1 / (range * range)));
        program.set(own("uLightDirection"), Vector4(-light->transform()->forward(), std::cos(halfCone)));
        program.set(own("uLightColor"), emitted(*light));
        if (hasCookie(*light)) {
            program.set(own("uCookie"), *light->cookie());
            program.set(own("uCookieMatrix"), worldToCookie(*light));
        }
        if (shadow) {
            program.setGlTexture(own("uShadowMap"), shadow->texture());
            program.set(own("uShadowMatrix"), shadow->worldToMap);
            program.set(own("uShadowInfo"), shadow->info);
        }
        ++number;
    }
}

}  // namespace mavu
