/*
 * Plays, stops and steps animations on the visible, unlocked actors. A pick sets the animation on
 * each of them and then works the play toggle, whose handler on_playFrame does the starting and
 * stopping. Playing and stepping switch to animation mode, and it lasts until the page hides, when
 * the solvers and late rotations take over again.
 */
#include "workspace/browsers/QmAnimationPanel2.h"

#include "scene/camera/QmCamera.h"
#include "workspace/browsers/PoseUndo.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

std::vector<Ref<QmActor>> players() { return QmSceneRoot::singleton()->getVisibleUnlockActors(); }

}  // namespace

bool QmAnimationPanel2::animationCameraEnable() const {
    const Ref<QmActor> actor = QmSceneRoot::singleton()->firstActor();
    return actor && actor->_camera && QmMainPanel::singleton()->playCameraAnimation;
}

void QmAnimationPanel2::playAnim(const QmActor::AnimationInfo& info) {
    // Off now and on at the end, so that the toggle really changes and its handler starts the new
    // animation even while another plays. Without actors it stays off.
    _playFrame_toggle->setIsOn(false);
    const std::vector<Ref<QmActor>> actors = players();
    if (actors.empty()) return;
    for (const auto& actor : actors) actor->setAnimation(info, 0);
    if (QmMainPanel::singleton()->playCameraAnimation)
        QmCamera::singleton()->setCamearAnimationActive(true, actors.front()->_camera);
    _playFrame_toggle->setIsOn(true);
}

void QmAnimationPanel2::on_playFrame(Ref<Toggle> t) {
    if (!QmSceneRoot::singleton()->curActor()) return;
    // Stopping does not leave animation mode, so the bones keep the frame that was reached.
    if (t->isOn()) setAnimationMode(true);
    for (const auto& actor : players()) {
        if (!t->isOn()) {
            actor->stopAnimation();
            continue;
        }
        // An actor enters once, however often it is started.
        if (std::ranges::find(bs, actor) == bs.end()) bs.push_back(actor);
        actor->playAnimation(false);
    }
}

void QmAnimationPanel2::on_playFrame_updateUI(Ref<Toggle> t) {
    // The first toggle to report is kept; later calls change nothing.
    if (_playFrame_toggle) return;
    t->setIsOnSilently(false);
    _playFrame_toggle = t;
}

// Without an animation a step captures the pose that the animator holds, and an undo gives the user's pose back.
void QmAnimationPanel2::stepFrame(bool back) {
    // Playback stops before the pose is taken.
    _playFrame_toggle->setIsOn(false);
    // Has to be made before the mode changes, or undo would return to the animator's pose.
    const PoseUndo undo;
    setAnimationMode(true);
    const std::vector<Ref<QmActor>> actors = players();
    for (const auto& actor : actors) actor->startRoutine(actor->playOneFrame(back));
    // Committing while the steps may still run does no harm, because the pose to redo is measured
    // only at the undo.
    if (!actors.empty()) undo.commit("frame");
}

void QmAnimationPanel2::onPanelVisible(bool v) {
    if (v) {
        bs.clear();
    } else {
        // Silent, so on_playFrame does not run; the actors are stopped through bs instead, which
        // also reaches those that were hidden or locked since they started.
        _playFrame_toggle->setIsOnSilently(false);
        setAnimationMode(false);
        for (const auto& actor : bs)
            if (actor) actor->stopAnimation();
    }
    QmMainPanel::singleton()->setCtrlButtonsVisible(!v);
    QmMainPanel::singleton()->setPlayCameraAnimationToggleVisible(v);
    if (!v) QmCamera::singleton()->setCamearAnimationActive(false, nullptr);
    QmBaseItemPanel2::onPanelVisible(v);
}

void QmAnimationPanel2::describe(Class<QmAnimationPanel2>& c) {
    c.base<QmActorRowsPanel>();
    c.property("animationCameraEnable", &QmAnimationPanel2::animationCameraEnable);
    c.handler("on_playFrame", &QmAnimationPanel2::on_playFrame);
    c.handler("on_playFrame_updateUI", &QmAnimationPanel2::on_playFrame_updateUI);
    c.handler("on_backFrame", &QmAnimationPanel2::on_backFrame);
    c.handler("on_nextFrame", &QmAnimationPanel2::on_nextFrame);
    c.handler("onPanelVisible", &QmAnimationPanel2::onPanelVisible);
}

}  // namespace mavu
