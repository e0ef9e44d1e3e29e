#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Type.h"

namespace mavu {

namespace Layer {
inline constexpr int Default = 0, UI = 5, Helper = 8, Outline = 9, Scene = 10, Watermark = 11, Comics = 12;
/// The paper: marks being drawn, stroke previews, and the layer quads on screen.
inline constexpr int Marks = 16, Preview = 17, Paper = 18;

/// "Default", "UI", "helper", "outline", "scene", "watermark", "comics", "marks", "preview", "paper"; else -1.
int named(std::string_view name);
/// A name or a number.
int read(const Data& data);
}  // namespace Layer

/// A set of layers. In scene data: a list of layers, `all`, or `{except: [UI]}`.
struct LayerMask {
    uint32_t bits = ~0u;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : bits(bits) {}
    template <class... Layers>
    static constexpr LayerMask of(Layers... layers) {
        return (0u | ... | (1u << layers));
    }

    constexpr bool has(int layer) const { return bits >> layer & 1; }
    constexpr operator uint32_t() const { return bits; }
};

template <>
struct Codec<LayerMask> : detail::PlainCodec<LayerMask> {};

}  // namespace mavu
