/*
 * Finds an icon by name, first among the program's own path drawings and then as a ligature of the
 * icon font, and keeps each result in one map for later calls. Drawing goes by the glyph number: 0
 * means paths.
 */
#include "engine/widgets/text/Icon.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/widgets/text/FontFace.h"
#include "engine/widgets/text/IconPath.h"

namespace mavu {

Icon Icon::lookUp(std::string_view name) {
    constexpr std::string_view ownIcons = "icons.yaml";
    Icon icon;
    if (const Data* own = Resources::locate(ownIcons) ? Resources::yaml(ownIcons).find(name) : nullptr) {
        if (own->has("fill")) icon._fill = (*own)["fill"].asText();
        if (own->has("stroke")) icon._stroke = (*own)["stroke"].asText();
    } else if (const FontFace* font = FontFace::icons()) {
        icon._glyph = font->ligature(name);
    }
    return icon;
}

const Icon& Icon::named(std::string_view name) {
    static std::map<std::string, Icon, std::less<>> icons;
    if (auto known = icons.find(name); known != icons.end()) return known->second;
    Icon icon = lookUp(name);
    if (icon.empty()) {
        Log::warning("no such icon  name=", name);
        icon._stroke = "O 12 12 9 M 9 10 C 9 6 15 6 15 10 C 15 12 12 12 12 14";
        icon._fill = "O 12 17.2 1.2";
    }
    // A map never moves its entries, so references handed out earlier stay good as icons are
    // added. The question mark is kept under the unknown name too, which is why the warning comes
    // once.
    return icons.emplace(name, icon).first->second;
}

Coverage Icon::rasterize(int size) const {
    if (_glyph == 0) return rasterizePaths(_fill, _stroke, size);
    return FontFace::icons()->rasterize(_glyph, {.size = float(size), .hinted = false});
}

}  // namespace mavu
