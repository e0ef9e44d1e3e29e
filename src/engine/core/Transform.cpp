/*
 * Keeps the tree of transforms and works out world placement from local values on demand. Setters
 * store a local value and mark the subtree stale; the next read of a world value recomputes it,
 * parents first. World setters convert into the parent's space and end in the local ones. Objects
 * without a parent are listed in the shared world state instead of in a parent's list, so each
 * change of parent edits one of the two.
 */
#include "engine/core/Transform.h"

#include "engine/core/Internals.h"

namespace mavu {
namespace {

using detail::worldState;

Vector3 inverseScale(Vector3 scale) {
    // A flattened axis gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
    for (int axis = 0; axis < 3; ++axis) scale[axis] = std::abs(scale[axis]) > 1e-20f ? 1 / scale[axis] : 0;
    return scale;
}

}  // namespace

Ref<Transform> Transform::root() const { return above ? above->root() : transform(); }

// Expects a transform that is in no list, so unlink comes first when it already had a place;
// otherwise it would be listed twice.
void Transform::link(const Ref<Transform>& parent) {
    above = parent;
    if (parent)
        parent->below.emplace_back(this);
    else
        worldState->roots.push_back(owner);
    invalidate();
}

void Transform::unlink() {
    if (above)
        std::erase(above->below, this);
    else
        std::erase(worldState->roots, owner);
    above = nullptr;
}

void Transform::notify(void (Component::*step)(), bool descendants) {
    // Walks a copy, so a component may add or remove parts while it is being called. The children
    // below are copied for the same reason.
    for (auto& part : std::vector(owner->parts))
        if (part && part->isCreated) part.get()->run(step);
    if (descendants)
        for (auto& child : children())
            if (child) child->notify(step, true);
}

void Transform::setParent(const Ref<Transform>& parent, Keep keep) {
    // The former parent is kept here because unlink clears `above`, and it still has to be
    // notified at the end.
    const Ref<Transform> former = above, next = parent.get();
    if (former == next) return;
    // Since isBelow is true for the transform itself, this refuses both a loop in the tree and
    // being one's own parent.
    if (FAILED_IF(next && (next->isBelow(this) || next->object()->isDying), next, this)) return;

    // Must be read before unlink: afterwards a refresh would no longer include the former parent.
    const Vector3 worldPosition = position(), formerScale = worldScale();
    const Quaternion worldRotation = rotation();
    unlink();
    link(next);
    if (keep == Keep::World) {
        setRotation(worldRotation);
        // With a world scale of 2 under a parent of world scale 4, the local scale becomes 2 * 1/4
        // = 0.5. An axis the parent flattens to 0 gets 0.
        setLocalScale(next ? formerScale * inverseScale(next->worldScale()) : formerScale);
        storeLocalPosition(next ? next->inverseTransformPoint(worldPosition) : worldPosition);
    }
    reparented(keep);

    owner->refreshActivity();
    // The owner is tested again after refreshActivity. The parent change is told to the whole
    // subtree, the children change only to the components of the two parents themselves.
    if (owner) notify(&Component::onParentChanged, true);
    for (auto& changed : {former, next})
        if (changed) changed->notify(&Component::onChildrenChanged, false);
}

Ref<Transform> Transform::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(concat("no child ", index, " in ", this));
    return below[index];
}

int Transform::siblingIndex() const {
    auto indexIn = [](auto& list, auto* self) { return int(std::find(list.begin(), list.end(), self) - list.begin()); };
    return above ? indexIn(above->below, this) : indexIn(worldState->roots, owner.get());
}

void Transform::setSiblingIndex(int index) {
    const int from = siblingIndex();
    auto moveIn = [&](auto& list) {
        // The target counts in the list after removal, so it is also the final index. In a list of
        // 4, moving 1 to -1 gives 3: three items remain and the insertion goes at their end.
        const int last = int(list.size()) - 1, to = index < 0 || index > last ? last : index;
        auto moved = std::move(list[from]);
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, std::move(moved));
        return to != from;
    };
    if (!above)
        moveIn(worldState->roots);
    else if (moveIn(above->below))
        above->notify(&Component::onChildrenChanged, false);
}

