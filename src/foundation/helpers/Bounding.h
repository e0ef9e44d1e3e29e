#pragma once

#include "engine/core/Component.h"

namespace mavu {

class BoxCollider;

/// Random points in boxes along the axes, faces included.
struct BoundsEx {
    static Vector3 getRandomPoint(const Bounds& box);
    /// Centred on the origin.
    static Vector3 getRandomPoint(Vector3 size);
    static Vector3 getRandomPoint(Vector3 center, Vector3 size);
    /// In the world, but neither rotated nor scaled.
    static Vector3 getRandomPoint(const Ref<BoxCollider>& collider);
};

struct Sphere {
    Vector3 center;
    float radius = 0.5f;

    Vector3 randomInsideUnitSphere() const;
    Vector3 randomOnUnitSphere() const;

    static void describe(Class<Sphere>& c);
};

/// A volume around an object that yields random positions.
class Bounding : public Component {
public:
    /// In the world.
    virtual Vector3 center() const { return transform()->position(); }
    /// From the object's position along the world's axes, the volume's own offset included.
    virtual Vector3 randomLocalPosition() const = 0;
    Vector3 randomPosition() const { return transform()->position() + randomLocalPosition(); }
};

class BoundingBox : public Bounding {
public:
    /// In the object's frame, unscaled.
    Bounds _bounds{{}, {0.25f, 0.25f, 0.25f}};

    Vector3 center() const override { return Bounding::center() + _bounds.center; }
    Vector3 randomLocalPosition() const override { return transform()->rotation() * BoundsEx::getRandomPoint(_bounds); }

    static void describe(Class<BoundingBox>& c);
};

class BoundingSize : public Bounding {
public:
    Vector3 size = Vector3::one;

    Vector3 randomLocalPosition() const override { return transform()->rotation() * BoundsEx::getRandomPoint(size); }

    static void describe(Class<BoundingSize>& c);
};

class BoundingRadius : public Bounding {
public:
    float radius = 0.5f;

    Vector3 randomLocalPosition() const override { return Sphere{{}, radius}.randomInsideUnitSphere(); }
    Vector3 randomOnUnitSphereLocalPosition() const { return Sphere{{}, radius}.randomOnUnitSphere(); }
    Vector3 randomOnUnitSpherePosition() const { return transform()->position() + randomOnUnitSphereLocalPosition(); }

    static void describe(Class<BoundingRadius>& c);
};

class BoundingSphere : public Bounding {
public:
    Sphere sphere;

    Vector3 center() const override { return Bounding::center() + sphere.center; }
    Vector3 randomLocalPosition() const override { return sphere.randomInsideUnitSphere(); }
    Vector3 randomOnUnitSphereLocalPosition() const { return sphere.randomOnUnitSphere(); }
    Vector3 randomOnUnitSpherePosition() const { return transform()->position() + randomOnUnitSphereLocalPosition(); }

    static void describe(Class<BoundingSphere>& c);
};

}  // namespace mavu
