#pragma once

#include "engine/widgets/drawing/Coverage.h"

#include <string>
#include <string_view>

namespace mavu {

/// A symbol of the icon font ("undo"), or one of our own from `assets/icons.yaml`, drawn on the font's grid of 24.
class Icon {
public:
    /// An unknown name is reported once and shows a question mark. The icon lives as long as the program.
    static const Icon& named(std::string_view name);

    /// In a square of `size` pixels whose bottom left corner is the origin.
    Coverage rasterize(int size) const;

private:
    static Icon lookUp(std::string_view name);
    bool empty() const { return _glyph == 0 && _fill.empty() && _stroke.empty(); }

    unsigned _glyph = 0;
    std::string _fill;
    std::string _stroke;
};

}  // namespace mavu
