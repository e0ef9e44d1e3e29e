#pragma once

#include "engine/widgets/layout/GridLayoutGroup.h"

namespace mavu {

class Polygon;

/// A grid whose every other row is shifted by half a cell. It can make its cells hexagons, cut flat along its sides.
class HexagonLayoutGroupA : public GridLayoutGroup {
public:
    // clang-format off
#define SWITCH(name, setter) bool name() const { return _##name; } void setter(bool value) { setProperty(_##name, value); }
    SWITCH(childHexagon, setChildHexagon)
    SWITCH(even, setEven) // Shifts the even rows instead of the odd ones.
    SWITCH(cutLeft, setCutLeft)
    SWITCH(cutRight, setCutRight)
    SWITCH(cutUp, setCutUp)
    SWITCH(cutDown, setCutDown)
#undef SWITCH

    static void describe(Class<HexagonLayoutGroupA>& c);
    // clang-format on

protected:
    void placeCell(RectTransform& child, const Cell& cell, Vector2 inset, Vector2 size) override;

private:
    bool isShifted(const Cell& cell) const { return (cell.row + _even) % 2; }
    void shape(Polygon& polygon, const Cell& cell) const;

    bool _childHexagon = false, _even = false;
    bool _cutLeft = true, _cutRight = true, _cutUp = true, _cutDown = true;
};

}  // namespace mavu
