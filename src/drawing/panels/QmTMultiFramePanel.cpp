/*
 * Connects an editor of painted frames to the shared canvas and its undo history. joinCanvas() has
 * to run first, since it sets the controller and the undo manager that the other methods use.
 * Opening and closing a document both empty the history, and frames get a first snapshot on
 * opening, on creation and on copying. Selecting a frame moves the layer of the stroke under way
 * to it.
 */
#include "drawing/panels/QmTMultiFramePanel.h"

#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/panels/QmPaintPanel2.h"
#include "drawing/panels/QmReferListPanel.h"
#include "engine/widgets/controls/Toggle.h"

namespace mavu {

Ref<CanvasController> PaintedDocumentPanel::canvasController() { return CanvasController::singleton(); }

void PaintedDocumentPanel::joinCanvas() {
    framesController = MultiFrameController::singleton();
    undoManager = ScreenCameraController::singleton()->undoManager();
}

Routine PaintedDocumentPanel::openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) {
    if (failedIf(!c->multiFrame(), "config.multiFrame == false")) co_return;
    co_await FrameDocumentPanel::openFile(c, openHandle);
    co_await startHistory();
}

Routine PaintedDocumentPanel::startHistory() {
    guarded([this] { undoManager->clear(); }, this);
    // A frame that is not in memory gets its snapshot when its first step begins.
    std::vector<Ref<RenderTexture>> held;
    // The references are gathered before the first wait, so a change of frame indexes during the
    // loop below can't make it skip or repeat one.
    for (int i = 0; i < framesController->frameCount(); ++i)
        if (multiFrameController()->isHeld(i)) held.push_back(multiFrameController()->frames[i]);
    for (auto& frame : held) {
        // One snapshot per rendered frame spreads the work out: five held frames take five waits.
        co_await nextFrame();
        takeFirstSnapshot(frame);
    }
}

void PaintedDocumentPanel::takeFirstSnapshot(const Ref<RenderTexture>& frame) const {
    guarded([&] { undoManager->saveFirstDoSnapshotTexture(frame); }, this);
}

void PaintedDocumentPanel::closeFile() {
    FrameDocumentPanel::closeFile();
    guarded([this] { undoManager->clear(); }, this);
}

void PaintedDocumentPanel::onPanelVisible(bool v) {
    FrameDocumentPanel::onPanelVisible(v);
    // Entering the paint screen has put a new picture of the 3D view in place of a chosen reference.
    if (v && !showsChosenRefer()) get<QmReferListPanel>()->unselect();
}

void PaintedDocumentPanel::on_new() {
    FrameDocumentPanel::on_new();
    // Comes after the base call, so that curFrame() is the new frame and not the one before it.
    takeFirstSnapshot(multiFrameController()->curFrame());
}

void PaintedDocumentPanel::on_copy() {
    FrameDocumentPanel::on_copy();
    takeFirstSnapshot(multiFrameController()->curFrame());
}

void PaintedDocumentPanel::onFrameSelect(Ref<Toggle> t) {
    FrameDocumentPanel::onFrameSelect(t);
    if (t->isOn() && t->enabled()) placeStrokeLayer();
}

void PaintedDocumentPanel::placeStrokeLayer() const {
    const CanvasController::LayerData stroke = canvasController()->oneDrawLayerData();
    stroke.setAlpha(multiFrameController()->curFrameAlpha());
    // Half a step past the frame's index: on frame 3 the layer lies at -3.5, between -3 and -4.
    stroke.setZPosititon(-float(framesController->curFrameIndex()) - 0.5f);
}

void PaintedDocumentPanel::onSetRefer(Ref<Texture2D> refer) {
    canvasController()->setRefer(refer ? refer : QmPaintPanel2::singleton()->refer);
}

bool PaintedDocumentPanel::showsChosenRefer() {
    // Compares with the same picture that onSetRefer() falls back to, so the answer is false right
    // after onSetRefer(nullptr).
    return canvasController()->referTexture() != QmPaintPanel2::singleton()->refer;
}

void PaintedDocumentPanel::describe(Class<PaintedDocumentPanel>& c) {
    c.base<FrameDocumentPanel>();
    c.handler("onSetRefer", &PaintedDocumentPanel::onSetRefer);
    c.handler("onSetReferNull", &PaintedDocumentPanel::onSetReferNull);
}

}  // namespace mavu
