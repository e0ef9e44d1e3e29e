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
        EXPECT_FALSE(manager->progress);
        EXPECT_EQ(manager->loadAsync(url), info);

        const Ref<Texture2D> texture = info->assetBundle->load<Texture2D>("a");
        info->unload(destroysAssets);
        step();
        EXPECT_EQ(!texture, destroysAssets);
        EXPECT_FALSE(manager->get(url));
    }
}

TEST_F(AssetBundles, AFailedLoadEndsWithItsErrorAndLeavesNoRecord) {
    const LoopbackServer server("not a package");
    const std::pair<const char*, const char*> cases[] = {{"stalling", "www.error=Request timeout\nabInfo.name="},
                                                         {"missing", "www.error=HTTP 404"},
                                                         {"whole", "abInfo.assetBundle == null\nabInfo.name="}};
    for (const auto& [name, error] : cases) {
        manager->timeout = name == cases[0].first ? 1 : 60;
        EXPECT_FALSE(load(server.url(name))->assetBundle);
        EXPECT_EQ(takeErrors(error), 1);
        EXPECT_TRUE(manager->vAssetBundleInfos.empty() && manager->progress);
    }
}

}  // namespace
}  // namespace mavu
