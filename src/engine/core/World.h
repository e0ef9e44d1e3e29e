#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace mavu {

/// The parts of one frame, in order. The world itself runs the components' steps, routines and destruction;
/// other parts of the engine hook in with `World::on`, and run after the world's own work of that stage.
enum class Stage {
    HostMessages,
    Input,
    UiEvents,
    FixedSteps,
    FrameSteps,
    Routines,
    Animator,
    AimSolver,
    BodySolver,
    LateSteps,
    SpringBones,
    Layout,
    Cameras,
    EndOfFrame,
    Destruction,
};

/// Owns every entity and `Global`, and steps them. There is one at a time; it needs no window.
class World {
public:
    World();
    World(const World&) = delete;
    /// Quits if that has not happened, destroys the scene, then the assets, then resets the globals.
    ~World();

    /// One frame that took `realSeconds`.
    static void step(float realSeconds);
    /// Runs `action` in that stage of every frame until the world ends.
    static void on(Stage stage, std::function<void()> action);

    /// Moves both clocks on by time that passed between two frames, as while a window rests.
    static void passTime(double realSeconds);
    /// Of real time, until the next frame is needed: 0 when something looks at every frame, infinite when only input
    /// or `wake` can change anything. Routines that wait for seconds count, and so does what `wantFrameIn` was told.
    static double secondsToWait();
    /// Asks for a frame within that many real seconds, 0 for the next one. A request lasts one frame, so that what
    /// goes on for a while asks again in each frame.
    static void wantFrameIn(double realSeconds);
    /// From any thread: something that frames look at has changed, such as a worker's result. Ends a window's rest.
    static void wake();
    /// What `wake` calls; set by whatever paces the frames.
    static void setWaker(void (*waker)());

    /// The live components whose class takes a fixed, frame or late step, or has not yet been seen to leave all three.
    static size_t steppedCount();

    /// Tells every created component; repeating the present state does nothing.
    static void setInBackground(bool inBackground);
    /// Goes to the background, then runs every created component's quit step. Once.
    static void quit();
    static bool quitting();

private:
    static void runStage(Stage stage);
    /// `unused` is the component's mark for a class that leaves that step as it is.
    static void stepComponents(void (Component::*step)(), uint8_t unused);
    static void startComponents();
    static void buryDestroyed(bool evenPinned);
};

/// The enabled components of one class, for a stage to walk: join in `onEnable`, leave in `onDisable`.
///
///     static inline Global<Roster<Animator>> all;     all->forEach([](Animator& a) { a.evaluate(); });
template <class T>
class Roster {
public:
    void join(T* member) { list.emplace_back(member); }
    void leave(T* member) { std::erase(list, Ref<T>(member)); }
    const std::vector<Ref<T>>& members() const { return list; }

    /// Survives changes made during the walk; each call is a callback boundary.
    template <class Action>
    void forEach(Action action) const {
        for (auto& member : std::vector(list))
            if (member && member->activeAndEnabled()) guarded([&] { action(*member); }, member.get());
    }

private:
    std::vector<Ref<T>> list;
};

}  // namespace mavu
