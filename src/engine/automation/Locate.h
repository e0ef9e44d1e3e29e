#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Finds objects as a script names them, and says where the user sees them.
namespace Locate {

/// The objects whose path ends in these whole names, in the order of the scene. A leading "/" asks for the whole path.
/// "text:Undo" stands for the objects that show just that text.
std::vector<Ref<SceneObject>> all(std::string_view name, Inactive inactive = Inactive::Skip);
/// The only such object, or for "row[2]" the third. Raises an error that lists the candidates.
Ref<SceneObject> one(std::string_view name, Inactive inactive = Inactive::Skip);

/// In screen pixels: the rectangle of a part of the interface, or the point at which the main camera sees any other
/// object. None for what is behind the camera.
std::optional<Rect> onScreen(const SceneObject& object);
/// Moves the scroll views around the object, where they hide it. False if none had to.
bool scrollIntoView(const SceneObject& object);

}  // namespace Locate
}  // namespace mavu
