/*
 * Checks the editors of drawn and posed animations on real files, above all what a failed or
 * cut-off write leaves behind. A test stores a small animation, loads it into the panel for its
 * kind, sends the messages a button would send, and compares the short text from `frames` or
 * `frameFiles` before and after. In a drawn animation two files make one step, the foreground and
 * then its background; in a posed one each frame is a picture with its scene. Writes may still be
 * on their way after a command, so the fault tests call `FrameWrites::finish` before they judge
 * the outcome.
 */
#include <optional>

#include "drawing/document/FrameFiles.h"
#include "drawing/document/FrameWrites.h"
#include "drawing/documents/DocumentTest.h"
#include "drawing/panels/QmAnimation2dPaintPanel.h"
#include "drawing/panels/QmAnimation3dPaintPanel.h"
#include "engine/core/Strings.h"
#include "engine/io/Gif.h"
#include "engine/io/Localization.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/files/FileTrouble.h"
#include "scene/archive/QmArchive.h"
#include "scene/camera/QmCameraArchive.h"
#include "support/NthFault.h"
#include "ui/stock/MessageBox.h"

namespace mavu {
namespace {

/// The editors of both kinds of animation, driven without their screens.
class AnimationsTest : public DocumentTest {
protected:
    static constexpr Color32 yellow{255, 255, 0, 255};

    AnimationsTest() { step(3); }

    // Starts the routine on the panel and lets the engine step until it has ended, then hands on
    // its result. `load` must have set `panel` first.
    Value run(Routine routine) {
        const Routine started = panel->startRoutine(routine);
        stepUntil([&] { return !started.running(); });
        return started.value();
    }
    void load(const Document& config) {
        // Read again from the file, so that a test sees what was stored and not what an earlier
        // run left in the object.
        config->read();
        panel = config->multiFrame() ? Ref<FrameDocumentPanel>(QmAnimation2dPaintPanel::singleton())
                                     : Ref<FrameDocumentPanel>(QmAnimation3dPaintPanel::singleton());
        run(panel->openFile(config, QmPaintOpenHandle::Load));
        panel->onPanelVisible(true);
    }
    /// Says yes to any question.
    void command(const std::string& message) {
        panel->send(message);
        // Gives a question a few frames to appear. A command that asks nothing ends at the next
        // line.
        step(4);
        if (!UIManager::messageBox()->dialoging) return;
        // The box may still be fading in, so the click waits until the screen is calm.
        settle();
        click("buttons/_yes");
    }

    static std::string colourOf(const uint8_t* p) {
        // A channel counts from 100 up: yellow gives "rg", white "rgb", opaque black nothing at
        // all, and a clear pixel "_".
        return p[3] ? concat(p[0] > 99 ? "r" : "", p[1] > 99 ? "g" : "", p[2] > 99 ? "b" : "") : "_";
    }
    /// The colour of each picture, with what the frame's other files hold.
    std::string frames() const {
        // A red picture with scene text "0" and background "*" gives "r0* ". The other files are
        // tiny texts in these tests, so a frame that got a neighbour's file shows at once.
        std::string text;
        for (int i = 0; i < panel->framesController->frameCount(); ++i) {
            const Ref<Texture> texture = panel->framesController->getFrameTexture(i);
            EXPECT_EQ(texture->name(), concat("f", i));
            // A frame is either a texture painted on the graphics card, which has to be read back,
            // or a plain picture in memory.
            const auto painted = texture.as<RenderTexture>();
            text += colourOf((painted ? painted->read() : texture.as<Texture2D>()->bitmap()).at(5, 5));
            for (const char* fileType : {".json", "_bg.png"})
                if (const std::string path = panel->config()->getFramePath(i, fileType); Files::exists(path))
                    text += Files::readText(path);
            text += " ";
        }
        return text;
    }

