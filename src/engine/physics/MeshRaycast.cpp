/*
 * Finds the nearest drawn triangle on a ray by testing each renderer's box first and then its
 * triangles one by one. `maxDistance` doubles as the best distance so far, so each hit narrows the
 * search for all that follows.
 */
#include "engine/physics/MeshRaycast.h"

#include "engine/physics/Convex.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace mavu {

std::optional<MeshHit> raycastMeshes(const Ray& ray, std::span<const Ref<Renderer>> renderers, float maxDistance) {
    std::optional<MeshHit> nearest;
    std::vector<Vector3> points;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer || !renderer->activeAndEnabled()) continue;
        if (const auto entry = renderer->bounds().hit(ray); !entry || *entry > maxDistance) continue;
        const Shape shape = renderer->shape(View{});
        if (!shape.mesh || !shape.mesh->drawable() || shape.mesh->topology() != Topology::Triangles) continue;

        // The mesh goes to the ray and not the other way round, since a flattened one has no inverse transform.
        points.clear();
        // Indices stay those of the mesh, so `corners` can address `points` directly.
        for (Vector3 vertex : shape.mesh->vertices()) points.push_back(shape.toWorld.point(vertex));
        const std::vector<int>& corners = shape.mesh->triangles();
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const auto hit = rayTriangle(ray.origin, ray.direction, points[corners[i]], points[corners[i + 1]],
                                         points[corners[i + 2]]);
            if (!hit || hit->distance > maxDistance) continue;
            nearest = {renderer, hit->point, hit->normal, hit->distance};
            // After a hit at 4, a renderer whose box is entered at 5 is skipped. At equal
            // distances the later triangle wins.
            maxDistance = hit->distance;
        }
    }
    return nearest;
}

}  // namespace mavu
