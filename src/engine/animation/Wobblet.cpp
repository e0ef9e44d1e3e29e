#include "engine/animation/Wobblet.h"

#include "engine/core/World.h"

namespace mavu {
namespace {

constexpr float stepSeconds = 1 / 60.f;
constexpr int maxStepsPerFrame = 4;

Global<Roster<Wobblet>> chains;

}  // namespace

void Wobblet::collect(const Ref<Transform>& node, int parent) {
    const int index = int(bones.size());
    bones.push_back({node, node->localRotation()});
    joints.push_back({parent, node->position(), node->position(), node->position()});
    // A child at the bone's own origin, such as its mesh, is no further link.
    for (const auto& child : node->childList())
        if (child->localPosition() != Vector3::zero) collect(child, index);
}

void Wobblet::onEnable() {
    if (!root) root = transform();
    collect(root, -1);
    chains->join(this);
}

void Wobblet::onDisable() {
    chains->leave(this);
    rest();
    bones.clear();
    joints.clear();
}

void Wobblet::rest() {
    for (const Bone& bone : bones)
        if (bone.node) bone.node->setLocalRotation(bone.rest);
}

void Wobblet::advance(float seconds) {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].node) joints[i].rest = bones[i].node->position();

    unspent += seconds;
    // The slack keeps a 60 Hz clock at exactly one step a frame.
    const int steps = int(unspent / stepSeconds + 0.01f);
    unspent -= steps * stepSeconds;
    if (steps == 0) carrySprings(joints);
    for (int i = 0; i < std::min(steps, maxStepsPerFrame); ++i)
        stepSprings(joints, {damping, elasticity, stiffness}, force + gravity);
    turnBones();
}

void Wobblet::turnBones() {
    // Depth first, a bone's first child follows it directly; that is the one it points at.
    for (size_t i = 1; i < bones.size(); ++i) {
        const Ref<Transform>&bone = bones[i - 1].node, &next = bones[i].node;
        if (joints[i].parent != int(i) - 1 || !bone || !next) continue;
        bone->rotateWorld(
            Quaternion::fromTo(next->position() - bone->position(), joints[i].position - joints[i - 1].position));
    }
}

void Wobblet::restAll() {
    chains->forEach([](Wobblet& chain) { chain.rest(); });
}

void Wobblet::swingAll() {
    chains->forEach([](Wobblet& chain) { chain.advance(Time::delta()); });
}

void Wobblet::describe(Class<Wobblet>& c) {
    c.field("root", &Wobblet::root);
    c.field("damping", &Wobblet::damping);
    c.field("elasticity", &Wobblet::elasticity);
    c.field("stiffness", &Wobblet::stiffness);
    c.field("force", &Wobblet::force);
    c.field("gravity", &Wobblet::gravity);
}

}  // namespace mavu
