/*
 * Keeps a queue of layouts that need a rebuild and works through it. `markDirty` climbs to the
 * outermost rectangle whose layout is affected and queues that one; `flush` and `rebuildNow` then
 * run `rebuildDirty`. A rebuild measures from the children up and arranges from the parent down,
 * first for the widths and then for the heights, since heights may depend on final widths. What
 * gets dirty meanwhile is queued for a further round.
 */
#include "engine/widgets/layout/Layout.h"

#include "engine/core/Global.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/layout/LayoutElement.h"

#include <climits>

namespace mavu {
namespace {

/// A layout that resizes another one needs a further round; two that feed each other must not hang the frame.
constexpr int maxRounds = 8;

struct Queue {
    std::vector<Ref<RectTransform>> dirty;
    // Works as a stack, because a rebuild may call `rebuildNow` and so start another inside it.
    std::vector<RectTransform*> rebuilding;
};
Global<Queue> queue;

/// Goes by the flags, not by the enable step, so that a tree can be laid out while it is coming to life.
template <class Part, class Action>
void forEachEnabled(const Transform& rect, Action action) {
    const auto& components = rect.object()->components();
    // Goes by index and reads the size again at each step, as `action` may change the list.
    for (size_t i = 0; i < components.size(); ++i)
        if (Component* component = components[i].get(); component && component->enabled() && !component->doomed())
            if (auto part = dynamic_cast<Part*>(component)) action(*part);
}

bool arrangesChildren(const Transform& rect) {
    bool found = false;
    forEachEnabled<ILayoutController>(rect, [&](auto& controller) { found |= controller.arrangesChildren(); });
    return found;
}

bool hasController(const Transform& rect) {
    bool found = false;
    forEachEnabled<ILayoutController>(rect, [&](auto&) { found = true; });
    return found;
}

void forEachLaidOutChild(RectTransform& rect, void (*pass)(RectTransform&, int), int axis) {
    // Without a controller that arranges children the walk ends here; layouts further down are
    // queued on their own.
    if (!arrangesChildren(rect)) return;
    for (auto& child : rect.children())
        if (auto childRect = child.as<RectTransform>(); childRect && childRect->active()) pass(*childRect, axis);
}

void measure(RectTransform& rect, int axis) {
    // Children first, because a group's totals are built from their sizes.
    forEachLaidOutChild(rect, measure, axis);
    forEachEnabled<ILayoutElement>(rect, [&](auto& element) { element.measure(axis); });
}

void arrange(RectTransform& rect, int axis) {
    // Controllers of the rectangle itself go first, so that a group on the same object divides the
    // final size.
    for (bool children : {false, true})
        forEachEnabled<ILayoutController>(rect, [&](auto& controller) {
            if (controller.arrangesChildren() == children) controller.arrange(axis);
        });
    forEachLaidOutChild(rect, arrange, axis);
}

int depthOf(const Transform& transform) { return transform.parent() ? depthOf(*transform.parent()) + 1 : 0; }

/// Rebuilds the dirty layouts at or below `top`, or all of them, outermost first.
void rebuildDirty(const Ref<Transform>& top) {
    for (int round = 0; round < maxRounds; ++round) {
        // Rectangles may have been destroyed since they were queued.
        std::erase_if(queue->dirty, [](auto& rect) { return !rect; });
        std::vector<std::pair<int, Ref<RectTransform>>> due;
        for (auto& rect : queue->dirty)
            if (!top || rect->isBelow(top)) due.emplace_back(depthOf(*rect), rect);
        if (due.empty()) return;
        // An outer layout may resize an inner one, so the inner one is rebuilt after it.
        std::sort(due.begin(), due.end());
        for (auto& entry : due) {
            Ref<RectTransform> rect = entry.second;
            // An earlier entry may have destroyed this rectangle or already rebuilt it through a
            // nested call. Inactive ones leave the queue without a rebuild.
            if (!rect || !std::erase(queue->dirty, rect) || !rect->active()) continue;
            queue->rebuilding.push_back(rect.get());
            guarded([&] {
                for (int axis : {0, 1}) {
                    measure(*rect, axis);
                    arrange(*rect, axis);
                }
            });
            queue->rebuilding.pop_back();
        }
    }
}

void enqueue(RectTransform* rect) {
    // Arranging changes sizes and so marks the same layout dirty again; queueing it would repeat
    // the work every round.
    if (std::ranges::count(queue->rebuilding, rect)) return;
    if (std::ranges::find(queue->dirty, rect, &Ref<RectTransform>::get) == queue->dirty.end())
        queue->dirty.emplace_back(rect);
}

}  // namespace

void Layout::markDirty(RectTransform& rect) {
    RectTransform* root = &rect;
    // A label in a column that sits in a row queues the row, since the label's size can move
    // everything in between.
    while (auto parent = dynamic_cast<RectTransform*>(root->parent().get())) {
        if (!arrangesChildren(*parent)) break;
        root = parent;
    }
    if (root->active() && hasController(*root)) enqueue(root);
}

void Layout::rebuildNow(RectTransform& rect) {
    enqueue(&rect);
    rebuildDirty(&rect);
}

void Layout::flush() { rebuildDirty(nullptr); }

LayoutSizes Layout::sizes(RectTransform& rect, int axis) {
    constexpr float LayoutSizes::*kinds[]{&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible};
    LayoutSizes result{0, 0, 0};
    int priorities[]{INT_MIN, INT_MIN, INT_MIN};
    forEachEnabled<ILayoutElement>(rect, [&](auto& element) {
        const LayoutSizes asked = element.layoutSizes(axis);
        const int priority = element.layoutPriority();
        for (int i = 0; i < 3; ++i) {
            const float size = asked.*kinds[i];
            // Each of the three sizes is decided separately. If a group asks for minimum 80 and
            // preferred 120 at priority 0, and an element at priority 1 sets only a minimum of 50,
            // the result is 50 and 120.
            if (size < 0 || priority < priorities[i]) continue;
            result.*kinds[i] = priority > priorities[i] ? size : std::max(result.*kinds[i], size);
            priorities[i] = priority;
        }
    });
    result.preferred = std::max(result.min, result.preferred);
    return result;
}

bool Layout::skips(RectTransform& rect) {
    if (!rect.active()) return true;
    int ignoring = 0, elements = 0;
    forEachEnabled<LayoutElement>(rect, [&](auto& element) {
        ++elements;
        ignoring += element.ignoreLayout();
    });
    // One enabled element that does not ignore the layout keeps the object in it, and so does
    // having none.
    return elements > 0 && ignoring == elements;
}

}  // namespace mavu
