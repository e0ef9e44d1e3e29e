/*
 * Turns touches into strokes and view gestures. A single finger runs beginLine, continueLine and
 * endLine, which feed points to brushContext and apply the brush's filters. `stroke` goes from
 * None to Drawing to Ended, and back to None once the step is recorded: addUndo opens that step
 * before the first mark, and addRedo closes it a frame after the end. finishStroke does whatever
 * remains of this at once, and cancelStroke throws the stroke away. The enabled flag is the gate
 * for painting input.
 */
#include "drawing/engine/ScreenCameraController.h"

#include "drawing/engine/BrushContext.h"
#include "drawing/engine/Brushs.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/QmPressureInput.h"
#include "drawing/engine/SymmetryController.h"
#include "drawing/engine/filters/InputFilters.h"
#include "drawing/engine/filters/PropertyBinders.h"
#include "drawing/engine/filters/RenderSwatch.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/text/Text.h"
#include "foundation/Services.h"
#include "ui/panels/UIManager.h"
#include "ui/stock/Message.h"

// The stroke. The view and the brush preview are in ScreenCameraView.cpp.

namespace mavu::Lumbrix::Controllers {
namespace {

constexpr int noPointer = -1;

Ref<CanvasController> canvas() { return CanvasController::singleton(); }

Ref<Brush> curBrush() { return Brushs::singleton()->curBrush(); }

}  // namespace

ScreenCameraController::ScreenCameraController() = default;
ScreenCameraController::~ScreenCameraController() = default;

Ref<Camera> ScreenCameraController::_camera() const {
    const Ref<Camera> camera = get<Camera>();
    failedIf(!camera, "_camera == null");
    return camera;
}

Ref<QmPaintUndoManager> ScreenCameraController::undoManager() const { return get<QmPaintUndoManager>(); }

void ScreenCameraController::onCreate() {
    if (!registerSingleton()) return;
    referBrush = find("referBrush");
    referBrush->setActive(false);
    brushInfo = find("brushInfo");
    brushInfo->setActive(false);
    brushInfoPosition = brushInfo->localPosition();
    brushInfoSize = brushInfo->find("view/size");
    brushInfoMaterial = brushInfoSize->get<Renderer>()->material();
    showCanvasScale(false);
    // A change of panel may swallow the lift of a finger, so it is handled as the loss of all
    // pointers.
    foundationServices->onCurPanelChanged.add(this, &ScreenCameraController::onPointersLost);
}

void ScreenCameraController::onAppBackground(bool inBackground) {
    // Recording the stroke now also has its frame written, without waiting for a next frame that
    // may be long in coming.
    if (inBackground) finishStroke();
}

void ScreenCameraController::open() {
    setEnabled(true);
    const float homeSize = homeViewpoint().orthographicSize;
    setViewpoint({homeSize, Vector3::zero, transform()->localRotation()});
    // The zoom limits follow the home size: with a home size of 5 and a sizeMaxScale of 2,
    // vSizeMax is 10.
    vSizeMax = homeSize * sizeMaxScale;
    vSizeMin = homeSize * sizeMinScale;
    resetLastTransform();
    if (!brushContext) brushContext = std::make_unique<BrushContext>();
    SymmetryController::singleton()->reset();
}

void ScreenCameraController::onOneTouchBegin(MultiTouchInput& input) {
    // In quick hatching the pen lands again before the last stroke has been recorded.
    finishStroke();
    if (!enabled() || !canvas()->canvasTexture()) return;
    if (!canvas()->curLayerT()) {
        setEnabled(false);
        UIManager::message()->show("当前图层不可见");
        return;
    }
    // onTwoTouchBegin measures from here whether a second finger came early enough to turn the
    // stroke into a view gesture.
    pointATime = Time::realNow();
    onePointerId = input.onePointerData().id;
    // Marks this frame as followed, so a move in the same frame does not add the first point
    // twice.
    followedFrame = Time::frame();
    // Must come before beginLine, which already applies the filters: the step has to hold the
    // texture as it was.
    undoManager()->addUndo(canvas()->canvasTexture());
    beginLine(input.pointerA(), QmPressureInput::GetPressure(onePointerId));
    curBrush()->renderSwatch->showTip(*brushContext);
}

void ScreenCameraController::onOneTouchMove(MultiTouchInput& input) {
    // The mouse also moves in the frame of its release, which the end takes care of.
    const bool isLifting = Input::touchCount() == 0 && Input::mouseButtonUp(input.onePointerData().id);
    if (!paintsWith(input) || isLifting) return;
    follow(input.pointerA(), QmPressureInput::GetPressure(onePointerId));
    curBrush()->renderSwatch->showTip(*brushContext);
}

void ScreenCameraController::onOneTouchEnd(MultiTouchInput& input) {
    // After a two-finger gesture or a touch on a hidden layer the gate is closed, and this lift
    // only opens it again.
    if (!enabled()) return setEnabled(true);
    if (stroke != Stroke::Drawing) return;

    const Touch* touch = Input::touchOf(onePointerId);
    const Vector2 position = touch ? touch->position : input.pointerA();
    // What a pen reports as it leaves the surface is no pressure: 0 would cut the end off, and 1 leave a blob.
    const float pressure = lastPressure;
    // Set before the last points are added, so that the filters applied to them can tell that the
    // stroke is ending.
    brushContext->isLifting = true;
    // The positions that came since the last frame, the lift's own among them.
    if (paintsWith(input) && !curBrush()->straightLine) follow(position, pressure);
    endLine(position, pressure, !paintsWith(input));
    // Both handles are kept so that finishStroke can stop the routines and do their work at once.
    merging = startRoutine(canvas()->mergeOneDrawLayerToCanvaLayerE());
    recording = startRoutine(addRedoE());
}

void ScreenCameraController::onTwoTouchBegin(MultiTouchInput& input) {
    if (stroke == Stroke::Drawing) {
        // With a resizeTimeByPivot of 0.3, a second finger after 0.2 seconds cancels the stroke
        // and moves the view. After 0.5 seconds it is ignored: twoTouchEnable stays false, and
        // onTwoTouchMove passes the moves on to the stroke.
        if (Time::realNow() - pointATime > resizeTimeByPivot) return;
        cancelStroke();
    }
    // After a cancel this does nothing; it is for a stroke that has ended but still waits to be
    // recorded.
    finishStroke();
    // The desk's stand-in for two fingers leaves none behind whose lifting would open the gate again.
    if (!input.isDeskGesture()) setEnabled(false);
    const DeskGesture* desk = Input::deskGesture();
    // Holds a size only for a gesture made by the wheel, and is emptied for any other.
    sizeBeforeWheel = desk && desk->fromWheel ? std::optional(_camera()->orthographicSize()) : std::nullopt;
    twoTouchEnable = true;
    snapping.stop();
    showCanvasScale(true);
    brushInfoEnd();
}

void ScreenCameraController::onTwoTouchMove(MultiTouchInput& input) {
    if (twoTouchEnable)
        moveView(input);
    else
        onOneTouchMove(input);
}

void ScreenCameraController::onTwoTouchEnd(MultiTouchInput&) {
    // The next finger to land is given the same id, and must not carry on the stroke.
    if (const Touch* painter = Input::touchOf(onePointerId); painter && painter->ended()) onePointerId = noPointer;
    twoTouchEnable = false;
    snapping.stop();
    snapping = startRoutine(autoCanvasScaleE());
}

void ScreenCameraController::onPointersLost() {
    if (!canvas()) return;
    finishStroke();
    // The exchange hides the scale display only if a view gesture was really under way.
    if (std::exchange(twoTouchEnable, false)) showCanvasScale(false);
    setEnabled(true);
}

bool ScreenCameraController::paintsWith(const MultiTouchInput& input) const {
    // The id keeps another finger from carrying on the line when the first has gone.
    return enabled() && stroke == Stroke::Drawing && input.onePointerData().id == onePointerId;
}

void ScreenCameraController::follow(Vector2 position, float pressure) {
    // Lets one call through per frame. When a move and the lift share a frame, the trail is not
    // added again, and endLine still adds the final position.
    if (std::exchange(followedFrame, Time::frame()) == Time::frame()) return;
    // A straight line has no use for the way there, and would show a preview for each position.
    if (!curBrush()->straightLine) {
        const Touch* touch = Input::touchOf(onePointerId);
        const std::span<const PointerSample> trail = touch ? std::span(touch->trail) : Input::mouseTrail();
        // Spreads the samples evenly over the frame, oldest first. Three samples in 16 ms are 4 ms
        // apart and get ages of 12, 8 and 4 ms; the current position follows them.
        const float interval = Time::realDelta() / float(trail.size() + 1);
        for (size_t i = 0; i < trail.size(); ++i)
            continueLine(trail[i].position, QmPressureInput::fromMeasured(trail[i].pressure),
                         interval * float(trail.size() - i));
    }
    continueLine(position, pressure);
}

void ScreenCameraController::beginLine(Vector2 touchScreenPosition, float pressure) {
    stroke = Stroke::Drawing;
    brushContext->begin();
    referBrush->setPosition(addPoint(touchScreenPosition, pressure));
    // The fill's one mark is as large as the paper, which makes no cursor.
    referBrush->setActive(!curBrush()->getFilter<Tools::Filters::FloodFillFilter>());
    if (const auto binder = curBrush()->getFilter<BindRotation>()) referBrush->setEulerAngles({0, 0, binder->Rotation});
    updateReferBrush();
    brushContext->applyFilters();
}

void ScreenCameraController::continueLine(Vector2 touchScreenPosition, float pressure, float age) {
    updateReferBrush();
    referBrush->setPosition(addPoint(touchScreenPosition, pressure, age));
    brushContext->applyFilters();
}

void ScreenCameraController::endLine(Vector2 touchScreenPosition, float pressure, bool withoutPosition) {
    stroke = Stroke::Ended;
    referBrush->setActive(false);
    // finishStroke has no position to give and passes an empty one, which would otherwise draw the
    // line to a corner of the screen.
    if (!withoutPosition) addPoint(touchScreenPosition, pressure);
    brushContext->end();
    // Runs as the function leaves, so the tip is hidden only after the last filters have been
    // applied.
    const ScopeExit replaceTip([] { curBrush()->renderSwatch->hideTip(); });
    brushContext->applyFilters();
}

Vector3 ScreenCameraController::addPoint(Vector2 screenPosition, float pressure, float age) {
    const Vector3 position = overlayPosition(screenPosition);
    brushContext->addBasePoint(position.xy(), pressure, age);
    // Kept for the end of the stroke, where onOneTouchEnd and finishStroke use it in place of a
    // fresh reading.
    lastPressure = pressure;
    return position;
}

void ScreenCameraController::updateReferBrush() {
    const Ref<QmPressureInput> pen = QmPressureInput::singleton();
    // Scales by the pen's `pressure` field, not by the measured pressure, so at the usual 1 the
    // cursor keeps its size however hard the pen presses.
    referBrush->setLocalScale(Vector3(curBrush()->meshSize(), 1) * (pen ? pen->pressure : 1));
}

Routine ScreenCameraController::addRedoE() {
    // Closed for the frame of waiting. A new touch still gets through, because onOneTouchBegin
    // finishes the stroke, which opens the gate, before it checks it.
    setEnabled(false);
    co_await nextFrame();
    recordStroke();
}

void ScreenCameraController::recordStroke() {
    stroke = Stroke::None;
    setEnabled(true);
    undoManager()->addRedo(canvas()->canvasTexture());
}

// Safe to call at any time: with no stroke it returns, a stroke being drawn is ended first, and an
// ended one is only merged and recorded.
void ScreenCameraController::finishStroke() {
    if (stroke == Stroke::None) return;
    if (stroke == Stroke::Drawing) endLine({}, lastPressure, true);
    // Left running, the routines would merge and record the same stroke a second time.
    merging.stop();
    recording.stop();
    // The marks may still be queued, and the merge takes in only what has been drawn.
    Graphics::drawQueuedNow(*canvas()->drawCamera());
    canvas()->mergeOneDrawLayer();
    recordStroke();
}

void ScreenCameraController::cancelStroke() {
    stroke = Stroke::None;
    referBrush->setActive(false);
    curBrush()->renderSwatch->hideTip();
    canvas()->clearOneDrawLayer();
    // In oneDrawMode clearing the separate layer is enough. Otherwise the texture itself was
    // painted on, and the undo manager has to put it back.
    undoManager()->cancel(!canvas()->oneDrawMode());
}

void ScreenCameraController::describe(Class<ScreenCameraController>& c) {
    c.base<TSingleton>();
    c.field("cameraSizeScaleByOpen", &ScreenCameraController::cameraSizeScaleByOpen);
    c.field("canvasScaleText", &ScreenCameraController::canvasScaleText);
    c.field("resizeTimeByPivot", &ScreenCameraController::resizeTimeByPivot);
    c.field("moveScale", &ScreenCameraController::moveScale);
    c.field("sizeScale", &ScreenCameraController::sizeScale);
    c.field("sizeMaxScale", &ScreenCameraController::sizeMaxScale);
    c.field("sizeMinScale", &ScreenCameraController::sizeMinScale);
    c.property("twoTouchEnable", &ScreenCameraController::twoTouchEnable);
    c.property("canvasScale", &ScreenCameraController::getCanvasScaleStr);
    c.property("size", &ScreenCameraController::size);
    c.property("alpha", &ScreenCameraController::alpha);
}

}  // namespace mavu::Lumbrix::Controllers
