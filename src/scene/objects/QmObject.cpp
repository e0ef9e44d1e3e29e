/*
 * Gives a prop its number, record and material sets at creation, then lets it step through bind
 * points and play or freeze its animation. Each binding step works out the points afresh from the
 * visible actors and uses bindindex as the position in that list. The animation methods share one
 * stored normalized time, which is where playing starts and stopping leaves off. Creation must
 * come before onAssetInfo, which writes into the record added there.
 */
#include "scene/objects/QmObject.h"

#include "engine/animation/Animator.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/text/TextMesh.h"
#include "foundation/NodusEx.h"
#include "scene/actor/QmActor.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmObjectArchive.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

using BindPointName = QmObject::BindPointName;

/// The head and the eyes lie beyond the enumerators that know their names by themselves.
template <>
struct Codec<BindPointName> {
    static void read(BindPointName& point, const Data& data, const ReadContext&) {
        using enum BindPointName;
        point = data == "head"       ? head
                : data == "leftEye"  ? leftEye
                : data == "rightEye" ? rightEye
                                     : BindPointName(detail::readEnum(data, detail::enumerators<BindPointName>));
    }
    // Stored as the number, head as 70 for example, so renumbering an enumerator changes what is
    // written for it.
    static Data write(BindPointName point) { return int(point); }
    static void remap(BindPointName&, const Remap&) {}
};

namespace {

// Gives null when the chain of parents ends before the count is used up.
Ref<Transform> ancestor(Ref<Transform> node, int generations) {
    while (node && generations-- > 0) node = node->parent();
    return node;
}

// Null means that this skeleton has no such bone, and getBindPoints leaves the point out.
Ref<Transform> boneOf(const BipedReferences& biped, BindPointName point) {
    using enum BindPointName;
    // The subtraction is unsigned, so a point before `first` wraps to a huge number and fails the
    // "less than" tests below. This relies on the enumerators of each group being consecutive.
    const auto stepsFrom = [point](BindPointName first) { return size_t(point) - size_t(first); };
    const auto among = [point](BindPointName first, BindPointName last) { return first <= point && point <= last; };

    if (point == model) return biped.root;
    if (point == pelvis) return biped.pelvis;
    if (point == head) return biped.head;
    // Neck0 is 0 steps from itself and so climbs 1 parent from the head; Neck2 climbs 3.
    if (among(Neck0, Neck2)) return ancestor(biped.head, int(stepsFrom(Neck0)) + 1);
    // A short spine answers with its last bone: with 3 bones, spine4 is 4 steps along and is cut
    // to index 2.
    if (among(spine0, spine4) && !biped.spine.empty())
        return biped.spine[std::min(stepsFrom(spine0), biped.spine.size() - 1)];
    if (among(leftEye, rightEye) && stepsFrom(leftEye) < biped.eyes.size()) return biped.eyes[stepsFrom(leftEye)];

    const std::pair<BindPointName, LimbChain> limbs[] = {{leftThigh, LimbChain::LeftLeg},
                                                         {rightThigh, LimbChain::RightLeg},
                                                         {leftUpperArm, LimbChain::LeftArm},
                                                         {rightUpperArm, LimbChain::RightArm}};
    // Each limb has three bones, in the order of its enumerators. For rightCalf (21) the left leg
    // gives 11 steps and is passed over, then the right leg gives 1, its second bone.
    for (const auto& [first, chain] : limbs)
        if (stepsFrom(first) < 3) return biped.limb(chain)[stepsFrom(first)];
    return nullptr;
}

}  // namespace

void QmObject::onCreate() {
    addArchive();
    QmBaseObject::onCreate();

    // Remembered rather than asked again at destruction, since the parent or inScene may have
    // changed by then and vCount would no longer balance.
    isCounted = !isInScene();
    if (isCounted) {
        *vCount += 1;
        takeNumber();
    } else if (tagName.empty()) {
        // The actor is known to exist here, because isInScene is false without one.
        tagName = getInParent<QmActor>()->name();
    }
    // Comes after takeNumber, so a counted prop's default display name includes its number.
    if (objName.empty()) objName = name();

    if (materialInfos.empty()) buildDefaultMaterialInfo();
    if (!shaders.empty()) buildMaterialInfo(shaders);
    curMaterialInfoName = defaultMaterialName;

    // An animated prop starts frozen, unless it has particles as well.
    if (animator() && !particles()) animator()->setSpeed(0);
    // These are relative to the parent at creation. resetTransform applies them as local values
    // under whatever parent the prop has then.
    defaultPosition = transform()->localPosition();
    defaultRotation = transform()->localRotation();
}

