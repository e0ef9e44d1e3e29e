#pragma once

#include "engine/math/Math.h"

#include <array>
#include <span>
#include <vector>

namespace mavu {

struct UiVertex {
    /// A place in the atlas that covers fully.
    static constexpr Rect solidRect{1.f / 1024, 1.f / 1024, 0, 0};

    Vector2 position;  ///< In the graphic's own rectangle.
    Color color{1, 1, 1, 1};
    Vector2 uv{0, 0};                   ///< In the graphic's texture.
    Vector2 atlasUv = solidRect.min();  ///< In the atlas of glyphs and shapes, which gives the coverage.
};

/// The side of a line on which `dot(normal, point) >= offset`.
struct HalfPlane {
    Vector2 normal;
    float offset = 0;
};

/// Bottom left, top left, top right, bottom right.
std::array<UiVertex, 4> quadCorners(const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1},
                                    const Rect& atlasUv = UiVertex::solidRect);

/// The triangles of one graphic. Their winding does not matter.
class UiMesh {
public:
    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    /// The first so many indices are a shadow: it is not part of the shape, for masks or gradients.
    size_t shadowIndices = 0;

    void clear();
    int vertexCount() const { return int(vertices.size()); }
    /// Whether every index names a vertex.
    bool valid() const;
    Rect bounds() const;

    void addVertex(Vector2 position, Color color, Vector2 uv) { vertices.push_back({position, color, uv}); }
    void addTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// Takes the four corners in turning order, and leaves out a quad that is empty.
    void addQuad(std::span<const UiVertex, 4> corners);
    void addRect(const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1}) {
        addQuad(quadCorners(rect, color, uv));
    }

    /// Adds what lies of `source` inside all of `sides`. Its shadow stays a shadow when this mesh has no shape yet.
    void addClipped(const UiMesh& source, std::span<const HalfPlane> sides);

private:
    void addFan(std::span<const UiVertex> corners);
};

}  // namespace mavu
