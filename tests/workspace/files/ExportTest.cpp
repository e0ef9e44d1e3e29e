/*
 * Presses the export panel's buttons in an opened app and judges the picture files whose urls
 * reach the host, by decoding them and checking size, alpha and watermark pixels. The fixture
 * opens the app and then the panel, and press() drives one export to its end, so a test sees
 * either a url or an empty string. The tests vary the watermark, the format, a failing file
 * operation, the handler and a typed name.
 */
#include "application/AppTest.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/widgets/controls/Button.h"
#include "support/NthFault.h"
#include "workspace/files/QmExportPanel.h"
#include "workspace/files/QmWaterMark.h"

namespace mavu {
namespace {

class Export : public AppTest {
protected:
    Export() {
        open();
        panel->startIn();
        settle();
    }

    /// Gives the file that the host was asked to keep, if any.
    std::string press(const std::string& button) {
        const Routine run = panel->startRoutine(panel->on_export(panel->find<Button>("view/bg/buttonsA/" + button)));
        stepUntil([&] { return !run.running(); });
        const auto told = take("saveToAlbum");
        return told.empty() ? "" : told.back()["url"].asText();
    }
    /// In the bottom right corner, where the watermark is.
    static int whitePixels(const Bitmap& picture) {
        int count = 0;
        // Row 0 is the bottom one. In a picture of 1280 by 720 this searches rows 0 to 119 and
        // columns 960 to 1279. Alpha is among the values tested, so a transparent pixel is never
        // counted as white.
        for (int y = 0; y < picture.height / 6; ++y)
            for (int x = picture.width * 3 / 4; x < picture.width; ++x)
                count += std::all_of(picture.at(x, y), picture.at(x + 1, y), [](int value) { return value > 200; });
        return count;
    }

    Ref<QmExportPanel> panel = QmExportPanel::singleton();
};

TEST_F(Export, OnlyAPngIsTransparentAndTheWatermarkFollowsItsSwitch) {
    for (const bool watermark : {true, false})
        for (const auto& [button, skyAlpha] : {std::pair{"_exportPng", 0}, {"_exportJpg", 255}}) {
            SCOPED_TRACE(concat(button, " ", watermark));
            QmWaterMark::singleton()->set(watermark, "阿明", "Study");
            const Bitmap picture = decodeImage(Files::readBytes(press(button)));
            EXPECT_EQ(picture.at(5, picture.height - 5)[3], skyAlpha);
            EXPECT_EQ(picture.at(picture.width / 2, picture.height * 3 / 5)[3], 255);
            EXPECT_EQ(whitePixels(picture) > 20, watermark);
        }
}

TEST_F(Export, WhicheverFileOperationFailsOnlyAWholePictureIsReported) {
    for (const bool watermark : {true, false})
        for (const char* button : {"_exportPng", "_exportJpg"}) {
            QmWaterMark::singleton()->set(watermark, "阿明", "Study");
            bool struck = true;
            // Each round lets a later operation fail, and the first round whose fault finds
            // nothing to strike ends the loop, so the number of operations need not be known here.
            for (int n = 0; struck; ++n) {
                SCOPED_TRACE(concat(button, watermark ? " with the watermark" : "", ", failing operation ", n));
                std::string told;
                {
                    // The fault's scope closes before the picture is read back, and struck is
                    // copied out while the fault still exists.
                    const NthFault fault(NthFault::Once, n, folder());
                    told = press(button);
                    struck = fault.struck();
                }
                EXPECT_EQ(toast(), told.empty() ? "The export failed." : "Exported!\nYou will find it in the album.");
                if (!told.empty()) EXPECT_EQ(decodeImage(Files::readBytes(told)).width, 1280);
                // A flash that cannot be shown is no failure of the export.
                EXPECT_TRUE(takeErrors() > 0 || !told.empty());
                settle();
            }
        }
    // Whatever the failed rounds left in this folder must still be a whole picture; an empty
    // folder passes.
    for (auto& kept : Folders::files(QmApp::persistentDataPath() + "/screenshot"))
        EXPECT_EQ(decodeImage(Files::readBytes(kept)).height, 720) << kept;
}

TEST_F(Export, AHandlerWithoutAResultEndsQuietlyAndIsForgottenOnClosing) {
    panel->exportHandle = [](QmExportPanel::MediaType) { return Routine(); };
    EXPECT_EQ(press("_exportPng"), "");
    EXPECT_EQ(toast(), "");
    // Closing has to drop the handler set above, since the second press must give the host a file
    // again.
    panel->startOut();
    settle();
    panel->startIn();
    settle();
    EXPECT_NE(press("_exportJpg"), "");
}

TEST_F(Export, ATypedNameCannotLeadOutOfTheFolder) {
    EXPECT_EQ(Path::folder(QmExportPanel::getExportPath("../../a/b", ".gif")), QmApp::persistentDataPath() + "/export");
}

}  // namespace
}  // namespace mavu