void QmObject::addArchive() {
    // The old record goes at once, before the new one is added, so that the prop never carries
    // two.
    mavu::destroyNow(get<QmNodeArchive>());
    add<QmObjectArchive>();
}

// One counter serves all props, whatever their stem. With 3 stored, "Cup(Clone)" becomes "Cup(3)"
// and 4 is stored; if the tree already has a "Cup(3)", it becomes "Cup(4)" and 5 is stored.
void QmObject::takeNumber() {
    const std::string stem = replaceAll(name(), "(Clone)", "");
    int n = Preferences::getInt(ObjectNameIndexKey);
    // An archive from another installation may have brought the number along, and archives tell props by their names.
    while (!NodusEx::findObjectsByName(transform()->root(), concat(stem, "(", n, ")")).empty()) ++n;
    setName(concat(stem, "(", n, ")"));
    Preferences::setInt(ObjectNameIndexKey, n + 1);
}

void QmObject::onStart() {
    const auto archive = get<QmObjectArchive>();
    const QmApp::Offer package = archive ? archive->assetInfo.assetBundleInfo : nullptr;
    // A prop without a package, such as one built into a model, stops here, as does one whose
    // package is not of type "scene".
    if (!package || package->type() != "scene") return;
    const auto app = QmApp::singleton();
    for (auto& renderer : getAllInChildren<Renderer>())
        if (renderer->layer() == app->defaultLayer()) NodusEx::setLayer(renderer, app->sceneLayer());
    QmSceneRoot::singleton()->updateReflection();
}

void QmObject::onDestroy() {
    QmBaseObject::onDestroy();
    if (isCounted) *vCount -= 1;
}

// Scenery needs an actor above it: inScene alone is not enough for a prop that hangs under none.
bool QmObject::isInScene() const {
    const auto actor = getInParent<QmActor>();
    return actor && (actor->name() == "_scene" || inScene);
}

// Replaces the display name set at creation, while the object's own name keeps its number.
void QmObject::onAssetInfo(const QmAssetInfo& assetInfo) {
    get<QmObjectArchive>()->assetInfo = assetInfo;
    for (auto& label : getAllInChildren<TextMesh>(Inactive::Include)) label->setText("\n\n" + assetInfo.name);
    objName = assetInfo.name;
}

void QmObject::setActorBuiltinMaterialInfo(int index) {
    // With 3 sets, index 2 is passed on and index 3 becomes 0.
    QmBaseObject::setActorBuiltinMaterialInfo(index < int(materialInfos.size()) ? index : 0);
}

void QmObject::bindSwich() {
    if (failedIf(!bindEnable(), "bindEnable == false")) return;
    const auto points = getBindPoints();
    // The index moves on before the test, so a free prop at -1 tries point 0. With 4 points the
    // fifth call reaches 4, which sets -1 again and frees the prop. If there are no points, each
    // call ends in this branch.
    if (size_t(++bindindex) >= points.size()) {
        bindindex = -1;
        transform()->setParent(QmSceneRoot::singleton()->objectRoot());
        resetTransform();
    } else if (const Ref<Transform>& point = points[bindindex]; snyPositionEnable) {
        // World placement is copied once and the parent stays, so the prop does not follow the
        // bone afterwards.
        transform()->setPosition(point->position());
        transform()->setRotation(point->rotation());
    } else {
        transform()->setParent(point);
        transform()->setLocalPosition(Vector3::zero);
        transform()->setLocalRotation(Quaternion::identity);
    }
    QmCamera::singleton()->lookAt.lookAt(transform()->position());
    _onBindSwich();
}

