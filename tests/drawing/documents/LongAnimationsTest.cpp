/*
 * Writes flat-coloured frames to disk, opens them in the drawn and posed animation editors, and
 * reads the frame number back from the colour of whatever picture an editor shows. With that, the
 * tests bound how many whole frames stay in memory while frames are chosen or played, and check
 * the small pictures of the strip, undo, and use as a reference. The fixture writes a document,
 * opens it in the editor for its kind and keeps both for the test body. Pictures arrive over
 * several steps, so a test steps the world until a condition holds before it judges them.
 */
#include <mutex>

#include "drawing/documents/DocumentTest.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/panels/Animation3dController.h"
#include "drawing/panels/FramePictures.h"
#include "drawing/panels/QmAnimation2dPaintPanel.h"
#include "drawing/panels/QmAnimation3dPaintPanel.h"
#include "drawing/panels/QmPaintPanel2.h"
#include "drawing/panels/QmReferListPanel.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/textures/GraphicsEx.h"

namespace mavu {
namespace {

/// Animations longer than what they may hold in memory, each frame of a colour of its own.
class LongAnimationsTest : public DocumentTest {
protected:
    static constexpr int pictureWidth = 300, pictureHeight = 150;
    /// As many shown frames as that: more than a drawn one holds at once.
    static constexpr int length = 40;

    LongAnimationsTest() { step(3); }

    /// Frame i tells its number in red, and in green which of a pair it is.
    static Color32 colourOf(int index) { return {uint8_t(index * 3), uint8_t(index % 2 ? 200 : 50), 90, 255}; }

    /// As "mavu_long2d" or "mavu_long3d".
    void write(Kind kind) {
        const bool drawn = kind == Kind::Animation2dPaint;
        config = store(drawn ? "long2d" : "long3d", {}, [&](CanvasConfig& c) {
            c.type = kind;
            c.size = {pictureWidth, pictureHeight};
            c.speed = CanvasConfig::SpeedEnum::X5;
        });
        // A drawn position is a pair of foreground and background, so that kind gets 80 files and
        // the posed one 40. The highest index, 79, gives red 237, which still fits a byte, so no
        // two frames share a colour.
        for (int i = 0; i < length * (drawn ? 2 : 1); ++i) {
            Bitmap picture(pictureWidth, pictureHeight);
            const Color32 colour = colourOf(i);
            // The buffer counts bytes, four to a pixel, so p moves on by one pixel at a time. A
            // flat colour survives scaling, which lets a small picture be recognised too.
            for (size_t p = 0; p < picture.pixels.size(); p += 4) std::memcpy(&picture.pixels[p], &colour, 4);
            Files::writeBytes(config->getFramePath(i, ".bmp"), picture.pixels);
        }
        config->read();
    }
    // There is one shared panel per kind, so state such as the strip's scroll position can carry
    // over from one document to the next.
    static Ref<FrameDocumentPanel> editorOf(Kind kind) {
        if (kind == Kind::Animation2dPaint) return QmAnimation2dPaintPanel::singleton();
        return QmAnimation3dPaintPanel::singleton();
    }
    // Goes round the browser: the open routine is started on the panel itself and stepped to its
    // end, and only then is the panel told it is visible. The tests about what opening reads click
    // through the browser instead.
    void load(Kind kind) {
        write(kind);
        panel = editorOf(kind);
        const Routine opening = panel->startRoutine(panel->openFile(config, QmPaintOpenHandle::Load));
        stepUntil([&] { return !opening.running(); });
        panel->onPanelVisible(true);
    }
    int held() const {
        // The cast gives null for the posed editor, whose own controller then answers. Drawn
        // frames count singly, two to a pair, which is why the limits in the tests are multiplied
        // by k.
        if (const auto drawn = panel->framesController.as<MultiFrameController>()) return drawn->heldCount();
        return panel->framesController.as<Animation3dController>()->heldCount();
    }
    /// Of a picture of any size: the frame whose colour it shows, or -1.
    static int frameShownBy(const Ref<Texture>& texture) {
        // A view without a picture yet counts as showing no frame, so conditions can be polled
        // while loading goes on.
        if (!texture) return -1;
        const auto painted = texture.as<RenderTexture>();
        const Bitmap picture = painted ? painted->read() : texture.as<Texture2D>()->bitmap();
        Color32 colour;
        // Only the centre pixel counts: 30, 50, 90 is frame 10 and 33, 200, 90 is frame 11. The
        // match is exact, so a blended or blank centre gives -1.
        std::memcpy(&colour, picture.at(picture.width / 2, picture.height / 2), 4);
        for (int i = 0; i < 2 * length; ++i)
            if (colour == colourOf(i)) return i;
        return -1;
    }
    Ref<RawImage> playView(const char* part) const {
        return panel->find<RawImage>(concat("view_framePlay/root/", part));
    }

