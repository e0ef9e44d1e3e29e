/*
 * Exercises small components that place, turn or label objects, each in a scene written inline.
 * Markers face the camera, follow a target or stay level, a trail is switched by speed, and labels
 * get their text while a scene is being prepared.
 */
#include "application/AppTest.h"
#include "engine/core/SceneData.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/widgets/text/TextMesh.h"
#include "scene/objects/Description.h"

namespace mavu {
namespace {

using SceneBehaviours = AppTest;

TEST_F(SceneBehaviours, MarkersFaceFollowAndStayLevel) {
    open();
    // No target is named here: under the actor root the follower finds the head by itself.
    const auto follower = SceneData::parse("{name: f, Follow2Target: {offset: [0, 0.3, 0]}}", {root()->actorRoot});
    // The rig is tilted and turned so that a child which just inherits its direction can be told
    // from one that is turned. The child whose renderer is disabled keeps the rig's direction, and
    // the follower without a target stays where it is.
    const auto rig = SceneData::parse(R"(
        name: rig
        Transform: {localRotation: [10, 70, 0]}
        children:
          - {name: shown, Face2Camera: , children: [{name: dot, MeshRenderer: }]}
          - {name: unseen, MeshRenderer: {enabled: false}, Face2Camera: }
          - {name: lost, Follow2Target: {offset: [1, 0, 0]}}
          - {name: axes, QmCoordinate: }
    )");
    step(2);
    EXPECT_CLOSE(follower->transform()->position(), node("Head")->position() + Vector3(0, 0.3f, 0), 1e-4f);
    EXPECT_CLOSE(rig->find("shown")->forward(), Camera::main()->transform()->forward(), 1e-4f);
    EXPECT_CLOSE(rig->find("unseen")->forward(), rig->transform()->forward(), 1e-4f);
    EXPECT_EQ(rig->find("lost")->position(), Vector3::zero);
    EXPECT_CLOSE(rig->find("axes")->forward(), Vector3::forward, 1e-4f);
}

TEST_F(SceneBehaviours, ATrailEmitsOnlyAboveItsSpeed) {
    const auto tip = SceneData::parse("{name: tip, TrailRenderer: , QmTrail: }");
    step();
    // At 0.02 s a step, strides of 0.9 and 1.1 mean 45 and 55 units a second. The third stride
    // shows that the trail stops again.
    for (const float stride : {0.9f, 1.1f, 0.9f}) {
        tip->transform()->setPosition(tip->transform()->position() + Vector3::right * stride);
        World::step(0.02f);
        EXPECT_EQ(tip->get<TrailRenderer>()->emitting, stride > 1);
    }
}

TEST_F(SceneBehaviours, LabelsAreBuiltOnlyWhileASceneIsPrepared) {
    const char* scene = R"(
        name: labels
        DescriptionConfig: {layer: helper, angleY: 90}
        children:
          - {name: thing, Transform: {localPosition: [2, 0, 0]}}
          - {name: Left hand, TextMesh: , Description: {target: ../thing, descriptionB: rest}}
    )";
    const auto prepared = SceneData::parse(scene, {.asTemplate = true}), running = SceneData::parse(scene);
    for (auto& top : {prepared, running}) top->get<DescriptionConfig>()->onValidate();
    const auto label = prepared->find<TextMesh>("Left hand");
    // Spaces in the object's name become line breaks, and descriptionB follows on a line of its
    // own.
    EXPECT_EQ(label->text(), "Left\nhand\nrest");
    EXPECT_EQ(label->transform()->position(), Vector3(2, 1.75f, 0));
    EXPECT_EQ(label->layer(), Layer::Helper);
    EXPECT_EQ(running->find<TextMesh>("Left hand")->text(), "");
}

}  // namespace
}  // namespace mavu
