#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Convex.h"

namespace mavu {

class Mesh;
class Rigidbody;

/// A shape that queries can hit while it is enabled. It follows its transform without delay.
class Collider : public Component {
public:
    static const std::vector<Ref<Collider>>& allEnabled();

    /// The rigid body on this object or above it.
    Ref<Rigidbody> attachedRigidbody() const;
    /// In world space.
    virtual Bounds bounds() const { return pieces().front().bounds(); }
    /// The shape as it stands in the world now.
    virtual std::vector<Convex> pieces() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

class BoxCollider : public Collider {
public:
    Vector3 center;               ///< Local space.
    Vector3 size = Vector3::one;  ///< Local space.

    std::vector<Convex> pieces() const override;
    static void describe(Class<BoxCollider>& c);
};

class SphereCollider : public Collider {
public:
    Vector3 center;       ///< Local space.
    float radius = 0.5f;  ///< Local units; the largest of the three scales applies.

    std::vector<Convex> pieces() const override;
    static void describe(Class<SphereCollider>& c);
};

class CapsuleCollider : public Collider {
public:
    Vector3 center;       ///< Local space.
    float radius = 0.5f;  ///< Local units; the larger of the two scales across the axis applies.
    float height = 2;     ///< From tip to tip.
    int direction = 1;    ///< The long axis: 0 x, 1 y, 2 z.

    std::vector<Convex> pieces() const override;
    static void describe(Class<CapsuleCollider>& c);
};

/// A surface of triangles, hit from both sides.
class MeshCollider : public Collider {
public:
    Ref<Mesh> sharedMesh;  ///< None: the mesh of the object's mesh filter.

    Bounds bounds() const override;
    std::vector<Convex> pieces() const override;
    static void describe(Class<MeshCollider>& c);

private:
    const Mesh* surface() const;
};

}  // namespace mavu