    // Replaced by each write(), so a test with two documents has to keep its own handles.
    Document config;
    Ref<FrameDocumentPanel> panel;
};

TEST_F(LongAnimationsTest, OnlyTheFramesOnTheScreenAndAFewNearThemAreInMemory) {
    open();
    for (const Kind kind : {Kind::Animation2dPaint, Kind::Animation3dPaint}) {
        load(kind);
        // k is the number of frames per position, 2 for drawn pairs and 1 for posed frames:
        // position 5 is frames 10 and 11 in the one, frame 5 in the other.
        const int k = panel->mainFrameOffset(), most = 4 * k + FramePictures::spareFrames;
        const auto content = panel->find("view/frames/scroll/content");
        // A step to a neighbour, then jumps to the middle, the end and back, so that frames left
        // behind have to be released. Ending on 5 matters, as the onion skin numbers below are
        // counted from it.
        for (const int position : {0, 1, 17, length - 1, 5}) {
            content->child(position)->get<Toggle>()->setIsOn(true);
            step(3);
            EXPECT_LE(held(), most) << position;
            EXPECT_EQ(frameShownBy(panel->framesController->getFrameTexture(position * k)), position * k);
        }
        if (kind == Kind::Animation2dPaint) {
            // The canvas shows the pair, and the onion skin its neighbours, each read from its own file.
            const auto editor = QmAnimation2dPaintPanel::singleton();
            editor->onionSkinBackCount = editor->onionSkinNextCount = 3;
            editor->updateOnionSkin(3, 3);
            step(3);
            // The skin reaches three positions to either side, and each of these six neighbours
            // may add one held frame.
            EXPECT_LE(held(), most + 6);
            const auto canvas = PaintedDocumentPanel::canvasController();
            EXPECT_EQ(frameShownBy(canvas->getLayer(QmAnimation2dPaintPanel::FGLayerName).texture()), 10);
            EXPECT_EQ(frameShownBy(canvas->getLayer(QmAnimation2dPaintPanel::BGLayerName).texture()), 11);
            // The layers count outwards from the current pair and show foregrounds: 8, 6, 4
            // backwards and 12, 14, 16 forwards.
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(frameShownBy(canvas->getLayer(concat("backOnionSkin_", i)).texture()), 8 - 2 * i);
                EXPECT_EQ(frameShownBy(canvas->getLayer(concat("nextOnionSkin_", i)).texture()), 12 + 2 * i);
            }
            editor->updateOnionSkin(0, 0);
        }
        panel->closeFile();
    }
}

TEST_F(LongAnimationsTest, TheStripShowsASmallPictureOfEveryFrame) {
    open();
    for (const Kind kind : {Kind::Animation2dPaint, Kind::Animation3dPaint}) {
        load(kind);
        const int k = panel->mainFrameOffset();
        const auto content = panel->find("view/frames/scroll/content");
        ASSERT_EQ(content->childCount(), length);
        // Its neighbours are read first, which must not keep the others waiting.
        content->child(length / 2)->get<Toggle>()->setIsOn(true);
        // Turns true only when the slowest small picture has come, whichever position that is.
        const auto allShown = [&] {
            for (int position = 0; position < length; ++position)
                if (frameShownBy(content->child(position)->find<RawImage>("image")->texture()) != position * k)
                    return false;
            return true;
        };
        stepUntil(allShown);
        for (int position = 0; position < length; ++position) {
            const auto image = content->child(position)->find<RawImage>("image")->texture();
            EXPECT_LE(std::max(image->width(), image->height()), FramePictures::smallSide);
            if (k == 2)
                EXPECT_EQ(frameShownBy(content->child(position)->find<RawImage>("imageBG")->texture()),
                          2 * position + 1);
        }
        // Tighter than the 4 * k allowed while moving about: making small pictures of all 40
        // positions must not leave the whole frames behind.
        EXPECT_LE(held(), 2 * k + FramePictures::spareFrames);
        panel->closeFile();
    }
}

TEST_F(LongAnimationsTest, OpeningReadsOnlyTheFramesWhoseTogglesTheStripDraws) {
    // Both documents are written before the browser is shown, and kept here because the second
    // write() replaces config.
    std::vector<std::pair<Kind, Document>> documents;
    for (const Kind kind : {Kind::Animation2dPaint, Kind::Animation3dPaint}) {
        write(kind);
        documents.emplace_back(kind, config);
    }
    showBrowser();
    for (const auto& [kind, document] : documents) {
        std::mutex guard;
        std::vector<int> read;
        // The lock is needed because frame files may be read on another thread while the test
        // looks at the list. The mutex and the list are declared first, so they outlive this
        // object.
        const FileFault counting([&](FileOperation operation, const std::string& path) {
            const auto name = path.substr(path.rfind('/') + 1);
            const std::lock_guard lock(guard);
            // Other files and folders are left out of the count. The frame number follows one
            // leading character, and stoi stops at the dot.
            if (operation == FileOperation::Read && path.starts_with(document->folderPath()) && name.ends_with(".bmp"))
                read.push_back(std::stoi(name.substr(1)));
            return false;
        });
        panel = editorOf(kind);
        const int k = panel->mainFrameOffset();
        const auto content = panel->find("view/frames/scroll/content");
        // At its start, as when the program has just begun, and not where an earlier test left it.
        content->parent()->get<ScrollView>()->setHorizontalNormalizedPosition(0);
        click(document->fileName);
        click("file_buttons/_load");
        const auto drawn = [&](int position) { return content->child(position)->get<CanvasGroup>()->alpha() > 0; };
        const auto drawnShowTheirOwn = [&] {
            // While the document is still opening the strip can be shorter than length, and
            // child(position) would reach past its end.
            if (content->childCount() < length) return false;
            for (int position = 0; position < length; ++position) {
                const auto toggle = content->child(position);
                if (drawn(position) &&
                    (frameShownBy(toggle->find<RawImage>("image")->texture()) != position * k ||
                     (k == 2 && frameShownBy(toggle->find<RawImage>("imageBG")->texture()) != position * k + 1)))
                    return false;
            }
            return true;
        };
        stepUntil(drawnShowTheirOwn);
        // Ten more steps give reads beyond the drawn toggles time to turn up in the list before it
        // is judged.
        step(10);
        int firstFar = 0;
        while (firstFar < length && drawn(firstFar)) ++firstFar;
        // firstFar counts the drawn toggles from the left. Were all 40 drawn, the limit below
        // would rule out nothing. With 9 drawn pairs, for example, frames 0 to 17 may have been
        // read, but not 18.
        ASSERT_LT(firstFar, length);
        {
            // Held for this loop only. The scrolling below causes more reads, whose callback takes
            // the same lock, and holding it until then could block them for good.
            const std::lock_guard lock(guard);
            for (const int index : read) EXPECT_LT(index, firstFar * k);
        }
        // Nor were the parts of the toggles at its far end ever brought to life.
        for (int position = length - 5; position < length; ++position)
            EXPECT_FALSE(content->child(position)->find<Text>("text")->created()) << position;

        // Scrolled to its end, the strip draws the toggles there with their own pictures, and no longer the first.
        content->parent()->get<ScrollView>()->setHorizontalNormalizedPosition(1);
        // Both ends are asked about as well, since drawnShowTheirOwn() alone can already be true
        // for the old scroll position.
        stepUntil([&] { return drawn(length - 1) && !drawn(0) && drawnShowTheirOwn(); });
        // Those far out are made later, while nothing else is read. The posed one, which comes last, opens on the
        // posing screen.
        if (kind == Kind::Animation2dPaint) click(backToBrowser);
    }
}

TEST_F(LongAnimationsTest, AWindowAtRestWakesToMakeTheSmallPicturesOfFramesFarOutOfTheStrip) {
    write(Kind::Animation2dPaint);
    showBrowser();
    panel = editorOf(Kind::Animation2dPaint);
    const auto content = panel->find("view/frames/scroll/content");
    content->parent()->get<ScrollView>()->setHorizontalNormalizedPosition(0);
    click(config->fileName);
    click("file_buttons/_load");
    const auto shown = [&](int position) {
        return frameShownBy(content->child(position)->find<RawImage>("image")->texture()) == 2 * position;
    };
    const auto drawnShowTheirOwn = [&] {
        if (content->childCount() < length) return false;
        for (int position = 0; position < length; ++position)
            if (content->child(position)->get<CanvasGroup>()->alpha() > 0 && !shown(position)) return false;
        return true;
    };
    stepUntil(drawnShowTheirOwn);
    step(10);
    // The last position must still lack its picture, or there would be nothing left to wake for.
    ASSERT_FALSE(shown(length - 1));

    // Those far out wait for a quiet that no worker announces: the window rests as long as the world lets it, and
    // then the reads that follow wake it.
    const double rest = World::secondsToWait();
    // More than half a second ends the test here, before that time is passed.
    ASSERT_LE(rest, 0.5);
    EXPECT_GT(rest, 0) << "it need not look at every frame meanwhile";
    // Time moves by just the rest the world reported, as it would for a sleeping window.
    World::passTime(rest);
    stepUntil([&] { return shown(length - 1); });
    for (int position = 0; position < length; ++position) EXPECT_TRUE(shown(position)) << position;
}

TEST_F(LongAnimationsTest, PlaybackShowsEveryFrameInOrderThoughMostAreReadOnTheWay) {
    open();
    for (const Kind kind : {Kind::Animation2dPaint, Kind::Animation3dPaint}) {
        load(kind);
        const int k = panel->mainFrameOffset();
        panel->showFrameBegin(0);
        const Routine playing = panel->startRoutine(panel->play());
        std::vector<int> shown;
        // Runs until 41 changes of picture have been seen, one more than there are positions, to
        // catch the step from the last back to the first. The 400 steps are a ceiling in case
        // playback stalls.
        for (int i = 0; i < 400 && int(shown.size()) <= length; ++i) {
            step(1);
            const int fg = frameShownBy(playView("frameFG")->texture());
            // A frame may stay up for several steps, so only changes are noted. A blank in between
            // would be noted as -1 and spoil the comparison.
            if (shown.empty() || shown.back() != fg) shown.push_back(fg);
            if (k == 2) EXPECT_EQ(frameShownBy(playView("frameBG")->texture()), fg + 1);
        }
        std::vector<int> expected;
        // For pairs this is 0, 2 and so on to 78, then 0 again: % and * go from left to right, so
        // 40 % 40 * 2 is 0.
        for (int position = 0; position <= length; ++position) expected.push_back(position % length * k);
        EXPECT_EQ(shown, expected);
        EXPECT_LE(held(), 4 * k + FramePictures::spareFrames);
        // The loop above leaves playback running, so it is stopped before the frame view is ended
        // and the file closed.
        panel->stopAllRoutines();
        panel->showFrameEnd(-1);
        panel->closeFile();
    }
}

TEST_F(LongAnimationsTest, AStepOnAFrameThatWasNotInMemoryAtOpeningIsUndoneToItsPicture) {
    open();
    load(Kind::Animation2dPaint);
    const auto editor = QmAnimation2dPaintPanel::singleton();
    const int far = length - 3;
    // Position 37 is frames 74 and 75. If 74 were held already, the test would not cover a frame
    // that is read later.
    ASSERT_FALSE(editor->multiFrameController()->isHeld(2 * far));
    panel->find("view/frames/scroll/content")->child(far)->get<Toggle>()->setIsOn(true);
    step(2);

    // The same handle is checked to the end, so undo has to bring the picture back into this very
    // texture.
    const Ref<RenderTexture> fg = editor->curFrameFG();
    // The undo picture is taken before the change and the redo picture after it. Taken after
    // clearing, the undo picture would be the blank one.
    editor->undoManager->addUndo(fg);
    PaintedDocumentPanel::canvasController()->clearCanvas(fg);
    editor->undoManager->addRedo(fg);
    step(2);
    EXPECT_EQ(frameShownBy(fg), -1);
    editor->undoManager->undo();
    step(2);
    EXPECT_EQ(frameShownBy(fg), 2 * far);
    panel->closeFile();
}

TEST_F(LongAnimationsTest, AsAReferenceItsButtonsShowSmallPicturesAndOnlyTheChosenFrameIsReadWhole) {
    write(Kind::Animation3dPaint);
    // One frame has a red edge on its right, to be mirrored.
    const int mirrored = 7;
    Bitmap edged(pictureWidth, pictureHeight);
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x) {
            // Red starts at x = 225, so the centre at x = 150 keeps the colour of frame 7, and
            // frameShownBy() knows it before and after mirroring.
            const Color32 colour = x < pictureWidth * 3 / 4 ? colourOf(mirrored) : red;
            std::memcpy(edged.at(x, y), &colour, 4);
        }
    Files::writeBytes(config->getFramePath(mirrored, ".bmp"), edged.pixels);
    store("painting", {none});
    showBrowser();
    openInBrowser("painting");
    click(backToBrowser);
    wait(0.5f);
    click("mavu_long3d");
    click("_loadRefer");

