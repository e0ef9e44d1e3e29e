/*
 * Holds fixed wishes for both axes and hands them to `Layout::sizes`, which merges them with those
 * of other elements on the object. `Layout::skips` reads the ignore flag on its own, so the sizes
 * are still reported while it is set.
 */
#pragma once

#include "engine/widgets/layout/LayoutComponent.h"

namespace mavu {

/// Overrides the sizes that its object asks of the layout, or takes the object out of it. A size of -1 is unset.
class LayoutElement : public LayoutComponent, public ILayoutElement {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void setIgnoreLayout(bool value) { setProperty(_ignoreLayout, value); }
    float minWidth() const { return _sizes[0].min; }
    void setMinWidth(float value) { setProperty(_sizes[0].min, value); }
    float minHeight() const { return _sizes[1].min; }
    void setMinHeight(float value) { setProperty(_sizes[1].min, value); }
    float preferredWidth() const { return _sizes[0].preferred; }
    void setPreferredWidth(float value) { setProperty(_sizes[0].preferred, value); }
    float preferredHeight() const { return _sizes[1].preferred; }
    void setPreferredHeight(float value) { setProperty(_sizes[1].preferred, value); }
    float flexibleWidth() const { return _sizes[0].flexible; }
    void setFlexibleWidth(float value) { setProperty(_sizes[0].flexible, value); }
    float flexibleHeight() const { return _sizes[1].flexible; }
    void setFlexibleHeight(float value) { setProperty(_sizes[1].flexible, value); }

    LayoutSizes layoutSizes(int axis) override { return _sizes[axis]; }
    // Above the default of 0, so a size set here beats a group's measured one even when it is
    // smaller. Sizes left negative fall through to the lower priority.
    int layoutPriority() const override { return 1; }

    static void describe(Class<LayoutElement>& c);

private:
    bool _ignoreLayout = false;
    // Index 0 holds the widths, 1 the heights.
    LayoutSizes _sizes[2];
};

}  // namespace mavu
