/*
 * Remembers a bone's local rotation and writes it back late in the frame, over what was set
 * before; `onPose2Ik` takes the current rotation as the new one to hold.
 */
#include "scene/actor/QmTransformLater.h"

#include "scene/actor/QmActorArchive.h"

namespace mavu {

void QmTransformLater::onCreate() {
    lateRotation = originalRotation = transform()->localRotation();
    add<QmTransformLaterArchive>();
}

void QmTransformLater::reset() {
    lateRotation = originalRotation;
    transform()->setLocalRotation(lateRotation);
}

void QmTransformLater::applyLateRotation() {
    // Tested here because the call can also come through `ILateRotation`.
    if (enabled()) transform()->setLocalRotation(lateRotation);
}

void QmTransformLater::describe(Class<QmTransformLater>& c) {
    c.field("lateRotation", &QmTransformLater::lateRotation);
    c.handler("onPose2Ik", &QmTransformLater::onPose2Ik);
}

}  // namespace mavu
