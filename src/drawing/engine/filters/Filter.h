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

}  // namespace mavu::Lumbrix::Tools
