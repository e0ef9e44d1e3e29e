/*
 * Drives the document browser through taps, drags and typed names, and compares what it lists with
 * the folders and frames on disk. Cases store small documents, show the browser, act on rows or
 * buttons by name, and then read the selection, the folder names or the reference strip. Several
 * cases fail one file operation after another, counting up until a pass succeeds or meets no
 * fault, so that each point of failure is met in turn. Errors pile up until takeErrors() collects
 * them, so a case must drain the expected ones before it can count new ones.
 */
#include "drawing/documents/DocumentTest.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/panels/QmPaintPanel2.h"
#include "drawing/panels/QmReferListPanel.h"
#include "engine/core/Strings.h"
#include "engine/io/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/helpers/TextEx.h"
#include "scene/camera/QmCamera.h"
#include "support/NthFault.h"
#include "ui/stock/Message.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

class BrowserTest : public DocumentTest {
protected:
    // Joins the display names held in the records of the selected rows, not their folder names,
    // which is why a copy can read as "海边_副本_1" here while its folder is "mavu_x_copy_1".
    static std::string selection() {
        std::vector<std::string> names;
        for (auto& row : browser()->vSelects) names.push_back(row.config->name);
        return join(names, " ");
    }
    static std::string folders() {
        std::vector<std::string> names;
        for (auto& path : Folders::folders(CanvasConfig::rootPath())) names.push_back(Path::fileName(path));
        return join(names, " ");
    }
    // Pictures in the strip are recognised by their "image" child and give their shown text; the
    // other children, which are buttons, give their object name. Each entry ends in a space, so
    // expected strings need the trailing one.
    static std::string referLabels() {
        std::string text;
        for (auto& child : editor()->find("view/refers/scroll/content")->children())
            text += (child->find("image") ? TextEx::autoGetTextString(child) : child->name()) + " ";
        return text;
    }
};

TEST_F(BrowserTest, ATapSelectsOneAndADragAcrossRowsSeveral) {
    for (const char* name : {"c", "b", "a"}) store(name, {red});
    showBrowser();
    click("mavu_a");
    // The drag starts on the row of b and ends on that of c, and adds both to the a that was
    // tapped before. With three rows selected no load button may be found.
    user.drag(at("mavu_b"), at("mavu_c") - at("mavu_b"));
    EXPECT_EQ(selection(), "a b c");
    EXPECT_TRUE(Locate::all("file_buttons/_load").empty());
    // A drag of 30 to the side stays on the row of b, which is already selected, so it takes b out
    // again and leaves "a c".
    user.drag(at("mavu_b"), {30, 0});
    EXPECT_EQ(selection(), "a c");
    click("mavu_c");
    EXPECT_EQ(selection(), "c");
    // Tapping the heading of the group clears the selection, and the file buttons go with it.
    click("documentGroup(Clone)_绘画");
    EXPECT_EQ(selection(), "");
    EXPECT_TRUE(Locate::all("file_buttons").empty());
}

TEST_F(BrowserTest, ACopyIsNumberedAndIsWholeOrNotThere) {
    store("x", {red, green}, [](CanvasConfig& c) { c.name = "海边"; });
    showBrowser();
    click("mavu_x");
    click("_copy");
    wait(0.5f);
    // Copying a copy must raise its number and not add a second suffix: mavu_x gives
    // mavu_x_copy_0, and copying that gives mavu_x_copy_1. The display name counts in step.
    click("mavu_x_copy_0");
    click("_copy");
    wait(0.5f);
    click("mavu_x_copy_1");
    EXPECT_EQ(selection(), "海边_副本_1");

    const std::string root = CanvasConfig::rootPath(), before = folders();
    // The loop has no bound of its own: n names the operation that fails, and the first copy that
    // returns true ends it. Until then each failed copy must leave the list of folders as it was
    // and report one error.
    for (int n = 0;; ++n) {
        const NthFault fault(NthFault::Once, n);
        if (QmCreateFilePanel::copyFolder(root + "/mavu_x", root + "/mavu_y")) break;
        EXPECT_EQ(folders(), before);
        EXPECT_EQ(takeErrors(), 1);
    }
    // The pass that succeeded may have left reports too; they are dropped here so that they do not
    // outlast the case. The last frame is then compared, since a copy cut short would lack it.
    takeErrors();
    EXPECT_EQ(Files::readBytes(root + "/mavu_y/f1.bmp"), filled(green));
}

