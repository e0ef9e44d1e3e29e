#include "application/AppTest.h"
#include "support/TestPackage.h"
#include "workspace/browsers/QmObjectPanel2.h"

namespace mavu {
namespace {

class ObjectBrowser : public AppTest {
protected:
    /// Offers packages "p0", "p1"... of one entry each, which has no icon.
    void openWith(int packages, const std::vector<std::string>& autoLoadIds) {
        auto message = visit();
        for (int i = 0; i < packages; ++i) {
            const std::string id = concat("p", i);
            const std::string url = writePackage(folder() + "/" + id, {{"x/a;In " + id + ";T.txt", "Text", ""}});
            message.objectInfos.push_back({.url = url, .types = "object_", .name = id, .moId = id});
        }
        open(message);
        Files::writeText(QmApp::autoLoadInfosPath(), toJson(QmApp::AutoLoadInfosJ{autoLoadIds}));
    }
    void click(std::string_view name) {
        user.click(at(name));
        settle();
        wait(0.5f);
    }
};

TEST_F(ObjectBrowser, ABrokenPackageIsSkippedAndAnUnknownIdEndsTheAutoLoad) {
    openWith(3, {"p0", "p1", "unknown", "p2"});
    Files::writeText(folder() + "/p0", "no package");
    click("content/_object");
    EXPECT_EQ(takeErrors("assetBundle == null"), 2);
    EXPECT_EQ(takeErrors("texture == null  name=In p1"), 1);
    EXPECT_EQ(QmObjectPanel2::singleton()->scroller->count(), 2);
    EXPECT_FALSE(Files::exists(QmApp::autoLoadInfosPath()));
}

TEST_F(ObjectBrowser, ASixthAutoLoadSwitchesTheOldestOff) {
    openWith(6, {"p0", "p1", "p2", "p3", "p4"});
    for (const char* name : {"content/_object", "objectPanel2_1/viewMax/drag", "_autoLoadSetting", "p5/autoLoad"})
        click(name);
    takeErrors("texture == null");
    EXPECT_FALSE(Locate::one("p0/autoLoad")->get<Toggle>()->isOn());
    EXPECT_EQ(Files::readText(QmApp::autoLoadInfosPath()), R"({"actorIds":["p1","p2","p3","p4","p5"]})");
    EXPECT_FALSE(app()->getAssetBundleInfo("p5")->assetBundle);
}

}  // namespace
}  // namespace mavu
