/*
 * Checks physics queries against shapes whose answers can be worked out by hand. The tests put
 * colliders, bodies or meshes into the world through one helper, cast rays or spheres at them,
 * mostly along +z from the origin, and compare distance, point and normal with the geometry. Since
 * colliders stay in the world after they are placed, a test that reuses the ray disables, moves or
 * destroys the earlier ones first.
 */
#include "engine/math/Random.h"
#include "engine/physics/MeshRaycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

using PhysicsTest = WorldTest;

// Makes a new object for each call and poses it before T is added, so the component finds its
// transform already set.
template <class T>
Ref<T> place(Vector3 position, Vector3 scale = Vector3::one, Vector3 degrees = {}) {
    auto transform = SceneObject::create()->transform();
    transform->setLocalPosition(position);
    transform->setLocalScale(scale);
    transform->setLocalEulerAngles(degrees);
    return transform->add<T>();
}

const Ray ahead{{0, 0, 0}, Vector3::forward};

TEST_F(PhysicsTest, RaysMeetEveryShapeWhereItsTransformPutsIt) {
    auto expectHit = [](Ref<Collider> collider, const Ray& ray, float away, Vector3 normal) {
        const auto hit = Physics::raycast(ray);
        ASSERT_TRUE(hit) << collider.text();
        EXPECT_NEAR(hit->distance, away, 2e-3f) << collider.text();
        EXPECT_CLOSE(hit->point, ray.at(away), 2e-3f);
        EXPECT_CLOSE(hit->normal, normal, 0.02f);
        // A ray that ends 1 cm short of the surface must miss, and so must one cast once the
        // collider is disabled. Disabling it also clears the way for the next shape.
        EXPECT_FALSE(Physics::raycast(ray, away - 0.01f));
        collider->setEnabled(false);
        EXPECT_FALSE(Physics::raycast(ray));
    };
    // The side of length 4 is turned along z and reaches from 3 to 7; the minus sign must not
    // matter.
    expectHit(place<BoxCollider>({0, 0, 5}, {-4, 1, 1}, {0, 90, 0}), ahead, 3, Vector3::back);
    expectHit(place<BoxCollider>({0, 0, 5}, {1, 1, 0}), ahead, 5, Vector3::back);
    // The largest scale counts by its size, so the radius is 1. With the centre 0.6 aside, the ray
    // enters sqrt(1 - 0.36) = 0.8 before it, at 4.2.
    expectHit(place<SphereCollider>({0.6f, 0, 5}, {1, -2, 1}), ahead, 4.2f, {-0.6f, 0, -0.8f});
    expectHit(place<CapsuleCollider>({0, 0, 5}, {1, 2, 1}, {90, 0, 0}), ahead, 3, Vector3::back);

    auto ring = place<MeshCollider>({0, 0, 5}, {2, 2, 2}, {90, 0, 0});
    ring->sharedMesh = Primitives::torus(0.5f, 0.1f);
    EXPECT_FALSE(Physics::raycast(ahead)) << "through the hole";
    // The mesh is swapped on the live collider, and the next cast must already meet the cube,
    // whose front lies at 5 - 1 = 4.
    ring->sharedMesh = Primitives::cube();
    expectHit(ring, ahead, 4, Vector3::back);
}

TEST_F(PhysicsTest, TinyAndHugeShapesAreHitExactlyFromFarAway) {
    Random::seed(3);
    for (float size : {0.004f, 1.f, 200.f}) {
        auto sphere = place<SphereCollider>({1, 2, 3}, Vector3::one * size);
        auto box = place<BoxCollider>({1, 2, 3}, {size, size / 10, size});
        // Both shapes share one centre, so the layer lets each cast see just one of them.
        box->setLayer(Layer::Helper);
        for (int i = 0; i < 2000; ++i) {
            const Vector3 origin = Vector3(1, 2, 3) + Random::onUnitSphere() * (size * 2 + 3);
            const Ray ray{origin, (Vector3(1, 2, 3) + Random::insideUnitSphere() * size - origin).normalized()};

            // Distance of the ray's line from the centre, in radii: below 1 it hits. Within 1% of
            // the rim neither answer is demanded, as rounding may decide there.
            const float miss = projectOnPlane(Vector3(1, 2, 3) - origin, ray.direction).length() / (size / 2);
            if (std::abs(miss - 1) > 0.01f)
                ASSERT_EQ(Physics::raycast(ray, Physics::unlimited, LayerMask::of(0)).has_value(), miss < 1) << size;

            // The hit must lie between a box slightly larger and one slightly smaller than the
            // real one, with a tolerance of 0.3% of the size.
            Bounds outer = box->bounds(), inner = outer;
            outer.extents += Vector3::one * (size * 0.003f);
            inner.extents -= Vector3::one * (size * 0.003f);
            const auto hit = Physics::raycast(ray, Physics::unlimited, LayerMask::of(Layer::Helper));
            if (inner.hit(ray))
                ASSERT_TRUE(hit && hit->distance <= *inner.hit(ray) && hit->distance >= *outer.hit(ray)) << size;
            if (!outer.hit(ray)) ASSERT_FALSE(hit) << size;
        }
        sphere->object()->destroyNow();
        box->object()->destroyNow();
    }
}

