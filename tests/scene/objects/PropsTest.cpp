/*
 * Fills the object catalogue from packages, creates props from its entries and follows them
 * through numbering, binding to actors and animation. Stock packages and ones written on the spot
 * from text assets both go through load(), which announces a bundle, starts its loading routine
 * and steps the world while it runs. rows() prints a category in order, and add() turns an entry
 * into a prop. The last test goes the other way and exports a table into catalogue files.
 */
#include "application/AppTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/core/Strings.h"
#include "engine/io/Localization.h"
#include "engine/packages/Package.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "foundation/NodusEx.h"
#include "scene/actor/QmActor.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmObjectData.h"
#include "scene/objects/QmObjectDataCSVFile.h"
#include "support/TestPackage.h"

namespace mavu {
namespace {

class Props : public AppTest {
protected:
    Props() { open(); }

    // What follows "object_" in types is the category: "object_head" fills "head", and the bare
    // prefix fills the category with the empty name. The url also serves as the package's id.
    static void load(const std::string& url, const std::string& types = "object_") {
        app()->addAssetBundleInfos({{.url = url, .types = types, .name = "Pack", .moId = url}});
        app()->startRoutine(app()->loadAssetBundleE(url));
        step(30);
    }
    static void loadStock(const std::string& id, const std::string& types = "object_") {
        load("file://" + package(id), types);
    }
    // The number of bundles announced so far becomes the file name, so a second package in the
    // same test does not overwrite the first.
    void loadTexts(const std::string& types, const std::vector<TestAsset>& texts) {
        load(writePackage(concat(folder(), "/", app()->assetBundleInfos.size(), ".mavu"), texts), types);
    }
    static Ref<QmObjectData> catalogue() { return QmObjectData::singleton(); }
    static std::string rows(const std::string& type) {
        std::vector<std::string> names;
        for (auto& row : catalogue()->getAssetInfos(type)) names.push_back(replaceAll(row.name, "____title:", "#"));
        return join(names, " ");
    }
    // Load a package with this prefab first, because the search result is dereferenced directly.
    // The hierarchy is the path the prop should get, its own name last.
    static Ref<QmObject> add(const std::string& prefab, const std::string& hierarchy = "") {
        const auto entry = std::ranges::find(catalogue()->allAssetInfos, prefab, &QmAssetInfo::prefab);
        return app()->createObject(hierarchy, *entry)->get<QmObject>();
    }
};

TEST_F(Props, TitlesStayBeforeTheirSortedEntries) {
    loadTexts("object_", {{"p/info.txt", "Text", R"({"assetInfos":[{"name":"y","tag":""},{"name":"x","tag":""},
        {"name":"d","tag":"Z"},{"name":"b","tag":"Z","title":true},{"name":"c","tag":"A"},{"name":"a","tag":"A"}]})"}});
    // Tags keep the order in which they first appear, Z before A, while entries are sorted by name
    // within their tag and untagged ones lead. The entry b claims to be a title; that is logged
    // and it is listed as a plain entry.
    EXPECT_EQ(rows(""), "x y #Z b d #A a c");
    EXPECT_EQ(takeErrors("info.title == true  info.name=b"), 1);

    // Without an info.txt the file names are the entries, as prefab;name;tag. Two fields are too
    // few and the file is dropped; four are reported as well, but the first three still make the
    // chair.
    loadTexts("object_head",
              {{"p/t;Table;T.txt", "Text", ""}, {"p/two;parts.txt", "Text", ""}, {"p/c;Chair;T;more.txt", "Text", ""}});
    EXPECT_EQ(rows("head"), "#T Chair Table");
    EXPECT_EQ(takeErrors("info.Length != 3"), 2);
    EXPECT_EQ(catalogue()->getAssetInfo("test", "c")->name, "Chair");
    EXPECT_FALSE(catalogue()->getAssetInfo("test", "two"));
}

TEST_F(Props, BrokenCataloguesAndTemplatesAddNothing) {
    loadTexts("object_sky", {{"p/info.txt", "Text", R"({"assetInfos":[{"name":"a"},)"}});
    EXPECT_EQ(takeErrors(), 1);
    EXPECT_FALSE(catalogue()->hasAssetInfos("sky"));
    // Empty but valid JSON still registers its category, unlike the broken text above.
    loadTexts("object_scene", {{"p/info.txt", "Text", "{}"}});
    EXPECT_TRUE(catalogue()->hasAssetInfos("scene"));

    // One entry has no template behind it, the other a template with nothing but a name. Both must
    // yield null and leave no half-made object under the root.
    loadTexts("object_head", {{"p/gone;Gone;T.txt", "Text", ""},
                              {"p/bare;Bare;T.txt", "Text", ""},
                              {"assets/mavu/objects/_ab/test/bare.prefab", "Template", R"({"name":"bare"})"}});
    for (auto& entry : catalogue()->getAssetInfos("head")) EXPECT_EQ(app()->createObject("", entry), nullptr);
    EXPECT_EQ(takeErrors("prefab == null"), 2);
    EXPECT_EQ(takeErrors("objectInfo.assetBundle == null"), 1);
    EXPECT_EQ(root()->objectRoot()->childCount(), 0);
}

TEST_F(Props, EveryStockObjectHasAnIconATranslatedNameAndComesToLife) {
    for (const Data& offer : Resources::yaml("packages/objects").items()) {
        loadStock(offer["moId"].asText(), offer["types"].asText());
        EXPECT_TRUE(Localization::find(offer["name"].asText())) << offer["moId"].asText();
    }
    ASSERT_GT(catalogue()->allAssetInfos.size(), 30u);
    for (auto& entry : catalogue()->allAssetInfos) {
        // Titles are headings in the list, with no prefab to create.
        if (entry.title) continue;
        SCOPED_TRACE(entry.prefab);
        const auto item = app()->createObject("", entry)->get<QmBaseObject>();
        step();
        EXPECT_TRUE(item->ol_icon());
        for (const std::string& key : {item->ol_name(), item->ol_tag(), entry.tag})
            EXPECT_TRUE(Localization::find(key)) << key;
        // Sceneries are drawn on a layer of their own, and the layer has to reach each renderer of
        // the item.
        for (auto& renderer : item->renderers())
            EXPECT_EQ(renderer->layer(), entry.assetBundleName == "sceneries" ? Layer::Scene : Layer::Default);
        NodusEx::destroyGO(item);
    }
}

TEST_F(Props, NumbersOutliveARestartAndNeverClash) {
    loadStock("studio_props");
    EXPECT_EQ(add("cube")->name(), "cube(0)");
    EXPECT_EQ(add("cup")->name(), "cup(1)");
    restart();
    open();
    loadStock("studio_props");
    // The number is shared by all prefabs and continues above the highest one seen. After the
    // restart a cup arrives as cup(3), so the next is cup(4), not cup(1). Its unknown parent path
    // costs one error and it lands under the object root.
    const auto foreign = add("cup", "no/such/bone/cup(3)");
    EXPECT_EQ(takeErrors("no/such/bone"), 1);
    EXPECT_EQ(foreign->transform()->parent(), root()->objectRoot());
    EXPECT_EQ(foreign->name(), "cup(3)");
    EXPECT_EQ(add("cup")->name(), "cup(4)");
}

TEST_F(Props, OnlyWhatWasCountedIsUncounted) {
    open("scene_001");
    loadStock("studio_props");
    const auto cube = add("cube");
    EXPECT_EQ(*QmObject::vCount, 1);
    // The courtyard came with the scene and was never counted, so its removal must leave the count
    // at 1. The cube was counted, and is uncounted even though it is bound elsewhere when
    // destroyed.
    NodusEx::destroyGO(node("courtyard"));
    step();
    EXPECT_EQ(*QmObject::vCount, 1);
    cube->bindSwich();
    NodusEx::destroyGO(cube);
    step();
    EXPECT_EQ(*QmObject::vCount, 0);
}

TEST_F(Props, BindingVisitsEveryVisibleActorAndEndsWhereItBegan) {
    open("duo_001");
    loadStock("studio_props");
    const auto prop = add("chair");
    const auto place = prop->transform();
    const Vector3 home = place->position(), facing = place->forward();
    // Each call moves the prop one place on: left hand, right hand, then the next actor. One call
    // more than there are hands takes it back to the position and direction it began with.
    for (auto& actor : root()->actors())
        for (const char* hand : {"LeftHand/bindPoint", "RightHand/bindPoint"}) {
            prop->bindSwich();
            EXPECT_TRUE(place->isBelow(actor->transform()) && place->parent()->path().ends_with(hand)) << prop->path();
            EXPECT_EQ(place->localPosition(), Vector3::zero);
        }
    prop->bindSwich();
    EXPECT_EQ(place->parent(), root()->objectRoot());
    EXPECT_CLOSE(place->position(), home, 1e-5f);
    EXPECT_CLOSE(place->forward(), facing, 1e-5f);

    // Hiding one of the two actors leaves two bind points. With snyPositionEnable the prop takes
    // the position of the first but stays under the object root instead of becoming its child.
    root()->firstActor()->setOl_visible(false);
    prop->snyPositionEnable = true;
    prop->bindSwich();
    ASSERT_EQ(prop->getBindPoints().size(), 2u);
    EXPECT_CLOSE(place->position(), prop->getBindPoints()[0]->position(), 1e-5f);
    EXPECT_EQ(place->parent(), root()->objectRoot());
}

TEST_F(Props, BindPointsNameTheirBones) {
    // Names are matched to the rig's bones in the order given, and a bare number works too: 30 is
    // the left upper arm. Several names may end at a bone called otherwise, as Neck2 does at
    // Spine1. With actorRoot in the list, the result is the rig alone and head is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"head, actorRoot", "ch_001_rig"},
        {"model, pelvis, spine0, spine4", "model Hips Spine Spine2"},
        {"Neck0, Neck2, leftEye, rightEye, head", "Neck Spine1 LeftEye RightEye bindPoint"},
        {"leftThigh, leftFoot, rightCalf, 30, rightForearm", "LeftThigh LeftFoot RightCalf LeftUpperArm RightForearm"},
    };
    for (const auto& [points, bones] : cases) {
        const auto prop =
            SceneData::parse("{name: p, QmObject: {bindPointNames: [" + points + "]}}", {root()->objectRoot()});
        std::vector<std::string> found;
        for (auto& bone : prop->get<QmObject>()->getBindPoints()) found.push_back(bone->name());
        EXPECT_EQ(join(found, " "), bones);
    }
}

TEST_F(Props, AnAnimationStartsFrozenAndStopsWithinItsLoop) {
    loadStock("studio_props");
    const auto fan = add("fan");
    const auto animator = fan->getInChildren<Animator>();
    wait(0.5f);
    EXPECT_EQ(animator->normalizedTime(), 0);
    fan->playAnimation(0.8f);
    // Playing again without a start time must not rewind. From 0.8, half a loop leads to 1.3,
    // which is brought back into the loop as 0.3.
    fan->playAnimation();
    wait(3);  // half a loop
    fan->stopAnimation();
    wait(0.5f);
    EXPECT_NEAR(fan->animationNormalizedTime(), 0.3f, 0.01f);
    EXPECT_NEAR(animator->normalizedTime(), 0.3f, 0.01f);
}

TEST_F(Props, TheTableBecomesOneCatalogueAFolderAndStaysInside) {
    for (const char* name : {"/data", "/content"}) Folders::create(folder() + name);
    // The columns are name, tag, folder and prefab, parted by tabs. The table is read from the
    // data folder beside the content folder that dataPath names.
    Files::writeText(folder() + "/data/objectAssetInfos.txt",
                     "Saw\tTools\tshed\tsaw\nCup\tHome\tkitchen\tcup\nBad\tX\t../out\tbad\nAxe\tTools\tshed\taxe\n");
    SceneObject::create()->add<QmObjectDataCSVFile>()->dataPath = folder() + "/content";
    QmObjectDataCSVFile::ExportJsonToABFolder();

    const std::string out = folder() + "/content/mavu/objects";
    const auto shed = fromJson<QmObjectData::ObjectInfosJ>(Files::readText(out + "/_ab/shed/info.txt")).assetInfos;
    ASSERT_EQ(shed.size(), 2u);
    // Rows of one folder stay in table order even when other folders come between them, so Axe is
    // second after Saw.
    EXPECT_EQ(concat(shed[1].name, shed[1].tag, shed[1].assetBundleName, shed[1].prefab), "AxeToolsshedaxe");
    EXPECT_TRUE(Files::exists(out + "/_ab/kitchen/info.txt"));
    // A folder that would lead out of the target directory is refused with an error, and the
    // remaining rows are still exported.
    EXPECT_FALSE(Folders::exists(out + "/out"));
    EXPECT_EQ(takeErrors("../out"), 1);
    EXPECT_TRUE(catalogue()->allAssetInfos.empty());
}

}  // namespace
}  // namespace mavu
