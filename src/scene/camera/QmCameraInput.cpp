/*
 * Turns pointer deltas into orbiting, panning, zooming and rolling. Rotation starts a routine on
 * the rig that polls the pointer each frame and outlives the touch while it coasts, so it stores
 * the view itself when it comes to rest. The other three act at once on each delta and store
 * nothing here.
 */
#include "scene/camera/QmCameraInput.h"

#include "engine/render/Camera.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

void QmCameraRotation::onOneTouchBegin(MultiTouchInput& mtt) {
    // An earlier drag may still be coasting, and two routines would both write the mount's
    // rotation.
    parent->stopAllRoutines();
    if (parent->fps && !QmSceneRoot::singleton()->selectSubCtrl()) {
        // The pivot jumps to the eye and the eye's offset is then cleared, in this order, so the
        // eye stays in place and the view turns about it.
        parent->transform()->setPosition(parent->eye()->position());
        parent->eye()->setLocalPosition(Vector3::zero);
    }
    parent->startRoutine(onOneTouchMoveE(&mtt, parent->fps ? rotationScaleInFps : rotationScale));
}

Routine QmCameraRotation::onOneTouchMoveE(Ref<MultiTouchInput> mtt, float rotScale) {
    end = false;
    const Ref<Transform> mount = parent->mount();
    // Kept here and not read back each frame, so a rotation that something else gives the mount
    // meanwhile is overwritten.
    Quaternion rotation = mount->rotation();
    Vector2 turn, velocity;
    while (true) {
        end |= mtt->touchCount() == 0;  // a change of panel drops the pointer without a word
        const Vector2 target = end ? Vector2::zero : mtt->onePointerData().delta * rotScale;
        turn.x = smoothDamp(turn.x, target.x, velocity.x, smoothTime, Time::delta());
        turn.y = smoothDamp(turn.y, -target.y, velocity.y, smoothTime, Time::delta());

        // Sideways drags turn about the world's up, expressed in the mount's space, and vertical
        // ones about its own right axis, so these turns add no roll. The scale enters twice: 10
        // pixels at 0.4 aim at 4, which makes 1.6 degrees.
        rotation *= Quaternion::angleAxis(turn.x * rotScale, mount->inverseTransformDirection(Vector3::up));
        rotation *= Quaternion::angleAxis(turn.y * rotScale, Vector3::right);
        rotation = rotation.normalized();
        mount->setRotation(rotation);
        // Also while coasting, or the flat handles would be left standing askew.
        QmSceneRoot::singleton()->updateAllHelpers();

        if (end && std::abs(turn.x) < stopVelocity && std::abs(turn.y) < stopVelocity) break;
        co_await nextFrame();
    }
    parent->camera2Data();
}

void QmCameraRotation::describe(Class<QmCameraRotation>& c) {
    c.field("rotationScale", &QmCameraRotation::rotationScale);
    c.field("rotationScaleInFps", &QmCameraRotation::rotationScaleInFps);
    c.field("smoothTime", &QmCameraRotation::smoothTime);
    c.field("stopVelocity", &QmCameraRotation::stopVelocity);
}

void QmCameraMove::_doMove(Vector2 delta) {
    const Ref<Transform> eye = parent->eye(), mount = parent->mount();
    // Scaling by the orbit distance keeps the pan alike on screen near and far. With the eye at z
    // = -4, 100 pixels move the mount by 0.1 against the drag.
    const float reach = parent->fps ? moveScaleInFps : std::abs(eye->localPosition().z);
    mount->setPosition(mount->position() + eye->transformVector(Vector3(delta)) * (moveScale * reach));
    QmSceneRoot::singleton()->updateAllHelpers();
}

void QmCameraMove::describe(Class<QmCameraMove>& c) {
    c.field("moveScale", &QmCameraMove::moveScale);
    c.field("moveScaleInFps", &QmCameraMove::moveScaleInFps);
}

void QmCameraZoom::doZoom(MultiTouchInput& mtt) {
    // For the wheel, zoomScale cancels out in _doZoom(): a spread of 20 at distance 200 changes
    // the orbit distance by a tenth.
    const float spread = mtt.towPointersDistance1DDelta();
    // The wheel's imaginary fingers count by their ratio, so that every notch is alike and one back undoes one forth.
    _doZoom(mtt.isDeskGesture() ? spread / std::max(mtt.towPointersDistance1D() * zoomScale, Tiny) : spread);
}

void QmCameraZoom::_doZoom(float x) {
    if (parent->fps) {
        const Ref<Transform> pivot = parent->transform();
        pivot->setPosition(pivot->position() + pivot->forward() * (x * zoomScaleInFps));
    } else {
        const float z = parent->eye()->localPosition().z;
        // The step is a share of the distance: from z = -4, x = 20 leads to -3.6.
        parent->setEyeZ(z + zoomScale * x * std::abs(z));
    }
    QmSceneRoot::singleton()->updateAllHelpers();
}

void QmCameraZoom::describe(Class<QmCameraZoom>& c) {
    c.field("zoomScale", &QmCameraZoom::zoomScale);
    c.field("zoomScaleInFps", &QmCameraZoom::zoomScaleInFps);
}

void QmCameraRotationZ::onOneTouchMove(const MultiTouchInput::Pointer& eventData) {
    parent->mount()->rotateLocal(Quaternion::angleAxis(eventData.delta.y * rotationScale, Vector3::back));
}

void QmCameraRotationZ::doRotationZ(MultiTouchInput& mtt) {
    const Quaternion twist = mtt.towPointersRotationDelta();
    // Adding up stops once past the threshold, so twisting back does not lock the roll again. The
    // step that crosses it already rolls the view; the degrees before it are not made up.
    if (angle(a, Quaternion::identity) < touchEnableAngle) a *= twist;
    if (angle(a, Quaternion::identity) > touchEnableAngle) parent->mount()->rotateLocal(twist.inverse());
}

void QmCameraRotationZ::describe(Class<QmCameraRotationZ>& c) {
    c.field("rotationScale", &QmCameraRotationZ::rotationScale);
    c.field("touchEnableAngle", &QmCameraRotationZ::touchEnableAngle);
}

}  // namespace mavu
