/*
 * Builds small node trees from text, runs a known number of frames and compares where the nodes
 * end up with values worked out by hand. The animator tests share one walker with two layers,
 * whose clips and rest pose use different numbers, so a result shows which of them it came from.
 * The aiming and spring tests build trees of their own.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Register.h"
#include "engine/animation/Wobblet.h"
#include "engine/core/SceneData.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

class Animation : public WorldTest {
protected:
    Animation() { registerAnimation(); }

    /// "walk" moves the body from x = 0 to 4 in two seconds; "lift" raises the hand and the body.
    void buildWalker() {
        // The body rests at z = 7, which no clip uses. The lift clip also keys the body at y = 9,
        // outside its layer's mask, so a leak through the mask would show in y.
        root = SceneData::parse(R"(
name: walker
Animator:
  parameters: {pace: 1}
  layers:
    - defaultState: still
      states:
        - {name: walk, speedParameter: pace, clip: {tracks: [{path: body, property: Position, times: [0, 2], values: [[0, 0, 0, 0], [4, 0, 0, 0]]}]}}
        - {name: still}
    - name: hands
      weight: 0
      mask: [body/hand]
      states:
        - name: lift
          clip:
            tracks:
              - {path: body/hand, property: Position, times: [0], values: [[0, 2, 0, 0]]}
              - {path: body, property: Position, times: [0], values: [[0, 9, 0, 0]]}
children:
  - {name: body, Transform: {localPosition: [0, 0, 7]}, children: [{name: hand}, {name: bag}]}
)");
        animator = root->get<Animator>();
    }
    Vector3 at(std::string_view path) const { return root->find(path)->localPosition(); }

    Ref<SceneObject> root;
    Ref<Animator> animator;
};

TEST_F(Animation, AFrozenAnimatorStillWritesEveryKeyedNodeAndNoOther) {
    buildWalker();
    animator->setSpeed(0);
    // A start of 2.25 loops lies a quarter of the way through the two-second clip, where x = 1.
    animator->crossFade("walk", 0, 0, 2.25f);
    EXPECT_EQ(at("body"), Vector3(0, 0, 7)) << "not before the next evaluation";
    step();
    EXPECT_EQ(at("body"), Vector3(1, 0, 0));
    EXPECT_EQ(animator->normalizedTime(), 2.25f);

    // The hand is keyed by lift, so it goes back to its rest place even though that layer weighs
    // 0; no clip keys the bag, which keeps its fives. The unknown state warns once and leaves
    // still in charge.
    for (auto path : {"body/hand", "body/bag"}) root->find(path)->setLocalPosition({5, 5, 5});
    animator->crossFade("still");
    animator->crossFade("fly");
    step();
    EXPECT_EQ(takeWarnings("fly"), 1);
    EXPECT_EQ(at("body"), Vector3(0, 0, 7));
    EXPECT_EQ(at("body/hand"), Vector3::zero);
    EXPECT_EQ(at("body/bag"), Vector3(5, 5, 5));
}

TEST_F(Animation, TimeFollowsSpeedAndParameterAndWrapsBackwards) {
    buildWalker();
    animator->crossFade("walk");
    animator->setFloat("pace", -1);
    animator->setSpeed(0.5f);
    root->setActive(false);
    root->setActive(true);
    step(60);
    // One second at speed 0.5 and pace -1 is half a second backwards, a quarter of the clip; -0.25
    // wraps to 0.75, where x = 3. Switching the object off and on must lose none of the settings.
    EXPECT_NEAR(animator->normalizedTime(), -0.25f, 1e-4f);
    EXPECT_CLOSE(at("body"), Vector3(3, 0, 0), 1e-3f);
}

TEST_F(Animation, FadesAndMaskedLayersBlendByWeight) {
    buildWalker();
    animator->setLayerWeight(animator->layerIndex("hands"), 0.25f);
    animator->crossFade("walk", 1);
    step(30);
    // Halfway through the fade, walk is at x = 1, z = 0 and the rest pose at x = 0, z = 7, which
    // average to 0.5 and 3.5. The hand gets a quarter of lift's 2.
    EXPECT_CLOSE(at("body"), Vector3(0.5f, 0, 3.5f), 1e-3f);
    EXPECT_EQ(at("body/hand"), Vector3(0, 0.5f, 0));

    animator->setLayerWeight(animator->layerIndex("feet"), 1);
    EXPECT_EQ(takeWarnings("layer"), 1);
}

TEST_F(Animation, AimedBonesShareTheTurn) {
    root = SceneData::parse(R"(
name: back
AimIK: {aimed: neck/eye, bones: [., neck], targetPosition: [3, 1, 0]}
children: [{name: neck, Transform: {localPosition: [0, 1, 0]}, children: [{name: eye, Transform: {localPosition: [0, 0, 0.1]}}]}]
)");
    step();
    EXPECT_CLOSE(root->find("neck/eye")->forward(), Vector3::right, 1e-3f);
    EXPECT_NEAR(root->transform()->eulerAngles().y, 45, 4);
}

TEST_F(Animation, SpringBonesLagSettleAndYieldToAForceAtAnyFrameRate) {
    for (int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        root = SceneData::parse(R"(
name: tail
Wobblet: {damping: 0.2, elasticity: 0.1, stiffness: 0}
children: [{name: tip, Transform: {localPosition: [0, -1, 0]}}]
)");
        const Ref<Transform> tip = root->find("tip");
        const auto run = [&](float seconds) { step(ceilToInt(seconds * rate), 1.f / rate); };
        // Moves at 4 units a second for 2 frames at a rate of 30, 4 at 60 and 9 at 144, about the
        // same time for each.
        for (int frame = 1; frame <= rate / 15; ++frame, step(1, 1.f / rate))
            root->transform()->setPosition({4.f * frame / rate, 0, 0});
        EXPECT_LT(tip->position().x, root->transform()->position().x - 0.03f);

        root->transform()->setPosition({});
        run(3);
        EXPECT_CLOSE(tip->position(), Vector3::down, 1e-3f);

        // At rest the pull home, a tenth of the offset, cancels the other nine tenths of the push.
        root->get<Wobblet>()->force = {0.01f, 0, 0};
        // An offset x settles where 0.9 * (x + 0.01) = x, so x = 0.09.
        run(3);
        EXPECT_NEAR(tip->position().x, 0.09f, 0.002f);
        root->get<Wobblet>()->setEnabled(false);
        EXPECT_CLOSE(tip->position(), Vector3::down, 1e-5f);
    }
}

}  // namespace
}  // namespace mavu
