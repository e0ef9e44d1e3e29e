/*
 * Converts colours between float channels, hue-saturation-value, packed bytes and hex text, with
 * both hex routines going through Color32.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace mavu {

Color Color::fromHsv(float h, float s, float v, float a) {
    auto channel = [&](float turn) {
        // For h = 0, k is 5, 3 and 1 and min(k, 4 - k) clamps to 0, 1 and 1, which gives (v, v - v
        // * s, v - v * s), a red.
        float k = repeat(turn + h * 6, 6);
        return v - v * s * clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), a};
}

void Color::toHsv(float& h, float& s, float& v) const {
    v = std::max({r, g, b});
    float spread = v - std::min({r, g, b});
    s = v > 0 ? spread / v : 0;
    if (spread <= 0) {
        h = 0;
        return;
    }
    float sector = v == r ? (g - b) / spread : v == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    // A red with more blue than green has a negative sector: (1, 0, 0.5) gives -0.5, which wraps
    // to a hue of about 0.917.
    h = repeat(sector / 6, 1);
}

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return {};
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
    if (text.size() == 6) bits = bits << 8 | 255;
    return Color(Color32{uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)});
}

std::string Color::hex(bool withAlpha) const {
    Color32 c = bytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a).substr(0, withAlpha ? 8 : 6);
}

Color32 Color::bytes() const {
    auto byte = [](float v) { return uint8_t(v > 0 ? std::min(v, 1.f) * 255 + 0.5f : 0); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace mavu
