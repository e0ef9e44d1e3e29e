/*
 * Connects the browser with the rest of the program: registerDocuments installs the object through
 * which other code asks about the open document, saves it or reaches the browser, and registers
 * the panel and part classes.
 */
#include "drawing/browser/Register.h"

#include "drawing/browser/QmCreateFilePanel.h"
#include "drawing/panels/FrameStripParts.h"
#include "drawing/panels/QmAnimation2dPaintPanel.h"
#include "drawing/panels/QmAnimation3dPaintPanel.h"
#include "drawing/panels/QmMultiFramePaintPanel.h"
#include "drawing/panels/QmReferListPanel.h"
#include "workspace/Services.h"

namespace mavu {
namespace {

class BrowserServices : public DocumentServices {
public:
    // Gives None also while the browser has no singleton. Strip comics and 2D animations count as
    // Painted, like paintings.
    Open openDocument() override {
        const auto panel = QmCreateFilePanel::singleton();
        if (!panel || !panel->opening()) return Open::None;
        return panel->openingFileType() == CanvasConfig::Type::Animation3dPaint ? Open::Animation3d : Open::Painted;
    }
    // Without a browser this does nothing; saveFile itself copes with no open document.
    void saveOpenDocument() override {
        if (const auto panel = QmCreateFilePanel::singleton()) panel->saveFile();
    }
    Ref<UIPanel> browser() override { return QmCreateFilePanel::singletonPanel(); }
};

}  // namespace

void registerDocuments() {
    installDocuments(std::make_unique<BrowserServices>());
    registerClasses<QmCreateFilePanel, MultiFrameController, QmMultiFramePaintPanel, QmReferListPanel>();
    registerClasses<QmAnimation2dPaintPanel, QmAnimation3dPaintPanel, Animation3dController,
                    Qm_UP_Animation3dPaintPanel>();
    registerClasses<FrameStripShape, ReducedImage>();
}

}  // namespace mavu
