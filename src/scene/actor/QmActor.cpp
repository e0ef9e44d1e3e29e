/*
 * Puts an actor into poses, hand shapes and animations by way of its animator, and hands the
 * result on to the parts that take it over through `onPose2Ik`. A play call records a name,
 * freezes the animator in that state and, if asked, starts a routine that captures the posture
 * after a short delay. The recorded names are the shared state: `onEnable` goes back to them when
 * the actor is shown again. A pose and an animation exclude each other, so starting one clears the
 * other's name. `onCreate` prepares the rows, material and camera node that the rest relies on.
 */
#include "scene/actor/QmActor.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "foundation/NodusEx.h"
#include "scene/actor/QmActorArchive.h"
#include "scene/actor/QmActorItem.h"
#include "scene/actor/QmHandIcon.h"
#include "scene/actor/QmTransformLater.h"
#include "scene/actor/WobbletEx.h"
#include "scene/bridge/QmConfig.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmLight.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/sky/QmSky.h"

namespace mavu {
namespace {

using Hand = QmActor::HandEmun;

/// Seconds for which a new pose is shown before it is captured.
constexpr float captureDelay = 0.15f;

// Goes finger by finger, "LeftThumb1" to "LeftThumb4" and then "LeftIndex1", which makes 20 names
// for a side.
std::vector<std::string> fingerNames(std::string_view side) {
    std::vector<std::string> names;
    for (const char* finger : {"Thumb", "Index", "Middle", "Pinky", "Ring"})
        for (int joint = 1; joint <= 4; ++joint) names.push_back(concat(side, finger, joint));
    return names;
}

// Puts a title row before each run of rows with the same type: a, a, b becomes title, a, a, title,
// b. Just neighbours are compared, so a type that returns later gets a second title. Leading rows
// with an empty type get none, since `previous` starts empty.
template <class Row, class Name>
void insertTitles(std::vector<Row>& rows, Name name) {
    std::string previous;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Titles are made here alone. A row that arrives marked as one is reported and goes on as
        // an ordinary row.
        if (failedIf(rows[i].title, "info.title == true  info.Name=", rows[i].*name)) rows[i].title = false;
        if (rows[i].type == previous) continue;
        previous = rows[i].type;
        // The new title takes place `i` and pushes the row to `i + 1`. The increment follows that
        // row, so the loop goes on with the one after it.
        Row& title = *rows.emplace(rows.begin() + i++);
        title.title = true;
        title.*name = concat(titleRowPrefix, previous);
    }
}

/// A camera node only says where the view goes.
Ref<Transform> withoutCamera(const Ref<Transform>& node) {
    if (node) destroy(node->get<Camera>());
    return node;
}

/// An empty name gives the fingers back to the body's layer.
void showHand(Animator& animator, Hand hand, const std::string& name) {
    // The side's letter starts both names: the hand "Fist" on the right is the state "rFist" in
    // the layer "rh".
    const std::string side = hand == Hand::Right ? "r" : "l";
    const int layer = animator.layerIndex(side + "h");
    // An animator without a layer for this hand is left as it is.
    if (layer < 0) return;
    animator.setLayerWeight(layer, name.empty() ? 0 : 1);
    if (!name.empty()) animator.crossFade(side + name, 0, layer);
}

/// The body stands still in that state, with its own fingers.
void freezeAt(Animator& animator, const std::string& state, float normalizedTime) {
    animator.crossFade(state, 0, 0, normalizedTime);
    // Speed 0 holds the state at the given time until `playAnimation` sets the speed to 1.
    animator.setSpeed(0);
    for (Hand hand : {Hand::Left, Hand::Right}) showHand(animator, hand, "");
}

template <class Info>
void describeRow(Class<Info>& c) {
    c.field("Name", &Info::Name);
    c.field("type", &Info::type);
    c.field("icon", &Info::icon);
    c.field("title", &Info::title);
}

}  // namespace

const std::vector<std::string> QmActor::leftHandNodeNames = fingerNames("Left");
const std::vector<std::string> QmActor::rightHandNodeNames = fingerNames("Right");

void QmActor::onCreate() {
    QmBaseObject::onCreate();
    add<QmActorArchive>();
    // An item that starts hidden is not created until it shows, yet an archive may be what shows it.
    for (const auto& item : getAllInChildren<QmActorItem>(Inactive::Include)) item->getOrAdd<QmActorItemArchive>();
    if (materialInfos.empty()) buildDefaultMaterialInfo();
    if (!shaders.empty()) buildMaterialInfo(shaders);
    addTitle();
    // Must follow `addTitle`: row 0 is then the title of the first type, and row 1 the first real
    // material.
    if (curMaterialInfoName.empty() && materialInfos.size() >= 2) curMaterialInfoName = materialInfos[1].name;
    setMaterialInfo(curMaterialInfoName);
    findCameraNode();
    settings();
    showWeapon("");
}

