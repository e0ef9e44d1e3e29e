#pragma once

#include "engine/render/Mesh.h"

#include <string_view>

/// New meshes of the basic shapes, centred on the origin, with y as their axis.
/// Scene data names them: `mesh: cube`, or `mesh: {shape: torus, radius: 1, thickness: 0.02}`.
namespace mavu::Primitives {

/// In the xy plane, facing -z.
Ref<Mesh> quad(Vector2 size = {1, 1});
/// In the xz plane, facing up.
Ref<Mesh> plane(Vector2 size = {10, 10});
Ref<Mesh> cube(Vector3 size = {1, 1, 1});
Ref<Mesh> sphere(float radius = 0.5f);
Ref<Mesh> cylinder(float radius = 0.5f, float height = 2);
Ref<Mesh> capsule(float radius = 0.5f, float height = 2);
Ref<Mesh> cone(float radius = 0.5f, float height = 1);
/// `thickness` is the radius of the tube.
Ref<Mesh> torus(float radius = 0.5f, float thickness = 0.15f);
/// Lines in the xz plane, `spacing` apart, that fade out towards a circle of that radius.
Ref<Mesh> grid(float radius = 5, float spacing = 0.5f);

/// The shared mesh of the function with that name, in its default size. None for an unknown name.
Ref<Mesh> shared(std::string_view name);

}  // namespace mavu::Primitives
