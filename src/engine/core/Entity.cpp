/*
 * Carries entities from creation to destruction. A separately allocated Life links each one with
 * its handles and outlasts it while handles remain, so these can still tell that it is gone and
 * what it was called.
 */
#include "engine/core/Entity.h"

#include "engine/core/Internals.h"

namespace mavu {

using detail::worldState;

void detail::raiseDead(const Life* life) {
    throw DeadReference(life ? "use of the destroyed " + life->lastText : "use of a null reference");
}

detail::Life* detail::lifeOf(const Entity* entity) { return entity ? entity->life : nullptr; }

void detail::adopt(Entity* entity, const ClassInfo& info) {
    entity->info = &info;
    worldState->entities.emplace_hint(worldState->entities.end(), entity->life->id, entity);
}

std::string AnyRef::text() const {
    return !life ? std::string() : life->entity ? life->entity->text() : life->lastText;
}

Entity::Entity() {
    static int lastId = 0;
    life = new detail::Life{.entity = this, .handles = 1, .id = ++lastId};
}

Entity::~Entity() {
    life->entity = nullptr;
    // The entity holds one share itself, so whichever goes last frees the Life.
    if (--life->handles == 0) delete life;
}

std::string Entity::text() const {
    return life->entity ? name() + " (" + (info ? info->name : "") + ")" : life->lastText;
}

void Entity::destroy(float delay) {
    if (isDoomed) return;
    isDoomed = delay <= 0;
    worldState->dooms.push_back({this, Time::now() + delay});
}

void Entity::destroyNow() {
    if (isReleasing) return;
    isReleasing = isDoomed = true;
    // Taken before `release`, which may drop what the text is made from.
    life->lastText = text();
    guarded([this] { release(); }, this);
    life->entity = nullptr;
    // Only queued here, because a call into the entity may still be running.
    if (worldState->entities.erase(life->id)) worldState->graveyard.push_back(this);
}

}  // namespace mavu
