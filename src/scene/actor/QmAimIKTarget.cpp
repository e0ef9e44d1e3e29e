/*
 * Each late frame turns the aimed transform towards the pin, runs the aim solver with this node's
 * position as its target, and then the body solver. The order matters, since each step works on
 * what the last one left; without an aim solver nothing runs.
 */
#include "scene/actor/QmAimIKTarget.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "scene/manipulators/QmBaseHelper.h"

namespace mavu {

void QmAimIKTarget::onCreate() {
    ik = getInParent<FullBodyBipedIK>();
    aim = getInParent<AimIK>();
    FAILED_IF(ik == null);
    FAILED_IF(aim == null);
}

void QmAimIKTarget::onStart() {
    if (aim) QmBaseHelper::initLines(*this, aim->aimed);
}

void QmAimIKTarget::onLateFrame() {
    if (!aim) return;
    if (aim->aimed && pin) aim->aimed->lookAt(pin->position());
    aim->targetPosition = transform()->position();
    aim->positionWeight = weight;
    aim->solve();
    if (ik) ik->solve();
}

void QmAimIKTarget::describe(Class<QmAimIKTarget>& c) {
    c.field("weight", &QmAimIKTarget::weight);
    c.field("pin", &QmAimIKTarget::pin);
}

}  // namespace mavu
