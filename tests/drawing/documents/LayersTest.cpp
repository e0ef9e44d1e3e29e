/*
 * Checks that layers, their settings and their pictures survive failed file operations, damaged
 * records and missing frames. Cases write a document to disk, load it into the editor, send
 * commands or use the controls, and describe the result as a short text through stack(). The
 * document is then closed and loaded again, and the same text has to come back. Writes may still
 * be pending after a command, so FrameWrites::finish() is called before a fault is set, to keep
 * earlier writes out of the count, and again before it ends, so that the later ones meet it.
 */
#include "drawing/document/FrameWrites.h"
#include "drawing/documents/DocumentTest.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "engine/io/Gif.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/widgets/controls/Button.h"
#include "support/NthFault.h"
#include "ui/stock/MessageBox.h"
#include "workspace/files/QmExportPanel.h"

namespace mavu {
namespace {

/// The editor of layered paintings, driven without the paint screen.
class LayersTest : public DocumentTest {
protected:
    LayersTest() { step(3); }

    // Starts the routine on the editor and steps the application until it has ended, since it
    // advances with the frames. Its value can be read only then.
    Value run(Routine routine) {
        const Routine started = editor()->startRoutine(routine);
        stepUntil([&] { return !started.running(); });
        return started.value();
    }
    void load(const Document& config) {
        // The record is read back from disk first, so that the editor gets what was stored and not
        // what an earlier opening left in memory. The panel is shown only if opening succeeded, as
        // some cases expect it to fail.
        config->read();
        run(editor()->openFile(config, QmPaintOpenHandle::Load));
        if (editor()->hasDocument()) editor()->onPanelVisible(true);
    }
    /// Says yes to any question.
    void command(const std::string& message) {
        editor()->send(message);
        // Some commands ask before they act and others do not, so having no question is no
        // failure.
        if (!UIManager::messageBox()->dialoging) return;
        settle();
        click("buttons/_yes");
    }

    /// For each layer its colour, its opacity, and a "-" if it is hidden.
    static std::string stack() {
        const auto layers = editor()->multiFrameController();
        std::string text;
        for (int i = 0; i < layers->frameCount(); ++i) {
            const Bitmap picture = layers->frames[i]->read();
            EXPECT_EQ(layers->frames[i]->name(), concat("f", i));
            // One pixel stands for the layer. A channel counts if it is above 99, so green merged
            // into red reads "rg", and a pixel without alpha reads "_" whatever its colour. The
            // check above also holds each frame to the name of its place, f0, f1 and so on.
            const uint8_t* p = picture.at(5, 5);
            const std::string colour = concat(p[0] > 99 ? "r" : "", p[1] > 99 ? "g" : "", p[2] > 99 ? "b" : "");
            text += concat(p[3] ? colour : "_", layers->frameAlphas()[i], layers->frameEnables()[i] ? " " : "- ");
        }
        return text;
    }

