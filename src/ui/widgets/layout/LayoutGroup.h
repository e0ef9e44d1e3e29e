#pragma once

#include "engine/widgets/layout/BoxLayoutGroup.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "tween/Equations.h"

#include <unordered_set>

namespace mavu {

/// A line of children that glide to their new places instead of jumping. Their sizes change at once, and a child that
/// is new to the line takes its place at once.
class LayoutGroup : public BoxLayoutGroup {
public:
    bool fadeEnable = true;  ///< Switch it off while filling the group.
    float fadeTime = 0.5f;   ///< Real seconds.
    Equations::Enum fadeEquation = Equations::Enum::outCubic;

    void arrange(int axis) override;

    static void describe(Class<LayoutGroup>& c);

protected:
    explicit LayoutGroup(int mainAxis) : BoxLayoutGroup(mainAxis, true) {}
    void placeInLine(RectTransform& child, float inset, float size) override;

private:
    struct RectTDate {
        Ref<RectTransform> rect;
        float insetL, insetR;  ///< From and to.
        float size;
    };

    bool glides(const RectTransform& child) const;
    float presentInset(const RectTransform& child) const;
    Routine fadeE();

    std::vector<RectTDate> rects;
    std::unordered_set<const RectTransform*> placed, placing;
};

/// It asks for no room across its line.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
protected:
    using LayoutGroup::LayoutGroup;
    LayoutSizes measureChildren(int axis) override {
        return axis == mainAxis ? LayoutGroup::measureChildren(axis) : LayoutSizes{0, 0, 0};
    }
};

class HorizontalLayoutGroup2 : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup2() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup2 : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup2() : HorizontalOrVerticalLayoutGroup(1) {}
};

/// A fitter that also stores an edge for each axis. The rectangle grows around its pivot whichever is chosen.
class ContentSizeFitter2 : public ContentSizeFitter {
public:
    enum class HorizontalEdge { Left = 0, Right = 1 };
    enum class VerticalEdge { Top = 2, Bottom = 3 };

    HorizontalEdge horizontalEdge() const { return _horizontalEdge; }
    void setHorizontalEdge(HorizontalEdge value) { setProperty(_horizontalEdge, value); }
    VerticalEdge verticalEdge() const { return _verticalEdge; }
    void setVerticalEdge(VerticalEdge value) { setProperty(_verticalEdge, value); }

    static void describe(Class<ContentSizeFitter2>& c);

private:
    HorizontalEdge _horizontalEdge = HorizontalEdge::Left;
    VerticalEdge _verticalEdge = VerticalEdge::Top;
};

}  // namespace mavu
