#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace mavu {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextAlignment { Left, Center, Right };

/// What becomes of a line that is wider than its box.
enum class TextOverflow { Wrap, Overflow, Ellipsis };

/// How a text is set. Lengths are in the units of the box.
struct TextSettings {
    Vector2 extents;            ///< Size of the box.
    Vector2 pivot{0.5f, 0.5f};  ///< Where in the box the origin lies.
    float fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    std::optional<TextAlignment> lineAlignment;  ///< Of lines against each other; the anchor's when unset.
    float lineSpacing = 1;
    bool richText = true;  ///< Reads <size=N>, <b>, <i> and <color=#RRGGBB>.
    TextOverflow overflow = TextOverflow::Wrap;
    bool truncate = false;  ///< Drops the lines below the box, but never the first.
    bool bestFit = false;   ///< Shrinks the font, down to `minSize`, until the text fits.
    float minSize = 12;
    bool traditional = false;  ///< Uses the traditional forms of Chinese characters and marks.
    Color color{1, 1, 1, 1};
    float pixelsPerUnit = 1;  ///< The resolution that glyphs are made for.
};

}  // namespace mavu
