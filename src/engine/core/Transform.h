#pragma once

#include "engine/core/SceneObject.h"

namespace mavu {

/// An object's place in the hierarchy and in space.
class Transform : public Component {
public:
    Ref<Transform> parent() const { return above; }
    Ref<Transform> root() const;
    void setParent(const Ref<Transform>& parent, Keep keep = Keep::World);
    int childCount() const { return int(below.size()); }
    /// Raises an error for a bad index.
    Ref<Transform> child(int index) const;
    /// A copy, so the hierarchy may change while it is walked; `childList` is the list itself.
    std::vector<Ref<Transform>> children() const { return below; }
    const std::vector<Ref<Transform>>& childList() const { return below; }
    int siblingIndex() const;
    /// -1, or any index beyond the end, means last.
    void setSiblingIndex(int index);
    /// True for the transform itself too.
    bool isBelow(const Ref<Transform>& ancestor) const;

    Vector3 localPosition() const { return translation; }
    virtual void setLocalPosition(Vector3 position);
    Quaternion localRotation() const { return turn; }
    void setLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return scale; }
    void setLocalScale(Vector3 scale);
    Vector3 localEulerAngles() const { return turn.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

    Vector3 position() const { return localToWorld()[3].xyz(); }
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    /// The product of the local scales.
    Vector3 worldScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    /// A look rotation with world up.
    void setForward(Vector3 direction) { setRotation(Quaternion::lookRotation(direction)); }
    void setRight(Vector3 direction) { setRotation(Quaternion::fromTo(Vector3::right, direction)); }
    void setUp(Vector3 direction) { setRotation(Quaternion::fromTo(Vector3::up, direction)); }
    void lookAt(Vector3 point, Vector3 up = Vector3::up);
    void rotateLocal(Quaternion by) { setLocalRotation(turn * by); }
    void rotateWorld(Quaternion by) { setRotation(by * rotation()); }
    void rotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& localToWorld() const {
        if (isStale) refresh();
        return world;
    }
    /// An axis of scale 0 maps to 0.
    Matrix4 worldToLocal() const;
    Vector3 transformPoint(Vector3 local) const { return localToWorld().point(local); }
    Vector3 transformVector(Vector3 local) const { return localToWorld().vector(local); }
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 inverseTransformPoint(Vector3 point) const;
    Vector3 inverseTransformDirection(Vector3 direction) const { return rotation().inverse() * direction; }

    /// Changes whenever the world placement may have; writing an equal value does not count. For caches.
    uint64_t version() const {
        if (isStale) refresh();
        return stamp;
    }

    static void describe(Class<Transform>& c);

protected:
    /// Sets the local position without the virtual setter.
    void storeLocalPosition(Vector3 position);
    /// Runs right after it got another parent, also on inactive objects and templates.
    virtual void reparented(Keep /*keep*/) {}

private:
    friend class SceneNode;
    friend class SceneObject;

    void link(const Ref<Transform>& parent);
    void unlink();
    void notify(void (Component::*step)(), bool descendants);
    void invalidate();
    void refresh() const;

    Ref<Transform> above;
    std::vector<Ref<Transform>> below;
    Vector3 translation, scale = Vector3::one;
    Quaternion turn;
    mutable Matrix4 world;
    mutable Quaternion worldTurn;
    mutable uint64_t stamp = 0;
    mutable bool isStale = true;
};

inline Ref<Transform> SceneNode::transform() const { return owner->place; }

}  // namespace mavu
