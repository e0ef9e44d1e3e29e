#pragma once

// What the core's own files share.

#include <deque>
#include <map>
#include <unordered_map>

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

/// The live components of one class.
struct ClassList {
    std::vector<Component*> members;
};

/// The components of each class, so that a search for a class that few components are of looks at those alone.
class ComponentIndex {
public:
    ComponentIndex();
    void add(Component& component);
    void remove(Component& component);
    /// The components that pass the test, in no order, or none when there are more than `most`.
    std::optional<std::vector<Component*>> few(ClassTest& test, size_t most) const;

private:
    void learn(ClassTest& test) const;

    uint64_t serial_;
    std::deque<ClassList> lists_;  // a deque, so that what the tests keep of them stays valid
    std::unordered_map<const ClassInfo*, ClassList*> byClass_;
};

struct WorldState {
    Clock clock;
    std::map<int, Entity*> entities;  ///< The live ones, by id.
    std::vector<Ref<SceneObject>> roots;
    std::vector<Ref<Component>> stepping, unstarted;
    std::vector<Doom> dooms;
    std::vector<Entity*> graveyard;
    ComponentIndex components;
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
