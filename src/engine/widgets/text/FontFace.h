#pragma once

#include "engine/widgets/drawing/Coverage.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace mavu {

/// What one character is drawn with. Lengths are in ems.
struct ShapedGlyph {
    unsigned id = 0;
    bool drawn = false;  ///< False for a character that merged into its neighbour's glyph.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// Picks the forms of characters that are written differently from place to place.
enum class Writing { Western, Simplified, Traditional };

/// How a glyph is turned into pixels.
struct GlyphRaster {
    float size = 0;   ///< Pixels to the em.
    float shift = 0;  ///< Fraction of a pixel to the right.
    bool slanted = false;
    bool hinted = true;
};

/// One of the system's fonts. Faces are opened on first use and stay open.
class FontFace {
public:
    /// The face that has `character`: the interface's own if it can, else any installed one, else the interface's
    /// own again, which then draws its box for unknown characters. Null on a system without fonts.
    static FontFace* covering(char32_t character, bool bold);
    /// The icon font, or null when it is not installed.
    static FontFace* icons();
    /// Opens the interface's regular face and the icon font, and readies the icons' names, which take milliseconds
    /// of the first screen: for another thread to do while no other one uses fonts.
    static void openAhead();

    ~FontFace();

    /// Gives each character of `run` its glyph, kerned but without ligatures.
    void shape(std::u32string_view run, Writing writing, std::span<ShapedGlyph> glyphs) const;
    /// The single glyph that spells `name`, or 0.
    unsigned ligature(std::string_view name) const;
    Coverage rasterize(unsigned glyph, const GlyphRaster& raster) const;

private:
    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> handles);
    static FontFace* open(const std::string& file, int index);
    static FontFace* match(const char* pattern, char32_t needed = 0);
    bool has(char32_t character) const;

    std::unique_ptr<Handles> _handles;
};

}  // namespace mavu
