/*
 * Registers its node as a limb's bend goal and lets it follow poses through a mark, a child of the
 * limb's first bone. The mark is made at start at the goal's position; once a pose has moved the
 * bone, onPose2Ik puts the goal where the mark went.
 */
#include "scene/actor/QmIKChain.h"

#include "scene/manipulators/QmBaseHelper.h"

namespace mavu {

std::string QmIKChain::boneName() const {
    static constexpr std::array names{"左手肘", "右手肘", "左膝盖", "右膝盖"};
    // The names are indexed by `chain`, so they must keep the order of LimbChain; a value past the
    // end gives an empty name.
    return size_t(chain) < names.size() ? names[size_t(chain)] : "";
}

Ref<Transform> QmIKChain::firstBone() {
    ik = getInParent<FullBodyBipedIK>();
    return FAILED_IF(ik == null) ? nullptr : ik->chain(chain)[0];
}

void QmIKChain::onCreate() {
    if (firstBone()) ik->bendConstraint(chain) = {transform(), 1};
}

void QmIKChain::onStart() {
    createPoseTarget();
    if (ik) QmBaseHelper::initLines(*this, ik->chain(chain)[1]);
}

void QmIKChain::createPoseTarget() {
    if (const Ref<Transform> bone = firstBone())
        SceneObject::create(poseTargetName(), bone)->transform()->setPosition(transform()->position());
}

void QmIKChain::onPose2Ik() {
    const Ref<Transform> bone = firstBone();
    if (const Ref<Transform> poseTarget = bone ? bone->find(poseTargetName()) : nullptr)
        transform()->setPosition(poseTarget->position());
}

void QmIKChain::describe(Class<QmIKChain>& c) {
    c.field("chain", &QmIKChain::chain);
    c.handler("onPose2Ik", &QmIKChain::onPose2Ik);
}

}  // namespace mavu