    /// What the folder holds of each frame, once a change that was cut short is completed or taken back.
    static std::string frameFiles(const Document& config) {
        // Comes first, because a change cut short may have left files under passing names, and the
        // comparison is about what the next opening would find.
        FrameFiles::recover(*config);
        std::string text;
        for (int i = 0;; ++i) {
            std::string frame;
            // Contents go in as hashes, which keeps the text short and still tells one picture or
            // scene from another.
            for (const char* fileType : {".bmp", ".json", "_bg.png"})
                if (const std::string path = config->getFramePath(i, fileType); Files::exists(path))
                    frame += concat(fileType, " ", std::hash<std::string>{}(Files::readText(path)), " ");
            // The list ends at the first index that has none of the three files. A frame that has
            // lost just one of them is still counted.
            if (frame.empty()) return text;
            text += frame + "| ";
        }
    }

    static Document animation(Kind kind, const std::vector<Color32>& colours, int frameIndex) {
        return store("animation", colours, [=](CanvasConfig& c) {
            c.type = kind;
            c.frameIndex = frameIndex;
        });
    }
    // Loads as "r g b rg ": red over green, then blue over yellow, with the first pair current.
    static Document twoPairs() { return animation(Kind::Animation2dPaint, {red, green, blue, yellow}, 0); }
    /// The first has a background picture, and the last has lost its scene.
    static Document threeScenes() {
        // Loads as "r0* g1 b ". The scenes are mere numbers, so a real scene written later is easy
        // to tell from them.
        const Document config = animation(Kind::Animation3dPaint, {red, green, blue}, 0);
        for (int i : {0, 1}) Files::writeText(config->getFramePath(i, ".json"), toText(i));
        Files::writeText(config->getFramePath(0, "_bg.png"), "*");
        return config;
    }

