/*
 * Dresses one block in different sets of materials and looks at which material and colours its
 * parts end up with. The fixture fills the material catalogue, then builds two sets that belong to
 * the block itself, its default and the variant toon. Tests switch sets by name with
 * setMaterialInfo, look at a part through worn() and change the first key colour through paint().
 */
#include "application/AppTest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "scene/objects/Block.h"

namespace mavu {
namespace {

// The parts are the cases a change of set must tell apart: two share a texture, one of them
// inactive, and one has none. The part tagged NoMat and the one on the helper layer keep their
// material whatever set is chosen.
constexpr std::string_view parts = R"([
    {name: a, MeshRenderer: {material: {shader: lit, _Color: "#FF0000", _MainTex: sprites/ring}}},
    {name: b, active: false, MeshRenderer: {material: {shader: lit, _Color: "#00FF00", _MainTex: sprites/ring}}},
    {name: plain, MeshRenderer: {material: {shader: lit, _Color: "#0000FF"}}},
    {name: kept, tag: NoMat, MeshRenderer: {material: unlit}},
    {name: handle, layer: helper, MeshRenderer: {material: unlit}}])";

class MaterialSets : public AppTest {
protected:
    MaterialSets() {
        clay->setName("clay");
        clay->setColor("_Color", {0.5f, 0.5f, 0.5f, 1});
        const auto catalogue = QmMaterialData::singleton();
        chalk->setName("chalk");
        chalk->setColor("_Color", red);
        // Chalk is red but resets to blue, so a reset that just read the material's colour would
        // be noticed.
        catalogue->materialInfos = {{._name = "heading", .title = true},
                                    {._name = "toon"},
                                    {.material = clay},
                                    {.material = chalk, .resetColors = {{"_Color", blue}}}};
        catalogue->shaderColorKeywords = {"_Color", "_ShadowColor"};

        root()->setActive(true);
        block = Block::create({}, parts);
        // The default set is recorded while the parts still wear their own materials. Toon is
        // built after it, and the last call puts the block back into the default, where each test
        // starts.
        block->buildDefaultMaterialInfo();
        block->buildMaterialInfo(Material::create("toon")->shader(), nullptr, "toon");
        block->setMaterialInfo(Block::defaultMaterialName);
    }

    Ref<Material> worn(const std::string& part) const {
        return block->find<Renderer>("model/" + part)->sharedMaterial();
    }
    // Edits a copy of the current colours, so nothing reaches the materials until setMaterialColor
    // is called. The worn set needs at least one key colour, as entry 0 is used.
    void paint(Color color) const {
        auto colors = block->getCurMaterialColor();
        colors.colors[0].color = color;
        block->setMaterialColor(colors);
    }

    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, 1, 0, 1};
    Ref<Material> clay = Material::create("lit"), chalk = Material::create("lit");
    Ref<Block> block;
};

TEST_F(MaterialSets, FaceCullingGoesIntoEveryPartsOwnMaterial) {
    const int catalogueCull = clay->getInt("_Cull");
    block->setMaterialCull(0);
    for (const auto& renderer : block->getAllInChildren<Renderer>())
        for (const auto& material : renderer->sharedMaterials()) EXPECT_EQ(material->getInt("_Cull"), 0);
    EXPECT_EQ(block->getMaterialCull(), 0);
    block->setMaterialCull(1);
    EXPECT_EQ(block->getMaterialCull(), 1);
    EXPECT_EQ(clay->getInt("_Cull"), catalogueCull);

    // With no renderer to ask, the answer is -1 rather than a culling mode.
    const auto bare = Block::create({}, "[]");
    EXPECT_EQ(bare->getMaterialCull(), -1);
}

TEST_F(MaterialSets, AVariantKeepsColoursAndWinsOverTheCatalogue) {
    const auto original = worn("b"), kept = worn("kept"), handle = worn("handle");
    block->setMaterialInfo("toon");
    // Toon is named both in the catalogue and among the block's own sets. Index 1, right after the
    // default at 0, shows that the block's own was taken.
    EXPECT_EQ(block->getMaterialInfoIndex(), 1);
    EXPECT_TRUE(worn("b")->hasProperty("_Outline"));
    EXPECT_EQ(worn("b")->getColor("_Color"), green);
    EXPECT_EQ(worn("b")->mainTexture(), original->mainTexture());
    EXPECT_EQ(worn("kept"), kept);
    EXPECT_EQ(worn("handle"), handle);

    // A heading cannot be worn: the call logs two errors and leaves the set chosen before in
    // place.
    block->setMaterialInfo("heading");
    EXPECT_EQ(takeErrors("name=heading") + takeErrors("matName=heading"), 2);
    EXPECT_EQ(block->curMaterialInfoName, "toon");
    block->setMaterialInfo(Block::defaultMaterialName);
    EXPECT_EQ(worn("b"), original);
}

