#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace mavu {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None, Hard, Soft };

/// The glare of a light in the lens. Scene data names the stock ones: "flares/sun", "star", "ring" and "streak".
class Flare : public Entity {
public:
    static void describe(Class<Flare>& c);

    Ref<Texture> texture;  ///< drawn at the light; it also serves as the flare's icon
    float size = 0.6f;     ///< as a share of the picture's height
    int ghosts = 0;        ///< faint discs along the line through the picture's centre
};

/// Shines along its +z. Lit shaders take the four brightest.
class Light : public Component {
public:
    static void describe(Class<Light>& c);

    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    /// Metres at which a point or spot light has faded out.
    float range() const { return range_; }
    void setRange(float range) { range_ = range; }
    /// The full angle of the cone, in degrees.
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float degrees) { spotAngle_ = degrees; }
    LightShadows shadows() const { return shadows_; }
    void setShadows(LightShadows shadows) { shadows_ = shadows; }

    /// A mask whose red channel shapes the light: tiled for a directional light, across the cone for a spot.
    /// The stock ones are "cookies/window", "blinds", "leaves" and "dots".
    Ref<Texture> cookie() const { return cookie_; }
    void setCookie(Ref<Texture> cookie) { cookie_ = cookie; }
    /// Metres of one tile.
    float cookieSize() const { return cookieSize_; }
    void setCookieSize(float size) { cookieSize_ = size; }
    Ref<Flare> flare() const { return flare_; }
    void setFlare(Ref<Flare> flare) { flare_ = flare; }

    Vector2 areaSize{1, 1};  ///< kept for tweens; no light here has an area

protected:
    void onEnable() override;
    void onDisable() override;

private:
    LightType type_ = LightType::Directional;
    Color color_{1, 1, 1, 1};
    float intensity_ = 1, range_ = 10, spotAngle_ = 30, cookieSize_ = 1;
    LightShadows shadows_ = LightShadows::None;
    Ref<Texture> cookie_;
    Ref<Flare> flare_;
};

}  // namespace mavu
