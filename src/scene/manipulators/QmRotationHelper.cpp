/*
 * Turns a bone by pointer drags and keeps the result either in its local rotation or, where it has
 * a QmTransformLater, in the late rotation. Free, single-axis and side-handle drags all meet in
 * turnWithinLimit(), which reads and writes through the same pair of accessors, as do the undo
 * snapshots. init() must have run before the side handle or its line can be shown. Camera updates
 * move the handle to its bone and decide whether it is visible.
 */
#include "scene/manipulators/QmRotationHelper.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "foundation/NodusEx.h"
#include "scene/actor/QmIKEffector.h"
#include "scene/actor/QmTransformLater.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/bridge/QmConfig.h"
#include "scene/camera/QmCamera.h"
#include "scene/manipulators/Dragging.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {
namespace {
constexpr Vector3 sidePlace{1.5f, 0, 0};
}

void QmRotationHelper::init() {
    QmBaseHelper::init();
    if (ctrlType == CtrlType::Auto) ctrlType = CtrlType::SubRotationCtrl;
    // It stands on the effector's bone, and must not swing round with the node that it turns.
    if (target && target->get<QmIKEffector>()) transform()->setParent(target->parent());
    // A target that already has a QmTransformLater keeps it, and its QmNodeArchive is left alone.
    if (target && addQmTransformLater && !target->get<QmTransformLater>()) {
        NodusEx::destroy(Ref<Component>(target->get<QmNodeArchive>()));
        target->add<QmTransformLater>();
    }

    s_line = find<LineRenderer>("s_line");
    if (rotationSideEnable) {
        buildSide();
    } else if (const Ref<Transform> side = find("side")) {
        NodusEx::destroyGO(side);
        // The member is cleared along with the object, so _sideVisible() does not reach for a
        // destroyed line.
        if (s_line) NodusEx::destroyGO(std::exchange(s_line, nullptr));
    }

    FAILED_IF(rotationIcon == null);
    FAILED_IF(rotationIcon_on == null);
    FAILED_IF(rotationSideIcon == null);
    FAILED_IF(rotationSideIcon_on == null);
}

void QmRotationHelper::buildSide() {
    const Ref<Transform> side = find("side");
    if (FAILED_IF(side == null, path())) return;
    side->add<QmRotationSideHelper>()->self = this;
    if (get<Collider>()) side->setLocalPosition(sidePlace);
    if (s_line) {
        styleLine(*s_line);
        // In local space the line follows the handle by itself, so its two points are set only
        // once.
        s_line->useWorldSpace = false;
        s_line->positions = {Vector3::zero, sidePlace};
        if (rotationSideLineTexture) s_line->material()->setMainTexture(rotationSideLineTexture);
        onSize2Camera();
    }
    // Without a main icon the side handle is the only thing to grab. It is shown here for good, as
    // sideVisible() then does nothing.
    if (!find("icon")) _sideVisible(true);
}

void QmRotationHelper::autoFindTarget() {
    if (ctrlType == CtrlType::Auto && !addQmTransformLater) return QmBaseHelper::autoFindTarget();
    target = lineTarget = nullptr;

    // "RotHelper_lHand" becomes "_lhand", then "lhand" once the first character is dropped, with
    // "lefthand" as the alternative. The comparison is in lower case, so the case of bone names
    // does not matter.
    const std::string key = replaceAll(toLower(name()), "rothelper", "").erase(0, 1);
    const std::string alt = key.starts_with('l')   ? "left" + key.substr(1)
                            : key.starts_with('r') ? "right" + key.substr(1)
                                                   : "";
    const auto fullBodyBipedIK = getInParent<FullBodyBipedIK>();
    if (FAILED_IF(fullBodyBipedIK == null)) return;

    const auto nodes = fullBodyBipedIK->references.root->getAllInChildren<Transform>(Inactive::Include);
    // The first match in the order of the hierarchy wins, even if a later name fits more closely.
    const auto found = std::ranges::find_if(nodes, [&](const Ref<Transform>& node) {
        const std::string lower = toLower(node->name());
        return contains(lower, key) || (!alt.empty() && contains(lower, alt));
    });
    if (failedIf(found == nodes.end(), "target == null  tn=", key, "  tn_=", alt)) return;
    // The handle's own name contains the key too. If the handle comes up first, the search ends
    // here with no target, since it would otherwise turn itself.
    if (failedIf(*found == transform(), "target == transform  tn=", key, "  tn_=", alt)) return;
    target = lineTarget = *found;
    transform()->setPosition(target->position());
}

// This rotation is both the centre of the limit and, for a target without a late rotation, what
// reset() returns to.
void QmRotationHelper::onStart() {
    if (target) originalLocalRotation = target->localRotation();
}

void QmRotationHelper::onEnable() {
    QmBaseHelper::onEnable();
    sideVisible(false);
}

void QmRotationHelper::selectState() {
    showIcon("icon", rotationIcon_on);
    showIcon("side/icon", rotationSideIcon_on);
    sideVisible(true);
}

void QmRotationHelper::unselectState() {
    showIcon("icon", rotationIcon);
    showIcon("side/icon", rotationSideIcon);
    sideVisible(false);
}

void QmRotationHelper::sideVisible(bool v) {
    if (find("icon")) _sideVisible(v);
}

void QmRotationHelper::_sideVisible(bool v, bool) {
    if (const Ref<Transform> side = find("side")) side->setActive(v);
    if (s_line) s_line->setActive(v);
}