TEST_F(BrowserTest, WhicheverFileOperationFailsANewOrRenamedDocumentIsListedAsItReopens) {
    store("x", {red, green});
    showBrowser();
    // Reads the rows that the browser shows, not the disk. The result is sorted because
    // std::includes below needs both ranges in order.
    const auto listed = [] {
        std::vector<std::string> rows;
        for (auto& row : browser()->find("view/scroll/content")->getAllInChildren<QmCreateFilePanel::MultipleSelect>())
            rows.push_back(concat(row->config->fileName, " ", row->config->name, " ", row->config->tag));
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"rename",
         [&] {
             click("mavu_x");
             click("_rename");
             click("newName/input");
             user.typeText("y");
             user.tapKey(KeyCode::Return);
             settle();
         }},
        {"group",
         [&] {
             click("mavu_x");
             click("_editTag");
             click("_newName");
             click("newName/input");
             user.typeText("z");
             user.tapKey(KeyCode::Return);
             settle();
         }},
        {"new",
         [&] {
             click("_createMultiFramePaint");
             click("_1280x720");
             wait(1);
         }},
    };
    for (const auto& c : cases) {
        bool struck = true;
        // The document is not stored afresh between passes, so each one starts from what the pass
        // before left. The loop ends with the first n that lies beyond the operations of the
        // change, when nothing was struck.
        for (int n = 0; struck; ++n) {
            SCOPED_TRACE(concat(c.name, ", failing operation ", n));
            const std::vector<std::string> before = listed();
            {
                // The fault lives in this inner scope so that it meets the change alone. Answering
                // the notice, going back and listing again must run with working files.
                const NthFault fault(NthFault::Once, n);
                c.change();
                struck = fault.struck();
            }
            dismissNotice();
            if (editor()->visible()) click(backToBrowser);
            wait(0.5f);
            const std::vector<std::string> shown = listed();
            takeErrors();
            // A change may be without effect only if a fault struck it; the last pass, which meets
            // none, must alter the list.
            ASSERT_TRUE(shown != before || struck);
            // Hiding and showing the panel makes it list the documents again, which reveals any
            // difference between the rows shown so far and the files.
            browser()->onPanelVisible(false);
            browser()->onPanelVisible(true);
            wait(0.5f);
            // A new document that could not be opened just now is there, whole, when the browser lists it again.
            const std::vector<std::string> reopened = listed();
            ASSERT_TRUE(std::includes(reopened.begin(), reopened.end(), shown.begin(), shown.end()));
            // The comparison counts as 1 for "new" and 0 otherwise, so one extra row is allowed
            // there and none after a rename or a change of group.
            ASSERT_LE(reopened.size(), shown.size() + (c.name == std::string_view("new")));
            ASSERT_EQ(Files::readBytes(CanvasConfig::rootPath() + "/mavu_x/f1.bmp"), filled(green));
            ASSERT_EQ(takeErrors(), 0);
        }
    }
}

TEST_F(BrowserTest, OnlyTheFolderNameOfACopyIsNumbered) {
    // The marker of a copy in a folder above the documents is no part of any name.
    Paths::setData(Paths::data() + "/old_copy_7");
    store("x", {red}, [](CanvasConfig& c) { c.name = "海边"; });
    showBrowser();
    click("mavu_x");
    click("_copy");
    wait(0.5f);
    // A number sought in the whole path would meet the 7 of "old_copy_7". The first copy has to
    // start at 0, in its folder and in its display name.
    EXPECT_EQ(folders(), "mavu_x mavu_x_copy_0");
    click("mavu_x_copy_0");
    EXPECT_EQ(selection(), "海边_副本_0");
}