    Ref<FrameDocumentPanel> panel;
};

TEST_F(AnimationsTest, NoFailedFileOperationAndNoDeathLosesOrMixesUpAFrame) {
    // A pair moves as one: `on_new` puts two clear pictures after the current pair, and
    // `on_swich_next` changes places with the next pair, while `on_swich` turns foreground and
    // background within the pair. Merging has a harmless halfway state, "r r b rg ", where the
    // background already holds the merged picture and the foreground is not yet cleared.
    const struct {
        Document (*document)();
        const char* message;
        /// The first is the result. The others are harmless states on the way to it.
        std::vector<std::string> outcomes;
    } cases[] = {
        {twoPairs, "on_new", {"r g _ _ b rg "}},     {twoPairs, "on_copy", {"r g r g b rg "}},
        {twoPairs, "on_swich_next", {"b rg r g "}},  {twoPairs, "on_swich", {"g r b rg "}},
        {twoPairs, "on_delete", {"b rg "}},          {twoPairs, "on_merge", {"_ r b rg ", "r r b rg "}},
        {threeScenes, "on_copy", {"r0* r0* g1 b "}}, {threeScenes, "on_swich_next", {"g1 r0* b "}},
        {threeScenes, "on_delete", {"g1 b "}},
    };
    for (const auto& c : cases) {
        for (const auto kind : {NthFault::Once, NthFault::Death}) {
            bool struck = true;
            // Each round lets the fault strike one file operation later. The loop ends with the
            // first run that the fault did not reach, which also proves the command without any
            // failure.
            for (int n = 0; struck; ++n) {
                SCOPED_TRACE(concat(c.message, " to ", c.outcomes.front(), ": ", kind, " at operation ", n));
                const Document config = c.document();
                load(config);
                const std::string before = frames();
                {
                    const NthFault fault(kind, n);
                    command(c.message);
                    // Brings the outstanding writes to an end while the fault is still in force.
                    // Without this, `struck` could be read too early and the loop would stop
                    // before the last operations were tried.
                    FrameWrites::finish();
                    struck = fault.struck();
                    // A row on the screen stands for `mainFrameOffset` frames: with pairs, row 1
                    // selected means `frameIndex` 2. The rows and the list must agree even when
                    // the command failed.
                    ASSERT_EQ(panel->select->siblingIndex() * panel->mainFrameOffset(), config->frameIndex);
                    ASSERT_EQ(panel->select->parent()->childCount() * panel->mainFrameOffset(),
                              panel->framesController->frameCount());
                    // Nothing that closing stores may count.
                    const NthFault exit(NthFault::Death, 0);
                    panel->closeFile();
                }
                load(config);
                const std::string after = frames();
                // Without a strike only the full result will do. After one, the old state or the
                // last outcome listed is accepted too; where a case lists one outcome, first and
                // last are the same.
                ASSERT_TRUE(after == c.outcomes.front() || (struck && (after == before || after == c.outcomes.back())))
                    << after;
                panel->closeFile();
                takeErrors();
                // The notice of a write that failed may still stand, and would keep the next question from showing.
                if (UIManager::messageBox()->dialoging) {
                    settle();
                    click("buttons/_yes");
                }
                // Trouble noted in this run must not carry over into the next one.
                FileTrouble::reset();
            }
        }
    }
}

TEST_F(AnimationsTest, ANewSceneFrameIsWholeAndAfterTheCurrentOneOrNotThereWhereverItIsCutShort) {
    // A posed frame is made from the scene, so a model has to be open.
    open();
    for (const auto kind : {NthFault::Once, NthFault::Death}) {
        bool struck = true;
        for (int n = 0; struck; ++n) {
            SCOPED_TRACE(concat(kind, " at operation ", n));
            const Document config = threeScenes();
            load(config);
            const std::string before = frames();
            {
                const NthFault fault(kind, n);
                const auto frameCount = [&] { return panel->framesController->frameCount(); };
                // Run as a routine and not sent as a message, so that the test waits for its end,
                // however many frames the picture takes.
                run(QmAnimation3dPaintPanel::singleton()->on_newE());
                FrameWrites::finish();
                struck = fault.struck();
                // A posed animation has one row for each frame, so no factor is needed here.
                ASSERT_EQ(panel->select->siblingIndex(), config->frameIndex);
                ASSERT_EQ(panel->select->parent()->childCount(), frameCount());
                const NthFault exit(NthFault::Death, 0);
                panel->closeFile();
            }
            load(config);
            // An unchanged animation is right only if the fault struck. Any difference means the
            // new frame must be complete: scene, picture, place and selection.
            if (const std::string after = frames(); after == before) {
                ASSERT_TRUE(struck);
            } else {
                // The scene as it was, in the place after the current frame, with the picture taken of it.
                ASSERT_EQ(panel->framesController->frameCount(), 4) << after;
                // The old frames keep their files and order, with the new one between the first
                // and the second.
                ASSERT_TRUE(after.starts_with("r0* ") && after.ends_with(" g1 b ")) << after;
                ASSERT_THAT(Files::readText(config->getFramePath(1, ".json")), testing::StartsWith("mavu v"));
                // The fourth channel is alpha. A picture that was never taken would be clear here.
                ASSERT_NE(panel->framesController->getFrameTexture(1).as<RenderTexture>()->read().at(5, 5)[3], 0);
                ASSERT_EQ(config->frameIndex, 1);
            }
            panel->closeFile();
            takeErrors();
        }
    }
}

TEST_F(AnimationsTest, ASavedPoseAndItsPictureAreWrittenTogetherOrNotAtAllWhereverTheSaveIsCutShort) {
    open();
    const auto editor = QmAnimation3dPaintPanel::singleton();
    for (const auto kind : {NthFault::Once, NthFault::Death}) {
        bool struck = true;
        for (int n = 0; struck; ++n) {
            SCOPED_TRACE(concat(kind, " at operation ", n));
            const Document config = threeScenes();
            load(config);
            const std::string before = frameFiles(config);
            {
                const NthFault fault(kind, n);
                command("on_save");
                // Saving takes several frames, because the picture is taken before anything is
                // written. Only then is there something for `finish` to complete.
                stepUntil([&] { return !editor->animation3dController->saving(); });
                FrameWrites::finish();
                struck = fault.struck();
                const NthFault exit(NthFault::Death, 0);
                panel->closeFile();
            }
            const std::string after = frameFiles(config);
            // The other frames are as they were.
            ASSERT_EQ(after.substr(after.find("| ")), before.substr(before.find("| ")));
            // With any difference, both the scene and the picture must be new. One without the
            // other would show a pose that does not match its scene.
            if (after == before) {
                ASSERT_TRUE(struck);
            } else {
                // The pose on the screen, with the picture taken of it.
                ASSERT_THAT(Files::readText(config->getFramePath(0, ".json")), testing::StartsWith("mavu v"));
                ASSERT_NE(Files::readBytes(config->getFramePath(0, ".bmp")), filled(red));
            }
            takeErrors();
            if (UIManager::messageBox()->dialoging) {
                settle();
                click("buttons/_yes");
            }
            FileTrouble::reset();
        }
    }
}

TEST_F(AnimationsTest, TheFirstFrameOfAPosedAnimationIsWholeOrNotThereWhereverItIsCutShort) {
    open();
    // Opening a posed animation without frames gives it its first, of the scene as it is.
    const auto openAfresh = [&](int n, NthFault::Kind kind) {
        const Document config = animation(Kind::Animation3dPaint, {}, 0);
        {
            // A negative number means no fault at all. That run gives the files which the others
            // are measured against.
            const std::optional<NthFault> fault =
                n < 0 ? std::nullopt : std::optional<NthFault>(std::in_place, kind, n);
            load(config);
            FrameWrites::finish();
            const NthFault exit(NthFault::Death, 0);
            // Opening may have failed altogether, and then there is no document to close.
            if (panel->hasDocument()) panel->closeFile();
            // False tells the caller that the fault was never reached, which ends its loop.
            if (fault && !fault->struck()) return std::pair(config, false);
        }
        return std::pair(config, true);
    };
    const auto [clean, _] = openAfresh(-1, NthFault::Once);
    // The scene stays the same between openings, so a complete first frame has the same hashes
    // each time.
    const std::string whole = frameFiles(clean);
    ASSERT_THAT(Files::readText(clean->getFramePath(0, ".json")), testing::StartsWith("mavu v"));
    ASSERT_NE(Files::readBytes(clean->getFramePath(0, ".bmp")).at(3), 0);
    takeErrors();
    for (const auto kind : {NthFault::Once, NthFault::Death}) {
        bool struck = true;
        for (int n = 0; struck; ++n) {
            SCOPED_TRACE(concat(kind, " at operation ", n));
            const auto [config, hit] = openAfresh(n, kind);
            struck = hit;
            const std::string after = frameFiles(config);
            // Either the complete frame or an empty folder; a scene without its picture, or the
            // other way round, fails.
            ASSERT_TRUE(after == whole || (struck && after.empty())) << after;
            takeErrors();
        }
    }
}

TEST_F(AnimationsTest, ADamagedOrMissingPictureCostsOnlyItselfAndIsNotOverwritten) {
    // A number of -1 means that no file is missing or damaged. `current` is where the stored
    // `frameIndex` ends up: 3 points into the middle of a pair and becomes 0, 8 is past the end
    // and becomes the last pair at 2, and -4 becomes 0. A posed frame without its picture stays as
    // long as its scene is there; one with neither is gone, which leaves "r0* g1 ".
    const struct {
        Document (*document)();
        int missing, damaged, frameIndex;
        const char* frames;
        int current;
    } cases[] = {
        {twoPairs, 0, -1, 2, "_ g b rg ", 2},     {twoPairs, 1, -1, 2, "r _ b rg ", 2},
        {twoPairs, 2, -1, 3, "r g _ rg ", 0},     {twoPairs, 3, 0, 8, "_ g b _ ", 2},
        {threeScenes, -1, 1, -4, "r0* _1 b ", 0}, {threeScenes, 2, -1, 2, "r0* g1 ", 1},
        {threeScenes, 1, -1, 2, "r0* _1 b ", 2},
    };
    for (const auto& c : cases) {
        const Document config = c.document();
        config->frameIndex = c.frameIndex;
        config->save();
        if (c.missing >= 0) Files::remove(config->getFramePath(c.missing, ".bmp"));
        if (c.damaged >= 0) Files::writeText(config->getFramePath(c.damaged, ".bmp"), "short");
        load(config);
        EXPECT_EQ(frames(), c.frames);
        EXPECT_EQ(config->frameIndex, c.current) << c.frames;
        panel->closeFile();
        // Closing must not write a clear picture over the damaged file, whose contents may still
        // be of use to someone.
        if (c.damaged >= 0) EXPECT_EQ(Files::readText(config->getFramePath(c.damaged, ".bmp")), "short");
        takeErrors();
    }
}

TEST_F(AnimationsTest, NoCommandOverwritesTheFilesBeyondAGap) {
    for (const Kind kind : {Kind::Animation2dPaint, Kind::Animation3dPaint}) {
        const int length = kind == Kind::Animation2dPaint ? 2 : 1;
        const Document config = animation(kind, std::vector(length, red), 0);
        Files::writeText(config->getFramePath(0, ".json"), "0");
        std::vector<std::string> beyond;
        // With pairs, frames 0 and 1 exist, 2 and 3 are the gap, and 4 to 7 lie beyond it. With
        // scenes it is 0, then 1, then 2 and 3.
        for (int index = 2 * length; index < 4 * length; ++index) {
            for (const char* fileType : {".bmp", ".json", "_bg.png"}) {
                beyond.push_back(concat(index, fileType));
                Files::writeText(config->getFramePath(index, fileType), beyond.back());
            }
        }
        load(config);
        EXPECT_EQ(panel->framesController->frameCount(), length);
        // Two copies make three steps, deleting leaves two, and two more copies make four. The
        // last ones need the very indices where the files beyond the gap lie.
        for (const char* message : {"on_copy", "on_copy", "on_swich_back", "on_delete", "on_copy", "on_copy"})
            command(message);
        EXPECT_EQ(panel->framesController->frameCount(), 4 * length);
        panel->closeFile();
        // Searched by content, since those files may have been given other names to make room.
        for (const std::string& path : Folders::files(config->folderPath())) std::erase(beyond, Files::readText(path));
        EXPECT_EQ(beyond, std::vector<std::string>());
    }
}

TEST_F(AnimationsTest, AGifHasAPictureOfEachPairOverWhite) {
    // Three pairs: red over green, nothing over blue, and nothing over nothing. The current frame
    // is 2, yet the GIF has to begin with the first pair.
    const Document config = animation(Kind::Animation2dPaint, {red, green, none, blue, none, none}, 2);
    // The first foreground covers only the lower half, and its background shows above it.
    Bytes lowerHalf = filled(red);
    // Rows are stored from the bottom up, so clearing the second half of the bytes clears the
    // upper half of the picture.
    std::fill(lowerHalf.begin() + lowerHalf.size() / 2, lowerHalf.end(), 0);
    Files::writeBytes(config->getFramePath(0, ".bmp"), lowerHalf);
    load(config);
    const auto result = run(panel->exportGif()).get<QmExportPanel::ExportDate>();
    ASSERT_TRUE(result);
    std::string colours;
    for (auto& frame : decodeGif(Files::readBytes(result->mediaPath)))
        colours += colourOf(frame.picture.at(5, 5)) + colourOf(frame.picture.at(5, 12)) + " ";
    // Each frame gives its lower and then its upper colour. "rg" is red below green here, not
    // yellow, and the empty pair comes out white as "rgb" twice.
    EXPECT_EQ(colours, "rg bb rgbrgb ");
    EXPECT_FALSE(run(panel->exportMp4()).get<QmExportPanel::ExportDate>());
}

TEST_F(AnimationsTest, APosedAnimationsGifShowsTheViewColourWhereItsPicturesAreClear) {
    open();
    const Document config = animation(Kind::Animation3dPaint, {red, none, blue}, 0);
    load(config);
    Rendering::setUnderlay(Color(0.375f, 0.375f, 0.375f, 1));
    const auto result = run(QmAnimation3dPaintPanel::singleton()->exportGif()).get<QmExportPanel::ExportDate>();
    // Set back before the assertion, which would leave the test at once and pass the grey on to
    // the next one.
    Rendering::setUnderlay(Color::black);
    ASSERT_TRUE(result);
    std::vector<std::array<int, 4>> shown;
    for (auto& frame : decodeGif(Files::readBytes(result->mediaPath))) {
        const uint8_t* p = frame.picture.at(5, 5);
        // Dividing by 8 allows for the few shades a GIF's palette may shift: 255 gives 31, and
        // 0.375 * 255, about 96, gives 12. Alpha is kept exact.
        shown.push_back({p[0] / 8, p[1] / 8, p[2] / 8, p[3]});
    }
    EXPECT_EQ(shown, (std::vector<std::array<int, 4>>{{31, 0, 0, 255}, {12, 12, 12, 255}, {0, 0, 31, 255}}));
}

TEST_F(AnimationsTest, AFrameWithoutASceneLeavesNoSwitchBehindForTheNextSaveOrLoad) {
    open();
    const Document config = threeScenes();
    load(config);
    const auto editor = QmAnimation3dPaintPanel::singleton();
    // Frame 2 has no scene, so there is nothing to restore. The flags passed here must be gone
    // again afterwards, because saving and loading share `QmArchive::enables`.
    editor->load(2, {false, false, false, false, true, false});
    step(2);
    EXPECT_EQ(toast(), Localization::translate("请先保存动作到当前帧!"));
    EXPECT_TRUE(QmArchive::enables->empty());
    EXPECT_TRUE(QmCameraArchive::date2CameraEnable());

    // Whatever an earlier restore left switched off, a frame keeps all of the scene.
    *QmArchive::enables = {false, false, false, false, true, false};
    // Saving has to ignore the flags just set. If it obeyed them, groups would be left out of the
    // file, and the loss would show only when the frame is next loaded.
    editor->on_save();
    stepUntil([&] { return !editor->animation3dController->saving(); });
    const std::string scene = Files::readText(config->getFramePath(0, ".json"));
    for (std::string_view group : {QmArchive::CameraType, QmArchive::ActorsType, QmArchive::LightsType})
        EXPECT_TRUE(contains(scene, concat("\"", group, "\""))) << group;
}

TEST_F(AnimationsTest, AFolderWithoutAnyFrameOpensWithAFreshFirstOne) {
    open();
    for (const Kind kind : {Kind::Animation2dPaint, Kind::Animation3dPaint}) {
        // The stored index 5 fits no frame. For a drawn animation it is also odd, the middle of a
        // pair, which is reported once.
        const Document config = animation(kind, {}, 5);
        load(config);
        step(4);
        // The fresh start is one row: two pictures for a drawn animation, one frame for a posed
        // one.
        EXPECT_EQ(panel->framesController->frameCount(), panel->mainFrameOffset());
        EXPECT_EQ(config->frameIndex, 0);
        EXPECT_EQ(panel->select->parent()->childCount(), 1);
        panel->closeFile();
        const bool drawn = kind == Kind::Animation2dPaint;
        for (const char* file : {"f0.bmp", drawn ? "f1.bmp" : "f0.json"})
            EXPECT_TRUE(Files::exists(config->folderPath() + "/" + file)) << file;
        // A current frame in the middle of a pair is a fault of the record, but no frame yet is what a kill leaves.
        EXPECT_EQ(takeErrors("curFrameIndex"), drawn ? 1 : 0);
    }
}

TEST_F(AnimationsTest, TheHandlersThatAScreenMayBindSetTheirFlagsAndSaveBeforeSelecting) {
    open();
    const Document config = threeScenes();
    load(config);
    const auto editor = QmAnimation3dPaintPanel::singleton();
    // The first frame is current, so the second one's toggle is off, and the three handlers are
    // expected to turn their flags off with it.
    const auto second = editor->find<Toggle>("view/frames/scroll/content/f1");
    for (const char* handler : {"on_readCameraEnable", "on_readSkyEnable", "on_readSelectEnable"})
        editor->send(handler, second);
    EXPECT_EQ(editor->readEnables, std::vector({false, true, true, true, false, false}));

    editor->onFrameSelect2(second);
    stepUntil([&] { return config->frameIndex == 1; });
    // The first frame held the text "0". A real scene in its place shows that the pose was saved
    // before the selection moved on.
    EXPECT_TRUE(Files::readText(config->getFramePath(0, ".json")).starts_with(QmArchive::curVersion));
    // The second frame's scene is not one, and restoring it is refused.
    EXPECT_EQ(takeErrors("error version"), 1);
}

TEST_F(AnimationsTest, AtEitherEndOfAPosedAnimationPreviousAndNextStillSaveThePose) {
    open();
    const Document config = threeScenes();
    load(config);
    // Selecting leaves the scene as it is.
    QmAnimation3dPaintPanel::singleton()->readEnables.assign(QmAnimation3dPaintPanel::GroupCount, false);
    // A closure, because the buttons' states are read anew at each position.
    const auto usable = [&](const char* button) {
        return panel->find<Button>(concat("view/buttonsA/", button))->interactable();
    };
    // Changing places needs a neighbour on that side, so those buttons go off at the ends.
    // Previous and Next stay usable there, since they also save the pose.
    for (auto [position, back, next] : {std::tuple{0, false, true}, {1, true, true}, {2, true, false}}) {
        panel->find<Toggle>(concat("view/frames/scroll/content/f", position))->setIsOn(true);
        EXPECT_EQ(std::pair(usable("_swich_back"), usable("_swich_next")), std::pair(back, next)) << position;
        EXPECT_TRUE(usable("_select_back") && usable("_select_next")) << position;
    }
    // The last frame has lost its scene, and Next gives it the one on the screen.
    panel->send("on_select_next");
    // The save finishes some frames later, and the file is its sign. It was missing before, so an
    // old one cannot end the wait too soon.
    stepUntil([&] { return Files::exists(config->getFramePath(2, ".json")); });
    EXPECT_EQ(config->frameIndex, 2);
    EXPECT_TRUE(Files::readText(config->getFramePath(2, ".json")).starts_with(QmArchive::curVersion));
}

TEST_F(AnimationsTest, TwoQuickStepsDoNotSaveOneFramesSceneIntoTheNext) {
    open();
    const Document config = threeScenes();
    load(config);
    // The second comes while the first waits for its save, and is not taken.
    panel->selectFrame(1);
    panel->selectFrame(1);
    step(6);
    EXPECT_EQ(config->frameIndex, 1);
    EXPECT_TRUE(Files::readText(config->getFramePath(0, ".json")).starts_with(QmArchive::curVersion));
    // Had the second step been taken, the scene on the screen would have been saved over this "1".
    EXPECT_EQ(Files::readText(config->getFramePath(1, ".json")), "1");
    // One refused restore, since "1" is not a scene. A second error would mean that the frame was
    // loaded twice.
    EXPECT_EQ(takeErrors("error version"), 1);
}

}  // namespace
}  // namespace mavu
