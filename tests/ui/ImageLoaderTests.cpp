/*
 * Checks the loaders that fetch a picture from a URL, a file, the resources or a package and show
 * it on an Image. The fixture writes small green pictures whose widths tell them apart and builds
 * a clickable cell; load() runs a loader's doE as a routine until it ends. Much of this is about
 * ownership: a loader destroys the textures it loaded itself, but leaves borrowed ones and
 * resources alone. The rest covers the download cache, failures, overlapping loads and the
 * slideshow.
 */
#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/io/Url.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "foundation/AssetBundleManager.h"
#include "foundation/Register.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Patience.h"
#include "support/TestPackage.h"
#include "ui/Register.h"
#include "ui/loaders/ImageDownloader.h"
#include "ui/loaders/ImagePlayer.h"
#include "ui/loaders/LocalImageLoaders.h"

namespace mavu {
namespace {

constexpr Color32 green{0, 255, 0, 255};

/// Its width tells it from others.
Bitmap greenPicture(int width) {
    Bitmap picture(width, 1);
    for (int x = 0; x < width; ++x) std::memcpy(picture.at(x, 0), &green, 4);
    return picture;
}

class ImageLoaders : public EngineTest {
protected:
    ImageLoaders() {
        registerFoundation();
        registerUi();
        // The pictures' folder also serves as a resource folder, so "p2" names a resource and
        // file("p2.png") the same picture as a file.
        Resources::addFolder(folder());
        for (int width : {1, 2, 3}) Files::writeBytes(file(concat("p", width, ".png")), encodePng(greenPicture(width)));
        // The canvas, raycaster and event system are there so that user.click can reach the icon.
        cell = SceneData::parse(
            "{name: cell, RectTransform: {}, Canvas: {}, GraphicRaycaster: {}, EventSystem: {},"
            " children: [{name: icon, Image: {}, children: [{name: next, Image: {color: '#00000000'}}]}]}");
        image = cell->find<Image>("icon");
    }

    std::string file(const std::string& name) const { return folder() + "/" + name; }
    int shownWidth() const { return image->sprite() ? image->sprite()->texture()->width() : 0; }

    void load(const Ref<ImageLoaderBase>& loader, const std::string& path) {
        loader->path = path;
        // The routine runs on the cell and not on the loader, so destroying or deactivating the
        // loader does not by itself stop the run.
        const Routine routine = cell->transform()->startRoutine(loader->doE());
        EXPECT_TRUE(stepUntil([&] { return !routine.running(); }));
    }