TEST_F(BrowserTest, ADamagedDocumentCostsOnlyItself) {
    const Document damaged = store("damaged", {red});
    // The record is cut off in the middle of its JSON and cannot be parsed, while the frame beside
    // it stays whole.
    Files::writeText(damaged->configPath(), "{\"name\":");
    store("unknown", {red}, [](CanvasConfig& c) { c.type = Kind(9); });
    store("flat", {red}, [](CanvasConfig& c) { c.size.y = 0; });
    store("vast", {red}, [](CanvasConfig& c) { c.size.x = 1e9f; });
    store("old", {red}, [](CanvasConfig& c) { c.type = Kind::OneFramePaint; });
    showBrowser();
    // Five odd documents are listed but one error is expected: the unparsable record. The unknown
    // kind and the two impossible sizes parse well and are refused later, when they are opened.
    EXPECT_EQ(takeErrors(), 1);
    // Made anew from its frames, kept beside them, and told once.
    EXPECT_EQ(Files::readText(damaged->configPath() + ".damaged"), "{\"name\":");
    const auto toast = UIManager::message()->getInChildren<Text>(Inactive::Include);
    stepUntil([&] {
        return toast->text() == "The record of “mavu_damaged” was damaged and has been made anew from its files.";
    });
    settle();
    // The text is blanked so that a second notice would show. After listing again and waiting it
    // must still be empty, as the record was already replaced.
    toast->setText("");
    browser()->onPanelVisible(false);
    browser()->onPanelVisible(true);
    wait(4);
    EXPECT_EQ(toast->text(), "");
    openInBrowser("damaged");
    EXPECT_TRUE(editor()->visible());
    EXPECT_EQ(editor()->framesController->frameCount(), 1);
    click(backToBrowser);

    for (const char* name : {"unknown", "flat", "vast"}) {
        openInBrowser(name);
        EXPECT_EQ(takeErrors(), 1) << name;
        // A refused document must leave the browser in view and no opening under way, or the next
        // row in this loop could not be opened.
        EXPECT_TRUE(browser()->visible() && !browser()->opening()) << name;
    }
    openInBrowser("old");
    EXPECT_TRUE(editor()->visible());
}

TEST_F(BrowserTest, ASizeButtonsNameGivesThePaper) {
    showBrowser();
    // The odd width shows that halves are not rounded: 721 by 1280 gives a paper of 360.5 by 640.
    Screen::resize(721, 1280);
    const auto button = browser()->find<Button>("view/paint_sizes/_1280x720");
    const struct {
        const char* name;
        Vector2 size;
        // The name gives the height first and then the width, so "_64x32" makes a paper 32 wide
        // and 64 high. A third number is the scale, which is 0 if absent. An empty size marks a
        // name that must be refused.
        float scale;
    } cases[] = {{"_64x32", {32, 64}, 0},
                 {"_64x32x0.5", {32, 64}, 0.5f},
                 {"_screenHalfSize", {360.5f, 640}, 0},
                 {"_0x32", {}, 0},
                 {"_64x-1", {}, 0},
                 {"_99999x32", {}, 0},
                 {"_wide", {}, 0}};
    for (const auto& c : cases) {
        const std::string before = folders();
        browser()->on_createMultiFramePaint();
        // The paper is read from the name of the button, so renaming one button is enough to try
        // each case.
        button->setName(c.name);
        const Routine creating = browser()->startRoutine(browser()->on_new(button));
        stepUntil([&] { return !creating.running(); });
        settle();
        if (c.size == Vector2::zero) {
            EXPECT_EQ(takeErrors(c.name), 1);
            // A refused name must be reported once and must not leave a new folder behind.
            EXPECT_EQ(folders(), before);
            continue;
        }
        EXPECT_EQ(browser()->openingConfig->size, c.size);
        EXPECT_EQ(browser()->openingConfig->scale, c.scale);
        click(backToBrowser);
        wait(0.5f);
    }
}

TEST_F(BrowserTest, APosedAnimationFramesTheViewInTheShapeOfItsFramesWhicheverFrameWasLeftThere) {
    showBrowser();
    // A traced canvas of 16:9 leaves its frame on the view that the user poses in.
    host(R"(paintingImages^{"urls":[],"size":[1920,1080]})");
    const Ref<QmCamera> rig = QmCamera::singleton();
    ASSERT_EQ(rig->safeFrameIndex, 0);
    const auto button = browser()->find<Button>("view/paint_sizes/_1280x720");
    const struct {
        const char* name;
        // The index expected for the free camera, cameraDatas[0], and for the filming one,
        // cameraDatas[1]. For "_1000x700" the free view gets -1, no frame, while the filming
        // camera still gets 1.
        int free, filming;
    } cases[] = {{"_1024x768", 3, 3}, {"_1024x1024", 1, 1}, {"_1000x700", -1, 1}};
    for (const auto& c : cases) {
        browser()->on_createAnimation3dPaint();
        button->setName(c.name);
        const Routine creating = browser()->startRoutine(browser()->on_new(button));
        stepUntil([&] { return !creating.running(); });
        settle();
        ASSERT_EQ(rig->curCameraDataIndex, 0);
        EXPECT_EQ(std::pair(rig->cameraDatas[0].safeFrameIndex, rig->cameraDatas[1].safeFrameIndex),
                  std::pair(c.free, c.filming))
            << c.name;
        EXPECT_EQ(rig->safeFrameIndex, c.free) << c.name;
        const Ref<Transform> toggles = QmMainPanel::singleton()->find("view/right/content/line");
        // The toggles of the frames start at SafeframeToggleStartIndex, and the one at offset
        // c.free must be on alone. With -1 no offset matches, so all of them must be off.
        for (int i = QmMainPanel::SafeframeToggleStartIndex; i < toggles->childCount(); ++i)
            EXPECT_EQ(toggles->child(i)->get<Toggle>()->isOn(), i - QmMainPanel::SafeframeToggleStartIndex == c.free)
                << c.name << " " << toggles->child(i)->name();
        click("top/_createOldPainter");
        wait(0.5f);
    }
}

