#pragma once

#include "engine/widgets/layout/LayoutComponent.h"

namespace mavu {

/// Places its children on a honeycomb, ring after ring around the first.
class HexagonLayoutGroupB : public LayoutComponent, public ILayoutController {
public:
    bool childHexagon = true;
    int beginAngle = 30;      ///< Degrees from up, counter-clockwise, to the first cell of the first ring.
    int beginSpaceCount = 0;  ///< So many places stay empty, the centre first.
    Vector2 spacing, cellSize{100, 100};

    void arrange(int axis) override;
    /// The neighbour of the cell at `center` beyond that side.
    Vector2 getRectPosititon(int sideIndex, Vector2 center) const;
    void setRectT(RectTransform& rect, Vector2 center) const;

    static void describe(Class<HexagonLayoutGroupB>& c);

protected:
    void onChildrenChanged() override { setDirty(); }

private:
    std::vector<Vector2> places(size_t count) const;
};

/// Makes the honeycomb beside it a menu: its centre cell opens and closes the others, one a frame.
class HexagonLayoutGroupB_Animiton : public Component {
public:
    bool ison = false;

    void onClick();

    static void describe(Class<HexagonLayoutGroupB_Animiton>& c);

protected:
    void onCreate() override;

private:
    Routine onClickE();
};

}  // namespace mavu