void QmActor::onEnable() {
    const Ref<Animator> animator = this->animator();
    if (!animator) return;
    // The animation comes first and resumes at its stored time; a pose is used when there is none.
    // The hands follow, as they lie on layers of their own.
    if (!curAnimation.empty())
        animator->crossFade(curAnimation, 0, 0, curNormalizedTime);
    else if (!curPose.empty())
        animator->crossFade(curPose);
    showHand(*animator, Hand::Left, curLHand);
    showHand(*animator, Hand::Right, curRHand);
}

void QmActor::addTitle() {
    insertTitles(animationInfos, &Row::Name);
    insertTitles(handInfos, &Row::Name);
    insertTitles(materialInfos, &MaterialInfo::name);
    insertTitles(poseInfos, &Row::Name);
}

void QmActor::findCameraNode() {
    // A camera node that is already assigned is kept. The search covers the direct children of
    // "model" alone.
    if (const Ref<Transform> model = find("model"); model && !_camera) {
        const auto found = std::ranges::find_if(model->childList(), [](const Ref<Transform>& child) {
            // The first test heeds case and the second does not: "Camera01" is taken,
            // "u_camera_root" is not.
            return !contains(child->name(), "u_camera") && contains(toLower(child->name()), "camera");
        });
        if (found != model->childList().end()) _camera = *found;
    }
    withoutCamera(_camera);
}

Ref<Transform> QmActor::u_camera_root() { return withoutCamera(find(u_camera_root_name)); }

void QmActor::settings() {
    // Read at the time of the call, so a later change of the setting needs another call to reach
    // the chains.
    const bool touchable = QmConfig::singleton()->gentlemanMode;
    // Hidden chains count too, or a hairstyle that is shown later would answer to touches all the same.
    for (const auto& chain : getAllInChildren<WobbletEx>(Inactive::Include)) {
        chain->setEnabled(touchable);
        if (const Ref<Collider> collider = chain->get<Collider>()) collider->setEnabled(touchable);
    }
}

// Each part is optional: a scene without a camera rig, sky or lights still gets the others set.
void QmActor::initScene() {
    if (auto rig = QmCamera::singleton()) rig->initByAcotr();
    if (auto sky = QmSky::singleton()) sky->initByAcotr();
    if (auto root = QmSceneRoot::singleton())
        for (auto light : {root->lightA(), root->lightB()})
            if (light) light->initByAcotr();
}

// Looked up at each call and null when there is none, so the callers here test it before use.
Ref<Animator> QmActor::animator() const { return getInChildren<Animator>(); }

Vector3 QmActor::center() const {
    const Ref<FullBodyBipedIK> ik = getInChildren<FullBodyBipedIK>();
    if (!ik || !ik->references.head || !ik->references.root) return transform()->position();
    // Half way between the two bones: with the head at height 1.6 and the root at 0, the centre is
    // at 0.8. Without the IK or either bone, the actor's own position stands in.
    return (ik->references.head->position() + ik->references.root->position()) / 2;
}

void QmActor::setOl_lock(bool value) {
    QmBaseObject::setOl_lock(value);
    // Gives each icon the visibility it already has, so that `setVisible` runs again now that the
    // lock has changed. The base call must therefore come first.
    for (const auto& icon : getAllInChildren<QmHandIcon>(Inactive::Include)) icon->setVisible(icon->visible());
}

void QmActor::swopMat_01() {
    if (!FAILED_IF(materialInfos.size() < 2)) std::swap(materialInfos[0], materialInfos[1]);
}

void QmActor::showWeapon(std::string_view weapon) {
    for (const auto& node : weapons)
        if (node) node->setActive(node->name() == weapon);
}

void QmActor::playPose(const PoseInfo& info, bool toIK, bool playCamera) {
    // For an inactive actor nothing is recorded either. The overload that takes the pose's name
    // has no such test.
    if (activeSelf()) playPose(info.pose, toIK, playCamera, info.weapon);
}

