/*
 * Holds one colour in two forms and keeps them in step: a setter on either side writes its channel
 * and recomputes the other three from it. Alpha belongs to neither form and needs no conversion.
 */
#pragma once

#include "drawing/engine/utils/ColorUtil.h"

namespace mavu::Lumbrix::Tools {

/// A colour kept both as red, green and blue and as hue, saturation and value, all from 0 to 1.
class PointColor {
public:
    static PointColor White() {
        // Going through setColor derives hue, saturation and value from white instead of leaving
        // them at the member defaults.
        PointColor white;
        white.setColor(Color::white);
        return white;
    }

    float Alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = alpha; }
    float R() const { return _r; }
    void setR(float r) { set(_r, r, &PointColor::UpdateHSVBaseOnRGB); }
    float G() const { return _g; }
    void setG(float g) { set(_g, g, &PointColor::UpdateHSVBaseOnRGB); }
    float B() const { return _b; }
    void setB(float b) { set(_b, b, &PointColor::UpdateHSVBaseOnRGB); }
    float H() const { return _h; }
    void setH(float h) { set(_h, h, &PointColor::UpdateRGBBaseOnHSV); }
    float S() const { return _s; }
    void setS(float s) { set(_s, s, &PointColor::UpdateRGBBaseOnHSV); }
    float V() const { return _v; }
    void setV(float v) { set(_v, v, &PointColor::UpdateRGBBaseOnHSV); }

    Color color() const { return {_r, _g, _b, _alpha}; }
    void setColor(Color color) {
        _r = color.r, _g = color.g, _b = color.b, _alpha = color.a;
        UpdateHSVBaseOnRGB();
    }
    void SetSelfWhite() { setColor(Color::white); }
    void CopyFrom(const PointColor& other) { *this = other; }

private:
    // Stores the value before `update` runs, since the conversion reads the members. Setting a
    // channel to what it already holds converts nothing, so the other form keeps its exact values
    // and gathers no rounding.
    void set(float& channel, float value, void (PointColor::*update)()) {
        if (std::exchange(channel, value) != value) (this->*update)();
    }
    void UpdateHSVBaseOnRGB() { Utils::ColorUtil::RgbToHsv(_r, _g, _b, _h, _s, _v); }
    void UpdateRGBBaseOnHSV() { Utils::ColorUtil::HsvToRgb(_h, _s, _v, _r, _g, _b); }

    float _alpha = 1, _r = 1, _g = 1, _b = 1, _h = 0.5f, _s = 0.97f, _v = 0.97f;
};

}  // namespace mavu::Lumbrix::Tools
