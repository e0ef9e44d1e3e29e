/*
 * Plays the picked pose on the scene's actors and tells the list which pose is current. A pose
 * name holding a colon is a pair, handled by playPair for exactly two actors; any other goes to
 * the visible, unlocked actors. playPose turns the animation mode on, and hiding the panel turns
 * it off.
 */
#include "workspace/browsers/QmPosePanel2.h"

#include "engine/core/Strings.h"
#include "workspace/browsers/PoseUndo.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

/// False, and nothing played, without exactly two actors.
bool playPair(const std::vector<std::string>& parts, bool playCamera) {
    const Ref<QmSceneRoot> scene = QmSceneRoot::singleton();
    if (failedIf(scene->actorRoot->childCount() != 2, "QmSceneRoot.singleton.actorRoot.childCount != 2")) return false;
    const std::vector<Ref<QmActor>> actors = scene->actors();
    if (failedIf(actors.size() != 2, "actorCount != 2")) return false;
    // For "a:b" the first actor plays "a" and the second "b"; further parts are ignored. The
    // caller guarantees at least two parts.
    for (int i : {0, 1}) actors[i]->playPose(parts[i], true, playCamera, "");
    actors[1]->transform()->setPosition(actors[0]->transform()->position());
    return true;
}

}  // namespace

void QmPosePanel2::playPose(const QmActor::PoseInfo& info) {
    const Ref<QmSceneRoot> scene = QmSceneRoot::singleton();
    if (!scene->curActor()) return;
    // Made before anything changes, and committed only if some actor was given the pose, so a pick
    // without effect leaves no history step.
    const PoseUndo undo;
    setAnimationMode(true);
    const bool playCamera = QmMainPanel::singleton()->playCameraAnimation;
    if (const std::vector<std::string> parts = split(info.pose, ':'); parts.size() > 1) {
        if (playPair(parts, playCamera)) undo.commit("pose");
        return;
    }
    const std::vector<Ref<QmActor>> actors = scene->getVisibleUnlockActors();
    for (const auto& actor : actors) actor->playPose(info.pose, true, playCamera, info.weapon);
    if (!actors.empty()) undo.commit("pose");
}

bool QmPosePanel2::isCurrent(const std::string& pose) const {
    const Ref<QmActor> actor = QmSceneRoot::singleton()->curActor();
    if (!actor) return false;
    const bool isPair = pose.find(':', 1) != pose.npos;
    // A pair matches by its first half: "sitA:sitB" is current when the actor's pose is "sitA", as
    // "sitA:" occurs in it, but not for "sitB". The test for an empty curPose is needed because a
    // bare ":" occurs in any pair.
    return isPair && !actor->curPose.empty() ? contains(pose, actor->curPose + ":") : pose == actor->curPose;
}

void QmPosePanel2::onPanelVisible(bool v) {
    if (!v) setAnimationMode(false);
    QmMainPanel::singleton()->setCtrlButtonsVisible(!v);
    QmMainPanel::singleton()->setPlayCameraAnimationToggleVisible(v);
    QmBaseItemPanel2::onPanelVisible(v);
}

void QmPosePanel2::describe(Class<QmPosePanel2>& c) {
    c.base<QmActorRowsPanel>();
    c.handler("onPanelVisible", &QmPosePanel2::onPanelVisible);
}

}  // namespace mavu
