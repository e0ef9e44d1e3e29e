/*
 * Checks the strip comic editor against the files it keeps for each panel. A test writes numbered
 * records and pictures into a document's folder, loads them through the controller or the browser,
 * changes panels, and compares the short text from `summary` or the raw files from `panelFiles`.
 * Errors that a test provokes are collected with `takeErrors`. The fault tests close the comic and
 * load it again, because what counts is what the folder gives back, not what was in memory.
 */
#include <map>

#include "drawing/documents/DocumentTest.h"
#include "drawing/panels/comics/QmStripComicsPanel.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/widgets/text/Text.h"
#include "support/NthFault.h"

namespace mavu {
namespace {

class StripComicsTest : public DocumentTest {
protected:
    static Ref<StripComicsController> comics() { return StripComicsController::singleton(); }

    /// A comic with a panel for each of these files; those of even index have a picture that many pixels plus 1 wide.
    static Document storeComic(const std::vector<std::string>& records) {
        const Document config = store("comic", {}, [](CanvasConfig& c) {
            c.type = Kind::StripComics;
            c.size = {720, 1280};
            c.scale = 0.1f;
            c.bgColor = Color::blue;
        });
        for (int i = 0; i < int(records.size()); ++i) {
            Files::writeText(config->getFramePath(i, ".json"), records[i]);
            if (i % 2 == 0)
                Files::writeBytes(config->getFramePath(i, ".png"), make<Texture2D>(i + 1, 1)->encodeToPNG());
        }
        return config;
    }
    // Loads as "A1 B C3 ": the pictures of panels 0 and 2 are 1 and 3 pixels wide, and panel 1 has
    // none.
    static Document storeABC() { return storeComic({R"({"text":"A"})", R"({"text":"B"})", R"({"text":"C"})"}); }