    Ref<SceneObject> cell;
    Ref<Image> image;
};

TEST_F(ImageLoaders, ADownloadedPictureComesFromTheCacheOnceItsSourceIsGone) {
    const Ref<ImageDownloader> loader = image->add<ImageDownloader>();
    const std::string url = "file://" + file("p2.png");
    load(loader, url);
    const Ref<Texture> first = loader->vTexture;
    // With the source gone, the second load can only succeed from the cache. It makes a new
    // texture and destroys the first one.
    Files::remove(file("p2.png"));
    load(loader, url);

    EXPECT_TRUE(first.destroyed());
    // Separators and colons become underscores, with "://" giving a single one, while the question
    // mark and the query stay in the name.
    EXPECT_EQ(pixel(at(image)), green);
    EXPECT_EQ(ImageDownloader::getCachingPath("http://h:80/a\\b.png?q"),
              folder() + "/data/image_caching/http_h_80_a_b.png?q");
    ImageDownloader::clearCaching();
    EXPECT_FALSE(loader->isDownloaded());
}

TEST_F(ImageLoaders, AFailedDownloadLeavesNothingInTheCache) {
    const Ref<ImageDownloader> loader = image->add<ImageDownloader>();
    // For the three names the transfer breaks off, the server answers 404, or all arrives but is
    // no picture. Each case has to log its own error once.
    const LoopbackServer server("no picture");
    for (const auto& [name, error] :
         {std::pair("cut", "www.error="), {"missing", "www.error=HTTP 404"}, {"whole", "texture == null"}}) {
        load(loader, server.url(name));
        EXPECT_EQ(takeErrors(error), 1) << name;
        EXPECT_FALSE(loader->vTexture);
    }

    loader->path = server.url("stalling");
    const Routine stalled = cell->transform()->startRoutine(loader->doE());
    step(5);
    // Destroying the loader in the middle of a download has to end the routine, though the cell
    // runs it.
    loader->destroy();
    step(2);
    EXPECT_FALSE(stalled.running());
    // The folder itself must be missing, so it may not be created before there is a picture to
    // store.
    EXPECT_FALSE(Folders::exists(ImageDownloader::cachingFolder()));
}

TEST_F(ImageLoaders, AClickTriesAgainOnceAndAFullDiskOnlyCostsTheCache) {
    const Ref<ImageDownloader> loader = image->add<ImageDownloader>();
    loader->path = "file://" + file("p3.png");
    const AnyRef button = loader->initClick2Redownload();
    // Writing fails from here until the end of the test; the fixture wrote its pictures before.
    // The picture is still shown, and the failed store is logged.
    const FileFault fullDisk(FileOperation::Write);
    step();
    user.click(at(image));
    EXPECT_TRUE(stepUntil([&] { return shownWidth() == 3; }));
    EXPECT_EQ(takeErrors("image_caching"), 1);
    // The reference turns false because the button is gone after one click, so a second click
    // cannot start another download.
    EXPECT_FALSE(button);
}

TEST_F(ImageLoaders, ALoadTakesThePlaceOfOneThatIsUnderWay) {
    const Ref<ImageFileLoader> loader = image->add<ImageFileLoader>();
    loader->path = file("p2.png");
    const Routine slow = loader->doE();
    // One step by hand puts the first load under way. Stepped on after the second is done, it must
    // not put its picture of width 2 over the newer one.
    slow.step();
    load(loader, file("p3.png"));
    while (slow.step()) step();
    EXPECT_EQ(shownWidth(), 3);
}

TEST_F(ImageLoaders, OneOnAnInactiveObjectLoadsThroughTheUiRootAndSparesABorrowedPicture) {
    // The cell already has an event system, so the one of uiCamera is left out.
    SceneData::parse("{name: app, children: [{use: uiCamera, remove: [EventSystem]}, {use: uiRoot}]}");
    image->setActive(false);
    const Ref<ImageFileLoader> loader = image->add<ImageFileLoader>();
    const Ref<Texture2D> borrowed = make<Texture2D>(greenPicture(5));
    loader->setTextureNoDestroy(borrowed);
    EXPECT_EQ(shownWidth(), 5);

    loader->path = file("p2.png");
    // Do starts the routine itself, and as the loader's object is inactive, something else has to
    // run it: the UI root made above.
    loader->Do();
    step(3);
    EXPECT_EQ(shownWidth(), 2);
    const Ref<Texture> own = loader->vTexture;
    loader->destroy();
    step(2);
    // A reference turns false once its object is destroyed: the loader's own texture died with it,
    // while the borrowed one lives.
    EXPECT_TRUE(borrowed && !own);
}

TEST_F(ImageLoaders, ABorrowedSpriteOutlivesTheLoaderThatShowedIt) {
    const Ref<ImageFileLoader> loader = image->add<ImageFileLoader>();
    const Ref<Sprite> borrowed = make<Sprite>(make<Texture2D>(greenPicture(4)));
    loader->setSpriteNoDestroy(borrowed);
    EXPECT_EQ(image->sprite(), borrowed);
    load(loader, file("p1.png"));
    EXPECT_EQ(shownWidth(), 1);
    loader->destroy();
    step(2);
    // Both the sprite and its texture must have survived, first the load that replaced them and
    // then the loader's end.
    ASSERT_TRUE(borrowed && borrowed->texture());
    EXPECT_EQ(borrowed->texture()->width(), 4);
}

TEST_F(ImageLoaders, TheCacheFolderOpensOnTheDesktop) {
    std::string opened;
    // Catches the address instead of opening a window; the lambda writes to a local of this test.
    Url::setOpener([&](const std::string& url) { opened = url; });
    ImageDownloader::openCachingFolder();
    EXPECT_EQ(opened, ImageDownloader::cachingFolder());
    EXPECT_EQ(takeInfos(concat("cachingFolder=", opened)), 1);
}

TEST_F(ImageLoaders, ACorruptFileLoadsAsNothing) {
    const Ref<ImageFileLoader> loader = image->add<ImageFileLoader>();
    // A good picture first, so that the empty vTexture at the end shows that a failed load also
    // drops the earlier texture.
    load(loader, file("p3.png"));
    EXPECT_EQ(shownWidth(), 3);

    Files::writeText(file("bad.jpg"), "\xFF\xD8 cut");
    load(loader, file("bad.jpg"));
    EXPECT_EQ(takeErrors("bad.jpg"), 1);
    EXPECT_FALSE(loader->vTexture);
}

TEST_F(ImageLoaders, ThePathChoosesTheLoaderAndResourcesOutliveIt) {
    const Ref<ImageResLoader> loader = image->add<ImageResLoader>();
    // The only loader in the cell is one for resources, so a web address finds none; autoGet logs
    // that and returns nothing.
    EXPECT_FALSE(ImageLoaderBase::autoGet(cell, "https://h/p2"));
    EXPECT_EQ(takeErrors("imageLoader == null  path=https://h/p2  n = cell"), 1);
    // The search starts at the cell and finds the loader on the icon below it.
    ASSERT_EQ(ImageLoaderBase::autoGet(cell, "p2"), loader);

    load(loader, "p2");
    load(loader, "none");
    step();
    EXPECT_EQ(takeWarnings("texture == null  path=none"), 1);
    // The missing resource gives a warning only, and the picture shown before stays alive and in
    // place.
    EXPECT_EQ(shownWidth(), 2);
}

TEST_F(ImageLoaders, TwoLoadersOfOnePackageBothGetItsPicture) {
    const Ref<AssetBundleManager> manager = cell->add<AssetBundleManager>();
    const std::string url = writePicturePackage(file("a.mavu"), greenPicture(7));
    const Ref<ImageABDownloader> first = cell->add<ImageABDownloader>();
    first->path = url;
    // Started without waiting, so that both loaders want the same package at once.
    first->Do();
    load(image->add<ImageABDownloader>(), url);

    EXPECT_TRUE(stepUntil([&] { return bool(first->vTexture); }));
    EXPECT_EQ(shownWidth(), 7);
    // No package may stay registered once both loaders have their picture.
    EXPECT_TRUE(manager->vAssetBundleInfos.empty());
}

TEST_F(ImageLoaders, ASlideshowCyclesAndAClickHurriesIt) {
    image->add<ImagePlayer>([](ImagePlayer& player) {
        // The base path is put before each entry, so "1" loads the resource "p1".
        player.basePath = "p";
        player.images = {"1", "2", "3"};
    });
    std::string seen;
    // The pauses sample each picture while it is shown; the fourth sample must be the first
    // picture again.
    for (const float pause : {0.7f, 1.25f, 1.25f, 1.f}) {
        wait(pause);
        seen += toText(shownWidth());
    }
    EXPECT_EQ(seen, "1231");
    user.click(at(image));
    // Much shorter than the pauses above, so the change to the second picture comes from the
    // click.
    wait(0.3f);
    EXPECT_EQ(shownWidth(), 2);
}

}  // namespace
}  // namespace mavu
