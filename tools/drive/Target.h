#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Driver;

/// Scripts count pixels from the top left, as a screenshot does; the engine from the bottom left.
Vector2 fromTopLeft(float x, float y);
/// "x,y wxh", from the top left.
std::string describeRect(const Rect& rect);

/// The object that a script names; with a leading "~" it may be inactive.
Ref<SceneObject> objectOf(std::string_view target);

/// The screen point of "X,Y", of an object's middle, or of "slider@0.8,0.5": fractions of its rectangle from the top
/// left. The object is scrolled into view first.
Vector2 pointOf(Driver& driver, std::string_view target);

}  // namespace mavu
