/*
 * Finds the components that pass a class test without walking the scene tree, as long as the whole
 * world holds few enough of them. Components sit in one list per class, and a ClassTest remembers
 * which lists match, so a repeated search only looks at what is new. The searches take the members
 * of the matching lists, drop those that are doomed or that the walk would not reach, and give
 * each a place that sorts as a depth-first walk would meet it. When there are too many matches
 * they return nullopt, which differs from an empty result: that one means nothing was found.
 */
#include "engine/core/Internals.h"

namespace mavu {
namespace {

using detail::worldState;

/// Above this, walking the tree costs no more than finding where each match lies in it.
constexpr size_t MostIndexed = 32;

/// Where a component lies in a depth-first walk down from `top`: the place of each object among its siblings, then
/// the component's among its object's, put below every sibling's so that an object's components come before its
/// children. Empty when it does not lie below `top` along objects that the walk enters.
std::vector<int64_t> placeBelow(const Component& component, const SceneObject& top, Inactive inactive) {
    // Sibling positions start at 0, so an entry near -2^40 sorts before all of them. The second
    // component of `top` gets {mark + 1} and the first component of its third child gets {2,
    // mark}, so the former comes first.
    constexpr int64_t componentMark = -(int64_t(1) << 40);
    const SceneObject& object = *component.object();
    // Most lie elsewhere, which their parents tell without counting siblings.
    for (const Transform* at = object.transform().get(); at != top.transform().get(); at = at->parent().get())
        if (!at || (inactive == Inactive::Skip && !at->activeSelf())) return {};
    const auto& parts = object.components();
    const auto own = std::ranges::find_if(parts, [&](const Ref<Component>& part) { return part.get() == &component; });
    std::vector<int64_t> place{componentMark + (own - parts.begin())};
    // Needs no null check on the way up, because the loop above has already shown that the parents
    // lead to `top`.
    for (const SceneObject* at = &object; at != &top;) {
        const Ref<Transform> parent = at->transform()->parent();
        const auto& siblings = parent->childList();
        place.push_back(std::ranges::find(siblings, at->transform()) - siblings.begin());
        at = parent->object().get();
    }
    // Entries were gathered from the component upwards, but comparison has to begin with the
    // branch right below `top`.
    std::ranges::reverse(place);
    return place;
}

// Pairs compare by place first, entry by entry. A search for the first match needs only the
// minimum, which saves the sort; the check for empty input must come before it, since the minimum
// of an empty range is undefined.
std::vector<SceneNode*> inWalkOrder(std::vector<std::pair<std::vector<int64_t>, Component*>>& placed, bool firstOnly) {
    std::vector<SceneNode*> found;
    if (placed.empty()) return found;
    if (firstOnly) {
        found.push_back(std::ranges::min(placed).second);
        return found;
    }
    std::ranges::sort(placed);
    for (auto& [place, component] : placed) found.push_back(component);
    return found;
}

}  // namespace

namespace detail {

ComponentIndex::ComponentIndex() {
    static uint64_t lastSerial = 0;
    // Serials start at 1 and differ for each index, which lets `learn` notice a test that was last
    // used with another one.
    serial_ = ++lastSerial;
}

void ComponentIndex::add(Component& component) {
    ClassList*& list = byClass_[&component.classInfo()];
    // Both the map and the ClassTests keep pointers to the lists, so `lists_` must not move its
    // elements as it grows.
    if (!list) list = &lists_.emplace_back();
    component.indexSlot = list->members.size();
    list->members.push_back(&component);
}

void ComponentIndex::remove(Component& component) {
    auto found = byClass_.find(&component.classInfo());
    const size_t slot = std::exchange(component.indexSlot, SIZE_MAX);
    // The slot must hold this very component; otherwise the lists stay untouched, as taking out
    // the slot would drop some other component.
    if (FAILED_IF(found == byClass_.end() || slot >= found->second->members.size() ||
                      found->second->members[slot] != &component,
                  component.text(), slot))
        return;
    auto& members = found->second->members;
    // The last member fills the gap, so removal takes constant time: taking B from {A, B, C}
    // leaves {A, C} with C at slot 1. The order within a list therefore says nothing about order
    // in the scene.
    members[slot] = members.back();
    members[slot]->indexSlot = slot;
    members.pop_back();
}

void ComponentIndex::learn(ClassTest& test) const {
    // What was learned from another index points to that index's lists, so all but the predicate
    // is dropped.
    if (test.world != serial_) test = {.is = test.is, .world = serial_};
    // All members of a list are of one class, so one of them tells for the list.
    std::erase_if(test.unknown, [&](const ClassList* list) {
        // An empty list has no member to ask, so it stays unknown until a component joins; after
        // that it is decided once.
        if (list->members.empty()) return false;
        if (test.is(list->members.front())) test.matching.push_back(list);
        return true;
    });
    // Goes on where the last call stopped, which works because new lists are only appended.
    for (; test.examined < lists_.size(); ++test.examined) {
        const ClassList& list = lists_[test.examined];
        if (list.members.empty())
            test.unknown.push_back(&list);
        else if (test.is(list.members.front()))
            test.matching.push_back(&list);
    }
}

// Counts before it copies and gives up once the total exceeds `most`. The count covers the whole
// index, doomed components included, so a small subtree is refused too if many matches lie
// elsewhere.
std::optional<std::vector<Component*>> ComponentIndex::few(ClassTest& test, size_t most) const {
    learn(test);
    size_t count = 0;
    for (const ClassList* list : test.matching)
        if ((count += list->members.size()) > most) return std::nullopt;
    std::vector<Component*> found;
    found.reserve(count);
    for (const ClassList* list : test.matching) found.insert(found.end(), list->members.begin(), list->members.end());
    return found;
}

}  // namespace detail

std::optional<std::vector<SceneNode*>> SceneNode::indexed(detail::ClassTest& test, Inactive inactive,
                                                          bool firstOnly) const {
    const SceneObject& top = *owner;
    auto candidates = worldState->components.few(test, MostIndexed);
    if (!candidates) return std::nullopt;
    std::vector<std::pair<std::vector<int64_t>, Component*>> placed;
    for (Component* candidate : *candidates)
        if (!candidate->doomed())
            if (auto place = placeBelow(*candidate, top, inactive); !place.empty())
                placed.emplace_back(std::move(place), candidate);
    return inWalkOrder(placed, firstOnly);
}

std::optional<std::vector<SceneNode*>> SceneNode::indexedEverywhere(detail::ClassTest& test) {
    auto candidates = worldState->components.few(test, MostIndexed);
    if (!candidates) return std::nullopt;
    const std::vector<Ref<SceneObject>>& roots = worldState->roots;
    std::vector<std::pair<std::vector<int64_t>, Component*>> placed;
    for (Component* candidate : *candidates) {
        if (candidate->doomed()) continue;
        Ref<Transform> top = candidate->transform();
        while (top->parent()) top = top->parent();
        const SceneObject& root = *top->object();
        // `placeBelow` does not test the object that it stops at, so the root's own state has to
        // be checked here.
        if (!root.active() || root.isTemplate()) continue;
        std::vector<int64_t> place = placeBelow(*candidate, root, Inactive::Skip);
        if (place.empty()) continue;
        // The root's position goes in front, so that matches sort by root first. A root that is
        // not in the list gets the position `roots.size()`, and the next line drops it.
        place.insert(place.begin(), std::ranges::find(roots, top->object()) - roots.begin());
        if (place.front() < int64_t(roots.size())) placed.emplace_back(std::move(place), candidate);
    }
    return inWalkOrder(placed, false);
}

}  // namespace mavu