    static Document threeLayers(const std::string& name = "layers") {
        return store(name, {red, green, blue}, [](CanvasConfig& c) {
            // Each layer differs in opacity as well as colour, so settings that went to the wrong
            // layer show in the text. The green one in the middle is current, with a neighbour on
            // either side for commands to disturb.
            c.frameAlphas = {0.75f, 0.5f, 0.25f};
            c.frameEnables = {true, true, false};
            c.frameIndex = 1;
        });
    }
};

TEST_F(LayersTest, NoFailedFileOperationAndNoDeathLosesOrMixesUpALayer) {
    const std::string before = "r0.75 g0.5 b0.25- ";
    const struct {
        const char* message;
        // The commands act on the green layer at index 1. A new layer or a copy goes in above it
        // with opacity 1, and a merge puts it into the red one below, which keeps its 0.75.
        std::string after;
    } cases[] = {
        {"on_new", "r0.75 g0.5 _1 b0.25- "},     {"on_copy", "r0.75 g0.5 g1 b0.25- "},
        {"on_swich_back", "g0.5 r0.75 b0.25- "}, {"on_delete", "r0.75 b0.25- "},
        {"on_merge", "rg0.75 b0.25- "},
    };
    for (const auto& c : cases) {
        for (const auto kind : {NthFault::Once, NthFault::Death}) {
            bool struck = true;
            for (int n = 0; struck; ++n) {
                SCOPED_TRACE(concat(c.message, ": ", kind, " at operation ", n));
                const Document config = threeLayers();
                load(config);
                FrameWrites::finish();
                std::string shown;
                {
                    const NthFault fault(kind, n);
                    command(c.message);
                    FrameWrites::finish();
                    struck = fault.struck();
                    shown = stack();
                    const auto strip = editor()->find("view/frames/scroll/content");
                    // The strip must agree with the document even after a failure: one entry for
                    // each layer, and the current one selected.
                    ASSERT_EQ(strip->childCount(), editor()->framesController->frameCount());
                    ASSERT_EQ(editor()->select, strip->child(config->frameIndex));
                    // Nothing that closing stores may count.
                    const NthFault exit(NthFault::Death, 0);
                    editor()->closeFile();
                }
                step();
                takeErrors();
                // The old state is accepted only if a fault struck, and a mixture of the two is
                // never accepted. Reopening must then give exactly what was shown, without an
                // error.
                EXPECT_TRUE(shown == c.after || (struck && shown == before)) << shown;
                load(config);
                ASSERT_EQ(stack(), shown);
                editor()->closeFile();
                ASSERT_EQ(takeErrors(), 0);
            }
        }
    }
}

TEST_F(LayersTest, WhicheverFileOperationFailsAStrokeOrASettingReopensAsItWasShown) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"stroke",
         [&] {
             user.drag({560, 250}, {160, 10});
         }},
        {"hiding", [&] { click("_frameEnable"); }},
        {"opacity",
         [&] {
             user.drag(at("_frameAlphaSlider"), {-60, 0});
         }},
    };
    // Each on a document of its own, which the browser lists when it is shown again.
    int documents = 0;
    threeLayers("0");
    showBrowser();
    // Reads layer 1, the current one in threeLayers() and so the one that the changes act on.
    const auto picture = [] { return editor()->multiFrameController()->frames[1]->read().pixels; };
    for (const auto& c : cases) {
        bool struck = true;
        for (int n = 0; struck; ++n) {
            SCOPED_TRACE(concat(c.name, ", failing operation ", n));
            // The number is used and then raised, so the first pass opens "0", stored above, and
            // the document stored later in the pass is the one that the next pass opens.
            const std::string name = concat(documents++);
            openInBrowser(name);
            const std::string before = stack();
            const Bytes unchanged = picture();
            {
                const NthFault fault(NthFault::Once, n);
                c.change();
                FrameWrites::finish();
                struck = fault.struck();
            }
            dismissNotice();
            const std::string shown = stack();
            const Bytes painted = picture();
            // A stroke must change the pixels and leave the settings alone, and a setting the
            // reverse. This holds even when the fault struck, because what the user sees is kept
            // and written later.
            ASSERT_EQ(painted != unchanged, c.name == std::string_view("stroke"));
            ASSERT_EQ(shown != before, c.name != std::string_view("stroke"));
            // The next document has to be on disk before the browser is shown again, since that is
            // when it lists the folders.
            threeLayers(concat(documents));
            click(backToBrowser);
            takeErrors();
            openInBrowser(name);
            ASSERT_EQ(stack(), shown);
            ASSERT_TRUE(picture() == painted);
            click(backToBrowser);
            ASSERT_EQ(takeErrors(), 0);
        }
    }
}

TEST_F(LayersTest, WhicheverFileOperationFailsAnExportIsReportedOnlyWhenWholeAndTheLayersStay) {
    const Document config = threeLayers();
    load(config);
    const std::string layers = stack();
    const auto panel = QmExportPanel::singleton();
    // The pictures of the painting, and a GIF as an animation makes it.
    const std::vector<Ref<Texture2D>> pictures{make<Texture2D>(32, 16), make<Texture2D>(32, 16)};
    // The number is the count of frames for a GIF, and 0 for the still pictures, which use the
    // handle that the editor sets up.
    for (const auto& [button, frames] : {std::pair{"_exportJpg", 0}, {"_exportPng", 0}, {"_exportGif", 2}}) {
        bool struck = true;
        for (int n = 0; struck; ++n) {
            SCOPED_TRACE(concat(button, ", failing operation ", n));
            // Sets the panel up again for each pass; the handle for the GIF has to be put in after
            // it to take effect.
            editor()->initExportPanel();
            if (frames)
                panel->exportHandle = [&](QmExportPanel::MediaType) {
                    return FrameDocumentPanel::exportGif(config, pictures);
                };
            std::vector<Data> told;
            {
                const NthFault fault(NthFault::Once, n, folder());
                run(panel->on_export(panel->find<Button>(concat("view/bg/buttonsA/", button))));
                struck = fault.struck();
                told = take("saveToAlbum");
            }
            ASSERT_LE(told.size(), 1u);
            // The message and the request to the album must agree: success may be shown only if a
            // file was handed over.
            EXPECT_EQ(toast(), told.empty() ? "The export failed." : "Exported!\nYou will find it in the album.");
            if (!told.empty()) {
                const Bytes file = Files::readBytes(told[0]["url"].asText());
                // A file that was handed over must decode: a GIF to its 2 frames, a still picture
                // to the document's width of 32.
                EXPECT_EQ(frames ? int(decodeGif(file).size()) : decodeImage(file).width, frames ? frames : 32);
            }
            takeErrors();
            settle();
        }
    }
    editor()->closeFile();
    load(config);
    EXPECT_EQ(stack(), layers);
    EXPECT_EQ(takeErrors(), 0);
}

