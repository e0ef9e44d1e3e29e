/*
 * Hands out one shared sprite per icon name and renders a plain texture of it when first asked.
 */
#include "engine/widgets/IconSprite.h"

#include "engine/core/Global.h"
#include "engine/widgets/text/Icon.h"

namespace mavu {

Ref<Sprite> IconSprite::named(const std::string& name) {
    static Global<std::map<std::string, Ref<Sprite>>> sprites;
    if (name.empty()) return nullptr;
    // Adds an empty entry for a new name, which is filled below and kept for later calls.
    Ref<Sprite>& sprite = (*sprites)[name];
    if (!sprite) {
        sprite = make<IconSprite>(Icon::named(name));
        // `Image::icon` reads the name back from here.
        sprite->setName(name);
    }
    return sprite;
}

Ref<Texture> IconSprite::texture() const {
    constexpr int size = 128;
    // Rasterised once and then kept, so later calls cost nothing more.
    if (!_picture) {
        Coverage square{.width = size, .height = size, .pixels = std::vector<uint8_t>(size * size)};
        square.add(_icon.rasterize(size), 0, 0);
        _picture = make<Texture2D>(size, size, TextureFormat::Alpha8, /*mipmaps=*/true);
        _picture->loadRawData(square.pixels);
        _picture->apply();
    }
    return _picture;
}

}  // namespace mavu