    static void load(const Document& config) {
        config->read();
        ASSERT_TRUE(comics()->open(config));
        // Loading is a routine that normally spreads over frames. Here it is stepped to its end at
        // once, without running the engine.
        for (const Routine loading = comics()->loadFrames(); loading.step();) continue;
    }
    /// Each panel's text and the width of its picture.
    static std::string summary() {
        std::string all;
        for (auto& frame : comics()->frames) {
            // A panel with neither text nor picture still leaves its space, so "A1  C3 " means
            // three panels.
            all += concat(frame->text, frame->image ? concat(frame->image->width()) : "", " ");
            // The order in the scene must follow the order of the list, or the page would show
            // other panels than the text says.
            EXPECT_EQ(comics()->contentFrames()->child(frame->index()), frame->frameRect);
        }
        return all;
    }
    static std::map<std::string, Bytes> panelFiles(const Document& config) {
        // Whole contents by file name, so that comparing two of these maps finds a changed, an
        // added and a removed file alike.
        std::map<std::string, Bytes> found;
        for (auto& path : Folders::files(config->folderPath(), "f*"))
            found[Path::fileName(path)] = Files::readBytes(path);
        return found;
    }
};

TEST_F(StripComicsTest, ANewPanelsFileHasTheAgreedForm) {
    const Document config = storeComic({});
    load(config);
    comics()->createFrame();
    // The text is compared whole, so the order of the fields and their default values are part of
    // the form.
    EXPECT_EQ(
        Files::readText(config->getFramePath(0, ".json")),
        R"({"position":{"x":0,"y":-105},"size":{"x":710,"y":200},"points":[],)"
        R"("frameColor":{"r":1,"g":1,"b":1,"a":1},"outlineColor":{"r":0,"g":0,"b":0,"a":1},)"
        R"("imagePosition":{"x":0,"y":0},"imageSize":{"x":0,"y":0},"imageRotation":0,"text":"",)"
        R"("textColor":{"r":0,"g":0,"b":0,"a":1},"fontSize":16,"fontStyle":0,"verticalRow":false,"alignment":4})");
    EXPECT_EQ(comics()->updateContentHeight(), nullptr);
    for (int i = 0; i < 3; ++i) comics()->createFrame();
    EXPECT_EQ(comics()->updateContentHeight(), comics()->frames[3]);
    // Four panels 200 high with 5 above, between and below them: 4 * 200 + 5 * 5 = 825. The first,
    // centred at -105, spans -5 to -205.
    EXPECT_EQ(comics()->contentFrames()->size(), Vector2(720, 825));
}

TEST_F(StripComicsTest, WhereverAChangeIsCutShortTheComicReopensAsItWasOrAsItWasMeant) {
    const std::string before = "A1 B C3 ";
    // Each change comes with the summary it should end in. `insertFrame(2, 0)` moves the third
    // panel to the front, and `insertImage` names no panel and lands on the first, whose picture
    // becomes 9 wide.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { comics()->deleteFrame(0); }, "B C3 "},
        {[] { comics()->swichFrame(0, 1); }, "B A1 C3 "},
        {[] { comics()->insertFrame(2, 0); }, "C3 A1 B "},
        {[] { comics()->copyFrame(2); }, "A1 B C3 C3 "},
        {[] { comics()->insertImage(make<Texture2D>(9, 2)); }, "A9 B C3 "},
    };
    for (const auto& [change, after] : cases) {
        for (const NthFault::Kind kind : {NthFault::Once, NthFault::Death}) {
            bool struck = true;
            // The fault moves on by one file operation each time, until the change finishes before
            // reaching it. That last run has no failure and must give the full result.
            for (int n = 0; struck; ++n) {
                SCOPED_TRACE(concat(after, " kind ", int(kind), " operation ", n));
                const Document config = storeABC();
                load(config);
                std::optional<NthFault> fault(std::in_place, kind, n);
                const bool done = guarded(change);
                struck = fault->struck();
                if (!struck) EXPECT_EQ(summary(), after);
                // A Death stays in force while the comic closes, so closing cannot mend what was
                // cut short. After a single failure, or none, closing may write as usual.
                if (kind == NthFault::Once || !struck) fault.reset();
                comics()->close();
                fault.reset();
                if (struck) takeErrors();

                load(config);
                const std::string reopened = summary();
                // The old state is accepted only if the change was reported as not done. A change
                // that claims success must be there after reopening.
                EXPECT_TRUE(reopened == after || (!done && reopened == before)) << reopened;
                comics()->close();
            }
        }
    }
}

TEST_F(StripComicsTest, ADamagedFileCostsOnlyItsPanelAndIsLeftAlone) {
    // Panel 1 is broken JSON and panel 2 has an alignment out of range; these are the two damaged
    // ones. Panel 3 has an unknown field and a single point, and still loads. Panel 4 loses its
    // record below and keeps its picture.
    const Document config = storeComic({R"({"text":"A"})", R"({"text":"B)", R"({"text":"C","alignment":77})",
                                        R"({"text":"D","unknown":1,"points":[{"x":1,"y":1}]})", "", R"({"text":"F"})"});
    Files::writeText(config->getFramePath(0, ".png"), "no picture");
    Files::remove(config->getFramePath(4, ".json"));
    Files::writeText(config->getFramePath(7, ".json"), R"({"text":"beyond the gap"})");
    // Taken before the browser opens the comic, so it holds the damaged files as they were.
    auto files = panelFiles(config);
    config->scale = 0;
    config->save();

    showBrowser();
    openInBrowser("comic");
    // Panel by panel: "A " without its unreadable picture, " " for the broken record, "3 " and "5
    // " for pictures without text, "D " and "F ". The file at index 7 lies behind the gap at 6 and
    // is not read.
    EXPECT_EQ(summary(), "A  3 D 5 F ");
    // Opening gives panel 4 a new record, the one difference allowed in the comparison below.
    files["f4.json"] = Files::readBytes(config->getFramePath(4, ".json"));
    for (const char* toggle : {"content/f1", "content/f2", "content/f3", "_text", "_textColor", "view_top/_back[1]"})
        click(toggle);
    browser()->closeFile();
    EXPECT_EQ(panelFiles(config), files);
    EXPECT_EQ(takeErrors("config.scale <= 0"), 1);
    EXPECT_EQ(comics()->transform()->localScale().x, 0.1f);
    EXPECT_EQ(takeErrors("damaged panel"), 2);
    EXPECT_EQ(takeErrors("f0.png"), 1);
}

