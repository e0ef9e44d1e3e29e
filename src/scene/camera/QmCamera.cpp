/*
 * Moves the camera rig by touch, by keys and by timed flights, and keeps its views. The rig's own
 * transform is the pivot, and the camera hangs below it at a local z that sets its distance.
 * One-finger input goes to a single helper chosen by route, two-finger input to several at once.
 * Finished movements are written by camera2Data to the current slot of cameraDatas, from which
 * date2Camera brings them back. When an actor is opened, initByAcotr picks the field of view, the
 * opening flight and the bloom.
 */
#include "scene/camera/QmCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/Bloom.h"
#include "engine/widgets/events/EventSystem.h"
#include "scene/Services.h"
#include "scene/actor/QmActor.h"
#include "scene/camera/QmCameraArchive.h"
#include "scene/camera/QmScreenshotCamera.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmSceneRoot.h"
#include "tween/TimeEquation.h"

namespace mavu {
namespace {

constexpr float tapReach = 10;  // pixels
constexpr float resetFov = 40;
constexpr float introTime = 1, introDelay = 0.2f;

Ref<Material> materialOf(const Ref<Transform>& plane) { return plane->get<Renderer>()->material(); }

/// Tinting the sky must not reach the shared material, also not after a downloaded sky has come and gone.
void takeOwnSkybox() {
    Ref<Material>& skybox = RenderSettings::current().skybox;
    if (skybox) skybox = skybox->copy();
    if (auto root = QmSceneRoot::singleton()) root->defaultSkyMaterial = skybox;
}

}  // namespace

// The helpers get their parent first, then the camera is looked up, since the steps after it work
// on the eye. Without a child named "Camera" the set-up stops there, before touch input is
// connected.
void QmCamera::onCreate() {
    registerSingleton();
    add<QmCameraArchive>();
    lookAt.parent = zoom.parent = rotation.parent = move.parent = rotationZ.parent = this;
    takeOwnSkybox();
    initFOVs();

    _mainCamera = find<Camera>("Camera");
    if (failedIf(!_mainCamera, "mainCamera == null  this=", this)) return;
    _mainCamera->setDepthTextureMode(DepthTextureMode::Depth);
    eye()->find("Projecter Cameras")->setActive(true);
    // Read before any input or actor has moved the rig; placeAtDefault returns to these values.
    defaultLocalPosition = transform()->localPosition();
    defaultLocalRotation = transform()->localRotation();
    defaultZoomPosition = eye()->localPosition();

    _multiTouchInput = get<MultiTouchInput>();
    _multiTouchInput->handler = this;
    initCameraData();
    initSafeFrame();
}

Ref<Transform> QmCamera::eye() const { return _mainCamera->transform(); }

// Changes the distance alone and keeps the sideways offsets.
void QmCamera::setEyeZ(float z) { eye()->setLocalPosition(Vector3(eye()->localPosition().xy(), z)); }

// Stores the starting view in both slots. Counting down leaves slot 0 as the current one.
void QmCamera::initCameraData() {
    for (int slot : {1, 0}) {
        curCameraDataIndex = slot;
        camera2Data();
    }
    // Slot 1 starts with safe frame 0, while slot 0 keeps the index the scene set.
    cameraDatas[1].safeFrameIndex = 0;
}

// Stores the rig in the current slot. The field of view is missing here because the slot itself
// holds it, in `fovs` and `fovIndex`.
void QmCamera::camera2Data() {
    CameraData& data = curCameraData();
    data.localPosition = transform()->localPosition();
    data.localRotation = transform()->localRotation();
    data.cameraLocalPosition = eye()->localPosition();
    data.safeFrameIndex = safeFrameIndex;
}

// The reverse of camera2Data, with the field of view applied from the slot as well. The helpers
// are updated last, when the view is final.
void QmCamera::date2Camera() {
    const CameraData& data = curCameraData();
    transform()->setLocalPosition(data.localPosition);
    transform()->setLocalRotation(data.localRotation);
    eye()->setLocalPosition(data.cameraLocalPosition);
    setFov();
    setSafeFrame(data.safeFrameIndex);
    QmSceneRoot::singleton()->updateAllHelpers();
}

// Keys go before the chosen input type: with LeftShift held, the first pointer turns about z even
// if the type is CameraZoom. Space zooms with any pointer; otherwise pointers other than the first
// get null, and callers then do nothing.
QmCameraInput* QmCamera::route(const MultiTouchInput::Pointer& pointer) {
    const bool first = pointer.id == 0;
    if (first && Input::key(KeyCode::LeftShift)) return &rotationZ;
    if (first && Input::key(KeyCode::LeftAlt)) return &move;
    if (Input::key(KeyCode::Space) || (first && altB)) return &zoom;
    if (!first) return nullptr;
    switch (inputType) {
        case InputType::CameraRotation: return &rotation;
        case InputType::CameraMove: return &move;
        case InputType::CameraZoom: return &zoom;
        case InputType::CameraRotationZ: return &rotationZ;
    }
    return nullptr;
}

void QmCamera::onOneTouchBegin(MultiTouchInput& mtt) {
    // Kept so that unSelectTarget can tell a tap from a drag when the finger lifts.
    beginPoint = mtt.onePointerData().position;
    altB = false;
    if (auto input = route(mtt.onePointerData())) input->onOneTouchBegin(mtt);
}

void QmCamera::onOneTouchMove(MultiTouchInput& mtt) {
    const MultiTouchInput::Pointer pointer = mtt.onePointerData();
    // Remembers that Alt was let go during this drag. A drag that began with Alt moves the view,
    // and from the release on it zooms until the next touch begins.
    altB |= Input::keyUp(KeyCode::LeftAlt);
    // With Alt pressed in mid-drag, route hands the pointer to `move`, so the rotation is ended
    // here or it would never hear of an end.
    if (Input::keyDown(KeyCode::LeftControl) || Input::keyDown(KeyCode::LeftAlt)) rotation.onOneTouchEnd(pointer);
    if (auto input = route(pointer)) input->onOneTouchMove(pointer);
}

// The view is stored last, so that changes made by the helper's own end are included.
void QmCamera::onOneTouchEnd(MultiTouchInput& mtt) {
    const MultiTouchInput::Pointer pointer = mtt.onePointerData();
    unSelectTarget();
    if (auto input = route(pointer)) input->onOneTouchEnd(pointer);
    camera2Data();
}

void QmCamera::onTwoTouchBegin(MultiTouchInput&) {
    // A flight that is still under way would write to the rig each frame and work against the
    // fingers.
    stopAllRoutines();
    rotationZ.onTwoTouchBegin();
}

void QmCamera::onTwoTouchMove(MultiTouchInput& mtt) {
    move.doMove(mtt);
    zoom.doZoom(mtt);
    rotationZ.doRotationZ(mtt);
    // The wheel leaves no last finger whose end would store the view, and its own end comes some frames late.
    if (mtt.isDeskGesture()) camera2Data();
}

// There is nothing to store here: the last finger's onOneTouchEnd does it, and for the wheel
// onTwoTouchMove already has.
void QmCamera::onTwoTouchEnd(MultiTouchInput&) {}

// Acts on taps only. A finger lifted 6 pixels across and 8 down from its start is exactly 10 away
// and still counts as a tap. Taps on the interface are ignored.
void QmCamera::unSelectTarget() {
    if (distance(_multiTouchInput->onePointerData().position, beginPoint) > tapReach) return;
    const Ref<EventSystem> events = EventSystem::current();
    if (!events || events->selected() || events->isPointerOverUi()) return;
    const auto root = QmSceneRoot::singleton();
    // Undoes one level a tap: the first drops the selected sub-control, and the next one the
    // object.
    if (root->selectSubCtrl())
        root->setSelectSubCtrl(nullptr);
    else
        workspace().selectObject(nullptr);
}

// Without a selected sub-control the pivot stays where it is.
void QmCamera::selectTarget() {
    if (auto handle = QmSceneRoot::singleton()->selectSubCtrl()) movePivotAhead(handle->transform()->position());
}

void QmCamera::resetTargetPosition() { movePivotAhead(QmSceneRoot::singletonT()->position()); }

// Gives a camera that sits on its pivot something to turn around, without a visible jump. For a
// point 3 away the eye goes to z = -3 and the pivot 3 ahead along the view, which cancel out as
// long as the eye looks along the pivot's forward axis. The pivot ends up on the line of sight,
// not necessarily at the point. With any offset already set, nothing happens.
void QmCamera::movePivotAhead(Vector3 asFarAs) {
    if (eye()->localPosition() != Vector3::zero) return;
    const float d = distance(asFarAs, transform()->position());
    setEyeZ(-d);
    transform()->setPosition(transform()->position() + eye()->forward() * d);
}

// Ends any flight under way first, since two would write to the same transforms.
void QmCamera::to(const Ref<Transform>& target, float time, float delay) {
    stopAllRoutines();
    startRoutine(toE(target, time, delay));
}

// Flies to the place of `target` while keeping the pivot near the actor. The target's right axis
// is taken as pointing backwards, so the view ends up looking along its opposite.
Routine QmCamera::toE(Ref<Transform> target, float time, float delay) {
    const auto root = QmSceneRoot::singleton();
    const float oldZ = eye()->localPosition().z;
    const Vector3 oldForward = transform()->forward(), oldPosition = transform()->position();
    if (delay > 0) co_await seconds(delay);
    for (float t : TimeEquation().inOutCubic().play(time)) {
        const Ref<QmActor> actor = root->curActor();
        // Either may be gone after a wait. The flight then ends where it is, without storing the
        // view.
        if (FAILED_IF(actor == null || target == null)) co_return;
        // Read anew each frame: the pose that is being played moves both.
        const Vector3 backwards = target->right(), center = actor->center();
        // How far the target lies behind the actor's centre. With the centre at (0, 1, 0), the
        // target at (2, 1.5, 0) and backwards along x, it is 2: the pivot goes to (0, 1.5, 0), the
        // eye to z = -2, and the eye meets the target. If it is not positive, the centre becomes
        // the pivot.
        const float reach = dot(target->position() - center, backwards);
        setEyeZ(lerp(oldZ, -reach, t));
        transform()->setPosition(lerp(oldPosition, reach > 0 ? target->position() - backwards * reach : center, t));
        transform()->setForward(lerp(oldForward, -backwards, t));
        root->updateAllHelpers();
        co_await nextFrame();
    }
    camera2Data();
}

// Flies to a fixed view, so the goal is read once at the start, unlike in toE. `u_camera_root`
// gives the pivot, and its first child must exist because its local z gives the eye's distance.
Routine QmCamera::playBeginCamera(Ref<Transform> u_camera_root, float time, float delay) {
    const Vector3 oldPosition = transform()->position(), newPosition = u_camera_root->position();
    const Quaternion oldRotation = transform()->rotation(), newRotation = u_camera_root->rotation();
    const float oldZ = eye()->localPosition().z, newZ = u_camera_root->child(0)->localPosition().z;
    if (delay > 0) co_await seconds(delay);
    for (float t : TimeEquation().inOutCubic().play(time)) {
        setEyeZ(lerp(oldZ, newZ, t));
        transform()->setPosition(lerp(oldPosition, newPosition, t));
        transform()->setRotation(lerp(oldRotation, newRotation, t));
        QmSceneRoot::singleton()->updateAllHelpers();
        co_await nextFrame();
    }
    camera2Data();
}

// Starts the view for a newly opened actor. The field of view and bloom come from the current
// actor, the opening flight from the first one.
void QmCamera::initByAcotr() {
    const Ref<QmActor> curActor = QmSceneRoot::singleton()->curActor(), first = QmSceneRoot::singleton()->firstActor();
    if (FAILED_IF(curActor == null)) return;
    inputType = InputType::CameraRotation;
    curCameraDataIndex = 0;
    curCameraData().fovIndex = 0;
    // Zero or less means that the actor sets no field of view, and the slot keeps its own.
    if (curActor->fieldOfView > 0) curCameraData().setCurFov(curActor->fieldOfView);
    setFov();

    // A prepared camera root goes before a single camera, and the default place is the last
    // resort. Only that last branch stores the view itself, because both flights do so when they
    // end.
    if (auto intro = first->u_camera_root()) {
        startRoutine(playBeginCamera(intro, introTime, introDelay));
    } else if (first->_camera) {
        to(first->_camera, introTime, introDelay);
    } else {
        placeAtDefault();
        camera2Data();
    }
    setBloom(curActor->bloom);
}

// Moves the rig without storing it; both callers follow up with camera2Data.
void QmCamera::placeAtDefault() {
    transform()->setLocalPosition(defaultLocalPosition);
    transform()->setLocalRotation(defaultLocalRotation);
    eye()->setLocalPosition(defaultZoomPosition);
}

// Resets the current slot only. Storing comes last, so that it takes in the default place and the
// safe frame index as setSafeFrame leaves it.
void QmCamera::onReset() {
    curCameraData().fovIndex = 0;
    setCurFov(resetFov);
    placeAtDefault();
    setSafeFrame(-1);
    camera2Data();
}

// The texture is destroyed while the material still refers to it, and the reference is then
// cleared so that it does not point to a dead picture.
void QmCamera::onActorQuit() {
    mavu::destroy(bgImageMat()->mainTexture());
    bgImageMat()->setMainTexture(nullptr);
    bgImageT()->setActive(false);
}

// Hangs the eye on an animated target or back on the rig. A missing or inactive target counts as
// switching off.
void QmCamera::setCamearAnimationActive(bool v, const Ref<Transform>& target) {
    const bool riding = v && target && target->active();
    const Ref<Transform> newMount = riding ? target : transform();
    // A repeated call must stop here: the eye would otherwise be put back to an old position.
    if (mount() == newMount) return;
    // Saved only on leaving the rig. A change from one target to another keeps the position to
    // return to.
    if (mount() == transform()) lastPos = eye()->localPosition();
    eye()->setParent(newMount);
    eye()->setLocalPosition(riding ? Vector3::zero : lastPos);
    // The turn by -90 degrees makes the eye look against the target's right axis, the same
    // convention that toE follows.
    eye()->setLocalEulerAngles({0, riding ? -90.f : 0, 0});
    if (!riding) eye()->setLocalScale(Vector3::one);
    QmSceneRoot::singleton()->updateAllHelpers();
}

Ref<Material> QmCamera::bgImageMat() const { return materialOf(bgImageT()); }
Ref<Material> QmCamera::vpFrontendLayerMat() const { return materialOf(vpFrontendLayerT()); }
Ref<Material> QmCamera::vpBackendLayerMat() const { return materialOf(vpBackendLayerT()); }

// A camera without the effect counts as switched off.
bool QmCamera::bloom() const {
    const auto effect = eye()->get<Bloom>();
    return effect && effect->enabled();
}

// Sets the effect on the screenshot camera too, so that saved pictures match the view. Either
// camera may lack it, and the capture camera may not exist.
void QmCamera::setBloom(bool value) {
    const auto capture = QmScreenshotCamera::singleton();
    for (const Ref<Bloom>& effect : {eye()->get<Bloom>(), capture ? capture->find<Bloom>("camera") : nullptr})
        if (effect) effect->setEnabled(value);
}

void QmCamera::CameraData::describe(Class<CameraData>& c) {
    c.field("localPosition", &CameraData::localPosition);
    c.field("localRotation", &CameraData::localRotation);
    c.field("cameraLocalPosition", &CameraData::cameraLocalPosition);
    c.field("fovIndex", &CameraData::fovIndex);
    c.field("fovs", &CameraData::fovs);
    c.field("safeFrameIndex", &CameraData::safeFrameIndex);
}

void QmCamera::describe(Class<QmCamera>& c) {
    c.base<TSingleton>();
    c.field("fps", &QmCamera::fps);
    c.field("inputType", &QmCamera::inputType);
    c.field("lookAt", &QmCamera::lookAt);
    c.field("zoom", &QmCamera::zoom);
    c.field("rotation", &QmCamera::rotation);
    c.field("move", &QmCamera::move);
    c.field("rotationZ", &QmCamera::rotationZ);
    c.field("curCameraDataIndex", &QmCamera::curCameraDataIndex);
    c.field("cameraDatas", &QmCamera::cameraDatas);
    c.field("blurOffsetInBlurCamera", &QmCamera::blurOffsetInBlurCamera);
    c.field("safeFrameIndex", &QmCamera::safeFrameIndex);
    c.field("safeFrameResolutions", &QmCamera::safeFrameResolutions);
    c.field("safeFramePixelResolutions", &QmCamera::safeFramePixelResolutions);
    c.field("safeFrameScaleInfos", &QmCamera::safeFrameScaleInfos);
    c.field("cameraCSafeFrameInfo", &QmCamera::cameraCSafeFrameInfo);
    c.field("frameOffsetPixel", &QmCamera::frameOffsetPixel);
    c.field("frameOffsetPixelCameraC", &QmCamera::frameOffsetPixelCameraC);
    c.property("curFov", &QmCamera::curFov);
    c.property("bloom", &QmCamera::bloom);
    c.handler("onReset", &QmCamera::onReset);
    c.handler("onActorQuit", &QmCamera::onActorQuit);
    c.handler("onUIScreenChange", &QmCamera::onUIScreenChange);
}

}  // namespace mavu
