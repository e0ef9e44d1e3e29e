/*
 * Derives the sun's direction from the hour, and from that the daylight, the sky shader's values
 * and the light's direction, colour and strength. A sky joins the roster of skies when enabled and
 * leaves it when disabled. The clock and the animation just advance `hour` and `cloudDrift` of the
 * sky on their object, which reads them afresh at each use.
 */
#include "engine/render/effects/DaySky.h"

#include "engine/core/Resources.h"
#include "engine/render/pipeline/Rosters.h"

namespace mavu {
namespace {

/// The sun's arc leans towards +z, the side that a figure faces, and rises behind it, where the usual view sees it.
const Quaternion arcTilt = Quaternion::euler(0, 62, 0) * Quaternion::euler(32, 0, 0);

// Half a turn from 6 to 18: hour 6 gives 0, 12 gives Pi / 2 and 18 gives Pi.
float turnAt(float hour) { return (hour - 6) / 12 * Pi; }

}  // namespace

void DaySky::describe(Class<DaySky>& c) {
    c.field("hour", &DaySky::hour);
    c.field("cloudDrift", &DaySky::cloudDrift);
    c.field("light", &DaySky::light);
}

Vector3 DaySky::sunDirection() const { return arcTilt * Vector3(std::cos(turnAt(hour)), std::sin(turnAt(hour)), 0); }

float DaySky::daylight() const {
    // Dawn and dusk span the horizon: daylight is one half at a height of 0.015.
    const float t = inverseLerp(-0.22f, 0.25f, sunDirection().y);
    return t * t * (3 - 2 * t);
}

bool DaySky::shows(std::string_view part) const {
    const Ref<Transform> child = find(part);
    // A missing child counts as hidden.
    return child && child->activeSelf();
}

const MaterialState& DaySky::material(bool writesAlpha) {
    static constexpr std::pair<const char*, const char*> parts[]{{"Atmosphere", "_Atmosphere"}, {"Clouds", "_Clouds"},
                                                                 {"Space", "_Space"},           {"Stars", "_Stars"},
                                                                 {"Sun", "_SunDisc"},           {"Moon", "_MoonDisc"}};
    // Made at first use, and again after a disable, which destroys it.
    if (!material_) material_ = Material::create("effects/daySky");
    for (const auto& [part, property] : parts) material_->setFloat(property, shows(part));
    material_->setVector("_Sun", Vector4(sunDirection(), daylight()));
    material_->setTexture("_Noise", Resources::load<Texture>("noise/clouds"));
    material_->setFloat("_Drift", cloudDrift);
    material_->setFloat("_Turn", -turnAt(hour));
    material_->setFloat("_Opacity", writesAlpha);
    return material_->state();
}

void DaySky::onEnable() { rosters->skies.join(this); }

void DaySky::onDisable() {
    rosters->skies.leave(this);
    mavu::destroy(std::exchange(material_, nullptr));
}

void DaySky::onLateFrame() {
    if (!light) return;
    constexpr Color noon(1, 0.97f, 0.92f), sunset(1, 0.62f, 0.38f), moonlight(0.62f, 0.72f, 1);
    const Vector3 sun = sunDirection();
    // The light passes from sun to moon just below the horizon. At that height both intensities
    // below are 0.15, so the strength does not jump.
    const bool byDay = sun.y > -0.05f;
    Vector3 source = byDay ? sun : -sun;
    source.y = std::max(source.y, 0.12f);  // shadows stay of a useful length
    light->transform()->setForward(-source);
    light->setColor(byDay ? lerp(sunset, noon, sun.y * 2.2f) : moonlight);
    // It is dimmest as it passes from the sun to the moon.
    light->setIntensity(byDay ? lerp(0.15f, 1, (sun.y + 0.05f) * 12) : lerp(0.15f, 0.55f, (-sun.y - 0.05f) * 5));
}

void DaySkyClock::describe(Class<DaySkyClock>& c) { c.field("dayLength", &DaySkyClock::dayLength); }

void DaySkyClock::onFrame() {
    // With a day of 60 seconds, each second adds 0.4 hours. `Tiny` keeps a length of 0 from
    // dividing by zero.
    if (const auto sky = get<DaySky>())
        sky->hour = repeat(sky->hour + 24 * Time::delta() / std::max(dayLength, Tiny), 24);
}

void DaySkyAnimation::describe(Class<DaySkyAnimation>& c) { c.field("windSpeed", &DaySkyAnimation::windSpeed); }

void DaySkyAnimation::onFrame() {
    // At a speed of 0.008 the drift wraps after 125 seconds, one whole repeat of the pattern.
    if (const auto sky = get<DaySky>()) sky->cloudDrift = repeat(sky->cloudDrift + windSpeed * Time::delta(), 1);
}

}  // namespace mavu
