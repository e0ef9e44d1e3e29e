/*
 * Checks that undo and redo keep three things in step: the picture of a frame, its file, and the
 * snapshots that the steps go back to. Strokes are drawn with the mouse and then undone, also
 * after frames were deleted, snapshots damaged or writes refused. Frame files are written in the
 * background, so FrameWrites::finish() has to come before a file is looked at; fileMatches() and
 * snapshots() do that themselves.
 */
#include "PaperTest.h"
#include "drawing/document/FrameWrites.h"
#include "engine/io/Files.h"
#include "foundation/files/FileTrouble.h"
#include "foundation/textures/GraphicsEx.h"

namespace mavu {
namespace {

class PaintUndoTest : public PaperTest {
protected:
    PaintUndoTest() { take("pen"); }

    static std::vector<std::string> snapshots() {
        // Writes still under way could add files after the folder was listed.
        FrameWrites::finish();
        return Folders::files(CanvasConfig::baseDoSnapshotPath());
    }
};

TEST_F(PaintUndoTest, FiftyQuickStrokesAreUndoneAndRedoneInPictureAndFile) {
    // Ten pixels apart in x and set off in y over five rows, so neighbouring dots do not run into
    // one line.
    const auto dot = [](int i) { return Vector2(i * 10 - 250, i % 5 * 20); };
    const auto dotsShown = [&] {
        const Bitmap paint = picture();
        int count = 0;
        while (colorAt(paint, dot(count)) == red) ++count;
        // Counting stops at the first dot missing, so a hole among the early strokes shows as a
        // far smaller number.
        return count;
    };
    // Each lands in the very frame after the last one's release.
    for (int i = 0; i < 50; ++i) {
        drag({dot(i)});
        user.release();
    }
    // 48 of the 50 strokes can be undone, and two stay for good. The 49 snapshots are one for each
    // of those steps and one for the state they start from.
    for (int left = 49; left >= 2; --left) {
        history->undo();
        ASSERT_EQ(dotsShown(), left);
        ASSERT_TRUE(fileMatches(frame));
    }
    EXPECT_FALSE(history->undoManager.hasUndo());
    EXPECT_EQ(snapshots().size(), 49u);
    for (int shown = 3; shown < 8; ++shown) {
        history->redo();
        ASSERT_EQ(dotsShown(), shown);
        ASSERT_TRUE(fileMatches(frame));
    }

    history->clear();
    EXPECT_THAT(snapshots(), testing::IsEmpty());
    // With the history empty the numbers begin at 0 again.
    EXPECT_THAT(CanvasConfig::newDoSnapshotPath(frame), testing::EndsWith("/f0_0.bmp"));
}

TEST_F(PaintUndoTest, AStepRestoresOnlyItsOwnFrameAndNoneThatIsGone) {
    const Ref<RenderTexture> second = addFrame(1);
    stroke({0, 0}, {50, 0});
    canvas->setCanvasTexture(second);
    stroke({0, 50}, {50, 50});
    history->undo();
    EXPECT_EQ(colorAt(second->read(), {20, 50}).a, 0);
    EXPECT_EQ(paintAt({20, 0}), red);
    history->redo();

    // The first frame is deleted, and the second takes its name and its file.
    frame->destroy();
    // The steps recorded for the first frame now find another frame under its name. They must go
    // by the frame itself, or the first stroke's picture would land in the second.
    second->setName("f0");
    Files::move(config->getFramePath(1, ".bmp"), config->getFramePath(0, ".bmp"));
    history->undo();
    history->undo();
    history->redo();
    EXPECT_EQ(colorAt(second->read(), {20, 0}).a, 0);
    EXPECT_TRUE(fileMatches(second));
}

TEST_F(PaintUndoTest, StrokesThatAFullDiskRefusesAreToldOnceKeptAndWrittenWhenThereIsRoom) {
    stroke({0, 0}, {50, 0});
    const Bitmap first = picture();
    // The first stroke has to be on the disk before writing fails, as its bytes are compared with
    // the file below.
    FrameWrites::finish();
    {
        const FileFault fullDisk(FileOperation::Write, "/paint/");
        stroke({0, 50}, {50, 50});
        stroke({0, 100}, {50, 100});
        // Two strokes were refused, but the file is listed once: what waits is the newest picture,
        // not a queue.
        EXPECT_THAT(FrameWrites::unwritten(config->folderPath()), testing::ElementsAre(config->getFramePath(frame)));
        EXPECT_TRUE(Files::readBytes(config->getFramePath(frame)) == first.pixels);
        FrameWrites::retry();
        EXPECT_THAT(FrameWrites::unwritten(config->folderPath()), testing::SizeIs(1));
    }
    // Each failed attempt is logged; how many there are depends on whether a stroke's write had run before the next
    // stroke's took its place.
    EXPECT_GE(takeErrors("task.isFaulted  exception="), 2);
    const auto notice = FileTrouble::takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->lasting);
    // The notice is handed out once, so the user is not told for each stroke.
    EXPECT_FALSE(FileTrouble::takeNotice());