void QmObject::_onBindSwich() const {
    // A prop that only copies a position hangs on no actor, so there is nothing to announce.
    if (!snyPositionEnable) QmApp::singleton()->bindSwich();
}

// The order gives bindindex its meaning: with two actors and both hands listed, 0 and 1 are the
// first actor's hands, 2 and 3 the second's. Showing or hiding an actor can therefore make the
// same index stand for another bone.
std::vector<Ref<Transform>> QmObject::getBindPoints() const {
    std::vector<Ref<Transform>> points;
    for (auto& actor : QmSceneRoot::singleton()->getVisibleActors()) {
        // If actorRoot is listed, each actor gives its root alone and the other names are ignored.
        // Otherwise an actor without a solver adds nothing.
        if (std::ranges::count(bindPointNames, BindPointName::actorRoot) > 0) {
            points.push_back(actor->transform());
        } else if (const auto solver = actor->getInChildren<FullBodyBipedIK>()) {
            for (BindPointName point : bindPointNames)
                if (auto bone = boneOf(solver->references, point)) points.push_back(bone);
        }
    }
    for (auto& point : points)
        if (auto grip = point->find("bindPoint")) point = grip;
    return points;
}

void QmObject::resetTransform() {
    transform()->setLocalPosition(defaultPosition);
    transform()->setLocalRotation(defaultRotation);
}

Ref<Animator> QmObject::animator() const { return getInChildren<Animator>(); }

Ref<ParticleSystem> QmObject::particles() const { return getInChildren<ParticleSystem>(); }

bool QmObject::objectAnimationEnable() const { return animator() || particles(); }

bool QmObject::isPlaying() const {
    // The animator decides alone when there is one, even if particles are present too.
    if (animator()) return animator()->speed() > 0;
    return particles() && particles()->isPlaying();
}

void QmObject::setAnimationNormalizedTime(float value) {
    // The time is kept even without an animator, so it still reaches the saved record.
    _animationNormalizedTime = value;
    setAnimation();
}

void QmObject::setAnimation() {
    const auto player = animator();
    if (!player) return;
    // A fade of length 0 jumps straight to the stored time, and speed 0 then holds that pose.
    player->crossFade(player->currentState(), 0, 0, _animationNormalizedTime);
    player->setSpeed(0);
}

void QmObject::playAnimation() {
    if (const auto player = animator()) {
        // Starts from the stored time, so play after stop goes on from the pose that was frozen.
        player->crossFade(player->currentState(), 0.01f, 0, _animationNormalizedTime);
        player->setSpeed(1);
    }
    if (particles()) particles()->play();
}

void QmObject::playAnimation(float v) {
    if (animator()) setAnimationNormalizedTime(v);
}

void QmObject::stopAnimation() {
    // Whole loops are dropped to keep the stored time below 1: a looping state at 2.25 is frozen
    // at 0.25.
    if (animator()) setAnimationNormalizedTime(std::fmod(animator()->normalizedTime(), 1.f));
    if (particles()) particles()->pause();
}

void QmObject::describe(Class<QmObject>& c) {
    c.base<QmBaseObject>();
    c.field("objName", &QmObject::objName);
    c.field("tagName", &QmObject::tagName);
    c.field("_ol_icon", &QmObject::_ol_icon);
    c.field("_ol_deleteEnable", &QmObject::_ol_deleteEnable);
    c.field("inScene", &QmObject::inScene);
    c.field("snyPositionEnable", &QmObject::snyPositionEnable);
    c.field("bindPointNames", &QmObject::bindPointNames);
    c.field("bindindex", &QmObject::bindindex);
    c.field("_animationNormalizedTime", &QmObject::_animationNormalizedTime);
    c.field("shaders", &QmObject::shaders);
    c.property("animationNormalizedTime", &QmObject::animationNormalizedTime, &QmObject::setAnimationNormalizedTime);
    // Given a getter alone, since the count is kept by onCreate and onDestroy.
    c.property("vCount", [](QmObject&) { return *vCount; });
    c.handler("onAssetInfo", &QmObject::onAssetInfo);
}

}  // namespace mavu