TEST_F(PhysicsTest, HitsRunFromNearToFarAndFollowMovesOfTheSameFrame) {
    auto far = place<BoxCollider>({0, 0, 9}), near = place<BoxCollider>({5, 0, 4});
    place<SphereCollider>({});          // The ray starts in this one,
    place<SphereCollider>({0, 0, -3});  // and points away from this one.
    EXPECT_EQ(Physics::raycastAll(ahead).size(), 1u);

    // No frame passes between the move and the cast, so the query itself has to pick up the new
    // position.
    near->transform()->setPosition({0, 0, 4});
    const auto hits = Physics::raycastAll(ahead);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_TRUE(Physics::raycastAll({{}, Vector3::zero}).empty());
}

TEST_F(PhysicsTest, SpheresAndBodiesTouchWhatARayPasses) {
    auto wall = place<BoxCollider>({0.8f, 0, 5});
    EXPECT_FALSE(Physics::sphereCast(ahead, 0.29f));
    const auto hit = Physics::sphereCast(ahead, 0.5f);
    ASSERT_TRUE(hit);
    // The wall's nearest edge is at x = 0.3, z = 4.5. A sphere of radius 0.5 touches it sqrt(0.25
    // - 0.09) = 0.4 before that, at 4.1.
    EXPECT_NEAR(hit->distance, 4.1f, 2e-3f);
    EXPECT_CLOSE(hit->point, Vector3(0.3f, 0, 4.5f), 0.01f);

    EXPECT_TRUE(Physics::overlapSphere({0, 0, 4.1f}, 0.49f).empty()) << "only the bounds overlap";
    EXPECT_EQ(Physics::overlapSphere({0, 0, 4.1f}, 0.51f).size(), 1u);
    EXPECT_EQ(Physics::overlapSphere({0.8f, 0, 5}, 0.01f).size(), 1u) << "wholly inside";

    auto body = place<Rigidbody>({});
    place<BoxCollider>({})->transform()->setParent(body->transform());
    place<BoxCollider>({0, 0, 2})->transform()->setParent(body->transform());
    const auto sweep = body->sweepTestAll(Vector3::forward);
    ASSERT_EQ(sweep.size(), 1u) << "not its own parts";
    EXPECT_EQ(sweep[0].collider, wall);
    // The front part ends at z = 2.5 and the wall begins at 4.5, which leaves 2 to travel.
    EXPECT_NEAR(sweep[0].distance, 2, 2e-3f);
    EXPECT_EQ(Physics::raycast(ahead)->rigidbody, body);
}

TEST_F(PhysicsTest, TheMeshCastFindsTheNearestTriangleOfMirroredAndPosedMeshes) {
    auto mirrored = place<MeshRenderer>({0, 0, 8}, {-1, 1, 2});
    mirrored->add<MeshFilter>()->setSharedMesh(Primitives::cube());

    auto bone = SceneObject::create("bone")->transform();
    auto mesh = Primitives::cube();
    mesh->setBoneWeights(std::vector(mesh->vertexCount(), BoneWeight{{0}, {1}}));
    mesh->setBindPoses({Matrix4()});
    auto skin = place<SkinnedMeshRenderer>({});
    skin->setSharedMesh(mesh);
    skin->bones = {bone};

    const Ref<Renderer> both[] = {skin, mirrored};
    for (const auto& [bonePlace, renderer, away] :
         {std::tuple(Vector3(3, 0, 4), both[1], 7.f), std::tuple(Vector3(0, 0, 4), both[0], 3.5f)}) {
        // With the bone aside, only the mirrored cube is met, at 8 - 1 = 7. With the bone ahead,
        // the posed cube is nearer, at 4 - 0.5.
        bone->setPosition(bonePlace);
        const auto hit = raycastMeshes(ahead, both);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->renderer, renderer);
        EXPECT_NEAR(hit->distance, away, 1e-4f);
        EXPECT_CLOSE(hit->normal, Vector3::back, 1e-4f);
    }
}

}  // namespace
}  // namespace mavu
