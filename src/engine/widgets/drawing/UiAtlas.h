#pragma once

#include "engine/math/Math.h"
#include "engine/widgets/drawing/Coverage.h"

#include <map>
#include <span>
#include <tuple>

namespace mavu {

class FontFace;
class Icon;

/// A rectangle to draw, and the piece of the atlas that covers it.
struct AtlasQuad {
    Rect rect;
    Rect uv{0, 0, 0, 0};
};

/// The one picture that holds every glyph, icon and rounded corner, each made at the very size in pixels at which it
/// is shown. So a screen is sharp at any scale, and draws with a single texture.
class UiAtlas {
public:
    static constexpr int side = 2048;

    /// Pixels that the copy on the graphics device still lacks.
    struct Patch {
        int x = 0;
        int y = 0;
        Coverage coverage;
    };

    UiAtlas();
    static UiAtlas& shared();

    /// A glyph of `size` units on its `origin`, moved onto the pixel grid.
    AtlasQuad glyph(const FontFace& face, unsigned id, bool slanted, float size, Vector2 origin, float pixelsPerUnit);
    /// The icon, as large as fits in the middle of `box`.
    AtlasQuad icon(const Icon& icon, const Rect& box, float pixelsPerUnit);
    /// Where the picture of `rasterizeBox` is.
    Rect box(BoxShape shape);

    /// Whether something found no room, and was given an empty quad. Its user calls `makeRoom` and starts over.
    bool overflowed() const { return _overflowed; }
    /// Empties the atlas. From the second attempt on, large glyphs are also made coarser.
    void makeRoom(int attempt);
    /// Changes when the atlas is emptied: meshes of an earlier generation must be made again.
    int generation() const { return _generation; }

    std::vector<Patch> takePatches() { return std::exchange(_patches, {}); }

private:
    struct Entry {
        Rect pixels{0, 0, 0, 0};  ///< About the shape's origin.
        Rect uv{0, 0, 0, 0};
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    using Key = std::tuple<const void*, int, int, int>;

    const Entry& find(const Key& key, const auto& rasterize);
    Entry add(const Coverage& coverage);

    std::map<Key, Entry> _entries;
    std::vector<Shelf> _shelves;
    std::vector<Patch> _patches;
    float _largestEm = 0;  ///< In pixels. Larger glyphs and icons are magnified.
    bool _overflowed = false;
    int _generation = 0;
};

}  // namespace mavu