void QmActor::playPose(std::string pose, bool toIK, bool playCamera, const std::string& weapon) {
    // Recorded before the animator is looked up, so an actor without one still keeps the pose's
    // name.
    curPose = std::move(pose);
    // Otherwise `onEnable` would prefer the old animation to this pose and put the old hand shapes
    // back.
    curLHand = curRHand = curAnimation = "";
    if (auto rig = QmCamera::singleton(); rig && _camera && playCamera) rig->to(_camera, 0.5f, 0);

    const Ref<Animator> animator = this->animator();
    if (!animator) return;
    freezeAt(*animator, curPose, 0);
    // The capture follows later from the routine, while the weapon changes at once.
    if (toIK) startRoutine(pose2IkE(captureDelay));
    showWeapon(weapon);
}

void QmActor::playDefaultPose() {
    // Row 0 is the title that `addTitle` put in, so row 1 is the first real pose.
    if (poseInfos.size() >= 2) playPose(poseInfos[1], false, false);
}

const QmActor::PoseInfo* QmActor::getPoseInfo(std::string_view poseName) const {
    // Compares the row's `Name`, not the animator state in `pose`. The pointer leads into
    // `poseInfos`, so it must not outlive a change of that list.
    const auto found = std::ranges::find(poseInfos, poseName, &Row::Name);
    return found == poseInfos.end() ? nullptr : &*found;
}

Routine QmActor::pose2IkE(float delay) {
    co_await seconds(delay);
    pose2Ik();
}

void QmActor::pose2Ik() {
    // The posture is handed over before the icons are told to update, so that they follow the new
    // state.
    broadcast("onPose2Ik");
    broadcast("onUpdateIcon");
}

void QmActor::playHand(const HandInfo& info, HandEmun hand, bool toIk) {
    const Ref<Animator> animator = this->animator();
    if (!animator) return;
    (hand == Hand::Right ? curRHand : curLHand) = info.hand;
    // Touches this hand's layer alone; the body and the other hand keep their state.
    showHand(*animator, hand, info.hand);
    animator->setSpeed(0);
    if (toIk) startRoutine(hand2IkE(hand));
}

std::vector<Ref<QmTransformLater>> QmActor::fingerRotations(HandEmun hand) const {
    auto rotations = getAllInChildren<QmTransformLater>();
    std::erase_if(rotations, [&](const Ref<QmTransformLater>& later) {
        // Finger names are matched as part of the node's name, so "Rig_LeftThumb1" counts as a
        // left finger too.
        return std::ranges::none_of(hand == Hand::Right ? rightHandNodeNames : leftHandNodeNames,
                                    [&](const std::string& finger) { return contains(later->name(), finger); });
    });
    return rotations;
}

Routine QmActor::hand2IkE(HandEmun hand) {
    // The rotations of this hand are off while its new shape is shown. Afterwards just these
    // fingers capture it, whereas `pose2Ik` addresses the whole actor.
    setHand_transformLaters_Enable(false, hand);
    co_await seconds(captureDelay);
    for (const auto& later : fingerRotations(hand)) later->onPose2Ik();
}

void QmActor::setHand_transformLaters_Enable(bool value, HandEmun hand) {
    for (const auto& later : fingerRotations(hand)) later->setEnabled(value);
}

void QmActor::setHandIcon(bool v, HandEmun hand) {
    const Ref<FullBodyBipedIK> ik = find<FullBodyBipedIK>("model");
    if (!ik) return;
    const Ref<Transform>&left = ik->references.leftHand, &right = ik->references.rightHand;
    // Hiding ignores `hand`: it covers both sides and makes no icon where there is none yet.
    if (!v) {
        for (const Ref<Transform>& bone : {left, right})
            if (const auto icon = bone->find<QmHandIcon>("handIcon")) icon->setVisible(false);
        return;
    }
    const Ref<Transform>& bone = hand == Hand::Right ? right : left;
    // Made at the first showing and then kept under the bone. The fixed name is how later calls
    // find it again, so a different one would lead to a second icon.
    if (!bone->find("handIcon")) {
        const Ref<SceneObject> icon = NodusEx::instantiateEx(QmConfig::singleton()->handIconPrefab, bone);
        icon->transform()->setLocalPosition({});
        icon->setName("handIcon");
    }
    bone->find<QmHandIcon>("handIcon")->setVisible(true);
}

void QmActor::setAnimation(const AnimationInfo& info, float normalizedTime) {
    // With the pose cleared, `onEnable` has just the animation to go back to.
    curLHand = curRHand = curPose = "";
    curAnimation = info.animation;
    // It is what an archive stores and what showing the actor again goes back to.
    curNormalizedTime = normalizedTime;
    const Ref<Animator> animator = this->animator();
    if (!animator) return;
    // This shows the one moment at `normalizedTime`; the motion starts with `playAnimation`.
    freezeAt(*animator, curAnimation, normalizedTime);
    showWeapon(info.weapon);

    // Removes the source that an earlier animation left, or `playAnimation` would find it and play
    // the old tune.
    if (!info.audio) return mavu::destroy(animator->get<AudioSource>());
    const Ref<AudioSource> source = animator->getOrAdd<AudioSource>();
    source->clip = info.audio;
    source->loop = true;
    source->playOnAwake = false;
    // A tune that was paused starts over with the animation.
    source->stop();
    source->play();
}

