/*
 * Checks that brush settings, shortcut slots and the chosen colour outlast a restart, and what is
 * left of them when a file operation fails or a stored file is bad. Some tests change values
 * through brushs, call restart() and setUpScene(), and compare what comes back; others write a
 * file by hand and have it read. takeErrors() counts the errors since its last call, so asking
 * also starts the count afresh.
 */
#include "PaperTest.h"
#include "drawing/engine/filters/PropertyBinders.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "support/NthFault.h"

namespace mavu {
namespace {

using BrushSettingsTest = PaperTest;

TEST_F(BrushSettingsTest, SettingsSlotsAndColourOutlastARestart) {
    EXPECT_EQ(brushs->getBrushByShortcut(1)->name(), "eraser");
    take("stamp")->setCurBrushTextureIndex(2);
    const Ref<Brush> marker = take("marker", Color::blue);
    marker->size = 0.75f;
    marker->setBrushMaterial(2);
    marker->getFilter<BindRotation>()->Rotation = 120;
    // Brush 9 is the stamp: after the restart, slot 4 gives a brush with the texture index 2
    // chosen above.
    brushs->addShortcutInfo(4, 9);
    restart();
    setUpScene();

    // Compared as whole text, which also fixes the order of the keys and how numbers are written.
    // The marker was taken last, so it is the current brush again.
    EXPECT_EQ(Files::readText(brushs->curBrush()->brushArchivePath()),
              R"({"size":0.75,"pressureWeights":0.5,"brushMaterialIndex":2,"brushTextureIndex":0,"brushRotation":120,)"
              R"("offsetRadius":0,"spacingScale":0.1})");
    EXPECT_EQ(brushs->curBrush()->getFilter<BindRotation>()->Rotation, 120);
    EXPECT_EQ(brushs->getBrushByShortcut(4)->curBrushTextureIndex(), 2);
    EXPECT_EQ(brushs->color, Color::blue);
    brushs->useShortcutInfo(-1);
    EXPECT_FALSE(canvas->oneDrawMode());
    brushs->reset();
    EXPECT_EQ(brushs->curBrush()->size, 0.25f);
    EXPECT_TRUE(canvas->oneDrawMode());
}

TEST_F(BrushSettingsTest, WhicheverFileOperationFailsOnTheWayOutEachSettingComesBackOldOrNew) {
    take("marker");
    // The brush's own file, the slots and the colour among the preferences, each between two values.
    const struct {
        const char* name;
        std::function<void(bool)> set;
        std::function<bool(bool)> is;
    } settings[] = {
        {"size", [&](bool b) { brushs->curBrush()->size = b ? 0.75f : 0.5f; },
         [&](bool b) { return brushs->curBrush()->size == (b ? 0.75f : 0.5f); }},
        {"slot", [&](bool b) { brushs->addShortcutInfo(4, b ? 9 : 3); },
         [&](bool b) { return brushs->getBrushIndex(4) == (b ? 9 : 3); }},
        {"colour", [&](bool b) { brushs->color = b ? Color::blue : Color::green; },
         [&](bool b) { return brushs->color == (b ? Color::blue : Color::green); }},
    };
    // A round without a fault stores the false values first. The loop begins with true at n = 0
    // and alternates, so each round has something new to store.
    for (auto& s : settings) s.set(false);
    restart();
    setUpScene();
    bool struck = true;
    // n picks the file operation that fails. Once n is past the last one nothing is struck, and
    // that final round accepts the new values only.
    for (int n = 0; struck; ++n) {
        const bool now = n % 2 == 0;
        for (auto& s : settings) s.set(now);
        {
            // The fault covers the restart alone, and the scene is set up with files working
            // again.
            const NthFault fault(NthFault::Once, n, Paths::data());
            restart();
            struck = fault.struck();
        }
        EXPECT_EQ(takeErrors() > 0, struck);
        setUpScene();
        ASSERT_EQ(takeErrors(), 0);
        for (auto& s : settings) {
            EXPECT_TRUE(s.is(now) || (struck && s.is(!now))) << s.name << ", failing operation " << n;
            s.set(now);
        }
    }
}

TEST_F(BrushSettingsTest, ABadSettingsFileCostsOnlyWhatIsBadInIt) {
    // Unreadable text leaves size 0.4, while valid text without a size gives 0.25. A size of 9
    // comes back as 1, and two bad values in one file still make one error.
    const struct {
        const char *brush, *json;
        int errors;
        float size;
        int variant;
    } cases[]{{"stamp", R"({"size":0.7})", 0, 0.7f, 0},
              {"stamp", R"({"size":0.7,)", 1, 0.4f, 0},
              {"stamp", R"({"size":"large"})", 1, 0.4f, 0},
              {"stamp", R"({"brushTextureIndex":5})", 1, 0.25f, 2},
              {"marker", R"({"size":9,"brushMaterialIndex":-3})", 1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Ref<Brush> brush = take(c.brush);
        Files::writeText(brush->brushArchivePath(), c.json);
        brush->read();
        EXPECT_EQ(takeErrors(), c.errors);
        EXPECT_EQ(brush->size, c.size);
        EXPECT_EQ(brush->curBrushTextureIndex() + brush->curBrushMaterialIndex(), c.variant);
    }
}

TEST_F(BrushSettingsTest, ABadSlotsFileFallsBackSlotBySlot) {
    const auto slot = [](int index) { return concat(R"({"enable":true,"brushIndex":)", index, "}"); };
    const auto load = [&](const std::string& slots) {
        Files::writeText(Brushs::shortcutInfosPath(), R"({"shortcutInfos":[)" + slots + "]}");
        // Three slots are asked for, so a shorter list is filled up with defaults and a longer one
        // is cut.
        brushs->initShortcutInfos(3);
        std::vector<int> indices;
        for (const auto& info : brushs->shortcutInfos) indices.push_back(info.enable ? info.brushIndex : -1);
        return indices;
    };
    EXPECT_EQ(load(slot(3)), std::vector({3, 15, -1}));
    // 12 and 99 are refused with an error each and fall back to 0 and 15; 4 is kept, and the
    // fourth entry is dropped without an error.
    EXPECT_EQ(load(slot(12) + "," + slot(99) + "," + slot(4) + "," + slot(5)), std::vector({0, 15, 4}));
    EXPECT_EQ(takeErrors(), 2);
    EXPECT_EQ(load("{"), std::vector({0, 15, -1}));
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(BrushSettingsTest, NothingIsStoredBeforeItHasBeenRead) {
    // Empty slots stand for a list not yet read. Storing them on the way to the background would
    // replace saved slots with nothing.
    brushs->shortcutInfos.clear();
    World::setInBackground(true);
    EXPECT_FALSE(Files::exists(Brushs::shortcutInfosPath()));
    EXPECT_THAT(Folders::files(Brush::brushArchiveFolder()), testing::IsEmpty());
    EXPECT_FALSE(Preferences::has("Brushs.color"));
}

}  // namespace
}  // namespace mavu
