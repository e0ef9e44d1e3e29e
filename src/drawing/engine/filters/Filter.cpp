#include "drawing/engine/filters/Filter.h"

namespace mavu::Lumbrix::Tools {

void FilterWithNextNode::Apply(BrushContext& brushLineContext) {
    if (!enable || FilterBody(brushLineContext)) RunNextFilter(brushLineContext);
    FilterFinalizer(brushLineContext);
}

void FilterWithNextNode::RunNextFilter(BrushContext& brushContext) {
    if (NextFilter) NextFilter->Apply(brushContext);
}

void FilterWithNextNode::describe(Class<FilterWithNextNode>& c) { c.field("enable", &FilterWithNextNode::enable); }

}  // namespace mavu::Lumbrix::Tools