    // Room again: the next stroke writes what waited, and the history is whole.
    stroke({0, 150}, {50, 150});
    EXPECT_THAT(FrameWrites::unwritten(config->folderPath()), testing::IsEmpty());
    EXPECT_TRUE(fileMatches(frame));
    EXPECT_FALSE(FileTrouble::failing());
    // Three of the four strokes go, the two drawn while the disk was full among them. Their
    // snapshots must therefore be whole.
    for (int i = 0; i < 3; ++i) history->undo();
    EXPECT_TRUE(fileMatches(frame));
    EXPECT_EQ(paintAt({20, 50}), Color32{});
    for (int i = 0; i < 3; ++i) history->redo();
    EXPECT_EQ(paintAt({20, 100}), red);
    EXPECT_TRUE(fileMatches(frame));
}

TEST_F(PaintUndoTest, AMissingOrDamagedSnapshotChangesNothing) {
    // The path is asked for before the stroke, so it names the picture that undoing the stroke
    // goes back to.
    const std::string snapshot = history->getDoSnapshotTexturePath(frame);
    stroke({0, 0}, {50, 0});
    FrameWrites::finish();
    for (const bool missing : {false, true}) {
        // A file of the wrong length must be refused just like one that is gone, and neither may
        // touch the picture or the frame's file.
        missing ? Files::remove(snapshot) : Files::writeText(snapshot, "short");
        history->undo();
        EXPECT_EQ(takeErrors(), 1);
        EXPECT_EQ(paintAt({20, 0}), red);
        EXPECT_TRUE(fileMatches(frame));
        history->redo();
    }
}

TEST_F(PaintUndoTest, AStepBegunOverAStaleOneIsRecorded) {
    // A step is opened and never finished, so the stroke finds it still there when it opens its
    // own.
    history->addUndo(frame);
    stroke({0, 0}, {50, 0});
    EXPECT_EQ(takeErrors("addUndo  snapshotDoInfo != null"), 1);
    EXPECT_EQ(steps(), 1);
    EXPECT_TRUE(fileMatches(frame));
}

TEST_F(PaintUndoTest, AFlipOutlastsTheUndoingOfTheNextStroke) {
    stroke({50, 0}, {100, 0});
    GraphicsEx::mirror(frame, true);
    // The flip gets no step of its own, but the state that later steps return to must be renewed.
    // Otherwise undoing the next stroke would bring back the picture from before the flip.
    history->saveWithoutStep(frame);
    EXPECT_TRUE(fileMatches(frame));
    stroke({0, 50}, {50, 50});
    history->undo();
    // The stroke from 50 to 100 lies between -100 and -50 after the flip.
    EXPECT_EQ(paintAt({-75, 0}), red);
}

}  // namespace
}  // namespace mavu
