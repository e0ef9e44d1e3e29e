/*
 * Enabled solvers sit in a shared roster, and solveAll runs each in turn. A solve copies the
 * transforms into joints, lets solveAim work on the copies and writes back rotations only.
 */
#include "engine/animation/AimIK.h"

#include "engine/animation/solvers/Aim.h"
#include "engine/core/World.h"

namespace mavu {
namespace {
Global<Roster<AimIK>> solvers;
}

void AimIK::solve() {
    // The loops below dereference each bone, so empty references are dropped first, from the
    // public list itself.
    std::erase(bones, nullptr);
    if (!aimed) return;
    std::vector<Joint> joints;
    for (const auto& bone : bones) joints.push_back({bone->position(), bone->rotation()});
    Joint pointer{aimed->position(), aimed->rotation()};
    solveAim(joints, pointer, axis, targetPosition, positionWeight);
    for (size_t i = 0; i < bones.size(); ++i) bones[i]->setRotation(joints[i].rotation);
}

void AimIK::onEnable() { solvers->join(this); }
void AimIK::onDisable() { solvers->leave(this); }

void AimIK::solveAll() {
    solvers->forEach([](AimIK& solver) { solver.solve(); });
}

void AimIK::describe(Class<AimIK>& c) {
    c.field("aimed", &AimIK::aimed);
    c.field("axis", &AimIK::axis);
    c.field("bones", &AimIK::bones);
    c.field("targetPosition", &AimIK::targetPosition);
    c.field("positionWeight", &AimIK::positionWeight);
}

}  // namespace mavu
