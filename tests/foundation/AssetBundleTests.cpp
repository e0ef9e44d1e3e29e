/*
 * Checks the life of a loaded package in AssetBundleManager: one record for an address, shared by
 * those who ask for it, and gone after an unload or a failure. The load helper starts a request,
 * joins it with a second one and steps the engine until the record is done, whether or not a
 * bundle came of it. The tests then look at the record, the manager's list and the logged errors.
 */
#include "engine/packages/Package.h"
#include "engine/render/Texture.h"
#include "foundation/AssetBundleManager.h"
#include "foundation/FoundationTest.h"
#include "support/LoopbackServer.h"
#include "support/TestPackage.h"

namespace mavu {
namespace {

class AssetBundles : public FoundationTest {
protected:
    AssetBundleManager::Info load(const std::string& address) {
        const AssetBundleManager::Info info = manager->loadAsync(address);
        manager->progress = [this](float fraction) { progress.push_back(fraction); };
        // Asking again while the load is under way has to give the same record and not start
        // another.
        EXPECT_EQ(manager->loadAsync(address), info);
        EXPECT_TRUE(stepUntil([&] { return info->done; }));
        return info;
    }

    Ref<AssetBundleManager> manager = SceneObject::create()->add<AssetBundleManager>();
    std::vector<float> progress;
};

TEST_F(AssetBundles, APackageIsSharedUntilItIsUnloadedWithOrWithoutItsAssets) {
    const std::string url = writePicturePackage(file("a b.mavu"), Bitmap(3, 2));
    for (const bool destroysAssets : {false, true}) {
        progress.clear();
        const AssetBundleManager::Info info = load(url);
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_EQ(progress.back(), 1);
        // A load that succeeds drops the callback; one that fails leaves it set, as the test of
        // failures expects.
        EXPECT_FALSE(manager->progress);
        EXPECT_EQ(manager->loadAsync(url), info);

        const Ref<Texture2D> texture = info->assetBundle->load<Texture2D>("a");
        info->unload(destroysAssets);
        step();
        // The texture reference turns null only if the assets were to go too. The second round
        // also shows that the address can be loaded afresh after an unload.
        EXPECT_EQ(!texture, destroysAssets);
        EXPECT_FALSE(manager->get(url));
    }
}

TEST_F(AssetBundles, AFileLoadsWithoutARequest) {
    writePicturePackage(file("a.mavu"), Bitmap(3, 2));
    for (const bool exists : {true, false}) {
        // The routine is started directly here, so the test enters the record into the list
        // itself. It holds a shared pointer of its own, because a failed load removes the record
        // from the list and its fields are still read afterwards.
        const auto info =
            manager->vAssetBundleInfos.emplace_back(std::make_shared<AssetBundleManager::AssetBundleInfo>());
        info->name = file(exists ? "a.mavu" : "none.mavu");
        finish(manager->assetBundle_FromFileE(info));
        EXPECT_TRUE(info->done);
        EXPECT_EQ(bool(info->assetBundle), exists);
        EXPECT_EQ(bool(manager->get(info->name)), exists);
    }
    EXPECT_EQ(takeErrors("assetBundle_FromFileE"), 1);

    const Ref<AssetBundleView> view = manager->add<AssetBundleView>();
    view->path = file("a.mavu");
    view->load();
    const Ref<Texture2D> texture = view->assetBundle->load<Texture2D>("a");
    EXPECT_EQ(texture->width(), 3);
    view->unload();
    step();
    EXPECT_FALSE(texture);
}

TEST_F(AssetBundles, AFailedLoadEndsWithItsErrorAndLeavesNoRecord) {
    const LoopbackServer server("not a package");
    const std::pair<const char*, const char*> cases[] = {{"stalling", "www.error=Request timeout\nabInfo.name="},
                                                         {"missing", "www.error=HTTP 404"},
                                                         {"whole", "abInfo.assetBundle == null\nabInfo.name="}};
    for (const auto& [name, error] : cases) {
        // Only the stalling address gets the short limit, to keep the test quick. The comparison
        // is one of pointers, which works because the name comes from this very array.
        manager->timeout = name == cases[0].first ? 1 : 60;
        EXPECT_FALSE(load(server.url(name))->assetBundle);
        EXPECT_EQ(takeErrors(error), 1);
        EXPECT_TRUE(manager->vAssetBundleInfos.empty() && manager->progress);
    }
}

}  // namespace
}  // namespace mavu