    const auto strip = editor()->get<QmReferListPanel>();
    const auto content = editor()->find("view/refers/scroll/content");
    // After the extra buttons.
    const auto button = [&](int frame) { return content->child(frame + 1); };
    const auto image = [&](int frame) { return button(frame)->find<RawImage>("image")->texture().as<Texture2D>(); };
    // Forty frames and two extra buttons: child 0 stands before the frames and child 41 after
    // them. With fewer children, image() could reach past the end.
    stepUntil([&] {
        if (content->childCount() < length + 2) return false;
        for (int frame = 0; frame < length; ++frame)
            if (frameShownBy(image(frame)) != frame) return false;
        return true;
    });
    ASSERT_EQ(strip->refers.size(), size_t(length));
    for (int frame = 0; frame < length; ++frame) {
        EXPECT_LE(std::max(image(frame)->width(), image(frame)->height()), FramePictures::smallSide) << frame;
        // The button and the list must hold the same picture, not two equal ones.
        EXPECT_EQ(image(frame), strip->refers[frame]);
    }

    const auto canvas = PaintedDocumentPanel::canvasController();
    // Gives back what the canvas refers to once two steps have passed, the time allowed for
    // reading the whole frame.
    const auto choose = [&](int frame) {
        button(frame)->get<Toggle>()->setIsOn(true);
        step(2);
        return canvas->referTexture();
    };
    const Ref<Texture2D> fifth = choose(5);
    EXPECT_EQ(fifth->size(), Vector2(pictureWidth, pictureHeight));
    EXPECT_EQ(frameShownBy(fifth), 5);
    EXPECT_EQ(frameShownBy(choose(6)), 6);
    // The handle is const and still in scope, so it turns false because its texture was destroyed,
    // not because it was reset.
    EXPECT_FALSE(fifth) << "the frame chosen before is let go";
    EXPECT_EQ(frameShownBy(choose(5)), 5);

