#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class Light;
class QmLight;
class Slider;
class StateButtonHandler;
class Texture;
class Toggle;

/// What there is to a light besides its colour. It takes the colour panel's place while it shows.
class QmLightPanel : public TBasePanelSingleton<QmLightPanel> {
public:
    Ref<QmLight> curQmLight;      ///< Set before it is shown.
    Ref<Toggle> lightItemPrefab;  ///< The cell of a flare or a cookie.
    Ref<Slider> cookieSizeSlider;
    Ref<Toggle> typeToggle;
    Ref<Slider> rangeSlider, spotAngleSlider;

    Ref<Light> curLight() const;

    void onViewLoadComplete();
    void onPanelVisible(bool v);

    void on_flare_updateUI(Ref<Toggle> t);
    void on_flare(Ref<Toggle> t);
    void on_cookie_updateUI(Ref<Toggle> t);
    void on_cookie(Ref<Toggle> t);
    void on_cookieSize_updateUI(Ref<Slider> s);
    void on_cookieSize(Ref<Slider> s);
    void on_shadow_updateUI(Ref<StateButtonHandler> b);
    void on_shadow(Ref<StateButtonHandler> b);
    void on_shadowPlane_updateUI(Ref<StateButtonHandler> b);
    void on_shadowPlane(Ref<StateButtonHandler> b);
    void on_type_updateUI(Ref<Toggle> t);
    void on_type(Ref<Toggle> t);
    void on_range_updateUI(Ref<Slider> s);
    void on_range(Ref<Slider> s);
    void on_spotAngle_updateUI(Ref<Slider> s);
    void on_spotAngle(Ref<Slider> s);

    static void describe(Class<QmLightPanel>& c);

private:
    Ref<Toggle> addCell(const Ref<Transform>& list, const Ref<Texture>& picture, const std::string& handler);
    bool isSpot() const;
    void ignore() {}
};

}  // namespace mavu
