/*
 * Runs one load at a time and puts the result on whichever view the object has. Do picks a host
 * for the routine, doE replaces the load in progress, and the subclass's loadE delivers through
 * setTexture or setSprite, which also record what is to be freed later. Whatever vTexture and
 * vSprite hold counts as owned, so the variants for borrowed pictures take the same path and then
 * clear both.
 */
#include "ui/loaders/ImageLoaderBase.h"

#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "ui/loaders/ImageDownloader.h"
#include "ui/loaders/LocalImageLoaders.h"
#include "ui/panels/UIManager.h"

namespace mavu {
namespace {

// The scheme counts wherever it stands in the path. "https:" needs its own test, since it does not
// contain "http:".
bool isAddress(std::string_view path) {
    return contains(path, "file:") || contains(path, "http:") || contains(path, "https:") || contains(path, "ftp:");
}

template <class Loader>
Ref<ImageLoaderBase> loaderAt(const SceneNode& node) {
    for (const char* place : {"", "icon", "image"})
        if (const Ref<Loader> loader = node.find<Loader>(place)) return loader;
    return nullptr;
}

}  // namespace

void ImageLoaderBase::onStart() {
    if (loadOnStart) Do();
}

// The load is stopped before the pictures go, so it cannot deliver a new one afterwards.
void ImageLoaderBase::release() {
    // Unwinding it also takes its entry off the loading indicator.
    std::exchange(_load, {}).stop();
    destroyTexture();
    mavu::destroy(_borrowedView);
    Component::release();
}

void ImageLoaderBase::Do() {
    const Ref<Component> host = active() ? Ref<Component>(this) : Ref<Component>(UIManager::singleton());
    if (!FAILED_IF(host == null)) host->startRoutine(doE());
}

// The path is copied into the new load, so changing it later affects the next load and not this
// one.
Routine ImageLoaderBase::doE() {
    // An earlier load that arrived later would leave the wrong picture.
    std::exchange(_load, loadE(path)).stop();
    destroyTexture();
    co_await _load;
}

void ImageLoaderBase::destroyTexture() {
    mavu::destroy(std::exchange(vSprite, nullptr));
    mavu::destroy(std::exchange(vTexture, nullptr));
}

// Does not free an earlier texture; doE has done so before a load gets here. A raw image is
// preferred, then an image or sprite renderer by way of a new sprite, then another renderer's
// material. With none of them the texture is just kept in vTexture.
void ImageLoaderBase::setTexture(const Ref<Texture>& texture) {
    if (FAILED_IF(texture == null)) return;
    vTexture = texture;
    vTexture->setWrapMode(WrapMode::Clamp);
    if (const Ref<RawImage> rawImage = get<RawImage>())
        rawImage->setTexture(vTexture);
    else if (get<Image>() || get<SpriteRenderer>())
        setSprite(make<Sprite>(vTexture));
    else if (const Ref<Renderer> renderer = get<Renderer>())
        renderer->material()->setMainTexture(vTexture);
}

void ImageLoaderBase::setSprite(const Ref<Sprite>& sprite) {
    vSprite = sprite;
    if (const Ref<Image> image = get<Image>())
        image->setSprite(vSprite);
    else if (const Ref<SpriteRenderer> renderer = get<SpriteRenderer>())
        renderer->setSprite(vSprite);
}

// vSprite is emptied first, so afterwards it holds a sprite only if setTexture made one. That
// sprite is the loader's although the texture is not, so it moves to _borrowedView, and the one
// from the call before is destroyed.
void ImageLoaderBase::setTextureNoDestroy(const Ref<Texture>& texture) {
    vSprite = nullptr;
    setTexture(texture);
    mavu::destroy(std::exchange(_borrowedView, std::exchange(vSprite, nullptr)));
    vTexture = nullptr;
}

void ImageLoaderBase::setSpriteNoDestroy(const Ref<Sprite>& sprite) {
    setSprite(sprite);
    vTexture = nullptr;
    vSprite = nullptr;
}

Ref<ImageLoaderBase> ImageLoaderBase::autoGet(const Ref<SceneNode>& n, const std::string& path) {
    if (FAILED_IF(n == null, path)) return nullptr;
    const Ref<ImageLoaderBase> loader = isAddress(path) ? loaderAt<ImageDownloader>(*n) : loaderAt<ImageResLoader>(*n);
    if (!failedIf(!loader, "imageLoader == null  path=", path, "  n = ", n)) loader->path = path;
    return loader;
}

void ImageLoaderBase::describe(Class<ImageLoaderBase>& c) {
    c.field("path", &ImageLoaderBase::path);
    c.field("loadOnStart", &ImageLoaderBase::loadOnStart);
    c.property("vTexture", &ImageLoaderBase::vTexture);
    c.property("vSprite", &ImageLoaderBase::vSprite);
}

}  // namespace mavu
