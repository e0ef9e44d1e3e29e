#pragma once

#include "foundation/TSingleton.h"
#include "scene/archive/QmNodeArchive.h"

namespace mavu {

class Material;

/// What lies behind the scene, and its ambient light: the tinted skybox or a transparent background, and over either
/// the sky of an hour of the day, whose parts are children of this object.
class QmSky : public TSingleton<QmSky> {
public:
    Color vDefaultAmbientColor;
    float vDefaultAmbientIntensity = 1;
    float groundColorScale = 0.6f;
    Color defaultBackgroundColor{0.5f, 0.5f, 0.5f, 1};
    float defaultSkyTime = 14;

    /// The skybox shows; otherwise the background is transparent.
    bool mavuSky() const { return _mavuSky; }
    void setMavuSky(bool value);
    /// The sky of the day is on.
    bool skyEnabled() const;
    void setSkyEnabled(bool value);
    bool skyIsPlay() const;
    void setSkyIsPlay(bool value);
    /// The hour, 0 to 24.
    float skyTime() const;
    void setSkyTime(float value);
    bool skyClouds() const { return find("Clouds")->activeSelf(); }
    void setSkyClouds(bool value) { find("Clouds")->setActive(value); }
    bool skyAtmosphere() const { return find("Atmosphere")->activeSelf(); }
    void setSkyAtmosphere(bool value) { find("Atmosphere")->setActive(value); }
    /// Space, stars, sun, moon, and the part that clears what is behind them.
    bool skySSSMC() const { return find("Space")->activeSelf(); }
    void setSkySSSMC(bool value);

    Color ambientLight() const;
    void setAmbientLight(Color value);
    /// The skybox's tint.
    Color backgroundColor() const;
    void setBackgroundColor(Color value);
    Color actor_BackgroundColor() const;

    void onReset();
    void initByAcotr();
    void mavuSkyColorReset() { setBackgroundColor(actor_BackgroundColor()); }
    void resetAmbientLight();

    static void describe(Class<QmSky>& c);

protected:
    void onCreate() override;

private:
    bool _mavuSky = true;
};

class QmSkyArchive : public QmNodeArchive {
public:
    struct J : QmNodeArchive::J {
        bool mavuSky = true;
        Color backgroundColor, ambientLight;
        bool skyEnabled = false, skyIsPlay = false;
        float skyTime = 15;
        bool skyClouds = false, skyAtmosphere = false, skySSSMC = false;

        static void describe(Class<J>& c);
    };

    std::string saveJson() override;
    void loadJson(const std::string& json) override;
};

}  // namespace mavu