TEST_F(LayersTest, UndoAfterAMergeOrADeleteChangesNoOtherLayer) {
    const Document config = threeLayers();
    load(config);
    command("on_merge");
    editor()->undoManager->undo();
    // Undo takes the green out of the merged layer, "rg" to "r", but does not bring back the green
    // layer, and the blue one is untouched.
    EXPECT_EQ(stack(), "r0.75 b0.25- ");

    // The step's layer goes, and the blue one takes the name of its file.
    command("on_delete");
    // The step belongs to the deleted red layer. Blue now bears the name f0, so a redo that went
    // by the file name would paint on the wrong layer.
    editor()->undoManager->redo();
    takeErrors();
    editor()->closeFile();
    load(config);
    EXPECT_EQ(stack(), "b0.25- ");
}

TEST_F(LayersTest, OpeningMendsTheRecordAndOverwritesNoFrame) {
    const struct {
        std::vector<Color32> frames;
        int index;
        std::vector<float> alphas;
        std::vector<bool> enables;
        const char* stack;
        // The index is brought into range with one report: 7 with two frames becomes 1, and -3
        // becomes 0. Surplus settings are dropped, and missing ones become opacity 1 and enabled.
        // A document without frames opens with one blank layer and no report.
        int current, errors;
    } cases[] = {
        {{red, green}, 7, {0.5f, 0.5f, 0.5f}, {false}, "r0.5- g0.5 ", 1, 1},
        {{red, green}, -3, {}, {true, false, false}, "r1 g1- ", 0, 1},
        {{}, 0, {}, {}, "_1 ", 0, 0},
    };
    for (const auto& c : cases) {
        const Document config = store("odd", c.frames, [&](CanvasConfig& record) {
            record.frameIndex = c.index;
            record.frameAlphas = c.alphas;
            record.frameEnables = c.enables;
        });
        load(config);
        EXPECT_EQ(stack(), c.stack);
        EXPECT_EQ(config->frameIndex, c.current);
        EXPECT_EQ(takeErrors("curFrameIndex"), c.errors);
        editor()->closeFile();
    }

    // Without f0 a blank layer takes its place and the others stay. Without f1 the document ends
    // at the gap and shows the red layer alone. In both cases f2.bmp must still hold its blue
    // after closing.
    for (const auto& [missing, rest] : {std::pair(0, "_0.75 g0.5 b0.25- "), std::pair(1, "r0.75 ")}) {
        const Document config = threeLayers();
        Files::remove(config->getFramePath(missing, ".bmp"));
        load(config);
        EXPECT_EQ(stack(), rest);
        takeErrors("curFrameIndex");
        editor()->closeFile();
        EXPECT_EQ(Files::readBytes(config->getFramePath(2, ".bmp")), filled(blue));
    }

    const Document config = threeLayers();
    // A frame of the wrong length opens as a blank layer with one error. Closing must not write
    // that blank over the file, whose remains are kept.
    Files::writeText(config->getFramePath(1, ".bmp"), "cut off");
    load(config);
    EXPECT_EQ(stack(), "r0.75 _0.5 b0.25- ");
    EXPECT_EQ(takeErrors("length != expected"), 1);
    editor()->closeFile();
    EXPECT_EQ(Files::readText(config->getFramePath(1, ".bmp")), "cut off");
}

TEST_F(LayersTest, AFrameThatCannotBeReadJustNowKeepsTheDocumentClosed) {
    const Document config = threeLayers();
    {
        // Unlike a damaged frame, one whose reading fails may be whole, so the document stays
        // closed and no blank takes its place. Once the fault has ended, the same document opens
        // complete.
        const FileFault fault(FileOperation::Read, "f1.bmp");
        load(config);
    }
    EXPECT_FALSE(editor()->hasDocument());
    EXPECT_EQ(takeErrors("f1.bmp"), 1);
    load(config);
    EXPECT_EQ(stack(), "r0.75 g0.5 b0.25- ");
}

