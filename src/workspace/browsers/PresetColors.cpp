/*
 * Keeps the colours of preset swatches in the preferences, while the "icon" image of each swatch
 * holds the colour in use. load copies stored colours to the icons, store writes both places, and
 * of reads the icon alone, so a row has to be loaded before its swatches are read.
 */
#include "workspace/browsers/PresetColors.h"

#include "engine/io/Preferences.h"
#include "engine/widgets/Image.h"

namespace mavu {
namespace {

std::string preference(const std::string& key, const Ref<Component>& swatch) {
    // The swatch's name is part of the key: "matA" and a swatch named "3" give "matA.preColors3".
    // Renaming a swatch loses its stored colour.
    return key + ".preColors" + swatch->name();
}

}  // namespace

void PresetColors::load(const Ref<Transform>& row, const std::string& key) {
    for (const Ref<Transform>& swatch : row->find("preColors")->childList())
        if (const auto icon = swatch->find<Image>("icon"))
            icon->setColor(Preferences::getColor(preference(key, swatch), icon->color()));
}

void PresetColors::store(const Ref<Component>& swatch, const std::string& key, Color color) {
    swatch->find<Image>("icon")->setColor(color);
    Preferences::setColor(preference(key, swatch), color);
}

Color PresetColors::of(const Ref<Component>& swatch) { return swatch->find<Image>("icon")->color(); }

}  // namespace mavu
