/*
 * Runs a brush's filters as nested calls, so the finalizers run from the end of the chain back to
 * its start.
 */
#include "drawing/engine/filters/Filter.h"

#include "drawing/engine/BrushContext.h"

namespace mavu::Lumbrix::Tools {

void FilterWithNextNode::Apply(BrushContext& brushLineContext) {
    // The finalizer runs even when the node is disabled or its body has stopped the chain.
    if (!enable || FilterBody(brushLineContext)) RunNextFilter(brushLineContext);
    FilterFinalizer(brushLineContext);
}

void FilterWithNextNode::RunNextFilter(BrushContext& brushContext) {
    if (NextFilter) NextFilter->Apply(brushContext);
}

void FilterWithNextNode::describe(Class<FilterWithNextNode>& c) { c.field("enable", &FilterWithNextNode::enable); }

size_t SeenInputPoints::takeNew(const BrushContext& context) {
    // A new stroke forgets the old ids, so its points count as new from id 0 on.
    if (std::exchange(strokeId, context.strokeId()) != context.strokeId()) newest = -1;
    const std::deque<Point*>& window = context.basePoints;
    // Searches from the back, which relies on rising ids: with 5 as the newest seen, a window of
    // 4, 5, 6, 7 gives 2.
    size_t first = window.size();
    while (first > 0 && window[first - 1]->id > newest) --first;
    if (!window.empty()) newest = std::max(newest, window.back()->id);
    return first;
}

}  // namespace mavu::Lumbrix::Tools
