/*
 * Gives the document cases a shared way to write documents straight to disk and to reach them
 * through the screens. A case calls store() first, then showBrowser(), which opens the application
 * and lists what is there, and then openInBrowser(), which selects a row and loads it. Browser and
 * editor are singletons, so the helpers here need no state of their own.
 */
#pragma once

#include "application/AppTest.h"
#include "drawing/browser/QmCreateFilePanel.h"
#include "drawing/panels/QmMultiFramePaintPanel.h"
#include "engine/io/Files.h"
#include "ui/stock/MessageBox.h"

namespace mavu {

/// The application, with small documents whose frames are each of one colour.
class DocumentTest : public AppTest {
protected:
    using Kind = CanvasConfig::Type;
    using Document = std::shared_ptr<CanvasConfig>;
    static constexpr Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, none{0, 0, 0, 0};

    static constexpr const char* backToBrowser = "backs/_back[1]";

    // Makes four bytes a pixel for 32 by 16 pixels, 2048 in all, whatever size the record of the
    // document states.
    static Bytes filled(Color32 colour) {
        Bytes pixels;
        for (int i = 0; i < 32 * 16; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        return pixels;
    }

    /// Writes the folder "mavu_" + `name` afresh.
    static Document store(const std::string& name, const std::vector<Color32>& frames,
                          const std::function<void(CanvasConfig&)>& change = {}) {
        const auto config = std::make_shared<CanvasConfig>();
        config->fileName = "mavu_" + name;
        config->name = name;
        config->type = Kind::MultiFramePaint;
        config->size = {32, 16};
        // The change runs before the folder is removed and written, so it may still replace the
        // file name, and the record is saved with it.
        if (change) change(*config);
        Folders::remove(config->folderPath());
        config->save();
        for (size_t i = 0; i < frames.size(); ++i)
            Files::writeBytes(config->getFramePath(int(i), ".bmp"), filled(frames[i]));
        return config;
    }

    static Ref<QmCreateFilePanel> browser() { return QmCreateFilePanel::singleton(); }
    static Ref<QmMultiFramePaintPanel> editor() { return QmMultiFramePaintPanel::singleton(); }

    void click(std::string_view target) {
        user.click(at(target));
        step(2);
        settle();
    }
    /// Answers the notice that a write failed, if one came up.
    void dismissNotice() {
        // A notice may come up some frames after the failure, so a few are stepped before looking
        // for it.
        step(3);
        settle();
        if (UIManager::messageBox()->dialoging) click("buttons/_yes");
    }
    void showBrowser() {
        open();
        click("top/_createOldPainter");
        wait(0.5f);
    }
    void openInBrowser(const std::string& name) {
        click("mavu_" + name);
        click("file_buttons/_load");
        wait(1);
        settle();
    }
};

}  // namespace mavu
