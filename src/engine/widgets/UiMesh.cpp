#include "engine/widgets/UiMesh.h"

#include <algorithm>

namespace mavu {

namespace {

UiVertex between(const UiVertex& a, const UiVertex& b, float t) {
    return {lerp(a.position, b.position, t), lerp(a.color, b.color, t), lerp(a.uv, b.uv, t),
            lerp(a.atlasUv, b.atlasUv, t)};
}

float depthInside(const HalfPlane& side, const UiVertex& vertex) {
    return dot(side.normal, vertex.position) - side.offset;
}

void clipPolygon(std::span<const UiVertex> polygon, const HalfPlane& side, std::vector<UiVertex>& kept) {
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        float a = depthInside(side, from), b = depthInside(side, to);
        if (a >= 0) kept.push_back(from);
        // Always measured from the inner end, so that two triangles cut their shared edge at the same point.
        if (a > 0 && b < 0) kept.push_back(between(from, to, a / (a - b)));
        if (a < 0 && b > 0) kept.push_back(between(to, from, b / (b - a)));
    }
}

}  // namespace

std::array<UiVertex, 4> quadCorners(const Rect& rect, Color color, const Rect& uv, const Rect& atlasUv) {
    auto corner = [&](float x, float y) {
        auto of = [&](const Rect& r) { return Vector2{r.x + r.width * x, r.y + r.height * y}; };
        return UiVertex{of(rect), color, of(uv), of(atlasUv)};
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void UiMesh::clear() {
    vertices.clear();
    indices.clear();
    shadowIndices = 0;
}

bool UiMesh::valid() const {
    return std::ranges::all_of(indices, [&](int index) { return index >= 0 && index < vertexCount(); });
}

Rect UiMesh::bounds() const {
    Vector2 low = vertices.empty() ? Vector2::zero : vertices[0].position, high = low;
    for (const UiVertex& vertex : vertices) {
        low = min(low, vertex.position);
        high = max(high, vertex.position);
    }
    return Rect::between(low, high);
}

void UiMesh::addQuad(std::span<const UiVertex, 4> corners) {
    auto coincide = [&](int a, int b) { return identical(corners[a].position, corners[b].position); };
    if ((coincide(0, 1) && coincide(2, 3)) || (coincide(0, 3) && coincide(1, 2))) return;
    addFan(corners);
}

void UiMesh::addFan(std::span<const UiVertex> corners) {
    if (corners.size() < 3) return;
    int first = vertexCount();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (int i = first + 2; i < vertexCount(); ++i) addTriangle(first, i - 1, i);
}

void UiMesh::addClipped(const UiMesh& source, std::span<const HalfPlane> sides) {
    const bool keepsShadow = shadowIndices == indices.size();
    std::vector<UiVertex> polygon, kept;
    for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        const UiVertex &a = source.vertices[source.indices[i]], &b = source.vertices[source.indices[i + 1]],
                       &c = source.vertices[source.indices[i + 2]];
        auto allOutside = [&](const HalfPlane& side) {
            return depthInside(side, a) <= 0 && depthInside(side, b) <= 0 && depthInside(side, c) <= 0;
        };
        if (std::ranges::any_of(sides, allOutside)) continue;
        polygon = {a, b, c};
        for (const HalfPlane& side : sides) {
            clipPolygon(polygon, side, kept);
            std::swap(polygon, kept);
        }
        addFan(polygon);
        if (keepsShadow && i < source.shadowIndices) shadowIndices = indices.size();
    }
}

}  // namespace mavu
