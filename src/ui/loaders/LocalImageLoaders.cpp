/*
 * Loads pictures that need no download, either from the built-in resources or from a file on disk.
 * Both loaders deliver through the setters of the base class, and a picture that cannot be loaded
 * is logged and leaves none set.
 */
#include "ui/loaders/LocalImageLoaders.h"

#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"

namespace mavu {

Routine ImageResLoader::loadE(std::string source) {
    if (async) co_await nextFrame();
    // Every picture loads as a sprite too, which only these two can show.
    const bool showsSprites = get<Image>() || get<SpriteRenderer>();
    // An object that cannot show sprites, or a path without one, falls through to the texture.
    if (const Ref<Sprite> sprite = showsSprites ? Resources::load<Sprite>(source) : nullptr)
        setSprite(sprite);
    else if (const Ref<Texture> texture = Resources::load<Texture2D>(source))
        setTexture(texture);
    else if (async)
        Log::warning("texture == null  path=", source, "  async.asset=");
    else
        Log::warning("texture == null  path=", source, "  asset=", Resources::locate(source, {".yaml", ".txt"}));
}

// Called through the base class, both before a new load and on release.
void ImageResLoader::destroyTexture() {
    vSprite = nullptr;
    vTexture = nullptr;
}

void ImageResLoader::describe(Class<ImageResLoader>& c) {
    c.base<ImageLoaderBase>();
    c.field("async", &ImageResLoader::async);
}

Routine ImageFileLoader::loadE(std::string source) {
    co_await nextFrame();
    Bitmap picture;
    // An IoError leaves the bitmap empty, which is what the test after the wait looks for. That
    // wait stands outside the handler because C++ allows no co_await inside a catch block.
    try {
        picture = decodeImage(Files::readBytes(source));
    } catch (const IoError& error) {
        Log::error(error.what(), "  path=", source);
    }
    co_await nextFrame();
    if (!picture.empty()) setTexture(make<Texture2D>(std::move(picture)));
}

}  // namespace mavu
