/*
 * Finds font files through fontconfig, shapes text with HarfBuzz and draws glyphs with FreeType.
 * `match` and `icons` pick a file and `open` turns it into a face that is kept for the life of the
 * program, so callers get plain pointers that they do not own. `covering` chooses the face for a
 * character, `shape` or `ligature` gives glyph numbers, and `rasterize` turns such a number into
 * pixels. The numbers are valid only for the face that gave them.
 */
#include "engine/widgets/text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace mavu {

namespace {

// Calls the library's own release function on every way out of a scope, early returns included.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

constexpr hb_feature_t feature(hb_tag_t tag, bool on) { return {tag, on, HB_FEATURE_GLOBAL_START, ~0u}; }

FT_Library freeType() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

/// Fills an outline given in 64ths of a pixel, on a picture just large enough.
Coverage rasterizeOutline(FT_Outline& outline) {
    constexpr int largest = 4096;
    FT_BBox box;
    // The control box also encloses the curves' control points, so it may be larger than the shape
    // but never cuts it.
    FT_Outline_Get_CBox(&outline, &box);
    // Shifting rounds down, also below zero, and adding 63 first rounds up. Edges at -10 and 130
    // become -1 and 3, a width of 4 pixels.
    Coverage result{.left = int(box.xMin >> 6), .bottom = int(box.yMin >> 6)};
    result.width = int((box.xMax + 63) >> 6) - result.left;
    result.height = int((box.yMax + 63) >> 6) - result.bottom;
    // Blank glyphs such as a space end here, as do sizes too large to draw.
    if (result.width <= 0 || result.height <= 0 || result.width > largest || result.height > largest) return {};
    // FreeType draws into the buffer without clearing it, so the pixels must start at zero.
    result.pixels.resize(size_t(result.width) * size_t(result.height));

    FT_Bitmap bitmap{};
    bitmap.rows = unsigned(result.height);
    bitmap.width = unsigned(result.width);
    bitmap.pitch = -result.width;  // Bottom row first.
    bitmap.buffer = result.pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Moves by whole pixels, so the outline keeps its position within a pixel.
    FT_Outline_Translate(&outline, -result.left * 64, -result.bottom * 64);
    FT_Outline_Get_Bitmap(freeType(), &outline, &bitmap);
    return result;
}

}  // namespace

// The FreeType face and the HarfBuzz font must come from the same file and index, or the glyph
// numbers would not agree. The buffer is reused by each shaping call, even though those methods
// are const, so one face must not shape on two threads at once.
struct FontFace::Handles {
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

FontFace::FontFace(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

FontFace::~FontFace() {
    hb_buffer_destroy(_handles->buffer);
    hb_font_destroy(_handles->shaper);
    FT_Done_Face(_handles->outlines);
}

FontFace* FontFace::open(const std::string& file, int index) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
    // A file that fails to open leaves a null entry behind, so it is not tried again.
    auto [entry, isNew] = faces.try_emplace({file, index});
    FT_Face outlines = nullptr;
    if (isNew && FT_New_Face(freeType(), file.c_str(), index, &outlines) == 0) {
        Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), unsigned(index)));
        // The font holds its own references to the HarfBuzz face and blob, so the local owners may
        // let go.
        entry->second.reset(new FontFace(std::make_unique<Handles>(Handles{outlines, hb_font_create(face.get())})));
    }
    return entry->second.get();
}

FontFace* FontFace::match(const char* pattern, char32_t needed) {
    Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern)));
    // 0 means that no particular character is asked for.
    if (needed) {
        Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        FcCharSetAddChar(characters.get(), needed);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    }
    // Fontconfig expects both substitutions before a match. The match returns the nearest font,
    // which may still lack `needed`; `covering` checks for that.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    // `file` points into `found`; the path is copied into a string for this call, before the
    // pattern is released.
    FontFace* face = open(reinterpret_cast<const char*>(file), index);
    // Bitmap fonts are refused, since `rasterize` works on outlines only.
    return face && FT_IS_SCALABLE(face->_handles->outlines) ? face : nullptr;
}

FontFace* FontFace::covering(char32_t character, bool bold) {
    auto regularFace = [] {
        static FontFace* face = match("Noto Sans CJK SC:lang=zh-cn");
        return face;
    };
    auto boldFace = [] {
        static FontFace* face = match("Noto Sans CJK SC:lang=zh-cn:bold");
        return face;
    };
    FontFace* own = bold ? boldFace() : regularFace();
    // Printable ASCII skips the glyph lookup. The result is null only if the main face could not
    // be found.
    if (!own || character <= U'~' || own->has(character)) return own;

    // A search takes a millisecond: garbage with thousands of unknown characters must not stall the frame.
    constexpr size_t mostSearches = 512;
    static std::unordered_map<char32_t, FontFace*> fallbacks;
    // A stored null records that the search found nothing, and saves repeating it. Both weights
    // share these entries.
    if (auto known = fallbacks.find(character); known != fallbacks.end()) return known->second ? known->second : own;
    // Once the table is full, new characters get the main face without a search, while known ones
    // keep their fallback.
    if (fallbacks.size() >= mostSearches) return own;
    FontFace* other = match("sans-serif:outline=true:color=false", character);
    if (other && !other->has(character)) other = nullptr;
    fallbacks[character] = other;
    return other ? other : own;
}

