/*
 * Makes the animation classes known to the engine and assigns their per-frame work to stages of
 * the world's frame.
 */
#include "engine/animation/Register.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/animation/Wobblet.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace mavu {

void registerAnimation() {
    registerClasses<Animator, FullBodyBipedIK, AimIK, Wobblet>();
    Resources::setLoader<AnimationClip>();
    // Registered ahead of `evaluateAll`: the rest rotations have to be back before clips write
    // over them.
    World::on(Stage::Animator, Wobblet::restAll);
    World::on(Stage::Animator, Animator::evaluateAll);
    World::on(Stage::AimSolver, AimIK::solveAll);
    World::on(Stage::BodySolver, FullBodyBipedIK::solveAll);
    World::on(Stage::SpringBones, Wobblet::swingAll);
}

}  // namespace mavu
