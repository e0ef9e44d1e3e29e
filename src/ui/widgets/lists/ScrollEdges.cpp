#include "ui/widgets/lists/ScrollEdges.h"

namespace mavu {

void ScrollEdges::onLateFrame() {
    if (!view) return;
    const int axis = view->horizontal ? 0 : 1;
    // Units of the content hidden past each end.
    const float slack = view->slack(axis), position = clamp01(view->position(axis));
    const float before = slack * position, after = slack - before;
    // A vertical position counts from the bottom.
    const bool startHidden = (axis == 0 ? before : after) > least, endHidden = (axis == 0 ? after : before) > least;
    if (start && start->activeSelf() != startHidden) start->setActive(startHidden);
    if (end && end->activeSelf() != endHidden) end->setActive(endHidden);
}

void ScrollEdges::describe(Class<ScrollEdges>& c) {
    c.field("view", &ScrollEdges::view);
    c.field("start", &ScrollEdges::start);
    c.field("end", &ScrollEdges::end);
    c.field("least", &ScrollEdges::least);
}

}  // namespace mavu
