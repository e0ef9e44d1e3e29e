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

/// Where a box's shadow can fall on a floor, for light that falls downwards.
Rect shadowOf(Bounds box, Vector3 direction, float floorHeight) {
    const Vector3 slant = direction / -direction.y;
    const Matrix4 flatten{{{1, 0, 0, 0}, {slant.x, 0, slant.z, 0}, {0, 0, 1, 0}, {}}};
    box.center.y -= floorHeight;
    box.extents += Vector3::one * 0.05f;
    return footprint(box.transformed(flatten));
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

void Lighting::prepareFloor(const Bounds& floor, const Casters& casters) {
    contactShadow->update(floor.center.y, casters);
    contact_ = &*contactShadow;

    Rect shaded = contact_->area;
    for (const auto& [light, shadow] : lights_) {
        const Vector3 direction = light->transform()->forward();
        if (shadow && light->type() != LightType::Directional)
            shaded = footprint(floor);
        else if (shadow && direction.y < -0.01f)
            for (const auto& caster : casters.members)
                shaded = united(shaded, shadowOf(caster.bounds, direction, floor.center.y));
    }
    shadedFloor_ = shaded.intersection(footprint(floor));
}

std::string Lighting::defines(const Shader& shader, bool withShadows) const {
    std::string text = RenderSettings::current().fog ? "#define FOG\n" : "";
    for (int i = 0; const auto& [light, shadow] : lights_) {
        text += fmt::format("#define LIGHT{} {}\n", i, int(light->type()));
        const bool wide = shader.catchesShadow || light->shadows() == LightShadows::Soft;
        if (shadow && withShadows) text += fmt::format("#define SHADOW{} {}Shadow\n", i, wide ? "wide" : "narrow");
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
