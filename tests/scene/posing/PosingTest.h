#pragma once

#include "engine/animation/FullBodyBipedIK.h"
#include "foundation/undo/QmUndoManager.h"
#include "scene/actor/QmActor.h"
#include "scene/objects/QmSceneRoot.h"
#include "support/EngineTest.h"

namespace mavu {

/// The selected mannequin, seen from the front, with a history but without screens.
class PosingTest : public EngineTest {
protected:
    PosingTest();

    /// Replaces the actor by a new one; `prepare` sees it before its components are created.
    void open(const std::string& model, const std::function<void(SceneObject&)>& prepare = {});
    void setMode(CtrlType mode);
    /// The actor's first node of that name, or one below it.
    Ref<Transform> node(std::string_view name, std::string_view below = "") const;
    Ref<Transform> ik(std::string_view name) const { return node(concat("IK ", name)); }
    /// Where the main camera sees a point.
    static Vector2 seen(Vector3 point);
    static Vector2 seen(const Ref<SceneNode>& node) { return seen(node->transform()->position()); }
    /// The world positions of all bones.
    std::vector<Vector3> skeleton() const;
    float largestMoveSince(const std::vector<Vector3>& skeleton) const;

    Ref<QmSceneRoot> root;
    Ref<QmActor> actor;
    Ref<QmUndoManager> history;
    int autoSaves = 0;
};

}  // namespace mavu
