#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace mavu::Lumbrix::Utils {

/// Rectangles of six vertices, centred in the xy plane.
struct MeshUtil {
    static constexpr size_t vertexCount = 6;

    static Ref<Mesh> CreatePlaneMesh(float width, float height);
    static Ref<Mesh> CreatePlaneMesh(Vector2 size) { return CreatePlaneMesh(size.x, size.y); }
    /// An object that shows such a mesh. Whoever destroys it destroys the mesh too.
    static Ref<SceneObject> CreatePlaneNodus(float width, float height, const std::string& name);

    static void SetRectVertexPositions(std::vector<Vector3>& vertices, float width, float height);
    static void SetRectVertexColors(std::vector<Color>& colors, Color color);
    static void ChangeMeshSize(Mesh& mesh, float width, float height);
    static void ChangeMeshColor(Mesh& mesh, Color color);

    /// Sets the second uv channel to where the corners of a mark lie on the canvas, from 0 to 1.
    static void UpdateMeshUV2(Mesh& mesh, float swatchWidth, float swatchHeight, Vector2 swatchPosition, float rotation,
                              float canvasWidth, float canvasHeight, Vector2 canvasPosition);
    /// Sets all of the fourth uv channel.
    static void UpdateMeshUV3(Mesh& mesh, Vector2 uv);
    /// `position` plus the offset, turned by the angle of that sine and cosine.
    static void SetCoords(Vector2& vec, Vector2 position, float xOffset, float yOffset, float sinAlfa, float cosAlfa);
};

}  // namespace mavu::Lumbrix::Utils
