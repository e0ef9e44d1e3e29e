#pragma once

#include "drawing/Lumbrix.h"
#include "engine/core/Class.h"
#include "engine/core/Entity.h"

namespace mavu::Lumbrix::Tools {

/// One node of a brush's chain, which turns the input points of a stroke into marks.
class IFilter : public Entity {
public:
    /// Once, when its brush is set up.
    virtual void init(Brush& /*b*/) {}
    virtual void Apply(BrushContext& brushLineContext) = 0;
};

/// A filter that hands on to the next.
class FilterWithNextNode : public IFilter {
public:
    Ref<IFilter> NextFilter;
    /// Without it only the body is skipped.
    bool enable = true;

    void Apply(BrushContext& brushLineContext) final;
    /// False stops the chain for this pass.
    virtual bool FilterBody(BrushContext& brushLineContext) = 0;
    /// After the rest of the chain.
    virtual void FilterFinalizer(BrushContext& /*brushLineContext*/) {}
    void RunNextFilter(BrushContext& brushContext);

    static void describe(Class<FilterWithNextNode>& c);
};

/// Which input points of the stroke under way a filter has already given their values. A filter that gives each point
/// its values once, as it comes, shows at the open end of the stroke what stays there: the interpolator moves a point
/// onto the last final mark, and values worked out again from a window that has moved on would be others.
class SeenInputPoints {
public:
    /// Where in the window the points begin that were not there before in this stroke. All count as seen from now on.
    size_t takeNew(const BrushContext& context);

private:
    int strokeId = -1;
    int newest = -1;
};

}  // namespace mavu::Lumbrix::Tools
