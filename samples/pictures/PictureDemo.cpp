/*
 * Makes pictures, writes them to a folder in the cache and shows them again through the toolkit's
 * loaders. The handlers are routines, because saving, loading and taking screenshots last over
 * several frames. They share files by name: fetch() reads the discs.png that compose() writes, so
 * compose() has to run first. Parameters and locals live in the routine and so survive its waits.
 */
#include "samples/pictures/PictureDemo.h"

#include "engine/core/Resources.h"
#include "engine/io/Gif.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "foundation/AssetBundleManager.h"
#include "foundation/files/SystemIOEx.h"
#include "foundation/textures/AutoDelectObject.h"
#include "foundation/textures/GifTexture.h"
#include "foundation/textures/RenderTarget.h"
#include "foundation/textures/Screenshot.h"
#include "ui/loaders/ImageDownloader.h"
#include "ui/loaders/LocalImageLoaders.h"

namespace mavu {
namespace {

constexpr int sheetWidth = 320, sheetHeight = 180;

std::string fileNamed(const std::string& name) {
    // The folder is created on the way, so a first save finds it in place.
    return Path::combine(SystemIOEx::autoCreatePath(Paths::cache() + "/pictures"), name);
}

/// Lays a half-transparent disc over the target.
void drawDisc(const RenderTarget& target, Vector2 center, Color color) {
    constexpr float radius = 60;
    const Ref<Texture2D> disc = TextureEx::newTempTexture2D(sheetWidth, sheetHeight);
    const AutoDelectObject scope(disc);
    // The alpha falls from 1 to 0 across the last pixel of the radius, which smooths the edge: a
    // distance of 59 gives 1, 59.5 gives 0.5 and 60 gives 0.
    for (int y = 0; y < sheetHeight; ++y)
        for (int x = 0; x < sheetWidth; ++x)
            disc->setPixel(x, y, color.withAlpha(clamp01(radius - distance(center, Vector2(float(x), float(y))))));
    // The pixels must be applied before the blit can draw them.
    disc->apply();
    target.blit(disc, 0.5f);
}

}  // namespace

Routine PictureDemo::show(std::string slot, std::string path) {
    const Ref<ImageFileLoader> loader = find<ImageFileLoader>(slot + "/image");
    // The path has to be set before the load begins.
    loader->path = path;
    co_await loader->doE();
}

/// Red lies at the top left and blue at the bottom right, until the mirror swaps their sides.
Routine PictureDemo::compose() {
    const RenderTarget target(sheetWidth, sheetHeight, Color::white);
    // The row counts upwards, so 110 lies above 70. The centres are about 81 pixels apart and the
    // radius is 60, so the discs overlap and their colours mix.
    drawDisc(target, {125, 110}, Color::red);
    drawDisc(target, {195, 70}, Color::blue);
    // Mirrored in a width of 320, column 125 goes to about 195 and column 195 to about 125, so the
    // discs trade sides.
    GraphicsEx::mirror(target.renderTexture, true);
    for (const char* name : {"discs.png", "discs.jpg", "discs.bmp"})
        co_await TextureEx::save(target.renderTexture, fileNamed(name), 95);

    co_await show("png", fileNamed("discs.png"));
    co_await show("jpg", fileNamed("discs.jpg"));
    const Ref<ImageLoaderBase> raw = find<ImageLoaderBase>("raw/image");
    // The texture is made on the first run and filled again on later ones.
    if (!raw->vTexture) raw->setTexture(TextureEx::newTempTexture2D(sheetWidth, sheetHeight));
    TextureEx::load(raw->vTexture.as<Texture2D>(), fileNamed("discs.bmp"));
}

Routine PictureDemo::capture() {
    Screenshot shot(1920, 1080, camera);
    // The lambda may refer to the shot, which stays in the routine's frame while it waits.
    co_await until([&] { return shot.done; });
    TextureEx::save(shot.clampSize(160).scaleTexture, fileNamed("thumbnail.jpg"), 95);
    // The shot is disposed of only after its scaled texture has been handed to the save.
    shot.Dispose();
    co_await show("thumbnail", fileNamed("thumbnail.jpg"));
}

/// Once it has been shown, the picture comes from the cache.
Routine PictureDemo::fetch() {
    co_await ImageLoaderBase::autoGet(find("cached"), "file://" + fileNamed("discs.png"))->doE();
}

Routine PictureDemo::loadPackage() {
    const Ref<ImageABDownloader> loader = find<ImageABDownloader>("packaged/image");
    // A package that cannot be located among the assets is tried under its path as given.
    loader->path = "file://" + Resources::locate(package).value_or(package);
    // Set before the load so that no progress is missed. The lambda holds its own reference to the
    // bar, as the shared manager keeps the callback beyond this routine.
    AssetBundleManager::singleton()->progress = [bar = progressBar](float done) { bar->setFillAmount(done); };
    co_await loader->doE();
}

/// Films a quarter turn of the model.
Routine PictureDemo::playGif() {
    constexpr int frameCount = 12;
    const Ref<GifTexture> player = find<GifTexture>("gif/image");
    // Filming goes ahead only if the player reports a failed load; in any other state the routine
    // ends here.
    if (player->getCurrentLoadingState() != GifTexture::LoadingState::Failed) co_return;

    std::vector<Bitmap> frames;
    for (int i = 0; i < frameCount; ++i) {
        Screenshot shot(sheetWidth, sheetHeight, camera);
        co_await until([&] { return shot.done; });
        frames.push_back(shot.texture()->bitmap());
        // Turns by 7.5 degrees after each shot, so the frames run from 0 to 82.5 degrees and the
        // model is left a quarter turn further on.
        model->rotateLocal(Quaternion::angleAxis(90.f / frameCount, Vector3::up));
    }
    GifEncoder encoder;
    encoder.setDelay(60);
    // The palette is built from the whole film before the first frame is added, so it takes
    // account of the colours of all frames.
    encoder.buildPalette(frames);
    for (const Bitmap& frame : frames) encoder.addFrame(frame);
    encoder.finish(fileNamed("turn.gif"));

    // The player gets the address only when the file is finished.
    player->m_GifFileNameOrUrl = "file://" + fileNamed("turn.gif");
    co_await player->download();
}

void PictureDemo::describe(Class<PictureDemo>& c) {
    c.field("camera", &PictureDemo::camera);
    c.field("model", &PictureDemo::model);
    c.field("progressBar", &PictureDemo::progressBar);
    c.field("package", &PictureDemo::package);
    c.handler("compose", &PictureDemo::compose);
    c.handler("capture", &PictureDemo::capture);
    c.handler("fetch", &PictureDemo::fetch);
    c.handler("loadPackage", &PictureDemo::loadPackage);
    c.handler("playGif", &PictureDemo::playGif);
}

}  // namespace mavu
