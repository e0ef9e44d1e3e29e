#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace mavu {
class Camera;
}

/// Drawing without scene objects.
namespace mavu::Graphics {

/// Clears the active render texture. Clearing its colour also drops the meshes still queued for it.
void clear(bool depth, bool color, Color background);
void clear(Ref<RenderTexture> target, Color color);

/// Replaces the colour and alpha of `target` by the source, read at uv * scale + offset.
void blit(Ref<Texture> source, Ref<RenderTexture> target, Vector2 scale = {1, 1}, Vector2 offset = {0, 0});
/// Draws over all of `target` with the material, the source standing in for its main texture.
void blit(Ref<Texture> source, Ref<RenderTexture> target, Ref<Material> material);

/// Queues a mesh for this frame's picture of `camera` (of every camera when none), after those queued before and
/// with the material's values of this moment. Small meshes in a row that differ only in "_Color" share one draw.
void drawMesh(const Ref<Mesh>& mesh, const Matrix4& toWorld, const Ref<Material>& material, int layer,
              const Ref<Camera>& camera = {});

/// Has a camera with a target texture draw what was queued for it at once. What was queued for others is dropped.
void drawQueuedNow(Camera& camera);

/// A debug line, shown by the main camera for some seconds (0: this frame) while debug lines are on.
void drawLine(Vector3 from, Vector3 to, Color color = {1, 1, 1, 1}, float seconds = 0);
void showDebugLines(bool show);

struct DebugLine {
    Vector3 from, to;
    Color color;
    float secondsLeft;
};
/// Those of the last frame.
const std::vector<DebugLine>& debugLines();

/// For the camera stage: what was queued becomes what the cameras draw.
void beginFrame();

}  // namespace mavu::Graphics
