#include "drawing/engine/utils/MeshUtil.h"

#include "engine/render/MeshRenderer.h"

namespace mavu::Lumbrix::Utils {
namespace {

constexpr std::array<Vector2, MeshUtil::vertexCount> corners{{{0, 0}, {0, 1}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr Vector2 centre{0.5f, 0.5f};

}  // namespace

Ref<Mesh> MeshUtil::CreatePlaneMesh(float width, float height) {
    const Ref<Mesh> mesh = make<Mesh>();
    ChangeMeshSize(*mesh, width, height);
    ChangeMeshColor(*mesh, Color::white);
    mesh->setUv({corners.begin(), corners.end()});
    mesh->setTriangles({0, 1, 2, 3, 5, 4});
    return mesh;
}

Ref<SceneObject> MeshUtil::CreatePlaneNodus(float width, float height, const std::string& name) {
    const Ref<SceneObject> plane = SceneObject::create(name);
    const Ref<Mesh> mesh = CreatePlaneMesh(width, height);
    mesh->setName(name);
    plane->add<MeshFilter>()->setSharedMesh(mesh);
    plane->add<MeshRenderer>();
    return plane;
}

void MeshUtil::SetRectVertexPositions(std::vector<Vector3>& vertices, float width, float height) {
    vertices.clear();
    for (const Vector2 corner : corners) vertices.emplace_back((corner - centre) * Vector2(width, height));
}

void MeshUtil::SetRectVertexColors(std::vector<Color>& colors, Color color) { std::ranges::fill(colors, color); }

void MeshUtil::ChangeMeshSize(Mesh& mesh, float width, float height) {
    std::vector<Vector3> vertices;
    SetRectVertexPositions(vertices, width, height);
    mesh.setVertices(std::move(vertices));
}

void MeshUtil::ChangeMeshColor(Mesh& mesh, Color color) {
    std::vector<Color> colors(vertexCount);
    SetRectVertexColors(colors, color);
    mesh.setColors(std::move(colors));
}

void MeshUtil::UpdateMeshUV2(Mesh& mesh, float swatchWidth, float swatchHeight, Vector2 swatchPosition, float rotation,
                             float canvasWidth, float canvasHeight, Vector2 canvasPosition) {
    if (FAILED_IF(canvasWidth == 0 || canvasHeight == 0)) return;
    const float sine = std::sin(rotation * Deg2Rad), cosine = std::cos(rotation * Deg2Rad);
    std::vector<Vector2> uv;
    for (const Vector2 corner : corners) {
        const Vector2 offset = (corner - centre) * Vector2(swatchWidth, swatchHeight);
        Vector2 place;
        SetCoords(place, swatchPosition - canvasPosition, offset.x, offset.y, sine, cosine);
        uv.push_back(Vector2(place.x / canvasWidth, place.y / canvasHeight) + centre);
    }
    mesh.setUv(std::move(uv), 1);
}

void MeshUtil::UpdateMeshUV3(Mesh& mesh, Vector2 uv) { mesh.setUv(std::vector(vertexCount, uv), 3); }

void MeshUtil::SetCoords(Vector2& vec, Vector2 position, float xOffset, float yOffset, float sinAlfa, float cosAlfa) {
    vec = position + Vector2(xOffset * cosAlfa - yOffset * sinAlfa, xOffset * sinAlfa + yOffset * cosAlfa);
}

}  // namespace mavu::Lumbrix::Utils