FontFace* FontFace::icons() {
    // The family is also installed in web formats, which the shaper cannot read.
    static FontFace* face = []() -> FontFace* {
        Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Material Icons")));
        Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, nullptr));
        // Unlike a match, a list holds only fonts of that family, so the result is null where it
        // is not installed.
        Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, wanted.get(), fields.get()));
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            std::string path = reinterpret_cast<const char*>(file);
            if (path.ends_with(".ttf") || path.ends_with(".otf")) return open(path, 0);
        }
        return nullptr;
    }();
    return face;
}

// Takes the cost of the first font search, the opening of the files and the first shaping of an
// icon before they are needed. The results are dropped, as the faces stay in static storage. The
// bold face is still opened on first use.
void FontFace::openAhead() {
    covering(U'a', false);
    if (const FontFace* font = icons()) font->ligature("home");
}

bool FontFace::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper, character, &glyph);
}

// Fills one entry of `glyphs` per character of `run`, so the span must be at least as long as the
// run. Ligatures are switched off to let each character keep its own glyph. Advances and offsets
// come out as fractions of the em, independent of any pixel size.
void FontFace::shape(std::u32string_view run, Writing writing, std::span<ShapedGlyph> glyphs) const {
    const hb_feature_t features[] = {feature(HB_TAG('l', 'i', 'g', 'a'), false),
                                     feature(HB_TAG('c', 'l', 'i', 'g'), false),
                                     feature(HB_TAG('p', 'w', 'i', 'd'), writing == Writing::Western)};
    hb_buffer_t* buffer = _handles->buffer;
    hb_buffer_clear_contents(buffer);
    // Keeps the clusters of neighbouring characters apart, so that a cluster is the index of one
    // character.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), int(run.size()), 0, int(run.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    constexpr const char* languages[] = {"en", "zh-Hans", "zh-Hant"};
    // The language selects regional forms of Han characters. The list must follow the order of
    // `Writing`.
    hb_buffer_set_language(buffer, hb_language_from_string(languages[int(writing)], -1));
    // Fills in only what is still unset, here the script; direction and language stay as given.
    hb_buffer_guess_segment_properties(buffer);
    // Marks alone have no script, and without one the font would keep its default forms.
    if (hb_buffer_get_script(buffer) == HB_SCRIPT_INVALID)
        hb_buffer_set_script(buffer, writing == Writing::Western ? HB_SCRIPT_LATIN : HB_SCRIPT_HAN);
    hb_shape(_handles->shaper, buffer, features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz reports in font units because no other scale was set. An advance of 500 at 1000
    // units per em becomes 0.5.
    float em = 1.f / float(_handles->outlines->units_per_EM);
    std::ranges::fill(glyphs, ShapedGlyph{});
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph& glyph = glyphs[infos[i].cluster];
        // If one character yields several glyphs, the first is kept.
        if (glyph.drawn) continue;
        const hb_glyph_position_t& at = positions[i];
        glyph = {infos[i].codepoint, true, float(at.x_advance) * em, float(at.x_offset) * em, float(at.y_offset) * em};
    }
}

unsigned FontFace::ligature(std::string_view name) const {
    hb_buffer_t* buffer = _handles->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, name.data(), int(name.size()), 0, int(name.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    // An icon font replaces the whole name with one glyph: "home" goes in as four letters and
    // comes out as one. Any other count means that the name is unknown. A single letter always
    // gives one glyph, so it proves nothing. 0 stands for not found.
    return count == 1 && name.size() > 1 ? infos[0].codepoint : 0;
}

Coverage FontFace::rasterize(unsigned glyph, const GlyphRaster& raster) const {
    FT_Face face = _handles->outlines;
    // Light hinting only moves edges vertically, so advances stay as laid out.
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (raster.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel: 16 pixels become 1024. It
    // is set on each call because all sizes share the one face.
    if (FT_Set_Char_Size(face, 0, std::lround(raster.size * 64), 72, 72) != 0) return {};
    if (FT_Load_Glyph(face, glyph, flags) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // The outline belongs to the face and is changed in place; the next glyph loaded replaces it.
    FT_Outline& outline = face->glyph->outline;
    if (raster.slanted) {
        // In 16.16 fixed point, 0x366A is about 0.2126, the tangent of 12 degrees: a point 100
        // above the baseline moves 21 to the right, one on the baseline stays.
        const FT_Matrix twelveDegrees{0x10000, 0x366A, 0, 0x10000};
        FT_Outline_Transform(&outline, &twelveDegrees);
    }
    // A shift of 0.25 pixels becomes 16 64ths. It follows the slant and is purely horizontal, so
    // the baseline stays in place.
    FT_Outline_Translate(&outline, std::lround(raster.shift * 64), 0);
    return rasterizeOutline(outline);
}

}  // namespace mavu
