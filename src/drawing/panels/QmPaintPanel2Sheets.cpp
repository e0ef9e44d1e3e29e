/*
 * Swaps the editor's normal controls for one full-screen sheet at a time and links the sheet's
 * widgets to the canvas and the symmetry controller. Opening and closing go through showSheet,
 * which the setters for the single sheets call with their own path. Sliders and toggles write to
 * the live state at once, so the symmetry sheet stores its old edge count and direction on opening
 * for the case that it is closed. The names given in describeSheets tie the widgets to these
 * methods.
 */
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/SymmetryController.h"
#include "drawing/panels/QmPaintPanel2Parts.h"
#include "engine/io/Localization.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/textures/GraphicsEx.h"

// The white-out, symmetry and mirror sheets. A sheet covers the screen and takes the place of all other controls.

namespace mavu {
namespace {

constexpr const char* whiteSheet = "view_bgWhite/bgWhite";
constexpr const char* symmetrySheet = "view_symmetry/symmetry";
constexpr const char* mirrorSheet = "view_mirror/mirror";

Ref<SymmetryController> symmetry() { return SymmetryController::singleton(); }

}  // namespace

// The sheet and the view are exact opposites: one is active when the other is not. Opening also
// ends the stroke under way and folds the brush panel, and closing does not unfold it again.
void QmPaintPanel2::showSheet(std::string_view path, bool v) {
    find(path)->setActive(v);
    if (v) {
        screenCamera()->finishStroke();
        _brushsPanelToggle->setIsOn(false);
    }
    view()->setActive(!v);
    // Closing a sheet must not end full screen. With v false and the full-screen toggle on, the
    // value is true && false, so the editor's view stays hidden.
    showEditorView(!v && !find<Toggle>("view/bottom/_fullScreen")->isOn());
}

void QmPaintPanel2::setBgWhitePanelVisible(bool v) { showSheet(whiteSheet, v); }

void QmPaintPanel2::on_bgWhiteSlider_updateUI(Ref<Slider> s) { s->setValue(canvas()->referWhite()); }

void QmPaintPanel2::on_bgWhiteSlider(Ref<Slider> s) { canvas()->setReferWhite(s->value()); }

void QmPaintPanel2::setSymmetryPanelVisible(bool v) {
    showSheet(symmetrySheet, v);
    // Comes after showSheet because follow reads whether the sheet is active: the first showing
    // creates the handler, and later calls only enable or disable it.
    PaperGestureHandle::follow<MultiTouchSymmetryHandle>(*this, find<UIMultiTouchInput>(symmetrySheet));
}

void QmPaintPanel2::on_symmetryPanel() {
    setSymmetryPanelVisible(true);
    _edgeCount = symmetry()->edgeCount();
    reverse = symmetry()->reverse;
}

// Puts back what on_symmetryPanel stored, since slider and toggle have already changed the
// controller. Opened with 6 edges and dragged to 8, it returns to 6.
void QmPaintPanel2::on_closeSymmetry() {
    setSymmetryPanelVisible(false);
    symmetry()->setEdgeCount(_edgeCount);
    symmetry()->reverse = reverse;
}

void QmPaintPanel2::on_resetSymmetry() {
    const Ref<Transform> layer = symmetry()->symmetryLayer;
    // Only x and y are centred; z is kept so that the layer stays at its depth.
    layer->setLocalPosition({0, 0, layer->localPosition().z});
    layer->setLocalRotation(Quaternion::identity);
}

Routine QmPaintPanel2::on_edgeSlider_updateUI(Ref<Slider> s) {
    s->setValue(float(symmetry()->edgeCount()));
    // The binder writes the number first.
    co_await nextFrame();
    on_edgeSlider_end(s);
}

// The cast cuts the fraction off, so 5.9 gives 5 edges.
void QmPaintPanel2::on_edgeSlider(Ref<Slider> s) { symmetry()->setEdgeCount(int(s->value())); }

void QmPaintPanel2::on_edgeSlider_end(Ref<Slider> s) {
    if (s->value() <= 1) s->find<Text>("value")->setText(Localization::translate("symmetry.off"));
}

void QmPaintPanel2::on_reverse_updateUI(Ref<Toggle> t) { t->setIsOn(symmetry()->reverse); }

void QmPaintPanel2::on_reverse(Ref<Toggle> t) { symmetry()->reverse = t->isOn(); }

void QmPaintPanel2::setMirrorPanelVisible(bool v) { showSheet(mirrorSheet, v); }

// Turns the canvas texture in place and only then hands it to the undo manager, which so gets the
// mirrored picture. A reference, if there is one, is turned as well to keep matching the paper,
// but is not handed over.
void QmPaintPanel2::mirror(bool isHorizon) {
    GraphicsEx::mirror(canvas()->canvasTexture(), isHorizon);
    undoManager()->saveWithoutStep(canvas()->canvasTexture());
    if (const auto picture = canvas()->referTexture()) GraphicsEx::mirror(picture, isHorizon);
}

// Hides the sheet alone. showSheet with false would also activate the view and set the editor's
// view.
void QmPaintPanel2::on_bgWhitePanel_updateUI() { find(whiteSheet)->setActive(false); }

void QmPaintPanel2::on_symmetryPanel_updateUI() { find(symmetrySheet)->setActive(false); }

void QmPaintPanel2::on_mirrorPanel_updateUI() { find(mirrorSheet)->setActive(false); }

void QmPaintPanel2::describeSheets(Class<QmPaintPanel2>& c) {
    c.field("symmetryMoveScale", &QmPaintPanel2::symmetryMoveScale);

    c.handler("on_bgWhitePanel", &QmPaintPanel2::on_bgWhitePanel);
    c.handler("on_bgWhitePanel_updateUI", &QmPaintPanel2::on_bgWhitePanel_updateUI);
    c.handler("on_closeBgWhite", &QmPaintPanel2::on_closeBgWhite);
    c.handler("on_bgWhiteSlider", &QmPaintPanel2::on_bgWhiteSlider);
    c.handler("on_bgWhiteSlider_updateUI", &QmPaintPanel2::on_bgWhiteSlider_updateUI);

    c.handler("on_symmetryPanel", &QmPaintPanel2::on_symmetryPanel);
    c.handler("on_symmetryPanel_updateUI", &QmPaintPanel2::on_symmetryPanel_updateUI);
    c.handler("on_yesSymmetry", &QmPaintPanel2::on_yesSymmetry);
    c.handler("on_closeSymmetry", &QmPaintPanel2::on_closeSymmetry);
    c.handler("on_resetSymmetry", &QmPaintPanel2::on_resetSymmetry);
    c.handler("on_edgeSlider", &QmPaintPanel2::on_edgeSlider);
    c.handler("on_edgeSlider_updateUI", &QmPaintPanel2::on_edgeSlider_updateUI);
    c.handler("on_edgeSlider_begin", &QmPaintPanel2::ignore);
    c.handler("on_edgeSlider_end", &QmPaintPanel2::on_edgeSlider_end);
    c.handler("on_reverse", &QmPaintPanel2::on_reverse);
    c.handler("on_reverse_updateUI", &QmPaintPanel2::on_reverse_updateUI);

    c.handler("on_mirrorPanel", &QmPaintPanel2::on_mirrorPanel);
    c.handler("on_mirrorPanel_updateUI", &QmPaintPanel2::on_mirrorPanel_updateUI);
    c.handler("on_closeMirror", &QmPaintPanel2::on_closeMirror);
    c.handler("on_horizon", &QmPaintPanel2::on_horizon);
    c.handler("on_vertical", &QmPaintPanel2::on_vertical);
}

}  // namespace mavu
