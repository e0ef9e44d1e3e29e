/*
 * Opens the app with home-made object packages and checks which of them the object page loads by
 * itself, and how its list follows the catalogue. The fixture writes the packages to disk, offers
 * them in the visit message and stores the ids to load automatically. Loading happens when the
 * page is opened, so tests prepare or damage files between `openWith` and the first click. The
 * entries have no icon on purpose, which is why tests collect "texture == null" errors.
 */
#include "application/AppTest.h"
#include "support/TestPackage.h"
#include "workspace/browsers/QmObjectPanel2.h"

namespace mavu {
namespace {

class ObjectBrowser : public AppTest {
protected:
    /// Offers packages "p0", "p1"... of `entries` entries each, which have no icon.
    void openWith(int packages, const std::vector<std::string>& autoLoadIds, int entries = 1) {
        auto message = visit();
        for (int i = 0; i < packages; ++i) {
            const std::string id = concat("p", i);
            std::vector<TestAsset> assets;
            // The asset path carries the entry's label: entry 0 of p1 becomes "x/a0;In p1;T.txt",
            // which is where the "In p1" of the error text comes from.
            for (int entry = 0; entry < entries; ++entry)
                assets.push_back({concat("x/a", entry, ";In ", id, ";T.txt"), "Text", ""});
            const std::string url = writePackage(folder() + "/" + id, assets);
            message.objectInfos.push_back({.url = url, .types = "object_", .name = id, .moId = id});
        }
        open(message);
        // Written after opening, yet still in time, because the list is used only when the object
        // page opens.
        Files::writeText(QmApp::autoLoadInfosPath(), toJson(QmApp::AutoLoadInfosJ{autoLoadIds}));
    }
    // The half second after settling gives the packages time to load.
    void click(std::string_view name) {
        user.click(at(name));
        settle();
        wait(0.5f);
    }
};

TEST_F(ObjectBrowser, ABrokenPackageIsSkippedAndAnUnknownIdEndsTheAutoLoad) {
    openWith(3, {"p0", "p1", "unknown", "p2"});
    // Package p0 now has a file that is no package, so it is skipped and p1 still loads. The
    // unknown id ends the run, so p2 behind it adds nothing.
    Files::writeText(folder() + "/p0", "no package");
    click("content/_object");
    EXPECT_EQ(takeErrors("assetBundle == null"), 2);
    EXPECT_EQ(takeErrors("texture == null  name=In p1"), 1);
    // One entry of p1 and one further row, just as 30 entries give 31 rows in the last test.
    EXPECT_EQ(QmObjectPanel2::singleton()->scroller->count(), 2);
    EXPECT_FALSE(Files::exists(QmApp::autoLoadInfosPath()));
}

TEST_F(ObjectBrowser, ASixthAutoLoadSwitchesTheOldestOff) {
    // All five places are taken, so switching p5 on pushes out p0, the first in the file. The
    // stored order stays oldest first.
    openWith(6, {"p0", "p1", "p2", "p3", "p4"});
    for (const char* name : {"content/_object", "objectPanel2_1/viewMax/drag", "_autoLoadSetting", "p5/autoLoad"})
        click(name);
    takeErrors("texture == null");
    EXPECT_FALSE(Locate::one("p0/autoLoad")->get<Toggle>()->isOn());
    EXPECT_EQ(Files::readText(QmApp::autoLoadInfosPath()), R"({"actorIds":["p1","p2","p3","p4","p5"]})");
    // Switching the setting on only stores the id; the package itself is not loaded by it.
    EXPECT_FALSE(app()->getAssetBundleInfo("p5")->assetBundle);
}

TEST_F(ObjectBrowser, TheListFollowsTheCatalogueWhileItShows) {
    openWith(2, {"p0"}, 30);
    click("content/_object");
    takeErrors("texture == null");
    const auto list = QmObjectPanel2::singleton()->scroller;
    ASSERT_EQ(list->count(), 31);

    // A new offer of packages unloads the loaded ones; rows that were never in sight must not be asked for.
    list->setNormalizedPosition(0.5f);
    takeErrors("texture == null");
    // The vector holds its own copy of p1's record, made before the call replaces the catalogue
    // that it came from.
    app()->initAssetBundleInfos(std::vector{*app()->getAssetBundleInfo("p1")});
    // Scrolling to the end at once asks for rows beyond those shown before, while their package is
    // already gone. The list must shrink to 0 instead.
    list->setNormalizedPosition(1);
    step(2);
    EXPECT_EQ(list->count(), 0);

    app()->startRoutine(app()->loadAssetBundleE("p1"));
    // The page stays open meanwhile, so the list has to notice the loaded package by itself.
    stepUntil([&] { return list->count() == 31; });
    step();
    takeErrors("texture == null");
    EXPECT_FALSE(list->shownCells().empty());
}

}  // namespace
}  // namespace mavu
