/*
 * Fetches a picture from an address, either as an image file or out of an asset package, and hands
 * it to the shared loader base to show. Each load goes through fetchE to the static routine of the
 * class, and the last value yielded there becomes the texture. A fetch that fails ends without a
 * value, so no texture is set. The disk cache is keyed by the address alone.
 */
#include "ui/loaders/ImageDownloader.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Url.h"
#include "engine/io/WebRequest.h"
#include "engine/packages/Package.h"
#include "engine/render/Texture.h"
#include "engine/widgets/controls/Button.h"
#include "foundation/AssetBundleManager.h"
#include "foundation/NodusEx.h"
#include "foundation/textures/AutoDelectObject.h"
#include "ui/stock/MiniLoading.h"

namespace mavu {
namespace {

// Assets that do not load as a texture are passed over; if none does, the result is null.
Ref<Texture2D> firstTextureOf(Package& package) {
    for (const std::string& path : package.assetPaths())
        if (const Ref<Texture2D> texture = package.load<Texture2D>(path)) return texture;
    return nullptr;
}

}  // namespace

Ref<Button> RemoteImageLoader::initClick2Redownload() {
    const Ref<Button> button = add<Button>();
    button->onClick.add(this, [this, button] {
        startRoutine(doE());
        NodusEx::destroy(button);
    });
    return button;
}

Routine RemoteImageLoader::loadE(std::string source) {
    const Value result = co_await fetchE(source);
    if (const Ref<Texture> texture = result.valueOr(Ref<Texture>())) setTexture(texture);
}

std::string ImageDownloader::cachingFolder() { return Paths::data() + "/image_caching/"; }

std::string ImageDownloader::getCachingPath(std::string path) {
    for (const char* separator : {":///", "://", ":/", ":", "/", "\\"}) path = replaceAll(path, separator, "_");
    return cachingFolder() + path;
}

bool ImageDownloader::_isDownloaded(const std::string& cachingPath) { return Files::exists(cachingPath); }

void ImageDownloader::openCachingFolder() {
    Log::info("cachingFolder=", cachingFolder());
    Url::open(cachingFolder());
}

void ImageDownloader::clearCaching() {
    Log::info("clear download images!  cachingFolder=", cachingFolder());
    for (const std::string& file : Folders::files(cachingFolder())) Files::remove(file);
}

Routine ImageDownloader::_doE(std::string path, bool caching, Ref<Component> context) {
    const std::string cachingPath = getCachingPath(path);
    // A cached copy goes through the same request as a download, just with a file address.
    const std::string address = caching && _isDownloaded(cachingPath) ? "file:///" + cachingPath : path;
    const MiniLoading::Using loading(address, false);

    const WebRequest www(address);
    do co_await nextFrame();
    while (!www.isDone());
    if (failedIf(www.failed(), "www.error=", www.error(), "\npath=", address)) co_return;

    const Ref<Texture2D> texture = make<Texture2D>();
    // Covers the exits before the yield, such as a failed decode or a stop during the last wait.
    // Clearing obj at the end passes the texture on.
    AutoDelectObject untilHandedOver(texture);
    if (failedIf(!texture->loadImage(www.data()), "texture == null  path=", address)) co_return;
    // Stored after decoding, so a reply that is no picture stays out of the cache.
    if (caching && !_isDownloaded(cachingPath)) {
        const auto store = [&] {
            Folders::create(cachingFolder());
            Files::writeBytes(cachingPath, www.data());
        };
        guarded(store, context.get());
    }
    co_await nextFrame();
    untilHandedOver.obj = nullptr;
    co_yield atOnce(texture);
}

void ImageDownloader::describe(Class<ImageDownloader>& c) {
    c.base<RemoteImageLoader>();
    c.field("caching", &ImageDownloader::caching);
}

Routine ImageABDownloader::_doE(std::string path, Ref<Component> /*context*/) {
    const MiniLoading::Using loading(path, false);
    AssetBundleManager::Info abInfo;
    // Another loader of the same address may take the package and unload it first.
    do {
        abInfo = AssetBundleManager::singleton()->loadAsync(path);
        co_await abInfo->wait();
        if (!abInfo->assetBundle) co_return;
        co_await nextFrame();
    } while (!abInfo->assetBundle);

    const Ref<Texture2D> texture = firstTextureOf(*abInfo->assetBundle);
    // Comes before the check below, so the package is unloaded even when it held no texture.
    abInfo->unload(false);
    if (!failedIf(!texture, "asyncAsset.asset == null  path=", path)) co_yield atOnce(texture);
}

}  // namespace mavu