// An effector's bone takes precedence over `synTarget`, since the bone may not have reached its
// target. With neither, the handle stays where it is.
void QmRotationHelper::onUpdateByCamera() {
    if (!target) return QmBaseHelper::onUpdateByCamera();
    // It moves first, since its size goes by where it is.
    if (const auto effector = target->get<QmIKEffector>(); effector && effector->bone())
        transform()->setPosition(effector->bone()->position());
    else if (synTarget)
        transform()->setPosition(target->position());
    QmBaseHelper::onUpdateByCamera();
    autoShow();
}

// Both distances are measured to the target and both must be within range: a camera at 0.5 with
// its pivot at 0.3 hides the handle. With `visible` off, the current state is left as it is.
void QmRotationHelper::autoShow() {
    if (!_autoShow || !visible || !target) return;
    const auto within = [&](const Ref<Transform>& t, float limit) {
        return t && distance(t->position(), target->position()) < limit;
    };
    setVisible(within(viewTransform(), autoShowDistanceA) && within(QmCamera::singletonT(), autoShowDistanceB));
}

// Inactive children are included so that a side handle shown later is already in the right state.
// A renderer on the handle's own object is left untouched.
void QmRotationHelper::setVisible(bool v) {
    for (const auto& collider : getAllInChildren<Collider>(Inactive::Include)) collider->setEnabled(v);
    for (const auto& renderer : getAllInChildren<Renderer>(Inactive::Include))
        if (renderer->object() != object()) renderer->setEnabled(v);
}

void QmRotationHelper::onPose2Ik() {
    if (ctrlType == CtrlType::SubRotationCtrl && target) transform()->setRotation(targetLocalRotation());
}

// Needs a target; callers check for one first.
Quaternion QmRotationHelper::targetLocalRotation() const {
    const auto later = target->get<QmTransformLater>();
    return later ? later->lateRotation : target->localRotation();
}

void QmRotationHelper::setTargetLocalRotation(Quaternion rotation) {
    if (const auto later = target->get<QmTransformLater>())
        later->lateRotation = rotation;
    else
        target->setLocalRotation(rotation);
}

void QmRotationHelper::turnWithinLimit(Quaternion worldTurn) {
    // The local rotation times the inverse of the world one leaves the inverse of the parent's.
    // The product is therefore the world turn expressed as a new local rotation. Normalizing keeps
    // rounding errors from building up over a long drag.
    Quaternion turned = (targetLocalRotation() * targetInverseRotation() * worldTurn * target->rotation()).normalized();
    // The limit counts from the original rotation, not from the start of the drag. At 120 degrees
    // with a limit of 90, lerp goes 0.75 of the way out, which is about 90. A limit of zero is
    // tested first and never clamps.
    if (const float away = angle(originalLocalRotation, turned);
        limit > 0 && QmSceneRoot::singleton()->angleLock && away > limit)
        turned = lerp(originalLocalRotation, turned, limit / away);
    setTargetLocalRotation(turned);
}

void QmRotationHelper::onDrag(PointerEvent& event) {
    if (!target) return;
    const Vector2 v = event.delta * QmConfig::singleton()->rotationMoveScale;
    // The axes are the target's current ones in the world, so they turn along with the bone. Y
    // follows sideways movement, X and Z vertical movement.
    turnWithinLimit(axisX   ? Quaternion::angleAxis(-v.y, target->right())
                    : axisY ? Quaternion::angleAxis(-v.x, target->up())
                    : axisZ ? Quaternion::angleAxis(-v.y, target->forward())
                            : rollBy(v));
    onUpdateByCamera();
}

void QmRotationHelper::twist(float pixels) {
    if (!target) return;
    turnWithinLimit(
        Quaternion::angleAxis(pixels * QmConfig::singleton()->rotationMoveScale, viewTransform()->forward()));
    QmSceneRoot::singleton()->updateAllHelpers();
}

// Holds the handle and not the bone, so the choice between late and local rotation is made when
// the entry runs. Nothing happens if the handle or its target is gone by then.
std::function<void()> QmRotationHelper::snapshot() {
    return [self = Ref(this), rotation = targetLocalRotation()] {
        if (self && self->target) self->setTargetLocalRotation(rotation);
    };
}

void QmRotationHelper::addUndo() { openUndoEntry("rot", snapshot()); }
void QmRotationHelper::addRedo() { closeUndoEntry("rot", snapshot()); }

void QmRotationHelper::reset() {
    if (lacksTarget()) return;
    addUndo();
    // The late component resets itself; writing the local rotation here would leave its late
    // rotation in place.
    if (const auto later = target->get<QmTransformLater>())
        later->reset();
    else
        target->setLocalRotation(originalLocalRotation);
    addRedo();
}

void QmRotationHelper::describe(Class<QmRotationHelper>& c) {
    using H = QmRotationHelper;
    c.base<QmBaseHelper>();
    c.field("addQmTransformLater", &H::addQmTransformLater);
    c.field("synTarget", &H::synTarget);
    c.field("rotationSideEnable", &H::rotationSideEnable);
    c.field("rotationIcon", &H::rotationIcon);
    c.field("rotationIcon_on", &H::rotationIcon_on);
    c.field("rotationSideIcon", &H::rotationSideIcon);
    c.field("rotationSideIcon_on", &H::rotationSideIcon_on);
    c.field("rotationSideLineTexture", &H::rotationSideLineTexture);
    c.field("axisX", &H::axisX);
    c.field("axisY", &H::axisY);
    c.field("axisZ", &H::axisZ);
    c.field("limit", &H::limit);
    c.field("_autoShow", &H::_autoShow);
    c.field("visible", &H::visible);
    c.handler("onPose2Ik", &H::onPose2Ik);
}

}  // namespace mavu
