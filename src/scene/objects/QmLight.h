#pragma once

#include "scene/archive/QmNodeArchive.h"

namespace mavu {

class Flare;
class QmBaseHelper;
class Texture;

/// One of the scene's three lights. Its child "model" and its handle show only while it is being edited.
class QmLight : public Component {
public:
    static constexpr int none = -1;

    /// These four are what it had at its creation, and what a reset goes back to.
    Color color;
    Vector3 localPosition;
    Quaternion localRotation;
    float vDefaultIntensity = 1;
    StartedRoutine coroutine;  ///< Docks it or puts it away.
    /// Where a directional light floats while it is edited: a viewport point, and metres from the camera.
    Vector3 dock;
    std::vector<Ref<Flare>> flares;
    std::vector<Ref<Texture>> flareIcons;
    int flareIndex = none;
    std::vector<Ref<Texture>> cookieTextures;
    int cookieIndex = none;

    Ref<QmBaseHelper> handle() const;
    /// Light C, which stands in the scene and is either a point or a spot.
    bool isLamp() const;

    void setVisible(bool v);
    void playDock(bool v);
    void updateFlare();
    void updateCookie();
    /// Leaves the flare alone.
    void onReset();
    /// Takes the colour and the angles that the current actor brings for it.
    void initByAcotr();

    static void describe(Class<QmLight>& c);

protected:
    void onCreate() override;

private:
    Routine dockE();
    Routine putAwayE();
};

class QmLightArchive : public QmNodeArchive {
public:
    struct J : QmNodeArchive::J {
        Color color;
        float intensity = 0;
        int flareIndex = QmLight::none;
        int cookieIndex = QmLight::none;
        float cookieSize = 1;
        bool shadow = false;
        int type = 1;  ///< A `LightType`.
        float range = 10;
        float spotAngle = 30;

        static void describe(Class<J>& c);
    };

    void loadJson(const std::string& json) override;
    std::string saveJson() override;
};

}  // namespace mavu
