#include "drawing/engine/utils/ColorUtil.h"

#include "engine/core/Global.h"
#include "engine/math/Random.h"

namespace mavu::Lumbrix::Utils {

Color ColorUtil::HsvToRgb(float h, float s, float v) {
    if (!(h * 6 > -1 && h * 6 < 6)) return Color::black;
    const int sector = int(h * 6);
    const float f = h * 6 - float(sector), p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    const Color sectors[]{{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return sectors[sector];
}

void ColorUtil::HsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
    const Color color = HsvToRgb(h, s, v);
    r = color.r, g = color.g, b = color.b;
}

void ColorUtil::RgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
    v = std::max({r, g, b});
    const float range = v - std::min({r, g, b});
    if (range == 0 || v == 0) {
        h = v == 0 ? -1 : 0, s = 0;
        return;
    }
    s = range / v;
    const float sector = r == v ? (g - b) / range : g == v ? 2 + (b - r) / range : 4 + (r - g) / range;
    h = (sector < 0 ? sector + 6 : sector) / 6;
}

Color32 ColorUtil::GetRandomColor() {
    static Global<float> lastH;
    *lastH = std::fmod(*lastH + Random::range(0.2f, 0.8f), 1.f);
    return HsvToRgb(*lastH, Random::range(0.8f, 1.f), 1).bytes();
}

}  // namespace mavu::Lumbrix::Utils
