#pragma once

// What the core's own files share.

#include <map>

#include "engine/core/Component.h"

namespace mavu {
namespace detail {

struct Clock {
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0, scale = 1, fixedStep = 0.02f;
    int64_t frame = 0;
};

struct Doom {
    Ref<Entity> entity;
    double time;
};

struct WorldState {
    Clock clock;
    std::map<int, Entity*> entities;  ///< The live ones, by id.
    std::vector<Ref<SceneObject>> roots;
    std::vector<Ref<Component>> stepping, unstarted;
    std::vector<Doom> dooms;
    std::vector<Entity*> graveyard;
};

inline Global<WorldState> worldState;

}  // namespace detail

struct RoutineAccess {
    static StartedRoutine start(Component& host, Routine routine);
    /// All of the host's.
    static void stop(Component& host);
    static void resumeAll(bool atEndOfFrame);
    /// Of real time, until the first of the started routines may go on: 0 when one looks at every frame.
    static double secondsToWait();
    static void stopEverything();
};

}  // namespace mavu