TEST_F(StripComicsTest, ClosingAsksFirstWhileAnEditCannotBeWrittenAndWritesItOnceItCan) {
    const Document config = storeABC();
    showBrowser();
    openInBrowser("comic");
    comics()->frames[1]->text = "Z";
    // The yes here answers the ordinary question about closing. The warning about unsaved edits
    // comes after it.
    const auto close = [&] {
        click("_closePaint");
        click("buttons/_yes");
    };
    {
        // The record can still be written, and the panels' files cannot.
        const FileFault full(FileOperation::Write, "moves.txt");
        click("view_top/_back[1]");
        dismissNotice();
        close();
        ASSERT_EQ(UIManager::messageBox()->find<Text>("view/text")->text(),
                  Localization::translate(
                      "有些修改还没能保存, 关闭后就会丢失.\n腾出存储空间后再关闭, 修改就会保存. 仍要关闭吗?"));
        click("buttons/_no");
        EXPECT_TRUE(browser()->opening());
        takeErrors();
    }
    // The fault ended with its block, so this time closing writes the edit and asks nothing more.
    dismissNotice();
    close();
    EXPECT_FALSE(browser()->opening());
    load(config);
    EXPECT_EQ(summary(), "A1 Z C3 ");
    comics()->close();
}

TEST_F(StripComicsTest, NoChangeOverwritesTheFilesBeyondAGap) {
    const Document config = storeABC();
    Files::remove(config->getFramePath(2, ".json"));
    Files::remove(config->getFramePath(2, ".png"));
    std::vector<std::string> beyond;
    for (int index : {3, 4}) {
        for (const char* fileType : {".json", ".png"}) {
            beyond.push_back(concat(index, fileType));
            Files::writeText(config->getFramePath(index, fileType), beyond.back());
        }
    }
    load(config);
    ASSERT_EQ(summary(), "A1 B ");
    comics()->createFrame();
    comics()->copyFrame(0);
    comics()->deleteFrame(1);
    comics()->copyFrame(0);
    comics()->swichFrame(0, 3);
    // Copies go to the end. After the swap the panels are A1, blank, A1, A1, and moving the last
    // to place 1 gives A1, A1, blank, A1. With four panels, index 3 is needed, where a file from
    // beyond the gap lay.
    comics()->insertFrame(3, 1);
    EXPECT_EQ(summary(), "A1 A1  A1 ");
    comics()->close();
    // Looks for the contents under whatever name, since a file may be moved but not lost.
    for (const std::string& path : Folders::files(config->folderPath())) std::erase(beyond, Files::readText(path));
    EXPECT_EQ(beyond, std::vector<std::string>());
    takeErrors();
}

TEST_F(StripComicsTest, AVeryLongPageIsExportedWholeAtAPixelToAUnit) {
    // The tail of a record; the opening brace and the position are put before it.
    const std::string red = R"("size":{"x":100,"y":200},"frameColor":{"r":1,"g":0,"b":0,"a":1}})";
    storeComic({R"({"position":{"x":-200,"y":-4096},)" + red, R"({"position":{"x":200,"y":-19895},)" + red});
    showBrowser();
    openInBrowser("comic");
    // The selection effect is started just before the picture is taken, and must not colour the
    // pixels checked below.
    comics()->playSelectFx();
    const Routine shot = QmStripComicsPanel::singleton()->screenshot(Color::clear);
    while (shot.step()) continue;
    const auto picture = shot.value().valueOr(Ref<Texture2D>());
    ASSERT_EQ(picture->size(), Vector2(720, 20000));

    // Positions are centres. The first panel covers x 360 - 200 ± 50, from 110, and rows 3996 to
    // 4195, with a black outline around red. The second ends at 19895 + 100 = 19995, and 5 more
    // make the height of 20000.
    const std::tuple<int, int, Color> places[] = {
        {0, 0, Color::blue},       {160, 3994, Color::blue},  {160, 3996, Color::black}, {160, 4095, Color::red},
        {160, 4096, Color::red},   {160, 4195, Color::black}, {160, 4197, Color::blue},  {108, 4096, Color::blue},
        {110, 4096, Color::black}, {560, 19900, Color::red},  {560, 19999, Color::blue},
    };
    // `getPixel` counts rows from the bottom, so row 0 from the top is 19999.
    for (const auto& [x, fromTop, colour] : places)
        EXPECT_EQ(picture->getPixel(x, 19999 - fromTop), colour) << x << ", " << fromTop;
}

}  // namespace
}  // namespace mavu
