/*
 * Holds a colour in two forms: four bytes as stored and four floats to calculate with. Widening a
 * Color32 divides by 255, while bytes() clamps and rounds, so stored bytes survive the trip there
 * and back. The operators don't clamp, so results may leave 0..1 until bytes() is called.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Scalar.h"

namespace mavu {

/// One pixel as it is stored: straight alpha.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

/// Channels in 0..1 with straight alpha. Arithmetic takes alpha along.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    // Starts as transparent black, whereas three floats without an alpha make an opaque colour.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Color32 c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    static const Color white, black, clear, gray, red, green, blue, yellow;

    /// Hue, saturation and value in 0..1.
    static Color fromHsv(float h, float s, float v, float a = 1);
    void toHsv(float& h, float& s, float& v) const;
    /// "RRGGBB" or "RRGGBBAA", with or without "#".
    static std::optional<Color> fromHex(std::string_view text);
    std::string hex(bool withAlpha) const;
    Color32 bytes() const;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Indices other than 0, 1 and 2 reach alpha; there is no range check.
    constexpr float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Compares the distance over all four channels with Tiny, so rounding noise is ignored while
    // one byte step, about 0.004, still counts.
    friend constexpr bool operator==(Color x, Color y) {
        Color d = (x - y) * (x - y);
        return d.r + d.g + d.b + d.a < Tiny * Tiny;
    }
};

// Defined after the struct because Color is incomplete inside its own body; clear spells out its
// alpha since the default is 1.
inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0},
    Color::gray{0.5f, 0.5f, 0.5f}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, 0.92f, 0.016f};

}  // namespace mavu