void QmActor::playAnimation(bool playBack) {
    // A call while the animation runs is reported and changes nothing, not even the direction.
    if (FAILED_IF(isPlayAnimation == true) || curAnimation.empty() || !animator()) return;
    isPlayAnimation = true;
    // The direction lies in this parameter, -1 for backwards. The animator's own speed is 1 both
    // ways and tells running from paused.
    animator()->setFloat("SingSpeed", playBack ? -1 : 1);
    animator()->setSpeed(1);
    if (const Ref<AudioSource> source = animator()->get<AudioSource>()) source->play();
}

void QmActor::stopAnimation() {
    // Cleared before the animator is looked up, so the flag does not stay set when there is none.
    isPlayAnimation = false;
    const Ref<Animator> animator = this->animator();
    if (!animator) return;
    animator->setSpeed(0);
    // Takes over the time that was reached, so showing the actor again resumes here and not where
    // `setAnimation` began.
    curNormalizedTime = animator->normalizedTime();
    // The animator has been showing this posture already, so it is captured without the delay that
    // a new pose gets.
    pose2Ik();
    if (const Ref<AudioSource> source = animator->get<AudioSource>()) source->pause();
}

Routine QmActor::playOneFrame(bool playBack) {
    // Runs the animation for `OneFrameTime` seconds in either direction. If it was running
    // already, this call is refused but the stop below still comes, so the step ends the playback.
    playAnimation(playBack);
    co_await seconds(OneFrameTime);
    stopAnimation();
}

void QmActor::setFullBodyBipedIK_Enable(bool value) {
    // Inactive objects are searched too, so the IK of a hidden model can be switched as well.
    if (const auto ik = getInChildren<FullBodyBipedIK>(Inactive::Include)) ik->setEnabled(value);
}

void QmActor::setTransformLater_Enable(bool value) {
    if (const auto later = getInChildren<QmTransformLater>(Inactive::Include)) later->setEnabled(value);
}

void QmActor::PoseInfo::describe(Class<PoseInfo>& c) {
    // The rows for poses, hands and animations share these first fields, and each type then adds
    // its own.
    describeRow(c);
    c.field("pose", &PoseInfo::pose);
    c.field("weapon", &PoseInfo::weapon);
}

void QmActor::HandInfo::describe(Class<HandInfo>& c) {
    describeRow(c);
    c.field("hand", &HandInfo::hand);
}

void QmActor::AnimationInfo::describe(Class<AnimationInfo>& c) {
    describeRow(c);
    c.field("animation", &AnimationInfo::animation);
    c.field("weapon", &AnimationInfo::weapon);
    c.field("audio", &AnimationInfo::audio);
}

void QmActor::describe(Class<QmActor>& c) {
    c.base<QmBaseObject>();
    c.field("actorName", &QmActor::actorName);
    c.field("tagName", &QmActor::tagName);
    c.field("_ol_icon", &QmActor::_ol_icon);
    c.field("iconFirstName", &QmActor::iconFirstName);
    c.field("fieldOfView", &QmActor::fieldOfView);
    c.field("lightColors", &QmActor::lightColors);
    c.field("lightRotations", &QmActor::lightRotations);
    c.field("ambientLight", &QmActor::ambientLight);
    c.field("backgroundColor", &QmActor::backgroundColor);
    c.field("_camera", &QmActor::_camera);
    c.field("bloom", &QmActor::bloom);
    c.field("poseInfos", &QmActor::poseInfos);
    c.field("curPose", &QmActor::curPose);
    c.field("handInfos", &QmActor::handInfos);
    c.field("curLHand", &QmActor::curLHand);
    c.field("curRHand", &QmActor::curRHand);
    c.field("animationInfos", &QmActor::animationInfos);
    c.field("curAnimation", &QmActor::curAnimation);
    c.field("curNormalizedTime", &QmActor::curNormalizedTime);
    c.field("weapons", &QmActor::weapons);
    // When this list is not empty, `onCreate` builds material rows from it.
    c.field("shaders", &QmActor::shaders);
    c.property("isPlayAnimation", &QmActor::isPlayAnimation);
}

}  // namespace mavu