bool Transform::isBelow(const Ref<Transform>& ancestor) const {
    // A null ancestor gives false, because the loop ends before `node` becomes null.
    for (const Transform* node = this; node; node = node->above.get())
        if (node == ancestor.get()) return true;
    return false;
}

// setPosition comes through here, so an override sees world moves too; setParent stores directly
// and bypasses it.
void Transform::setLocalPosition(Vector3 position) { storeLocalPosition(position); }

void Transform::storeLocalPosition(Vector3 position) {
    // An identical value leaves before invalidate, so version() stays the same and caches built on
    // it remain valid.
    if (identical(position, translation) || FAILED_IF(!position.finite(), position, this)) return;
    translation = position;
    invalidate();
}

void Transform::setLocalRotation(Quaternion rotation) {
    rotation = rotation.normalized();
    if (identical(rotation, turn)) return;
    turn = rotation;
    invalidate();
}

void Transform::setLocalScale(Vector3 value) {
    if (identical(value, scale) || FAILED_IF(!value.finite(), value, this)) return;
    scale = value;
    invalidate();
}

void Transform::setPosition(Vector3 value) {
    // Going through the parent's inverse would move an object that is only being put where it is.
    if (!identical(value, position())) setLocalPosition(above ? above->inverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    if (isStale) refresh();
    return worldTurn;
}

void Transform::setRotation(Quaternion value) {
    // World rotation is parent times local, so the parent's inverse has to stand on the left.
    if (!identical(value, rotation()))
        setLocalRotation(above ? above->rotation().inverse() * value.normalized() : value);
}

Vector3 Transform::worldScale() const { return above ? above->worldScale() * scale : scale; }

void Transform::lookAt(Vector3 point, Vector3 up) {
    if (point != position()) setRotation(Quaternion::lookRotation(point - position(), up));
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion by = Quaternion::angleAxis(degrees, axis);
    // Turning (3, 0, 0) by 180 degrees about the y axis through (1, 0, 0) gives (-1, 0, 0). The
    // object's own rotation then follows by the same amount.
    setPosition(point + by * (position() - point));
    rotateWorld(by);
}

// Undoes translation, then rotation, then scale, one level at a time. The world matrix is not
// inverted, since a scale of 0 would leave it without an inverse.
Matrix4 Transform::worldToLocal() const {
    const Matrix4 local =
        Matrix4::trs({}, {}, inverseScale(scale)) * Matrix4::trs(turn.inverse() * -translation, turn.inverse());
    return above ? local * above->worldToLocal() : local;
}

Vector3 Transform::inverseTransformPoint(Vector3 point) const {
    // The parent's inverse comes first. With translation (1, 0, 0), scale 2 and no rotation, (5,
    // 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    return turn.inverse() * ((above ? above->inverseTransformPoint(point) : point) - translation) * inverseScale(scale);
}

// The early exit relies on refresh bringing the parents up to date first, so that no fresh
// transform sits below a stale one.
void Transform::invalidate() {
    // Everything below a stale transform is stale already.
    if (std::exchange(isStale, true)) return;
    for (auto& child : below) child->invalidate();
}

void Transform::refresh() const {
    static uint64_t lastStamp = 0;
    const Matrix4 local = Matrix4::trs(translation, turn, scale);
    // This call also refreshes the parent, so it must precede the read of its `worldTurn` on the
    // next line.
    world = above ? above->localToWorld() * local : local;
    worldTurn = above ? above->worldTurn * turn : turn;
    // One counter serves all transforms, so a stamp also differs between two transforms, not just
    // between two states of one.
    stamp = ++lastStamp;
    isStale = false;
}

void Transform::describe(Class<Transform>& c) {
    c.field("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    c.field("localRotation", &Transform::localRotation, &Transform::setLocalRotation);
    c.field("localScale", &Transform::localScale, &Transform::setLocalScale);
    c.property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    c.property("position", &Transform::position, &Transform::setPosition);
    c.property("rotation", &Transform::rotation, &Transform::setRotation);
    c.property("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles);
    c.property("forward", &Transform::forward, &Transform::setForward);
    c.property("right", &Transform::right, &Transform::setRight);
    c.property("up", &Transform::up, &Transform::setUp);
    c.property("worldScale", &Transform::worldScale);
    c.property("childCount", &Transform::childCount);
}

}  // namespace mavu
