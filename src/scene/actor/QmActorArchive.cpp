/*
 * Turns the state of an actor, an accessory and a late rotation into JSON records and back. For
 * the actor, loading picks the material set first, then a pose, an animation or the default pose,
 * then the hands where no pose was found, and last the colours and the parts. The catalogue rows
 * serve as the link between a stored state name and what gets played, so a name without a row is
 * passed over. Each record's describe binds its members to the names used in stored files.
 */
#include "scene/actor/QmActorArchive.h"

#include "engine/core/Strings.h"
#include "engine/media/AudioSource.h"
#include "scene/actor/QmActorItem.h"
#include "scene/actor/QmIKEffector.h"
#include "scene/actor/QmTransformLater.h"
#include "scene/archive/QmArchive.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmOutlineSubObject.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {
namespace {

using Hand = QmActor::HandEmun;

/// False when the catalogue has no such pose.
bool restorePose(QmActor& actor, const std::string& pose) {
    for (const QmActor::PoseInfo& row : actor.poseInfos) {
        // A row for two actors matches by either half, and only that half is played: with "a:b"
        // and a saved "b", state "b" plays. A row such as ":b" has an empty first half and is
        // compared as a whole below.
        const std::vector<std::string> pair = split(row.pose, ':');
        if (pair.size() > 1 && !pair[0].empty()) {
            if (pair[0] != pose && pair[1] != pose) continue;
            actor.playPose(pose, false, false, "");
            return true;
        }
        if (row.pose != pose) continue;
        actor.playPose(row, false, false);
        return true;
    }
    return false;
}

void restoreAnimation(QmActor& actor, const std::string& animation, float normalizedTime) {
    // Without a matching row the actor is left as it is, though loadJson still restores the hands.
    const auto row = std::ranges::find(actor.animationInfos, animation, &QmActor::AnimationInfo::animation);
    if (row == actor.animationInfos.end()) return;
    actor.setAnimation(*row, normalizedTime);
    // The frame stands still, so nothing else would ever stop its tune.
    if (const auto tune = actor.getInChildren<AudioSource>()) tune->pause();
    // These come after setAnimation, so that both are on whatever that call did to them.
    actor.setFullBodyBipedIK_Enable(true);
    actor.setTransformLater_Enable(true);
}

void restoreHand(QmActor& actor, Hand hand, std::string name) {
    // An actor saved without a hand gets the second row, because addTitle puts a title row ahead
    // of each group and index 0 may be one.
    if (name.empty() && actor.handInfos.size() >= 2) name = actor.handInfos[1].hand;
    const auto row = std::ranges::find(actor.handInfos, name, &QmActor::HandInfo::hand);
    if (row != actor.handInfos.end()) actor.playHand(*row, hand, false);
}

/// A load that leaves the selection alone also leaves the fingers of the hand that is being dragged.
bool isBeingEdited(Effector hand) {
    // The selected handle may be missing or may have no target, and its target need not be an
    // effector; each of these counts as not being edited.
    const Ref<QmBaseHelper> handle = QmSceneRoot::singleton()->selectSubCtrl();
    const Ref<QmIKEffector> effector = handle && handle->target ? handle->target->get<QmIKEffector>() : nullptr;
    return effector && effector->effector == hand && !QmArchive::selectEnable();
}

void restoreColors(QmActor& actor, std::vector<QmBaseObject::MaterialColor> colors) {
    // The whole list is replaced even if no entry carries the current set's name. The lookup uses
    // curMaterialInfoName, so loadJson has to choose the material set before it calls this.
    actor.materialColors = std::move(colors);
    const auto current =
        std::ranges::find(actor.materialColors, actor.curMaterialInfoName, &QmBaseObject::MaterialColor::name);
    if (current != actor.materialColors.end()) actor.setMaterialColor(*current);
}

void restoreParts(QmActor& actor, const std::vector<bool>& visible) {
    // Flags belong to parts by position alone, so hidden parts must be counted here just as in
    // saveJson, or the indexes would shift. With five parts and three flags, the last two parts
    // keep their present state.
    const auto parts = actor.getAllInChildren<QmOutlineSubObject>(Inactive::Include);
    for (size_t i = 0; i < parts.size() && (visible.empty() || i < visible.size()); ++i)
        parts[i]->setOl_visible(visible.empty() || visible[i]);
}

}  // namespace

