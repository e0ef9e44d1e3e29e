/*
 * One sheet serves three jobs: changing the current layer, placing the reference, and merging the
 * reference. Each job first sets up the help page and the sky toggle, then beginTransformTarget
 * stores the target, its placement and whether it is to be merged. Gestures and the reset button
 * then work on that target until endTransformTarget keeps or undoes the placement and clears it.
 * The reference jobs also wait as a routine for the end, to put back the white-out and the depth
 * they changed.
 */
#include "drawing/engine/CanvasController.h"
#include "drawing/panels/QmPaintPanel2Parts.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/helpers/TransformEx.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/sky/QmSky.h"
#include "ui/stock/Message.h"
#include "workspace/help/QmOnHelp.h"

// The sheet that moves, turns and scales the current layer or the reference.

namespace mavu {
namespace {

constexpr const char* transformSheet = "view_transform/transform";

void place(const Ref<Transform>& quad, Vector3 position, Quaternion rotation, Vector3 scale) {
    quad->setLocalPosition(position);
    quad->setLocalRotation(rotation);
    quad->setLocalScale(scale);
}

}  // namespace

void QmPaintPanel2::setTransformPanelVisible(bool v) {
    showSheet(transformSheet, v);
    // Must follow showSheet, whose result it reads to enable or disable the gesture handler.
    PaperGestureHandle::follow<MultiTouchTransformHandle>(*this, find<UIMultiTouchInput>(transformSheet));
}

// The jobs share the sheet, so each sets both of these again before opening, or the last job's
// help page and sky toggle would remain.
void QmPaintPanel2::prepareTransformSheet(const std::string& helpPage, bool offersSky) {
    find(transformSheet)->find<QmOnHelp>("buttons/_help")->functionName = helpPage;
    find(transformSheet)->find("buttons/_referA")->setActive(offersSky);
}

void QmPaintPanel2::on_transformPanel() {
    const Ref<Transform> layer = canvas()->curLayerT();
    // Without a layer the sheet stays closed and no target is stored.
    if (!layer) return UIManager::message()->show("当前图层不可见");
    prepareTransformSheet("painting_paperchanges", false);
    beginTransformTarget(layer, true, "正在变换当前图层");
}

Routine QmPaintPanel2::on_referTransformPanel() {
    prepareTransformSheet("painting_referchange", false);
    return referTransform(false, "正在变换参考图");
}

Routine QmPaintPanel2::on_referMerge() {
    prepareTransformSheet("painting_referencemerge", true);
    return referTransform(true, "正在合并参考图");
}

// The message is taken by value so that the routine owns it; the callers' temporary string is gone
// once they return.
Routine QmPaintPanel2::referTransform(bool merge, std::string message) {
    const Ref<Transform> quad = canvas()->referLayerT();
    // Both are read before they are overwritten, for the two lines after the wait.
    const float white = canvas()->referWhite(), z = quad->localPosition().z;
    canvas()->setReferWhite(0);
    // Done before beginTransformTarget, so the saved position holds the front depth. Undoing the
    // placement therefore brings the quad back to the front, and the last line is needed to return
    // it to its old z.
    TransformEx::setLocalPositionZ(quad, referFrontZ);
    beginTransformTarget(quad, merge, message);
    co_await until([this] { return !isTransforming(); });
    canvas()->setReferWhite(white);
    TransformEx::setLocalPositionZ(quad, z);
}

// An empty message is reported but does not stop the method, while a null target ends it before a
// placement is saved.
void QmPaintPanel2::beginTransformTarget(const Ref<Transform>& t, bool merge, const std::string& message) {
    setTransformPanelVisible(true);
    failedIf(message.empty(), "string.IsNullOrEmpty(message)");
    find(transformSheet)->find<Text>("buttons/message")->setLabel(message);
    _curLayerT = t;
    _merge = merge;
    if (failedIf(!t, "curLayerT == null")) return;
    savePosition = t->localPosition();
    saveRotation = t->localRotation();
    saveScale = t->localScale();
}

void QmPaintPanel2::endTransformTarget(bool ok) {
    setTransformPanelVisible(false);
    // The new placement stays only for a confirmed job without merging. With merge and ok both
    // true it is undone, because the canvas has already merged the quad as it was placed; with ok
    // false it is undone in either case.
    if (_curLayerT && (_merge || !ok)) place(_curLayerT, savePosition, saveRotation, saveScale);
    _curLayerT = nullptr;
}

// Goes to the centre at scale one, not to the saved placement, and leaves z alone, which for the
// reference is the front depth.
void QmPaintPanel2::on_resetTransform() {
    if (_curLayerT) place(_curLayerT, {0, 0, _curLayerT->localPosition().z}, Quaternion::identity, Vector3::one);
}

Routine QmPaintPanel2::on_yesTransform() {
    if (_merge) {
        const TouchInputDisable noSecondPress;
        // Has to finish before endTransformTarget, which moves the quad back and clears the
        // target. Presses are held off until then.
        co_await canvas()->merge(_curLayerT);
    }
    endTransformTarget(true);
}

void QmPaintPanel2::on_referA_updateUI(Ref<Toggle> t) { t->setIsOn(QmSky::singleton()->mavuSky()); }

Routine QmPaintPanel2::on_referA(Ref<Toggle> t) {
    // The merge must not end meanwhile, or the reference would be left in front of the layers.
    const TouchInputDisable sheetStays;
    QmSceneRoot::singleton()->setActive(true);
    QmSky::singleton()->setMavuSky(t->isOn());
    co_await nextFrame();
    co_await newRefer();
    QmSceneRoot::singleton()->setActive(false);
    // referTransform brought the reference to the front only once, on opening, so the depth is set
    // again after newRefer.
    TransformEx::setLocalPositionZ(canvas()->referLayerT(), referFrontZ);
}

// Hides only the sheet, without the changes to view and gestures that setTransformPanelVisible
// would make.
void QmPaintPanel2::on_transformPanel_updateUI() { find(transformSheet)->setActive(false); }

void QmPaintPanel2::describeTransform(Class<QmPaintPanel2>& c) {
    c.field("transformMoveScale", &QmPaintPanel2::transformMoveScale);
    c.field("transformSizeScale", &QmPaintPanel2::transformSizeScale);
    c.property("isTransforming", &QmPaintPanel2::isTransforming);
    c.handler("on_transformPanel", &QmPaintPanel2::on_transformPanel);
    c.handler("on_transformPanel_updateUI", &QmPaintPanel2::on_transformPanel_updateUI);
    c.handler("on_referTransformPanel", &QmPaintPanel2::on_referTransformPanel);
    c.handler("on_referMerge", &QmPaintPanel2::on_referMerge);
    c.handler("on_closeTransform", &QmPaintPanel2::on_closeTransform);
    c.handler("on_resetTransform", &QmPaintPanel2::on_resetTransform);
    c.handler("on_yesTransform", &QmPaintPanel2::on_yesTransform);
    c.handler("on_scaleX_updateUI", &QmPaintPanel2::on_scaleX_updateUI);
    c.handler("on_scaleY_updateUI", &QmPaintPanel2::on_scaleY_updateUI);
    // Each pinch reads them.
    c.handler("on_scaleX", &QmPaintPanel2::ignore);
    c.handler("on_scaleY", &QmPaintPanel2::ignore);
    c.handler("on_referA", &QmPaintPanel2::on_referA);
    c.handler("on_referA_updateUI", &QmPaintPanel2::on_referA_updateUI);
}

}  // namespace mavu