TEST_F(BrowserTest, AnAnimationAsReferenceCanDropEitherHalfOfItsPairs) {
    // Frames alternate within a pair, so the four become 1FB red, 1BG green, 2FB blue and 2BG
    // green.
    store("pairs", {red, green, blue, green}, [](CanvasConfig& c) { c.type = Kind::Animation2dPaint; });
    store("painting", {none});
    showBrowser();
    openInBrowser("painting");
    const auto shown = [] { return CanvasController::singleton()->referTexture(); };
    const auto strip = editor()->get<QmReferListPanel>();

    for (const auto& [button, left] : {std::pair("removeFG", "1BG 2BG"), std::pair("removeBG", "1FB 2FB")}) {
        click(backToBrowser);
        wait(0.5f);
        click("mavu_pairs");
        click("_loadRefer");
        wait(1.5f);
        ASSERT_EQ(referLabels(), "subButtons 1FB 1BG 2FB 2BG removeFG removeBG ");
        click("text:2FB");
        EXPECT_EQ(shown()->getPixels32().front(), blue);
        // 2FB has index 2. The first step goes to 3, the last picture, and the second must stay
        // there and not wrap round to 0.
        click("_nextRefer");
        click("_nextRefer");
        EXPECT_EQ(strip->selectIndex(), 3);
        EXPECT_EQ(shown(), strip->selectReferTexture());

        click(button);
        EXPECT_EQ(referLabels(), concat("subButtons ", left, " closeRefer "));
        // The second letter tells the halves apart: "1BG 2BG" still holds the selected 2BG, now at
        // index 1, so it stays the reference. In "1FB 2FB" it is gone, and the reference falls
        // back to that of the paint panel.
        if (left[1] == 'B') {
            EXPECT_EQ(strip->selectIndex(), 1);
            EXPECT_EQ(shown(), strip->selectReferTexture());
        } else {
            EXPECT_EQ(shown(), QmPaintPanel2::singleton()->refer);
        }
        click("closeRefer");
        EXPECT_EQ(shown(), QmPaintPanel2::singleton()->refer);
    }
}

TEST_F(BrowserTest, AnAlbumPictureBecomesTheReferenceAndCanBeMerged) {
    // One file has the right ending but holds words, the other holds a real picture under an
    // ending in mixed case. The first must cost one error and the second must still load.
    const std::string notes = folder() + "/notes.png", photo = folder() + "/photo.Png";
    Files::writeText(notes, "words");
    Files::writeBytes(photo, make<Texture2D>(Bitmap(32, 16, filled(green)))->encodeToPNG());
    store("painting", {none});
    showBrowser();
    openInBrowser("painting");

    click("_loadAlbum");
    ASSERT_EQ(take("selectImages").size(), 1u);
    host(concat("selectedImages^{\"urls\":[\"", notes, "\",\"", photo, "\"]}"));
    wait(0.2f);
    EXPECT_EQ(takeErrors("notes.png"), 1);
    ASSERT_EQ(referLabels(), "subButtons 1 closeRefer ");

    // Child 0 of the strip is "subButtons", so child 1 is the first picture.
    user.click(at(editor()->find("view/refers/scroll/content")->child(1)));
    click("_merge");
    click("buttons/_yes");
    wait(0.2f);
    // The painting was transparent and the photo has its size of 32 by 16, so after the merge its
    // pixels equal those of the photo exactly.
    EXPECT_EQ(editor()->multiFrameController()->curFrame()->read().pixels, filled(green));
    click("closeRefer");
    EXPECT_EQ(CanvasController::singleton()->referTexture(), QmPaintPanel2::singleton()->refer);
}

}  // namespace
}  // namespace mavu
