// The rig's lenses and safe frames.

#include "engine/render/Camera.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmCameraC.h"

namespace mavu {
namespace {

// An empty table gives a default entry, whose scale is 1 for a frame and 0.25 for the inset.
template <class Entry, class Name>
Entry namedOrFirst(const std::vector<Entry>& table, const Name& name) {
    if (FAILED_IF(table.empty())) return {};
    const auto found = std::ranges::find(table, name, &Entry::name);
    return found != table.end() ? *found : table.front();
}

Rect centredFrame(Vector2 screen, Vector2 aspect, float scale) {
    Vector2 size = aspect * (scale * (screen.x > screen.y ? screen.y / aspect.y : screen.x / aspect.x));
    // A frame that overflowed would be clamped to another shape than that of its pictures.
    size *= std::min({1.f, screen.x / size.x, screen.y / size.y});
    // With aspect 2.35x1 and scale 1 on 1920x1080, the first size is 2538x1080; shrinking makes it
    // 1920 by about 817, which leaves about 131 pixels above and below.
    return {(screen - size) / 2, size};
}

// The size follows from the screen's width alone, and y counts upwards. With the default info, a
// 16x9 inset on 1920x1080 is 480x270 at (1440, 810), flush with the top right corner; a positive
// offsetY would push it above the screen.
Rect insetFrame(Vector2 screen, Vector2 aspect, const QmCamera::CameraCSafeFrameInfo& info) {
    const Vector2 size = aspect * (info.scale * screen.x / aspect.x);
    return {{screen.x - info.offsetX * screen.x, screen.y - size.y + info.offsetY * screen.y}, size};
}

}  // namespace

void QmCamera::initFOVs() {
    using enum LensKind;
    // An entry's position is the fovIndex that slots and archives store, and the order of
    // CameraData::fovs. Reordering the table would give saved views another lens.
    CPFOVs = {{
        {.index = 0, .cameraProjecterEnable = false, .minFov = 15, .maxFov = 120, .defaultFov = 40},
        {.index = 1, .projecterMode = Stereographic, .minFov = 80, .maxFov = 300, .defaultFov = 180},
        {.index = 2, .projecterMode = Equidistant},
        {.index = 3, .projecterMode = Equisolid, .minFov = 180, .maxFov = 360, .defaultFov = 180},
        {.index = 4, .projecterMode = Orthographic},
        {.index = 5, .lockFov = true, .projecterMode = Geographic, .minFov = 360, .maxFov = 360, .defaultFov = 360},
        {.index = 6, .projecterMode = Miller},
        {.index = 7, .projecterMode = Cassini},
    }};
}

Ref<LensProjection> QmCamera::cameraProjecter() const {
    return eye()->getInChildren<LensProjection>(Inactive::Include);
}

void QmCamera::fitLens(const CameraData& data, Camera& camera) const {
    const CPFOV& lens = CPFOVs.at(data.fovIndex);
    const auto projection = camera.getInChildren<LensProjection>(Inactive::Include);
    projection->setEnabled(lens.cameraProjecterEnable);
    // Lens 0 is the plain perspective one, the only entry with the projection off, so it alone
    // uses the camera's own field of view. The others hand their angle to the projection and leave
    // the camera's untouched.
    if (data.fovIndex != 0) {
        projection->kind = lens.projecterMode;
        projection->fieldOfView = data.curFov();
        return;
    }
    camera.setFieldOfView(data.curFov());
    // The blur camera sees a little more than the main one: with the default offset, 60 degrees
    // become 70.
    if (auto blur = camera.find<Camera>("blur")) blur->setFieldOfView(data.curFov() + blurOffsetInBlurCamera);
}

void QmCamera::setFov(int index) { fitLens(cameraDatas.at(index), *_mainCamera); }

void QmCamera::setCurFov(float value) {
    curCameraData().setCurFov(value);
    setFov();
}

void QmCamera::initSafeFrame() {
    bgCamera()->setActive(false);
    if (auto screenEvent = UIScreenEvent::singleton()) screenEvent->add(this);
}

Ref<Camera> QmCamera::bgCamera() const { return find<Camera>("bgCamera"); }

void QmCamera::onUIScreenChange(UIScreenEvent::Resolution resolution) {
    // Set first, because the scale of the frame and the inset's placing are both looked up by this
    // class.
    screenClass = resolution;
    setSafeFrame(safeFrameIndex);
    refit();
}

void QmCamera::onFrame() {
    // A window can be reshaped without changing its class.
    if (fittedScreen != Screen::size()) refit();
}

void QmCamera::refit() {
    // Remembering the size here keeps onFrame() from fitting again until the screen changes.
    fittedScreen = Screen::size();
    setSafeFrameRect(safeFrameIndex);
    if (auto inset = QmCameraC::singleton()) inset->place();
}

void QmCamera::setSafeFrame(int index, int dataIndex) {
    Log::info("setSafeFrame  index=", index, ", di = ", dataIndex);
    if (dataIndex == -1) dataIndex = curCameraDataIndex;
    if (FAILED_IF(index < -1 || index >= safeFrameCount, index)) return;
    // Stored before the test for the current slot, so a frame meant for the other slot is kept
    // without touching the screen.
    cameraDatas.at(dataIndex).safeFrameIndex = index;
    if (dataIndex != curCameraDataIndex) return;

    safeFrameIndex = index;
    bgCamera()->setActive(index != -1);
    // For -1 the next call does nothing, so this line is what gives the camera the whole screen
    // back after a frame.
    _mainCamera->setRect({0, 0, 1, 1});
    setSafeFrameRect(index);
}

void QmCamera::setSafeFrameRect(int index) {
    if (index != -1) setSafeFrameRect(_mainCamera, bgCamera()->find<Camera>("frameCamera"), index, false);
}

void QmCamera::setSafeFrameRect(const Ref<Camera>& camera, const Ref<Camera>& cameraBG, int index, bool cameraC) {
    if (index == -1) return;
    const Vector2 aspect = safeFrameResolutions.at(index), screen = Screen::size();
    if (FAILED_IF(aspect.x <= 0 || aspect.y <= 0, aspect)) return;
    camera->setPixelRect(cameraC ? insetFrame(screen, aspect, geCameraCSafeFrameInfo(screenClass))
                                 : centredFrame(screen, aspect, getSafeFrameScale(aspect, screenClass).scale));

    const Vector2 border = Vector2::one * (cameraC ? frameOffsetPixelCameraC : frameOffsetPixel);
    // Read back from the camera, so that the border surrounds the rectangle really in use. A
    // picture of 1536x864 at (192, 108) with a border of 16 gives 1568x896 at (176, 92).
    const Rect picture = camera->pixelRect();
    cameraBG->setPixelRect(Rect::between(picture.min() - border, picture.max() + border));
}

QmCamera::SafeFrameScaleInfo QmCamera::getSafeFrameScale(Vector2 safeFrameResolution,
                                                         UIScreenEvent::Resolution screenResolution) const {
    // The underscore in the key comes with the text of the screen class; concat() is given none.
    // Aspect 5 by 4 on a 16x9 screen looks for "5x4_16x9".
    const std::string key = concat(safeFrameResolution.x, "x", safeFrameResolution.y, screenResolution);
    return namedOrFirst(safeFrameScaleInfos, key);
}

QmCamera::CameraCSafeFrameInfo QmCamera::geCameraCSafeFrameInfo(UIScreenEvent::Resolution screenResolution) const {
    return namedOrFirst(cameraCSafeFrameInfo, screenResolution);
}

// With a frame the size comes from the table and does not depend on the window: frame 4 gives
// 1600x900. Without one it is the camera's present size in pixels.
std::pair<int, int> QmCamera::getSafeFrameWH() const {
    if (safeFrameIndex == -1) return {_mainCamera->pixelWidth(), _mainCamera->pixelHeight()};
    const Vector2 size = safeFramePixelResolutions.at(safeFrameIndex);
    return {int(size.x), int(size.y)};
}

void QmCamera::SafeFrameScaleInfo::describe(Class<SafeFrameScaleInfo>& c) {
    c.field("name", &SafeFrameScaleInfo::name);
    c.field("scale", &SafeFrameScaleInfo::scale);
}

void QmCamera::CameraCSafeFrameInfo::describe(Class<CameraCSafeFrameInfo>& c) {
    c.field("name", &CameraCSafeFrameInfo::name);
    c.field("scale", &CameraCSafeFrameInfo::scale);
    c.field("offsetX", &CameraCSafeFrameInfo::offsetX);
    c.field("offsetY", &CameraCSafeFrameInfo::offsetY);
}

}  // namespace mavu
