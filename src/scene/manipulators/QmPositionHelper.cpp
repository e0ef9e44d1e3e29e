/*
 * Drags a target in the plane facing the camera, and can ease the wrist of a hand. onBeginDrag()
 * records the hand's rotation, onDrag() moves the target, and onLateFrame() then corrects the
 * rotation against wherever the forearm has gone. Undo, redo and reset share one snapshot form.
 */
#include "scene/manipulators/QmPositionHelper.h"

#include "engine/render/Sprite.h"
#include "scene/actor/QmIKEffector.h"
#include "scene/manipulators/Dragging.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {
namespace {
constexpr float comfortableWrist = 30;
}

void QmPositionHelper::init() {
    QmBaseHelper::init();
    if (ctrlType == CtrlType::Auto) ctrlType = CtrlType::SubPositionCtrl;
    FAILED_IF(positionIcon == null);
    FAILED_IF(positionIcon_on == null);
}

void QmPositionHelper::onStart() {
    if (!target) return;
    originalLocalPosition = target->localPosition();
    originalLocalRotation = target->localRotation();
}

// Also null when the target has no effector or the effector has no bone, so callers need only this
// one test.
Ref<Transform> QmPositionHelper::forearm() const {
    const auto effector = easeWrist && target ? target->get<QmIKEffector>() : nullptr;
    return effector && effector->bone() ? effector->bone()->parent() : nullptr;
}

void QmPositionHelper::onBeginDrag(PointerEvent& event) {
    // A begin event during a running drag keeps the first grab, since the easing measures from it.
    if (forearm() && !isDrag) {
        grabbed = target->rotation();
        grabbedOnForearm = forearm()->rotation().inverse() * grabbed;
    }
    QmBaseHelper::onBeginDrag(event);
}

void QmPositionHelper::onLateFrame() {
    QmBaseHelper::onLateFrame();
    // The lock is read each frame, so switching it in the middle of a drag takes effect at once.
    if (!isDrag || !forearm() || !QmSceneRoot::singleton()->angleLock) return;
    const Quaternion carried = forearm()->rotation() * grabbedOnForearm;
    const float bend = angle(carried, grabbed);
    // The bend fades towards half a turn, where the way back to the first rotation changes sides.
    const float allowed = comfortableWrist * inverseLerp(180, 90, bend);
    // A bend of 120 allows 30 * 60 / 90 = 20 degrees, so the hand goes 20 / 120 of the way from
    // carried to grabbed. A bend of zero takes the first branch and never divides.
    target->setRotation(bend <= allowed ? grabbed : slerp(carried, grabbed, allowed / bend));
    onFace2Camera();
}

void QmPositionHelper::onDrag(PointerEvent& event) {
    if (const auto point = pointerBeside(transform()->position(), event); point && target) {
        target->setPosition(*point);
        onUpdateByCamera();
    }
}

// The target is tested when the entry runs, as it may be gone by then. The rotation is put back
// only for an eased wrist; other targets keep whatever turn they have.
std::function<void()> QmPositionHelper::snapshot() const {
    return [target = target, position = target->position(), rotation = target->rotation(), turns = easeWrist] {
        if (target) target->setPosition(position);
        if (target && turns) target->setRotation(rotation);
    };
}

void QmPositionHelper::addUndo() { openUndoEntry("pos", snapshot()); }
void QmPositionHelper::addRedo() { closeUndoEntry("pos", snapshot()); }

void QmPositionHelper::reset() {
    if (lacksTarget()) return;
    addUndo();
    target->setLocalPosition(originalLocalPosition);
    if (easeWrist) target->setLocalRotation(originalLocalRotation);
    addRedo();
}

void QmPositionHelper::describe(Class<QmPositionHelper>& c) {
    c.base<QmBaseHelper>();
    c.field("positionIcon", &QmPositionHelper::positionIcon);
    c.field("positionIcon_on", &QmPositionHelper::positionIcon_on);
    c.field("easeWrist", &QmPositionHelper::easeWrist);
}

}  // namespace mavu
