/*
 * Places children in rows and columns of equal cells. `capacity` is what the rest builds on: it
 * gives the cells per axis, either from the fixed count or from the group's current size. Because
 * it reads that size, the height can only be measured once the width is set. The width pass sizes
 * the cells, and the height pass places them on both axes.
 */
#include "engine/widgets/layout/GridLayoutGroup.h"

namespace mavu {
namespace {
constexpr int unlimited = 1 << 20;
}

int GridLayoutGroup::linesFor(int cellsPerLine) const {
    // Rounds up, so 7 children at 3 to a line need 3 lines. `cellsPerLine` must not be 0.
    return (int(rectChildren.size()) + cellsPerLine - 1) / cellsPerLine;
}

int GridLayoutGroup::capacity(int axis) const {
    if (_constraint != Constraint::Flexible) {
        const int fixedAxis = _constraint == Constraint::FixedColumnCount ? 0 : 1;
        return axis == fixedAxis ? _constraintCount : linesFor(_constraintCount);
    }
    const float pitch = _cellSize[axis] + _spacing[axis];
    // Cells without extent would divide by zero below.
    if (pitch <= 0) return unlimited;
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell
    // that just fits.
    return floorToInt(clamp((ownSize(axis) - padding().sum(axis) + _spacing[axis] + 0.001f) / pitch, 1, unlimited));
}

LayoutSizes GridLayoutGroup::measureChildren(int axis) {
    auto size = [&](int cells) { return padding().sum(axis) + span(axis, cells); };
    if (_constraint != Constraint::Flexible) return {size(capacity(axis)), size(capacity(axis))};
    // Prefers a block about as many cells wide as high: 10 children ask for 4 columns.
    if (axis == 0) return {size(1), size(ceilToInt(std::sqrt(float(rectChildren.size()))))};
    const float height = size(linesFor(capacity(0)));
    return {height, height};
}

float GridLayoutGroup::cellWidth() const {
    if (!_fillWidth) return _cellSize.x;
    // The inverse of `span`: 320 without padding, in 2 columns with spacing 10, gives 330 / 2 - 10
    // = 155.
    return (ownSize(0) - padding().sum(0) + _spacing.x) / float(std::max(1, capacity(0))) - _spacing.x;
}

void GridLayoutGroup::arrange(int axis) {
    if (rectChildren.empty()) return;
    if (axis == 1) return placeCells();
    // The places depend on the height too, but what is inside the cells needs its width now.
    for (auto& child : rectChildren) {
        child->setAnchors(Vector2::up, Vector2::up);
        child->setSizeDelta({cellWidth(), _cellSize.y});
    }
}

void GridLayoutGroup::placeCells() {
    const int count = int(rectChildren.size());
    const int along = int(_startAxis), across = 1 - along;
    const int perLine = capacity(along);
    int used[2];
    used[along] = clampInt(perLine, 1, count);
    // With 7 children and 3 to a line, at most 3 lines count as used.
    used[across] = clampInt(capacity(across), 1, linesFor(perLine));

    const Vector2 size{cellWidth(), _cellSize.y};
    // Filled columns leave no room to align, and `span` goes by the set cell width, not the
    // widened one.
    const Vector2 start{_fillWidth ? padding().left : startOffset(0, span(0, used[0])),
                        startOffset(1, span(1, used[1]))};
    for (int i = 0; i < count; ++i) {
        int place[2];
        place[along] = i % perLine;
        place[across] = i / perLine;
        // Odd corners are the right ones and the last two the lower ones. Mirroring turns column 0
        // of 3 into column 2.
        if (int(_startCorner) % 2) place[0] = used[0] - 1 - place[0];
        if (int(_startCorner) / 2) place[1] = used[1] - 1 - place[1];
        const Vector2 inset = start + (size + _spacing) * Vector2(float(place[0]), float(place[1]));
        placeCell(*rectChildren[i], {place[0], place[1], used[0], used[1]}, inset, size);
    }
}

void GridLayoutGroup::placeCell(RectTransform& child, const Cell&, Vector2 inset, Vector2 size) {
    for (int axis : {0, 1}) placeChild(child, axis, inset[axis], size[axis]);
}

void GridLayoutGroup::describe(Class<GridLayoutGroup>& c) {
    c.base<LayoutGroupBase>();
    c.field("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::setStartCorner);
    c.field("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::setStartAxis);
    c.field("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::setCellSize);
    c.field("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::setSpacing);
    c.field("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::setConstraint);
    c.field("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::setConstraintCount);
    c.field("fillWidth", &GridLayoutGroup::fillWidth, &GridLayoutGroup::setFillWidth);
}

}  // namespace mavu
