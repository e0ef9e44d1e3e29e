#include "engine/widgets/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/layout/Layout.h"

namespace mavu {

RectTransform& UiComponent::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(transform().get());
    if (!rect) throw std::runtime_error(classInfo().name + " needs a RectTransform  path=" + path());
    return *rect;
}

Rect RectTransform::parentRect() const {
    auto* above = dynamic_cast<const RectTransform*>(parent().get());
    return above ? above->rect() : Rect();
}

Vector2 RectTransform::anchorPoint(const Rect& parent) const {
    return parent.min() + parent.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::update() {
    const Rect parent = parentRect();
    storeLocalPosition(Vector3(anchorPoint(parent) + _anchoredPosition, localPosition().z));

    const Vector2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const bool resized = !identical(size, _size);
    if (!resized && identical(_pivot, _shownPivot)) return;
    _size = size;
    _shownPivot = _pivot;
    for (auto& child : children())
        if (auto rect = child.as<RectTransform>()) rect->update();
    if (!resized || !object()) return;
    for (auto& listener : getAll<IRectListener>())
        if (listener) guarded([&] { listener->onRectChanged(); }, this);
}

void RectTransform::reparented(Keep keep) {
    if (keep == Keep::World) _anchoredPosition = localPosition().xy() - anchorPoint(parentRect());
    update();
}

void RectTransform::onEnable() { Layout::markDirty(*this); }
void RectTransform::onDisable() { Layout::markDirty(*this); }

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    update();
}

void RectTransform::setPivot(Vector2 pivot) {
    _pivot = pivot;
    _pivotGiven = true;
    update();
}

void RectTransform::setPlacement(Vector2 anchoredPosition, Vector2 sizeDelta) {
    _plan.reset();
    if (!anchoredPosition.finite() || !sizeDelta.finite()) return;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    update();
}

void RectTransform::setAnchoredPosition3D(Vector3 position) {
    storeLocalPosition(Vector3(localPosition().xy(), position.z));
    setAnchoredPosition(position.xy());
}

void RectTransform::setLocalPosition(Vector3 position) {
    if (!position.finite()) return;
    _plan.reset();
    _anchoredPosition = position.xy() - anchorPoint(parentRect());
    storeLocalPosition(position);
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    Vector2 delta = _sizeDelta;
    delta[axis] = size - parentRect().size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    setSizeDelta(delta);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom;
    const bool high = edge == Edge::Top || edge == Edge::Right;
    _anchorMin[axis] = _anchorMax[axis] = high ? 1 : 0;
    Vector2 position = _anchoredPosition, delta = _sizeDelta;
    position[axis] = high ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
    delta[axis] = size;
    setPlacement(position, delta);
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    return {transformPoint({r.x, r.y, 0}), transformPoint({r.x, r.yMax(), 0}), transformPoint({r.xMax(), r.yMax(), 0}),
            transformPoint({r.xMax(), r.y, 0})};
}

std::optional<Vector3> RectTransform::screenToWorld(Vector2 screenPoint, const Ref<Camera>& camera) const {
    constexpr float beforeOverlay = -1000;
    const Ray ray = camera ? camera->screenPointToRay(screenPoint) : Ray{Vector3(screenPoint, beforeOverlay)};
    const std::optional<float> distance = Plane::through(position(), forward()).hit(ray);
    return distance ? std::optional(ray.at(*distance)) : std::nullopt;
}

std::optional<Vector2> RectTransform::screenToLocal(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const std::optional<Vector3> point = screenToWorld(screenPoint, camera);
    return point ? std::optional(inverseTransformPoint(*point).xy()) : std::nullopt;
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    // At scale 0 every point would map to the pivot.
    if (const Vector3 scale = worldScale(); scale.x == 0 || scale.y == 0) return false;
    const std::optional<Vector2> point = screenToLocal(screenPoint, camera);
    return point && rect().contains(*point);
}

Rect RectTransform::screenRect() const {
    const Ref<Canvas> canvas = Canvas::of(*this);
    const Ref<Camera> camera = canvas ? canvas->eventCamera() : Camera::main();
    auto onScreen = [&](Vector3 corner) { return (camera ? camera->worldToScreenPoint(corner) : corner).xy(); };
    const std::array<Vector3, 4> corners = worldCorners();
    Vector2 low = onScreen(corners[0]), high = low;
    for (Vector3 corner : corners) {
        low = min(low, onScreen(corner));
        high = max(high, onScreen(corner));
    }
    return Rect::between(low, high);
}

}  // namespace mavu
