#pragma once

#include "drawing/panels/MultiFrameController.h"
#include "drawing/panels/QmTBaseMultiFramePanel.h"

namespace mavu {

/// Ties an editor whose frames are painted to the canvas, to the painting history and to the reference strip.
class PaintedDocumentPanel : public FrameDocumentPanel {
public:
    Ref<QmPaintUndoManager> undoManager;

    static Ref<CanvasController> canvasController();
    Ref<MultiFrameController> multiFrameController() const { return framesController.as<MultiFrameController>(); }

    Routine openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) override;
    void closeFile() override;
    void onFrameSelect(Ref<Toggle> t) override;
    void onPanelVisible(bool v) override;
    void on_new() override;
    void on_copy() override;

    /// None brings back the picture of the 3D view.
    void onSetRefer(Ref<Texture2D> refer);
    void onSetReferNull() { onSetRefer(nullptr); }

    static void describe(Class<PaintedDocumentPanel>& c);

protected:
    /// Sets `framesController` and `undoManager`.
    void joinCanvas();
    /// Empties the history and gives every frame its first snapshot.
    Routine startHistory();
    /// A failure is logged, and costs only the undo of the frame's first step.
    void takeFirstSnapshot(const Ref<RenderTexture>& frame) const;
    /// Puts the stroke under way right above the current frame, at that frame's opacity.
    void placeStrokeLayer() const;
    /// The canvas shows a picture of the reference strip.
    static bool showsChosenRefer();
};

/// Base of the two painted kinds. Begin a description with `c.base<QmTMultiFramePanel>()`.
template <class T>
class QmTMultiFramePanel : public QmTBaseMultiFramePanel<T, PaintedDocumentPanel> {
protected:
    void onCreate() override {
        if (this->registerSingleton()) this->joinCanvas();
    }
    /// Closing the window leaves the editor too, so the icon should show the last strokes.
    void onAppQuit() override {
        this->saveAtOnce();
        TSingleton<T, PaintedDocumentPanel>::onAppQuit();
    }
};

}  // namespace mavu
