#include "foundation/physics/PhysicsEx.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "foundation/helpers/GeometryEx.h"

namespace mavu {
namespace {

using Hits = PhysicsEx::Hits;

struct DebugSettings {
    float duration = 5;
};

Global<DebugSettings> debugSettings;

bool store(const std::optional<RaycastHit>& hit, RaycastHit& hitInfo) {
    hitInfo = hit.value_or(RaycastHit());
    return hit.has_value();
}

std::optional<RaycastHit> nearestWithoutBody(const Hits& hits) {
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit : hits)
        if (!hit.rigidbody && (!nearest || hit.distance < nearest->distance)) nearest = hit;
    return nearest;
}

template <class Sweep>
auto sweepFrom(const Ref<Rigidbody>& body, Vector3 begin, Sweep sweep) {
    const ScopeExit putBack(
        [&body, place = body->transform()->localPosition()] { body->transform()->setLocalPosition(place); });
    body->setPosition(begin);
    return sweep();
}

bool drawFirst(Vector3 begin, Vector3 end, bool isHit, const RaycastHit& hit) {
    PhysicsEx::debugDrawRay(begin, end, isHit ? Color::yellow : Color::white);
    if (isHit) PhysicsEx::debugDrawPoint(hit.point, hit.normal, Color::yellow);
    return isHit;
}

Hits drawAll(Vector3 begin, Vector3 end, Hits hits) {
    if (hits.size() > 3) PhysicsEx::debugDrawRay(begin, end, Color::black);
    if (hits.size() > 2) PhysicsEx::debugDrawRay(begin, end, Color::blue);
    PhysicsEx::debugDrawRay(begin, end, hits.size() > 1 ? Color::red : hits.empty() ? Color::white : Color::yellow);
    for (const RaycastHit& hit : hits) PhysicsEx::debugDrawPoint(hit.point, hit.normal, Color::yellow);
    return hits;
}

}  // namespace

PhysicsEx::Colliders::const_iterator PhysicsEx::Cone::begin() {
    constexpr float rounding = 1e-4f;  // degrees; keeps the boundary inside
    found = Physics::overlapSphere(position, radius, layerMask);
    std::erase_if(found, [this](const Ref<Collider>& collider) {
        return mavu::angle(dir, collider->transform()->position() - position) > angle * 0.5f + rounding;
    });
    return found.begin();
}

bool PhysicsEx::raycast(Vector3 begin, Vector3 end, RaycastHit& hitInfo, LayerMask layerMask) {
    return store(Physics::raycast(RayEx::Ray(begin, end), distance(begin, end), layerMask), hitInfo);
}

bool PhysicsEx::sphereCast(Vector3 begin, Vector3 end, float radius, RaycastHit& hitInfo, LayerMask layerMask) {
    return store(Physics::sphereCast(RayEx::Ray(begin, end), radius, distance(begin, end), layerMask), hitInfo);
}

Hits PhysicsEx::raycastAll(Vector3 begin, Vector3 end, LayerMask layerMask) {
    return Physics::raycastAll(RayEx::Ray(begin, end), distance(begin, end), layerMask);
}

Hits PhysicsEx::sphereCastAll(Vector3 begin, Vector3 end, float radius, LayerMask layerMask) {
    return Physics::sphereCastAll(RayEx::Ray(begin, end), radius, distance(begin, end), layerMask);
}

bool PhysicsEx::raycastExcludeRigidbody(Vector3 begin, Vector3 end, RaycastHit& hitInfo, LayerMask layerMask) {
    return store(nearestWithoutBody(raycastAll(begin, end, layerMask)), hitInfo);
}

bool PhysicsEx::sphereCastExcludeRigidbody(Vector3 begin, Vector3 end, float radius, RaycastHit& hitInfo,
                                           LayerMask layerMask) {
    return store(nearestWithoutBody(sphereCastAll(begin, end, radius, layerMask)), hitInfo);
}

PhysicsEx::Colliders PhysicsEx::overlapSphereExcludeRigidbody(Vector3 position, float radius, LayerMask layerMask) {
    Colliders colliders = Physics::overlapSphere(position, radius, layerMask);
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return collider->get<Rigidbody>() != null; });
    return colliders;
}

PhysicsEx::Cone PhysicsEx::overlapCone(Vector3 position, Vector3 dir, float angle, float radius, LayerMask layerMask) {
    return {position, dir, angle, radius, layerMask};
}

bool PhysicsEx::raycast(const Plane& p, const Ray& r, Vector3& point) {
    const std::optional<float> along = p.hit(r);
    point = along ? r.at(*along) : Vector3::zero;
    return along.has_value();
}

bool PhysicsEx::raycast(const Plane& p, Vector3 begin, Vector3 end, Vector3& point) {
    return raycast(p, RayEx::Ray(begin, end), point);
}

bool PhysicsEx::sweepTest(const Ref<Rigidbody>& self, Vector3 begin, Vector3 direction, RaycastHit& hitInfo,
                          float distance) {
    return store(sweepFrom(self, begin, [&] { return self->sweepTest(direction, distance); }), hitInfo);
}

Hits PhysicsEx::sweepTestAll(const Ref<Rigidbody>& self, Vector3 begin, Vector3 direction, float distance) {
    return sweepFrom(self, begin, [&] { return self->sweepTestAll(direction, distance); });
}

bool PhysicsEx::raycastAndDraw(Vector3 begin, Vector3 end, RaycastHit& hitInfo, LayerMask layerMask) {
    return drawFirst(begin, end, raycast(begin, end, hitInfo, layerMask), hitInfo);
}

bool PhysicsEx::raycastAndDraw(const Ray& ray, RaycastHit& hitInfo, float maxDistance, LayerMask layerMask) {
    const bool isHit = store(Physics::raycast(ray, maxDistance, layerMask), hitInfo);
    return drawFirst(ray.origin, ray.at(maxDistance), isHit, hitInfo);
}

bool PhysicsEx::sphereCastAndDraw(Vector3 begin, Vector3 end, float radius, RaycastHit& hitInfo, LayerMask layerMask) {
    return drawFirst(begin, end, sphereCast(begin, end, radius, hitInfo, layerMask), hitInfo);
}

Hits PhysicsEx::raycastAllAndDraw(Vector3 begin, Vector3 end, LayerMask layerMask) {
    return drawAll(begin, end, raycastAll(begin, end, layerMask));
}

Hits PhysicsEx::sphereCastAllAndDraw(Vector3 begin, Vector3 end, float radius, LayerMask layerMask) {
    return drawAll(begin, end, sphereCastAll(begin, end, radius, layerMask));
}

PhysicsEx::Cone PhysicsEx::overlapConeAndDraw(Vector3 position, Vector3 dir, float angle, float radius,
                                              LayerMask layerMask) {
    Log::error("todo... draw debugger line!");
    return overlapCone(position, dir, angle, radius, layerMask);
}

float& PhysicsEx::duration() { return debugSettings->duration; }

void PhysicsEx::debugDrawRay(Vector3 begin, Vector3 end, Color color, float duration_) {
    Graphics::drawLine(begin, end, color, duration_);
}

void PhysicsEx::debugDraw(const Ray& ray, Color color, float duration_) {
    debugDrawRay(ray.origin, ray.at(1), color, duration_);
}

}  // namespace mavu
