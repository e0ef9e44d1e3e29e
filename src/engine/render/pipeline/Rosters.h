#pragma once

#include "engine/core/World.h"

namespace mavu {

class Camera;
class DaySky;
class Drawable;
class Highlighter;
class Light;
class ReflectionProbe;
class Renderer;

/// Everything that is enabled and has a part in pictures, in the order of enabling.
struct Rosters {
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Renderer> renderers;
    Roster<Highlighter> highlighters;
    Roster<DaySky> skies;
    Roster<ReflectionProbe> probes;
    std::vector<Drawable*> drawables;
};

inline Global<Rosters> rosters;

}  // namespace mavu
