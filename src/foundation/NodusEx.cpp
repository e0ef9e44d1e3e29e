/*
 * Helpers for scene objects: cloning, destroying, searching the tree and calling handlers by name.
 * Searches first make what is waiting below the object, then filter a list of the whole subtree.
 * Calls by name share one lookup, which keeps a missing handler apart from arguments that do not
 * fit. Called code may destroy objects, so the loops that run it check their handles again before
 * use.
 */
#include "foundation/NodusEx.h"

#include "engine/core/Strings.h"
#include "foundation/IVisible.h"

namespace mavu {
namespace {

using Transforms = NodusEx::Transforms;

constexpr const char* destroyedSuffix = "(destroy)";

// Inactive objects are included, so searches and setLayer reach them too.
Transforms subtreeOf(NodusEx::Node self) {
    return FAILED_IF(self == null) ? Transforms() : self->getAllInChildren<Transform>(Inactive::Include);
}

/// A copy, since a child that goes away may destroy others.
Transforms childrenOf(NodusEx::Node self) {
    return FAILED_IF(self == null) ? Transforms() : self->transform()->children();
}

/// What waits to be made below the object is made first, so that a search finds it.
void madeBelow(NodusEx::Node self) {
    if (self && SceneData::anyWaiting()) SceneData::buildWaitingBelow(*self->transform());
}

template <class Test>
Transforms matching(NodusEx::Node self, Test test) {
    madeBelow(self);
    Transforms found = subtreeOf(self);
    std::erase_if(found, [&](const Ref<Transform>& candidate) { return !test(*candidate); });
    return found;
}

Ref<Transform> firstOf(const Transforms& found) { return found.empty() ? nullptr : found.front(); }

void append(Transforms& list, const Transforms& more) { list.insert(list.end(), more.begin(), more.end()); }

[[noreturn]] void refuseArguments(const AnyRef& self, std::string_view methodName) {
    throw std::invalid_argument(concat("the arguments do not fit  methodName=", methodName, "  self=", self.text()));
}

/// None without a handler of that name.
std::optional<Value> call(const AnyRef& self, std::string_view methodName, NodusEx::Values values) {
    if (!NodusEx::getMethod(self, methodName)) return std::nullopt;
    // The name is known to exist by now, so an empty result means that the values did not fit.
    // That throws, while a missing name is left to the caller to judge.
    std::optional<Value> result = self.entity()->instance().call(methodName, values);
    if (!result) refuseArguments(self, methodName);
    return result;
}

}  // namespace

Ref<SceneObject> NodusEx::instantiate(Node original, bool active) {
    return instantiateEx(original, nullptr, true, active);
}

// A null original is reported and gives null, so callers must check the result.
Ref<SceneObject> NodusEx::instantiateEx(Node original, const Ref<Transform>& parent, bool worldStays, bool active) {
    if (FAILED_IF(original == null)) return nullptr;
    return original->object()->clone(parent, worldStays ? Keep::World : Keep::Local,
                                     [active](SceneObject& clone) { clone.setActive(active); });
}

void NodusEx::destroy(const Ref<SceneObject>& go, float delay) {
    if (failedIf(!go, "destroy  go == null")) return;
    const Ref<SceneObject> held = go;  // the caller's handle may be a field that the disable steps change
    // The object may live on for `delay`. With the suffix, a search for the exact name "Door" no
    // longer matches it, as it is now "Door(destroy)".
    held->setName(held->name() + destroyedSuffix);
    held->setActive(false);
    // Disabling can run code that destroys the object itself.
    if (!held) return;
    // Takes it out of the parent's children at once, not just when the delay is over.
    held->transform()->setParent(nullptr);
    held->destroy(delay);
}

void NodusEx::destroy(const Ref<Component>& self) {
    if (!failedIf(!self, "destroy  self == null")) self->destroy();
}

// Takes the whole object through the steps above, whereas destroying a component calls only that
// component's own destroy.
void NodusEx::destroyGO(Node self, float delay) {
    if (!failedIf(!self, "destroy  self == null")) destroy(self->object(), delay);
}

void NodusEx::destroyImmediate(const Ref<Component>& self) {
    if (!failedIf(!self, "destroy  self == null")) self->destroyNow();
}

void NodusEx::destroyImmediateGO(Node self) {
    if (!failedIf(!self, "destroy  self == null")) self->object()->destroyNow();
}

// `ignore` returns true for the children to keep; without it all of them go.
void NodusEx::destroyChildrenGO(Node self, const std::function<bool(Ref<Transform>)>& ignore) {
    Transforms removes = childrenOf(self);
    if (ignore) std::erase_if(removes, ignore);
    for (const Ref<Transform>& child : removes)
        if (child) destroyGO(child);
}

void NodusEx::destroyChildrenGO(Node self, std::string_view ignoreName) {
    // Compares the full name and spares every child that bears it, not just the first.
    destroyChildrenGO(self, [ignoreName](Ref<Transform> child) { return child->name() == ignoreName; });
}

void NodusEx::destroyChildrenGOImmediate(Node self) {
    for (const Ref<Transform>& child : childrenOf(self)) {
        if (!child) continue;
        // destroyImmediateGO does not rename, so the suffix is added here.
        child->setName(child->name() + destroyedSuffix);
        destroyImmediateGO(child);
    }
}

void NodusEx::setLayer(Node self, int layer) {
    for (const Ref<Transform>& node : subtreeOf(self)) node->setLayer(layer);
}

Ref<Transform> NodusEx::findObjectByTag(Node self, std::string_view tag) {
    // Collects all matches before taking the first, so it costs as much as the plural search.
    return firstOf(findObjectsByTag(self, tag));
}

Transforms NodusEx::findObjectsByTag(Node self, std::string_view tag) {
    return matching(self, [tag](const Transform& node) { return node.tag() == tag; });
}

void NodusEx::findObjectsByTag(Node self, std::string_view tag, Transforms& list) {
    // Adds to what the list already holds; the caller clears it if need be.
    append(list, findObjectsByTag(self, tag));
}

Ref<Transform> NodusEx::findObjectByLayer(Node self, LayerMask layer) {
    return firstOf(findObjectsByLayer(self, layer));
}

Transforms NodusEx::findObjectsByLayer(Node self, LayerMask layer) {
    // The mask may name several layers, and a node on any one of them matches.
    return matching(self, [layer](const Transform& node) { return layer.has(node.layer()); });
}

void NodusEx::findObjectsByLayer(Node self, LayerMask layer, Transforms& list) {
    append(list, findObjectsByLayer(self, layer));
}

Transforms NodusEx::findObjectsByName(Node self, std::string_view name) {
    return matching(self, [name](const Transform& node) { return node.name() == name; });
}

void NodusEx::findObjectsByName(Node self, std::string_view name, Transforms& list) {
    append(list, findObjectsByName(self, name));
}

// Asks the node itself first, then goes depth first through its children until `level` is passed.
// From curLevel 0, level 1 asks the node and its children but not its grandchildren. The first
// child's branch is finished before the second is tried.
Ref<Transform> NodusEx::_find(Node self, std::string_view name, int level, int curLevel) {
    if (FAILED_IF(self == null) || level < curLevel) return nullptr;
    if (Ref<Transform> found = self->find(name)) return found;
    for (const Ref<Transform>& child : self->transform()->childList())
        if (Ref<Transform> found = _find(child, name, level, curLevel + 1)) return found;
    return nullptr;
}

// Looks at direct children only and accepts a name that merely contains the part.
Ref<Transform> NodusEx::_find2(Node self, std::string_view namePart) {
    madeBelow(self);
    for (const Ref<Transform>& child : childrenOf(self))
        if (contains(child->name(), namePart)) return child;
    return nullptr;
}

const Handler* NodusEx::getMethod(const AnyRef& self, std::string_view methodName) {
    if (!self) return nullptr;
    const std::vector<Handler>& handlers = self.entity()->classInfo().handlers;
    // Searched from the back, so that of several handlers with one name the last listed, that of
    // the most derived class, wins. The returned pointer points into the class's own list and is
    // not the caller's to free.
    const auto mostDerived = std::find_if(handlers.rbegin(), handlers.rend(),
                                          [methodName](const Handler& handler) { return handler.name == methodName; });
    return mostDerived == handlers.rend() ? nullptr : &*mostDerived;
}

// A missing handler is reported and gives an empty value; invoke2 answers false without a report.
// Both throw when the arguments do not fit.
Value NodusEx::invoke(const AnyRef& self, std::string_view methodName, Values values) {
    const std::optional<Value> result = call(self, methodName, values);
    if (failedIf(!result, "cannot find the methodName:", methodName, "   self=", self.text())) return {};
    return *result;
}

bool NodusEx::invoke2(const AnyRef& self, std::string_view methodName, Values values) {
    return call(self, methodName, values).has_value();
}

// For a handler already looked up: the name search is skipped, but the values are still checked
// against it.
Value NodusEx::_invoke(const AnyRef& obj, const Handler& f, Values values) {
    if (failedIf(!obj, "obj == null")) return {};
    if (!f.fits(values)) refuseArguments(obj, f.name);
    return f.call(obj.entity()->instance().object, values);
}

bool NodusEx::sendMessage(Node self, std::string_view methodName, Values values) {
    if (FAILED_IF(self == null, methodName)) return false;
    bool answered = false;
    for (const Ref<Component>& component : self->getAll<Component>()) {
        // Every component is asked, even after one has answered, and the method returns true if at
        // least one had the handler.
        const std::optional<Value> result = call(component, methodName, values);
        answered |= result.has_value();
        const Routine routine = result ? result->valueOr(Routine()) : Routine();
        // The call may have destroyed its own component, which then cannot host the routine.
        if (!routine || !component) continue;
        // The message still counts as answered when an inactive component keeps its routine from
        // starting.
        if (!failedIf(!component->active(), "component.nodus.activeInHierarchy == false  component=", component))
            component->startRoutine(routine);
    }
    return answered;
}

bool NodusEx::dispatchMessage(Node self, std::string_view methodName, Values values) {
    for (const Ref<Component>& component : self->getAll<Component>()) {
        // A component without the handler yields an empty value, which counts as consent, as does
        // a handler that returns nothing.
        const Value result = call(component, methodName, values).value_or(Value());
        // Tested before the bool check, which would otherwise throw on a routine. The routine is
        // started and the message goes on without waiting for it.
        if (const std::optional<Routine> routine = result.get<Routine>()) {
            if (component && *routine) component->startRoutine(*routine);
        } else if (!result.empty() && !result.is<bool>()) {
            throw std::invalid_argument(concat("the result cannot be cast to a bool  methodName=", methodName));
        } else if (!result.valueOr(true)) {
            // Ends the round: if the second of three components returns false, the third is not
            // called.
            return false;
        }
    }
    return true;
}

bool NodusEx::broadcastMessage(Node self, std::string_view methodName, Values values) {
    // Null and inactive nodes return true, since false would also stop the message for their
    // siblings.
    if (FAILED_IF(self == null, methodName) || !self->active()) return true;
    // Held separately because a handler may destroy the node; its children are then taken as none.
    const Ref<Transform> node = self->transform();
    if (!dispatchMessage(node, methodName, values)) return false;
    for (const Ref<Transform>& child : node ? node->children() : Transforms())
        if (child && !broadcastMessage(child, methodName, values)) return false;
    return true;
}

// A false from one node keeps the message from those after it in the list, but the caller is not
// told.
void NodusEx::broadcastMessageUpwards(Node self, std::string_view methodName, Values values) {
    if (FAILED_IF(self == null, methodName)) return;
    for (const Ref<Transform>& node : self->getAllInParent<Transform>())
        if (node && !dispatchMessage(node, methodName, values)) return;
}

void UIEx::uiVisible(NodusEx::Node self, bool v) {
    if (FAILED_IF(self == null)) return;
    // Only reports the wrong layer; the object is shown or hidden all the same.
    failedIf(self->layer() != Layer::UI, "self.nodus.layer != 5  self=", self);
    // A component with its own animation decides when the object really goes; setActive would cut
    // that short.
    if (const Ref<IVisible> animated = self->get<IVisible>())
        animated->setVisible(v);
    else
        self->setActive(v);
}

// Leaves the object itself as it is and switches its direct children, each by its own animation if
// it has one.
void UIEx::uiChildrenNodeVisible(NodusEx::Node self, bool v) {
    for (const Ref<Transform>& child : childrenOf(self))
        if (child) uiVisible(child, v);
}

}  // namespace mavu