TEST_F(LayersTest, PicturesShowTheEnabledLayersUprightAndWithoutFringes) {
    const Document config = store("../a.jpg", {}, [](CanvasConfig& c) {
        // The file name is replaced because store() built it from the display name, which here
        // holds a path and an ending. The exports must still land in the folder "export" and in
        // the format asked for.
        c.fileName = "mavu_pictures";
        c.frameAlphas = {0.5f, 1};
        c.frameEnables = {true, false};
    });
    Bytes lowerHalf = filled(red);
    // Rows count from the bottom, so the first half of the bytes is the lower half of the picture
    // and the upper half becomes transparent.
    std::fill(lowerHalf.begin() + lowerHalf.size() / 2, lowerHalf.end(), 0);
    Files::writeBytes(config->getFramePath(0, ".bmp"), lowerHalf);
    Files::writeBytes(config->getFramePath(1, ".bmp"), filled(blue));
    load(config);
    run(editor()->saveFileE());

    const auto raw = [&](const char* stem) {
        return Bitmap(32, 16, Files::readBytes(QmMultiFramePaintPanel::getScreenshotPath(*config, stem)));
    };
    const auto exported = [&](QmExportPanel::MediaType type, std::string_view signature) {
        const std::string path = run(editor()->exportAs(type)).get<QmExportPanel::ExportDate>().value().mediaPath;
        EXPECT_EQ(Path::fileName(Path::folder(path)), "export");
        const Bytes bytes = Files::readBytes(path);
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()).starts_with(signature));
        return decodeImage(bytes);
    };
    // Red at opacity 0.5 gives pink over white, as 255 * 0.5 is about 127. Where transparency is
    // kept, red stays at 255 and the half goes into an alpha of 128; a darker red there would show
    // as a fringe. The hidden blue layer may appear in none of them.
    const Color32 pink{255, 127, 127, 255}, halfRed{255, 0, 0, 128}, white{255, 255, 255, 255};
    const struct {
        const char* name;
        Bitmap picture;
        int width;
        Color32 below, above;
    } cases[] = {
        {"icon", decodeImage(Files::readBytes(config->iconPath())), 160, pink, white},
        {"ss0", raw("ss0"), 32, pink, white},
        {"ss1", raw("ss1"), 32, halfRed, none},
        {"jpg", exported(QmExportPanel::MediaType::Jpg, "\xFF\xD8"), 32, pink, white},
        {"png", exported(QmExportPanel::MediaType::Png, "\x89PNG"), 32, halfRed, none},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Vector2(c.picture.width, c.picture.height), Vector2(c.width, c.width / 2)) << c.name;
        // Takes one row near the bottom and one near the top, so a picture that is upside down
        // fails. The tolerance of 3 leaves room for rounding and for the losses of JPEG.
        for (const auto& [y, colour] : {std::pair(1, c.below), std::pair(c.picture.height - 2, c.above)}) {
            const uint8_t expected[] = {colour.r, colour.g, colour.b, colour.a};
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.picture.at(3, y)[i], expected[i], 3) << c.name << " row " << y;
        }
    }
}

TEST_F(LayersTest, AGifHasEveryFrameInOrderAtTheDocumentsSpeed) {
    // Large enough that the palette is chosen from a sample, which must not miss a thin line.
    const Document config = store("gif", {}, [](CanvasConfig& c) { c.size = {1280, 720}; });
    std::vector<Ref<Texture2D>> frames;
    for (int i = 0; i < 10; ++i) {
        frames.push_back(make<Texture2D>(1280, 720));
        // Frame i gets a line one pixel wide at column i, 100 pixels out of 921600, with a red of
        // its own by which the order can be told.
        for (int y = 0; y < 100; ++y) frames.back()->setPixel(i, y, Color(i / 10.f, 0, 1));
    }
    const auto result = run(FrameDocumentPanel::exportGif(config, frames)).get<QmExportPanel::ExportDate>().value();
    const std::vector<GifFrame> gif = decodeGif(Files::readBytes(result.mediaPath));
    ASSERT_EQ(gif.size(), frames.size());
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(gif[i].delay, 0.17f);
        // The red of frame i is i / 10 of 255, so frame 4 must read about 102. A line lost from
        // the palette or a frame out of order would miss this.
        EXPECT_NEAR(gif[i].picture.at(i, 0)[0], 25.5 * i, 1);
        // The line has no green and ends at row 99, so full green at row 719 shows that the frame
        // was not turned upside down.
        EXPECT_EQ(gif[i].picture.at(i, 719)[1], 255);
    }
}

}  // namespace
}  // namespace mavu
