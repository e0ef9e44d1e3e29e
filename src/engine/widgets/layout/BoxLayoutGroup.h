#pragma once

#include "engine/widgets/layout/LayoutGroupBase.h"

namespace mavu {

/// Lines its children up along one axis. They get their minimum size, then their preferred size as far as the room
/// goes, and what is left by their flexible shares.
class BoxLayoutGroup : public LayoutGroupBase {
public:
    float spacing() const { return _spacing; }
    void setSpacing(float value) { setProperty(_spacing, value); }
    /// Makes every child flexible on that axis.
    bool childForceExpandWidth() const { return _forceExpand[0]; }
    void setChildForceExpandWidth(bool value) { setProperty(_forceExpand[0], value); }
    bool childForceExpandHeight() const { return _forceExpand[1]; }
    void setChildForceExpandHeight(bool value) { setProperty(_forceExpand[1], value); }

    void arrange(int axis) override;

    static void describe(Class<BoxLayoutGroup>& c);

protected:
    explicit BoxLayoutGroup(int mainAxis, bool forceExpand = false)
        : mainAxis(mainAxis), _forceExpand{forceExpand, forceExpand} {}

    LayoutSizes measureChildren(int axis) override;
    /// Gives a child its place in the line.
    virtual void placeInLine(RectTransform& child, float inset, float size) {
        placeChild(child, mainAxis, inset, size);
    }

    const int mainAxis;

private:
    LayoutSizes childSizes(RectTransform& child, int axis) const;
    void arrangeLine();
    void arrangeAcross();

    float _spacing = 0;
    bool _forceExpand[2];
};

class HorizontalLayoutGroup : public BoxLayoutGroup {
public:
    HorizontalLayoutGroup() : BoxLayoutGroup(0) {}
};

class VerticalLayoutGroup : public BoxLayoutGroup {
public:
    VerticalLayoutGroup() : BoxLayoutGroup(1) {}
};

}  // namespace mavu