TEST_F(MaterialSets, AnItemThatIsCarriedKeepsItsOwnLook) {
    const auto carried = Block::create({});
    // The carried block now hangs below a part of the other one, so a plain search through the
    // children would reach its renderer too.
    carried->transform()->setParent(block->find("model/a"));
    const auto own = carried->renderers().at(0)->sharedMaterial();
    paint(yellow);
    block->setMaterialInfo("clay");
    EXPECT_EQ(carried->renderers().at(0)->sharedMaterial(), own);
    EXPECT_NE(own->getColor("_Color"), yellow);
}

TEST_F(MaterialSets, ACatalogueMaterialIsCopiedOncePerTextureUntilTheNextChange) {
    block->setMaterialInfo("clay");
    // The block's own two sets are counted first, then the catalogue with its heading: heading 0,
    // toon 1, clay 2, which makes clay 2 + 2 = 4.
    EXPECT_EQ(block->getMaterialInfoIndex(), 2 + 2);
    const auto copy = worn("a");
    EXPECT_EQ(copy->name(), "clay(clone)");
    // Parts a and b have the same texture and share one copy of clay that carries it. The plain
    // part has no texture to keep, so it wears the catalogue's clay itself.
    EXPECT_EQ(worn("b"), copy);
    EXPECT_EQ(worn("plain"), clay);

    block->setMaterialInfo("clay");
    step();
    EXPECT_TRUE(copy.destroyed());
    EXPECT_NE(worn("a")->mainTexture(), nullptr);
}

TEST_F(MaterialSets, KeyColoursBelongToOneSetOfOneItem) {
    block->setMaterialInfo("clay");
    paint(yellow);
    // The plain part wore the catalogue's own clay until now. Painting must give it another
    // material, or the yellow would spread to other items.
    EXPECT_EQ(worn("plain")->getColor("_Color"), yellow);
    EXPECT_NE(clay->getColor("_Color"), yellow);

    block->setMaterialInfo(Block::defaultMaterialName);
    EXPECT_EQ(worn("a")->getColor("_Color"), red);
    // Colours are accepted only for the set being worn. These name clay while the default is on,
    // so they are refused with an error.
    block->setMaterialColor({"clay", {{"_Color", yellow}}});
    EXPECT_EQ(takeErrors("cmc.name != mc.name"), 1);
    EXPECT_EQ(worn("a")->getColor("_Color"), red);

    block->setMaterialInfo("clay");
    EXPECT_EQ(worn("a")->getColor("_Color"), yellow);
}

TEST_F(MaterialSets, AResetBringsBackTheSetsOwnColours) {
    // The expected colours have three sources: part a's own red for toon, the catalogue material
    // for clay, and resetColors for chalk.
    for (const auto& [set, original] : {std::pair{"toon", red}, {"clay", clay->getColor("_Color")}, {"chalk", blue}}) {
        block->setMaterialInfo(set);
        paint(yellow);
        block->resetMaterialColor(block->getCurMaterialColor());
        EXPECT_EQ(worn("a")->getColor("_Color"), original) << set;
        EXPECT_EQ(block->getCurMaterialColor().colors[0].color, original) << set;
    }
}

TEST_F(MaterialSets, PartsKeepTheirOwnColoursUntilOneIsChosen) {
    // Just asking for the colours must not spread the first part's red to the others; part b stays
    // green until a colour is really set.
    block->getCurMaterialColor();
    block->setMaterialInfo(Block::defaultMaterialName);
    EXPECT_EQ(worn("b")->getColor("_Color"), green);
    paint(yellow);
    EXPECT_EQ(worn("b")->getColor("_Color"), yellow);
    block->resetMaterialColor(block->getCurMaterialColor());
    EXPECT_EQ(worn("b")->getColor("_Color"), green);
}

TEST_F(MaterialSets, TheOutlineIsEditedAsAColour) {
    block->setMaterialInfo("toon");
    worn("a")->setFloat("_Outline", 0.3f);
    worn("a")->setFloat("_ZSmooth", 0.6f);
    worn("a")->setFloat("_Offset1", 0.1f);
    worn("a")->setFloat("_Offset2", 0);
    auto colors = block->getCurMaterialColor();
    // The two keyword colours come first and the outline entry is added behind them, at index 2.
    ASSERT_EQ(colors.colors.size(), 3u);
    EXPECT_EQ(colors.colors[2].key, "outline_info");
    // Four floats travel as one colour. Outline and both offsets are halved, 0.3 to 0.15, while
    // _ZSmooth is mapped from -3..3 to 0..1: (0.6 + 3) / 6 = 0.6. The way back below turns 0.5
    // into 1 and 0 into -3.
    EXPECT_EQ(toText(colors.colors[2].color), toText(Color(0.15f, 0.6f, 0.05f, 0)));

    colors.colors[2].color = {0.5f, 0, 0.25f, 1};
    block->setMaterialColor(colors);
    for (const auto& [property, value] :
         {std::pair{"_Outline", 1.f}, {"_ZSmooth", -3}, {"_Offset1", 0.5f}, {"_Offset2", 2}})
        EXPECT_FLOAT_EQ(worn("plain")->getFloat(property), value) << property;
}

}  // namespace
}  // namespace mavu
