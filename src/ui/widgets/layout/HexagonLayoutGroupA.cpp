/*
 * Shifts every other row of a grid by half a cell and, if asked, gives each cell's polygon the
 * hexagon shape that suits its place. The base grid calls placeCell for a cell, which moves it
 * first and then picks whole, side-cut or corner-cut from its row and column.
 */
#include "ui/widgets/layout/HexagonLayoutGroupA.h"

#include "ui/widgets/shapes/Polygon.h"

namespace mavu {

void HexagonLayoutGroupA::placeCell(RectTransform& child, const Cell& cell, Vector2 inset, Vector2 size) {
    // Has to happen before the base call, which places the child by this inset. A cell 100 wide in
    // row 1 moves by 50; with even set, row 0 is shifted and row 1 is not.
    if (isShifted(cell)) inset.x += size.x / 2;
    GridLayoutGroup::placeCell(child, cell, inset, size);
    if (auto polygon = child.get<Polygon>(); polygon && _childHexagon) shape(*polygon, cell);
}

void HexagonLayoutGroupA::shape(Polygon& polygon, const Cell& cell) const {
    // Only the rows that stick out on a side are cut there.
    const bool left = _cutLeft && cell.column == 0 && !isShifted(cell);
    const bool right = _cutRight && cell.column == cell.columns - 1 && isShifted(cell);
    const bool up = _cutUp && cell.row == 0, down = _cutDown && cell.row == cell.rows - 1;

    // Corners are tested before sides, or a cell in the top left would match a single side and
    // keep its other edge uncut. Left and right can't both hold, since one needs an unshifted row
    // and the other a shifted one.
    if (left && up)
        polygon.Hexagon_Cut_Left_Up();
    else if (right && up)
        polygon.Hexagon_Cut_Right_Up();
    else if (left && down)
        polygon.Hexagon_Cut_Left_Down();
    else if (right && down)
        polygon.Hexagon_Cut_Right_Down();
    else if (left)
        polygon.Hexagon_Cut_Left();
    else if (right)
        polygon.Hexagon_Cut_Right();
    else if (up)
        polygon.Hexagon_Cut_Up();
    else if (down)
        polygon.Hexagon_Cut_Down();
    else
        polygon.Hexagon_Center();
}

void HexagonLayoutGroupA::describe(Class<HexagonLayoutGroupA>& c) {
    using Self = HexagonLayoutGroupA;
    c.base<GridLayoutGroup>();
    // Registered with their setters, so that a change made through the description also goes
    // through setProperty.
    c.field("childHexagon", &Self::childHexagon, &Self::setChildHexagon);
    c.field("even", &Self::even, &Self::setEven);
    c.field("cutLeft", &Self::cutLeft, &Self::setCutLeft);
    c.field("cutRight", &Self::cutRight, &Self::setCutRight);
    c.field("cutUp", &Self::cutUp, &Self::setCutUp);
    c.field("cutDown", &Self::cutDown, &Self::setCutDown);
}

}  // namespace mavu
