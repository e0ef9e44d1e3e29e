/*
 * Ties handle nodes to the bones of a biped solver. An effector looks up its solver, moves onto
 * its bone and then becomes the solver's target; a group has a bone of its own and remembers its
 * offset from it. The `onPose2Ik` handlers bring both back after a pose.
 */
#include "scene/actor/QmIKEffector.h"

#include "scene/manipulators/QmBaseHelper.h"

namespace mavu {

std::string QmIKEffector::boneName() const {
    // Indexed by the effector's value; a negative one becomes a huge `size_t` and so gives "" too.
    static constexpr std::array names{"肚脐",   "左肩膀", "右肩膀", "LeftThigh", "RightThigh",
                                      "左手掌", "右手掌", "左脚掌", "右脚掌"};
    return size_t(effector) < names.size() ? names[size_t(effector)] : "";
}

void QmIKEffector::onCreate() {
    FBBIK = getInParent<FullBodyBipedIK>();
    // Also guards `ikEffector()` below, which follows `FBBIK` without a check.
    if (!bone()) return;
    onPose2Ik();
    ikEffector() = {transform(), 1, 1};
}

void QmIKEffector::onStart() {
    if (bone()) QmBaseHelper::initLines(*this, bone());
}

void QmIKEffector::onPose2Ik() {
    if (!bone()) return;
    transform()->setPosition(bone()->position());
    transform()->setRotation(bone()->rotation());
}

void QmIKEffector::describe(Class<QmIKEffector>& c) {
    c.field("effector", &QmIKEffector::effector);
    c.handler("onPose2Ik", &QmIKEffector::onPose2Ik);
}

void QmIKGroup::onCreate() {
    if (FAILED_IF(bone == null, path())) return;
    // Measured once. `onPose2Ik` multiplies by the bone's rotation from the left, which cancels
    // the inverse here, so the order of the factors matters.
    onBone = {bone->inverseTransformPoint(transform()->position()),
              bone->rotation().inverse() * transform()->rotation()};
}

void QmIKGroup::onStart() {
    // The effector above has just drawn the lines of all handles below it to its own bone.
    for (const auto& child : transform()->childList())
        if (const auto handle = child->get<QmBaseHelper>()) handle->initLine(bone);
}

void QmIKGroup::onPose2Ik() {
    if (!bone) return;
    transform()->setPosition(bone->transformPoint(onBone.position));
    transform()->setRotation(bone->rotation() * onBone.rotation);
}

void QmIKGroup::describe(Class<QmIKGroup>& c) {
    c.field("bone", &QmIKGroup::bone);
    c.handler("onPose2Ik", &QmIKGroup::onPose2Ik);
}

}  // namespace mavu
