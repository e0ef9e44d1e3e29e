#pragma once

#include "engine/core/Component.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace mavu {

/// The sky at an hour of the day. While enabled it shows those of its children "Atmosphere", "Clouds", "Space",
/// "Stars", "Sun" and "Moon" that are active, to cameras that see its layer, and drives `light` as sun or moon.
/// An active child "Clear" hides the skybox behind it.
class DaySky : public Component {
public:
    static void describe(Class<DaySky>& c);

    /// Unit vector towards the sun, which rises at 6 and sets at 18.
    Vector3 sunDirection() const;
    /// 0 at night, 1 by day.
    float daylight() const;
    bool shows(std::string_view part) const;
    /// The sky shader with this moment's values.
    const MaterialState& material(bool writesAlpha);

    float hour = 14;  ///< 0 to 24
    float cloudDrift = 0;
    Ref<Light> light;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

private:
    Ref<Material> material_;
};

/// While enabled, advances the hour of the day sky on its object.
class DaySkyClock : public Component {
public:
    static void describe(Class<DaySkyClock>& c);

    float dayLength = 60;  ///< seconds

protected:
    void onFrame() override;
};

/// While enabled, moves the clouds of the day sky on its object.
class DaySkyAnimation : public Component {
public:
    static void describe(Class<DaySkyAnimation>& c);

    float windSpeed = 0.008f;  ///< repeats of the cloud pattern a second

protected:
    void onFrame() override;
};

}  // namespace mavu
