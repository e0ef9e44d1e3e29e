/*
 * Advances the game one frame at a time and tears it down at the end. A frame moves the clocks,
 * then walks the stages in the order of their enum; within a stage the components' own work comes
 * before the hooks. Dooms that come due are carried out in the last stage, after the others have
 * run. The scene lives in worldState, while loop holds the pacing: time owed to fixed steps and
 * the next frame asked for.
 */
#include "engine/core/World.h"

#include "engine/core/Internals.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"

#include <atomic>
#include <limits>

namespace mavu {
namespace {

using detail::worldState;

struct Loop {
    // A deque keeps references to its elements valid while it grows at the end, so a running hook
    // may add another one to its own stage.
    std::deque<std::function<void()>> hooks[size_t(Stage::Destruction) + 1];
    double fixedBacklog = 0;
    double wantedBy = std::numeric_limits<double>::infinity();  ///< real time of the next frame asked for
    bool inBackground = false, quitting = false;
};
Global<Loop> loop;

/// Plain, since it is read from other threads and outlives every world.
std::atomic<void (*)()> waker = nullptr;

/// A frame that would need more falls behind instead of taking ever longer.
constexpr int MostFixedSteps = 64;

std::vector<Ref<Entity>> allEntities() {
    std::vector<Ref<Entity>> all;
    for (auto& [id, entity] : worldState->entities) all.emplace_back(entity);
    return all;
}

template <class Action>
void forEachCreated(Action action) {
    for (auto& entity : allEntities())
        if (auto component = entity.as<Component>(); component && component->created())
            guarded([&] { action(*component); }, component.get());
}

void destroyDoomed() {
    // Destroying one thing may doom the next.
    for (bool any = true; any;) {
        any = false;
        // Taking the list out first lets destroyNow add new dooms to an empty one. Those not yet
        // due go back without setting any, so the loop ends after a pass that destroyed nothing.
        for (auto& doom : std::exchange(worldState->dooms, {})) {
            if (!doom.entity) continue;
            if (doom.time > Time::now() + 1e-6) {
                worldState->dooms.push_back(doom);
            } else {
                doom.entity->destroyNow();
                any = true;
            }
        }
    }
}

}  // namespace

World::World() {
    // First used, so last reset.
    *worldState;
    registerClasses<Transform>();
    Resources::setLoader<SceneObject>([](const Data& source, const ReadContext&) -> Ref<Entity> {
        if (!source.isText()) return SceneData::build(source, {.asTemplate = true});
        std::string path = source.asText();
        return Resources::locate(path, {".yaml"}) ? SceneData::load(path, {.asTemplate = true}) : nullptr;
    });
}

World::~World() {
    quit();
    RoutineAccess::stopEverything();
    while (!worldState->roots.empty()) worldState->roots.back()->destroyNow();
    while (!worldState->entities.empty()) worldState->entities.rbegin()->second->destroyNow();
    RoutineAccess::stopEverything();
    buryDestroyed(true);
    detail::resetGlobals();
}

void World::step(float realSeconds) {
    detail::Clock& clock = worldState->clock;
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.delta = realSeconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    // Cleared before the stages run, so a request made during this frame holds for the next one.
    loop->wantedBy = std::numeric_limits<double>::infinity();
    // What the first frame did not need is made once it has been shown.
    if (clock.frame > 1) SceneData::buildWaiting();
    std::erase_if(worldState->stepping, [](auto& c) { return !c || !(c->isListed = c->isStepped()); });

    for (int stage = 0; stage <= int(Stage::Destruction); ++stage) {
        if (Stage(stage) != Stage::FixedSteps) {
            runStage(Stage(stage));
            continue;
        }
        const float frameDelta = clock.delta;
        double& backlog = loop->fixedBacklog;
        // With a fixed step of 0.02, a frame of 0.05 runs two steps and leaves 0.01 over. A frame
        // of 3 seconds is cut to 64 * 0.02 = 1.28, and the rest of its time is dropped.
        backlog = std::min(backlog + frameDelta, double(clock.fixedStep) * MostFixedSteps);
        for (int i = 0; i < MostFixedSteps && frameDelta > 0 && clock.fixedStep > 0 && backlog >= clock.fixedStep;
             ++i) {
            backlog -= clock.delta = clock.fixedStep;
            runStage(Stage::FixedSteps);
        }
        // The steps ran with clock.delta set to the fixed step; later stages need the frame's own
        // again.
        clock.delta = frameDelta;
    }
}

void World::runStage(Stage stage) {
    // Repeated before each of these stages, so that a component made in one of them gets its
    // onStart before the next.
    if (stage >= Stage::FixedSteps && stage <= Stage::Layout) startComponents();
    switch (stage) {
        case Stage::FixedSteps: stepComponents(&Component::onFixedStep, Component::unusedFixedStep); break;
        case Stage::FrameSteps: stepComponents(&Component::onFrame, Component::unusedFrame); break;
        case Stage::Routines: RoutineAccess::resumeAll(false); break;
        case Stage::LateSteps: stepComponents(&Component::onLateFrame, Component::unusedLateFrame); break;
        case Stage::EndOfFrame: RoutineAccess::resumeAll(true); break;
        case Stage::Destruction:
            destroyDoomed();
            buryDestroyed(false);
            break;
        default: break;
    }
    auto& hooks = loop->hooks[size_t(stage)];
    for (size_t i = 0; i < hooks.size(); ++i) guarded(hooks[i]);
}

// onStart may create further components, hence the outer loop. isLive is tested before isStarted
// is set, so a component that is not live stays unstarted.
void World::startComponents() {
    while (!worldState->unstarted.empty())
        for (auto& component : std::exchange(worldState->unstarted, {}))
            if (component && component->isLive && !std::exchange(component->isStarted, true))
                component->run(&Component::onStart);
}

// The count is taken first, so components that join during the walk wait for a later one. Access
// goes by index because joining may move the vector's storage; the list must not shrink meanwhile.
void World::stepComponents(void (Component::*step)(), uint8_t unused) {
    auto& stepping = worldState->stepping;
    for (size_t i = 0, count = stepping.size(); i < count; ++i)
        if (Component* component = stepping[i].get();
            component && component->isLive && component->isStarted && !(component->unusedSteps & unused))
            component->run(step);
}

size_t World::steppedCount() {
    return size_t(std::ranges::count_if(worldState->stepping, [](auto& c) { return c && c->isStepped(); }));
}

// Deleting one entity may bury more, so the loop runs until the graveyard is empty. Pinned
// entities are kept aside and put back afterwards, as returning them at once would make the loop
// endless.
void World::buryDestroyed(bool evenPinned) {
    std::vector<Entity*> pinned;
    while (!worldState->graveyard.empty()) {
        for (Entity* entity : std::exchange(worldState->graveyard, {})) {
            if (entity->life->pins > 0 && !evenPinned)
                pinned.push_back(entity);
            else
                delete entity;
        }
    }
    worldState->graveyard = std::move(pinned);
}

void World::passTime(double realSeconds) {
    if (!(realSeconds > 0)) return;
    detail::Clock& clock = worldState->clock;
    clock.realNow += realSeconds;
    clock.now += realSeconds * clock.scale;
}

double World::secondsToWait() {
    const detail::Clock& clock = worldState->clock;
    if (!worldState->unstarted.empty()) return 0;
    double least = std::min(RoutineAccess::secondsToWait(), std::max(loop->wantedBy - clock.realNow, 0.0));
    // Dooms are kept in game time: one that is 3 seconds off at a scale of 0.5 needs 6 real
    // seconds. At scale 0 it cannot come due, so it does not count.
    for (const auto& doom : worldState->dooms)
        if (doom.entity)
            least = std::min(least, clock.scale > 0 ? std::max(doom.time - clock.now, 0.0) / clock.scale : least);
    return least;
}

void World::wantFrameIn(double realSeconds) {
    loop->wantedBy = std::min(loop->wantedBy, worldState->clock.realNow + std::max(realSeconds, 0.0));
}

void World::wake() {
    if (auto call = waker.load()) call();
}

void World::setWaker(void (*call)()) { waker = call; }

void World::on(Stage stage, std::function<void()> action) { loop->hooks[size_t(stage)].push_back(std::move(action)); }

void World::setInBackground(bool inBackground) {
    if (std::exchange(loop->inBackground, inBackground) == inBackground) return;
    forEachCreated([=](Component& component) { component.onAppBackground(inBackground); });
}

void World::quit() {
    if (loop->quitting) return;
    // A window without the focus can still be worked in, so what is stored on this notice is stored once more.
    loop->inBackground = false;
    setInBackground(true);
    // Set between the two notices: quitting() is still false in onAppBackground and true in
    // onAppQuit, where a further quit returns at once.
    loop->quitting = true;
    forEachCreated([](Component& component) { component.onAppQuit(); });
}

bool World::quitting() { return loop->quitting; }

}  // namespace mavu
