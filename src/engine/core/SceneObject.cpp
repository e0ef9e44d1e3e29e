/*
 * Runs the life of scene objects: making them, copying trees, switching activity, passing messages
 * and destroying. A change of activity has two phases: `collectChanged` first settles `isActive`
 * through the tree and gathers the affected components, then `catchUp` lets them run their steps,
 * so a step sees the final flags. Cloning builds on this by holding the copy inert until its
 * fields are filled in, and release uses it to deactivate the tree before anything is taken apart.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Internals.h"
#include "engine/core/SceneData.h"

namespace mavu {
namespace {

using detail::worldState;

/// Depth first below an active object, past inactive ones and those being destroyed, as `findAll` goes; but only the
/// places are looked at, and no list of them is made.
const Transform* firstNamed(const Transform& place, std::string_view name) {
    // A doomed place cannot be the result, but its children are still searched.
    if (!place.doomed() && place.name() == name) return &place;
    for (const Ref<Transform>& child : place.childList())
        if (child->activeSelf())
            if (const Transform* found = firstNamed(*child, name)) return found;
    return nullptr;
}

void collectTree(const SceneObject& object, std::vector<Ref<Component>>& all) {
    all.insert(all.end(), object.components().begin(), object.components().end());
    for (auto& child : object.transform()->childList()) collectTree(*child->object(), all);
}

}  // namespace

Ref<SceneObject> SceneObject::create(const ClassInfo& transformClass, std::string name, const Ref<Transform>& parent) {
    if (parent.destroyed() || (parent && parent->object()->isDying))
        throw DeadReference("use of the destroyed " + parent.text());
    auto* object = new SceneObject;
    detail::adopt(object, classOf<SceneObject>());
    object->owner = object;
    object->setName(std::move(name));
    // Set directly, as there are no components yet that would have to follow the change.
    object->isActive = !parent || parent->active();
    Transform* place = object->place = &dynamic_cast<Transform&>(*object->attach(transformClass));
    place->link(parent);
    if (parent) {
        place->reparented(Keep::Local);
        parent->notify(&Component::onChildrenChanged, false);
    }
    place->catchUp();
    return object;
}

// Does not run the creation steps; the caller chooses when `catchUp` follows. `addComponent` waits
// for `prepare`, and a clone waits until all its fields are copied.
Ref<Component> SceneObject::attach(const ClassInfo& info) {
    if (!info.construct || !info.derivesFrom(classOf<Component>()))
        throw std::logic_error(info.name + " cannot be added to an object");
    auto* component = static_cast<Component*>(info.construct());
    detail::adopt(component, info);
    component->owner = this;
    worldState->components.add(*component);
    return parts.emplace_back(component);
}

// Adds a pair of original and copy for each object and each live component. Children get their
// parent's copy as parent, so only the top is marked inert, and that alone keeps everything below
// it inactive.
Ref<SceneObject> SceneObject::copyTree(const Ref<Transform>& parent,
                                       std::vector<std::pair<Entity*, Entity*>>& copies) const {
    Ref<SceneObject> copy = create(place->classInfo(), name(), parent);
    // The top is held inert until the whole tree is filled in.
    copy->isInert = !parent;
    copy->isActiveSelf = isActiveSelf;
    copy->refreshActivity();
    copy->layerIndex = layerIndex;
    copy->tagName = tagName;
    copies.emplace_back(owner.get(), copy.get());
    // `create` has already made the transform, so it is paired with the existing one instead of
    // being attached again.
    for (auto& part : parts)
        if (!part->doomed())
            copies.emplace_back(part.get(), part == place ? copy->place : copy->attach(part->classInfo()).get());
    for (auto& child : place->below) child->object()->copyTree(copy->place, copies);
    return copy;
}

Ref<SceneObject> SceneObject::clone(const Ref<Transform>& parent, Keep keep,
                                    const std::function<void(SceneObject&)>& prepare) const {
    const Ref<Transform> formerParent = transform()->parent();
    std::vector<std::pair<Entity*, Entity*>> copies;
    Ref<SceneObject> copy = copyTree(nullptr, copies);
    copy->setName(name() + "(Clone)");
    // Under the original's parent, what is measured against the parent copies over unchanged.
    copy->place->setParent(formerParent, Keep::Local);

    // The map has to be complete before the first field is copied, since a field may refer to any
    // part of the tree. References that lead out of the tree stay as they are.
    const std::unordered_map<Entity*, Entity*> copyOf(copies.begin(), copies.end());
    const Remap remap = [&](Entity* entity) {
        auto found = copyOf.find(entity);
        return found == copyOf.end() ? entity : found->second;
    };
    for (auto [from, to] : copies)
        for (const Field& field : from->classInfo().fields)
            if (field.stored)
                guarded(
                    [&, from = from, to = to] { field.copy(from->instance().object, to->instance().object, remap); },
                    from);

    // Moved only now, because `keep` has to work on the copied placement and not on the one the
    // transform was created with.
    copy->place->setParent(parent, keep);
    if (prepare) prepare(*copy);
    copy->setTemplate(false);
    return copy;
}

void SceneObject::setTemplate(bool value) {
    isInert = value;
    refreshActivity();
}

void SceneObject::collectChanged(std::vector<Ref<Component>>& changed) {
    // The parent's `isActive` already sums up all its ancestors, so one step up is enough. This
    // holds because a parent is settled before its children are visited.
    const bool due = isActiveSelf && !isInert && !isDying && (!place->above || place->above->active());
    // When nothing changes here, nothing changes below on its account, and the walk stops.
    if (std::exchange(isActive, due) == due) return;
    changed.insert(changed.end(), parts.begin(), parts.end());
    for (auto& child : place->below) child->object()->collectChanged(changed);
}

void SceneObject::bringToLife(const std::vector<Ref<SceneObject>>& templates, const std::function<void()>& first) {
    std::vector<Ref<Component>> changed;
    for (auto& top : templates) {
        // The flags of all the trees are settled before `first` runs, and no component catches up
        // until after it.
        top->isInert = false;
        top->collectChanged(changed);
    }
    if (first) first();
    catchUp(changed);
}

void SceneObject::refreshActivity() {
    std::vector<Ref<Component>> changed;
    collectChanged(changed);
    catchUp(changed);
}

void SceneObject::catchUp(const std::vector<Ref<Component>>& changed) {
    // Routines of components that are now inactive stop before any other step runs. Classes marked
    // `createdFirst` then go ahead of the rest and are called again in the last pass. Handles are
    // tested each time because a step may destroy a component later in the list.
    for (auto& component : changed)
        if (component && !component->active()) component->stopAllRoutines();
    for (auto& component : changed)
        if (component && component->classInfo().createdFirst) component->catchUp();
    for (auto& component : changed)
        if (component) component->catchUp();
}

bool SceneObject::deliver(std::string_view message, const Value& argument, bool toDescendants) {
    if (!isActive) return false;
    // An empty argument makes an empty span, so the handler is looked up as one called without
    // arguments.
    const std::span arguments(&argument, argument.empty() ? 0 : 1);
    bool answered = false;
    // Loops over a copy, since a handler may add or destroy components.
    for (auto& part : std::vector(parts)) {
        const Handler* handler = part ? part->classInfo().handler(message, arguments) : nullptr;
        if (!handler) continue;
        answered = true;
        guarded(
            [&] {
                // The handler may have destroyed its own component, in which case the returned
                // routine is not started.
                if (auto routine = handler->call(part->instance().object, arguments).get<Routine>(); routine && part)
                    RoutineAccess::start(*part, *routine);
            },
            part.get());
    }
    // `owner` is tested because a handler above may have destroyed this object.
    if (toDescendants && owner)
        for (auto& child : place->children())
            if (child) answered |= child->object()->deliver(message, argument, true);
    return answered;
}

void SceneObject::release() {
    // Every destruction step of the tree runs while all of the tree can still be used.
    if (!std::exchange(isDying, true)) {
        refreshActivity();
        std::vector<Ref<Component>> all;
        collectTree(*this, all);
        // The flag is cleared before the call, so `onDestroy` runs at most once, and not at all
        // for a component that was never created.
        for (auto& component : all)
            if (component && std::exchange(component->isCreated, false)) component->run(&Component::onDestroy);
    }
    for (auto& child : place->children()) {
        if (!child) continue;
        // Marked beforehand so that the child skips the block above: its components were part of
        // this tree's list and have had their `onDestroy`.
        child->object()->isDying = true;
        child->object()->destroyNow();
    }
    // A child whose own destruction led here is still under way.
    for (auto& child : place->children()) child->setParent(nullptr, Keep::Local);
    // The transform is left to the end, as it is still needed to unlink the object and to find the
    // parent.
    for (auto& part : std::vector(parts))
        if (part != place) mavu::destroyNow(part);

    const Ref<Transform> parent = place->above;
    place->unlink();
    place->destroyNow();
    // A parent that is itself being destroyed is not told about each child it loses.
    if (parent && !parent->object()->isDying) parent->notify(&Component::onChildrenChanged, false);
}

std::vector<Ref<SceneObject>> SceneObject::roots() {
    auto all = worldState->roots;
    std::erase_if(all, [](auto& root) { return root->isInert; });
    return all;
}

Ref<SceneObject> SceneObject::findNamed(std::string_view name) {
    for (const Ref<SceneObject>& root : roots())
        if (root->active())
            if (const Transform* found = firstNamed(*root->transform(), name)) return found->object();
    // It may be one of those that wait to be made.
    if (!SceneData::anyWaiting() || !SceneData::mayWait(name)) return nullptr;
    // What has just been made may lie anywhere, so the search starts again from the roots.
    SceneData::buildWaiting();
    return findNamed(name);
}

void SceneObject::describe(Class<SceneObject>& c) {
    c.property("name", &SceneObject::name, &SceneObject::setName);
    c.property("active", &SceneObject::activeSelf, &SceneObject::setActive);
    c.property("layer", &SceneObject::layer, &SceneObject::setLayer);
    c.property("tag", &SceneObject::tag, &SceneObject::setTag);
}

}  // namespace mavu
