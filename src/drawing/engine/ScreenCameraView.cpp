#include "drawing/engine/Brushs.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/PaperBar.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/SymmetryController.h"
#include "engine/io/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/TextMesh.h"
#include "tween/TimeEquation.h"

// The half of ScreenCameraController that moves the view and previews the brush.

namespace mavu::Lumbrix::Controllers {
namespace {

constexpr float fadeSeconds = 0.25f;
constexpr float snapSeconds = 0.2f;
/// How close to 100 %, to the centre (pixels of the paper) and to a quarter turn (degrees) a view snaps.
constexpr float snapScale = 0.1f, snapDistance = 20, snapAngle = 10;
/// Pixels of the screen between a paper just opened and the bars round it.
constexpr float roomMargin = 16;

}  // namespace

ScreenCameraController::Viewpoint ScreenCameraController::viewpoint() const {
    return {_camera()->orthographicSize(), transform()->localPosition(), transform()->localRotation()};
}

ScreenCameraController::Viewpoint ScreenCameraController::homeViewpoint() const {
    return {float(std::max(CanvasController::singleton()->height, 1)) / 2};
}

void ScreenCameraController::setViewpoint(const Viewpoint& view) {
    _camera()->setOrthographicSize(view.orthographicSize);
    transform()->setLocalPosition(view.position);
    transform()->setLocalRotation(view.rotation);
    if (canvasScaleText) canvasScaleText->setText(getCanvasScaleStr());
    SymmetryController::singleton()->updateSize(view.orthographicSize, homeViewpoint().orthographicSize);
}

void ScreenCameraController::resetLastTransform() {
    const Vector2 paper = CanvasController::singleton()->size(), screen = Screen::size();
    const Rect room = PaperBar::room();
    const Vector2 inside = max(room.size() - Vector2::one * 2 * roomMargin, Vector2::one);
    // Paper units for each pixel of the screen.
    const float scale = std::max({2 * homeViewpoint().orthographicSize * cameraSizeScaleByOpen / screen.y,
                                  paper.x / inside.x, paper.y / inside.y});
    lastOrthographicSize = scale * screen.y / 2;
    lastRotation = transform()->localRotation();
    lastPosititon = lastRotation * Vector3((screen / 2 - room.center()) * scale, 0);
    lastIsOpening = true;
    vSizeMax = std::max(vSizeMax, lastOrthographicSize);
}

std::string ScreenCameraController::getCanvasScaleStr() const {
    return formatNumber(homeViewpoint().orthographicSize / _camera()->orthographicSize(), "P0");
}

void ScreenCameraController::showCanvasScale(bool v) {
    if (!canvasScaleText) return;
    if (v) canvasScaleText->setText(getCanvasScaleStr());
    canvasScaleText->transform()->parent()->setActive(v);
}

void ScreenCameraController::moveView(MultiTouchInput& input) {
    auto [size, position, rotation] = viewpoint();
    const float spread = input.towPointersDistance1DDelta();
    // The wheel's fingers start close together, so it is their ratio that says how far it was turned.
    const float scale = sizeBeforeWheel ? 1 / std::max(input.towPointersDistance1D(), 1.f) : sizeScale;
    size = clamp(size - spread * scale * size, vSizeMin, vSizeMax);
    const Vector2 reach = CanvasController::singleton()->size() / 2;
    const Vector2 centre = min(max(position.xy() - input.towPointersDelta() * moveScale * size, -reach), reach);
    rotation = (rotation * input.towPointersRotationDelta().inverse()).normalized();
    setViewpoint({size, Vector3(centre, position.z), rotation});
}

Routine ScreenCameraController::ease(Viewpoint from, Viewpoint to, float seconds, bool realtime) {
    const TimeEquation equation = TimeEquation().outCubic();
    for (const float t : realtime ? equation.playRealtime(seconds) : equation.play(seconds)) {
        if (t == 1) break;
        setViewpoint({lerp(from.orthographicSize, to.orthographicSize, t), lerp(from.position, to.position, t),
                      lerp(from.rotation, to.rotation, t)});
        co_await nextFrame();
    }
    setViewpoint(to);
}

Routine ScreenCameraController::autoCanvasScaleE() {
    const Viewpoint from = viewpoint(), home = homeViewpoint();
    const float angle = from.rotation.eulerAngles().z, quarterTurn = std::round(angle / 90) * 90;
    const auto offHome = [&](float size) { return std::abs(home.orthographicSize / size - 1); };
    // A touchpad scrolls in steps smaller than the snap reaches, and could never leave 100 %.
    const bool isLeaving = sizeBeforeWheel && offHome(*sizeBeforeWheel) < offHome(from.orthographicSize);
    const bool snapsScale = offHome(from.orthographicSize) < snapScale && !isLeaving;
    const bool snapsPosition = from.position.length() < snapDistance;
    const bool snapsRotation = std::abs(angle - quarterTurn) < snapAngle;
    const Viewpoint to{snapsScale ? home.orthographicSize : from.orthographicSize,
                       snapsPosition ? home.position : from.position,
                       snapsRotation ? Quaternion::euler(0, 0, std::fmod(quarterTurn, 360.f)) : from.rotation};
    if (snapsScale || snapsPosition || snapsRotation) co_await ease(from, to, snapSeconds, true);
    showCanvasScale(false);
}

Routine ScreenCameraController::fadeCamera(bool to3D) {
    snapping.stop();
    const bool showsOpening = shownOpening && shows(*shownOpening);
    shownOpening.reset();
    if (to3D) {
        const Viewpoint view = viewpoint();
        lastOrthographicSize = view.orthographicSize;
        lastPosititon = view.position;
        lastRotation = view.rotation;
        // A view that nobody has changed is fitted anew when the paper comes back, perhaps to another window.
        lastIsOpening = showsOpening;
    } else if (lastIsOpening) {
        // The screen and its bars may have changed their shape since the paper was opened.
        resetLastTransform();
    }
    const Viewpoint last = lastViewpoint(), home = homeViewpoint();
    showCanvasScale(true);
    const ScopeExit hideLabel([this] { showCanvasScale(false); });
    co_await ease(to3D ? last : home, to3D ? home : last, fadeSeconds, false);
    if (!to3D && lastIsOpening) shownOpening = last;
}

void ScreenCameraController::onLateFrame() {
    // Not under the pen, though; and at once, so that no stroke begins on a paper that moves.
    if (!shownOpening || stroke == Stroke::Drawing) return;
    if (!shows(*shownOpening)) return shownOpening.reset();
    resetLastTransform();
    shownOpening = lastViewpoint();
    if (!shows(*shownOpening)) setViewpoint(*shownOpening);
}

bool ScreenCameraController::shows(const Viewpoint& view) const {
    const Viewpoint now = viewpoint();
    return std::abs(now.orthographicSize / view.orthographicSize - 1) < 0.001f &&
           distance(now.position, view.position) < 0.5f && now.rotation == view.rotation;
}

Routine ScreenCameraController::fadeCameraRotation() {
    const Viewpoint from = viewpoint();
    co_await ease(from, {from.orthographicSize, from.position}, fadeSeconds, false);
}

Vector3 ScreenCameraController::overlayPosition(Vector2 screenPosition) const {
    return Vector3(_camera()->screenToWorldPoint(Vector3(screenPosition)).xy(), brushInfoPosition.z);
}

float ScreenCameraController::size() const { return Brushs::singleton()->curBrush()->size; }

void ScreenCameraController::setSize(float size) {
    Brushs::singleton()->curBrush()->size = size;
    find<TextMesh>("brushInfo/view/bg/size")
        ->setText(Localization::translate("大小") + "\n" + formatNumber(size * 100, "F0"));
}

float ScreenCameraController::alpha() const { return Brushs::singleton()->color.a; }

void ScreenCameraController::setAlpha(float alpha) {
    Brushs::singleton()->color.a = alpha;
    find<TextMesh>("brushInfo/view/bg/alpha")
        ->setText(Localization::translate("不透明度") + "\n" + formatNumber(alpha, "P0"));
}

void ScreenCameraController::brushInfoBegin(float rotation) {
    const float viewSize = _camera()->orthographicSize();
    brushInfo->setActive(true);
    brushInfo->setPosition(overlayPosition(Screen::size() * Vector2(0.5f, 0.7f)));
    brushInfo->setLocalScale({viewSize, viewSize, 1});
    // The card keeps its size on screen, while the shape is as large as a mark would be at this zoom.
    brushInfo->find("view")->setLocalScale({1 / viewSize, 1 / viewSize, 1});
    brushInfo->find("view/bg")->setLocalScale({viewSize, viewSize, 1});
    brushInfoSize->setEulerAngles({0, 0, rotation});
    setSize(size());
    setAlpha(alpha());
    updateBrushInfo();
}

void ScreenCameraController::updateBrushInfo() {
    if (!brushInfoSize) return;
    const Ref<Brush> brush = Brushs::singleton()->curBrush();
    brushInfoSize->setLocalScale(Vector3(brush->meshSize(), 1));
    brushInfoMaterial->setColor(brush->color());
}

void ScreenCameraController::brushInfoEnd() {
    if (brushInfo) brushInfo->setActive(false);
}

}  // namespace mavu::Lumbrix::Controllers