    // What was drawn on a chosen frame, as a mirror does, stays with it and shows on its button.
    const auto redOnTheLeft = [](const Ref<Texture2D>& picture) {
        // The green of frame 7 is 200 of 255, about 0.78, far above the limit for red. Looking one
        // pixel in from either side works for small and whole pictures alike.
        const auto isRed = [&](int x) { return picture->getPixel(x, picture->height() / 2).g < 0.1f; };
        return isRed(1) && !isRed(picture->width() - 2);
    };
    // The chosen texture is changed in place, and choosing frame 8 then lets go of it. Both the
    // small picture and frame 7 chosen again must have the red on the left, though the file was
    // written with it on the right.
    GraphicsEx::mirror(choose(mirrored), true);
    choose(mirrored + 1);
    EXPECT_TRUE(redOnTheLeft(image(mirrored)));
    const Ref<Texture2D> kept = choose(mirrored);
    EXPECT_TRUE(redOnTheLeft(kept));

    // With no frame chosen, the canvas goes back to the reference of the painting panel itself.
    button(mirrored)->get<Toggle>()->setIsOn(false);
    step(2);
    EXPECT_EQ(canvas->referTexture(), QmPaintPanel2::singleton()->refer);
    strip->onCloseRefer();
    step(2);
    EXPECT_EQ(content->childCount(), 1);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace mavu
