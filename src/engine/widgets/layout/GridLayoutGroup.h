#pragma once

#include "engine/widgets/layout/LayoutGroupBase.h"

namespace mavu {

/// Lays its children out as cells of one size.
class GridLayoutGroup : public LayoutGroupBase {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return _startCorner; }
    void setStartCorner(Corner value) { setProperty(_startCorner, value); }
    Axis startAxis() const { return _startAxis; }
    void setStartAxis(Axis value) { setProperty(_startAxis, value); }
    Vector2 cellSize() const { return _cellSize; }
    void setCellSize(Vector2 value) { setProperty(_cellSize, value); }
    Vector2 spacing() const { return _spacing; }
    void setSpacing(Vector2 value) { setProperty(_spacing, value); }
    Constraint constraint() const { return _constraint; }
    void setConstraint(Constraint value) { setProperty(_constraint, value); }
    int constraintCount() const { return _constraintCount; }
    void setConstraintCount(int value) { setProperty(_constraintCount, std::max(1, value)); }
    /// Widens the cells until the columns fill the group.
    bool fillWidth() const { return _fillWidth; }
    void setFillWidth(bool value) { setProperty(_fillWidth, value); }

    void arrange(int axis) override;

    static void describe(Class<GridLayoutGroup>& c);

protected:
    /// A child's place as it is seen, from the top left, and the size of the block of cells in use.
    struct Cell {
        int column, row;
        int columns, rows;
    };

    LayoutSizes measureChildren(int axis) override;
    /// `inset` is that of the cell's top left corner.
    virtual void placeCell(RectTransform& child, const Cell& cell, Vector2 inset, Vector2 size);

private:
    int linesFor(int cellsPerLine) const;
    /// How many cells there is room for, or are asked for, along an axis.
    int capacity(int axis) const;
    float span(int axis, int cells) const { return (_cellSize[axis] + _spacing[axis]) * float(cells) - _spacing[axis]; }
    float cellWidth() const;
    void placeCells();

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
    bool _fillWidth = false;
};

}  // namespace mavu