std::string QmActorArchive::saveJson() {
    const QmActor& actor = *get<QmActor>();
    // The values fill J by position: the base record, the unused size, then the members in the
    // order of their declaration. A member added to J in the middle must be added here at the same
    // place.
    J j{{},
        0,
        actor.curMaterialInfoName,
        actor.curPose,
        actor.curLHand,
        actor.curRHand,
        actor.curAnimation,
        actor.curNormalizedTime,
        actor.materialColors};
    for (const auto& part : getAllInChildren<QmOutlineSubObject>(Inactive::Include))
        j.subObjectVisible.push_back(part->ol_visible());
    return _saveJson(std::move(j));
}

void QmActorArchive::loadJson(const std::string& json) {
    J j = _readJson<J>(json);
    QmActor& actor = *get<QmActor>();
    // Putting the present name into the record makes restoreHand play the hand that the actor
    // already has, instead of the stored one.
    if (isBeingEdited(Effector::LeftHand)) j.lHand = actor.curLHand;
    if (isBeingEdited(Effector::RightHand)) j.rHand = actor.curRHand;
    actor.setMaterialInfo(j.materialInfoName);

    // Stays false for an animation, for the default pose and for a pose that the catalogue lacks;
    // in these cases the hands are played by name.
    bool poseMatched = false;
    if (!j.pose.empty())
        poseMatched = restorePose(actor, j.pose);
    else if (!j.animation.empty())
        restoreAnimation(actor, j.animation, j.normalizedTime);
    else
        actor.playDefaultPose();
    // After a pose the fingers come back through their own records.
    if (!poseMatched) {
        restoreHand(actor, Hand::Left, j.lHand);
        restoreHand(actor, Hand::Right, j.rHand);
    }
    restoreColors(actor, std::move(j.materialColors));
    restoreParts(actor, j.subObjectVisible);
}

void QmActorArchive::J::describe(Class<J>& c) {
    c.base<QmNodeArchive::J>();
    c.field("size", &J::size);
    c.field("materialInfoName", &J::materialInfoName);
    c.field("pose", &J::pose);
    c.field("lHand", &J::lHand);
    c.field("rHand", &J::rHand);
    c.field("animation", &J::animation);
    c.field("normalizedTime", &J::normalizedTime);
    c.field("materialColors", &J::materialColors);
    c.field("subObjectVisible", &J::subObjectVisible);
}

std::string QmActorItemArchive::saveJson() { return _saveJson(J{{}, get<QmActorItem>()->visible}); }

void QmActorItemArchive::loadJson(const std::string& json) {
    const Ref<QmActorItem> item = get<QmActorItem>();
    item->visible = _readJson<J>(json).visible;
    // Each item applies its own record without touching its group. With true, loading a hidden
    // item after a visible one would clear the visible one's flag again.
    item->refresh(false);
}

void QmActorItemArchive::J::describe(Class<J>& c) {
    c.base<QmNodeArchive::J>();
    c.field("visible", &J::visible);
}

std::string QmTransformLaterArchive::saveJson() { return _saveJson(J{{}, get<QmTransformLater>()->lateRotation}); }

void QmTransformLaterArchive::loadJson(const std::string& json) {
    get<QmTransformLater>()->lateRotation = _readJson<J>(json).lateRotation;
}

void QmTransformLaterArchive::J::describe(Class<J>& c) {
    c.base<QmNodeArchive::J>();
    c.field("lateRotation", &J::lateRotation);
}

}  // namespace mavu
