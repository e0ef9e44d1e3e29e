/*
 * Applies a hand pose to one side of the visible, unlocked actors, as a single undo entry. The
 * side in handEmun decides what is played, which row is marked and what the headers say.
 */
#include "workspace/browsers/QmHandPanel2.h"

#include "workspace/browsers/PoseUndo.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {

using Hand = QmActor::HandEmun;

void QmHandPanel2::play(const QmActor::HandInfo& info) {
    const std::vector<Ref<QmActor>> actors = QmSceneRoot::singleton()->getVisibleUnlockActors();
    if (actors.empty()) return;
    // Takes the pose before any hand changes.
    const PoseUndo undo;
    for (const auto& actor : actors) actor->playHand(info, handEmun, true);
    undo.commit("hand");
}

bool QmHandPanel2::isCurrent(const std::string& hand) const {
    // An empty name matches nothing, even when the hand has no current pose.
    return qmActor && !hand.empty() && hand == (handEmun == Hand::Right ? qmActor->curRHand : qmActor->curLHand);
}

void QmHandPanel2::onPanelVisible(bool v) {
    QmBaseItemPanel2::onPanelVisible(v);
    for (const char* header : {"view/header", "viewMax/bg/header"})
        setLabel(find(header), handEmun == Hand::Right ? "右手手势" : "左手手势");
    // Goes through all actors, not just those that play reaches, since one may have been hidden or
    // locked after a pick.
    for (const auto& actor : QmSceneRoot::singleton()->actors()) {
        actor->setHandIcon(v, handEmun);
        // Both: the side may have changed since the pick.
        if (!v)
            for (Hand hand : {Hand::Left, Hand::Right}) actor->setHand_transformLaters_Enable(true, hand);
    }
    QmMainPanel::singleton()->setCtrlButtonsVisible(!v);
}

void QmHandPanel2::describe(Class<QmHandPanel2>& c) {
    c.base<QmActorRowsPanel>();
    c.field("handEmun", &QmHandPanel2::handEmun);
    c.handler("onPanelVisible", &QmHandPanel2::onPanelVisible);
}

}  // namespace mavu
