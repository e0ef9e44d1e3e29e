#pragma once

#include <array>

#include "engine/io/Bitmap.h"

namespace mavu {

/// Up to 256 opaque colours chosen for a set of pictures. What is transparent in them counts as lying on white.
class Palette {
public:
    using Rgb = std::array<std::uint8_t, 3>;
    struct Share;

    /// `quality` is 1 to 100; lower values settle for fewer colours. Pictures of few colours keep them exactly.
    explicit Palette(std::span<const Bitmap> pictures, int quality = 100);

    const std::vector<Rgb>& colors() const { return _colors; }
    /// For each pixel of row `y`, the index of the nearest colour.
    void mapRow(const Bitmap& picture, int y, std::uint8_t* indices);

private:
    void refine(const std::vector<Share>& shares);
    std::uint8_t nearest(Rgb color);
    const Bytes& candidatesFor(Rgb color);

    std::vector<Rgb> _colors;
    /// For each cell of the colour cube, the entries that can be nearest to a colour in it. Filled on demand.
    std::vector<Bytes> _candidates;
};

}  // namespace mavu
