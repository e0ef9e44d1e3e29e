/*
 * Arranges cells in hexagonal rings around the centre of a rectangle, and can unfold them from the
 * first cell at a click. The layout computes a list of centres and hands them out in child order.
 * The animation component uses it once, switches it off, hides the other buttons and from then on
 * shows or hides the cells one after another.
 */
#include "ui/widgets/layout/HexagonLayoutGroupB.h"

#include <queue>

#include "engine/widgets/controls/Button.h"
#include "ui/widgets/shapes/Polygon.h"
#include "ui/widgets/shapes/PolygonUVTransition.h"

namespace mavu {

Vector2 HexagonLayoutGroupB::getRectPosititon(int sideIndex, Vector2 center) const {
    // Sides count anticlockwise from straight up when beginAngle is 0: side 0 is up, side 1 is up
    // and to the left. Sides below 0 or above 5 just wrap round the circle.
    const float angle = float(sideIndex * 60 + beginAngle) * Deg2Rad;
    return center + Vector2(-std::sin(angle), std::cos(angle)) * (cellSize + spacing);
}

// Six arms spiral out from the centre, each a step further in turn.
std::vector<Vector2> HexagonLayoutGroupB::places(size_t count) const {
    struct Step {
        int side;
        Vector2 from;
    };
    std::vector<Vector2> found{rectTransform().rect().center()};
    std::queue<Step> arms;
    for (int side = 0; side < 6; ++side) arms.push({side, found.front()});

    // Fills whole rings, so the result may be longer than asked: a count of 8 gives 1 + 6 + 12 =
    // 19 places. It holds at least the centre, even for 0.
    for (int ring = 1, side = 0; found.size() < count; ++ring) {
        for (int i = 0; i < 6 * ring; ++i, ++side) {
            found.push_back(getRectPosititon(arms.front().side, arms.front().from));
            arms.pop();
            // The queue keeps six arms, each continuing from its last cell. The first goes to side
            // 0 in ring 1 and is queued with 0 - 1 = -1; in ring 2 it steps there, is queued with
            // 6 - 2 = 4, and steps to side 4. Since side runs on across rings, subtracting the
            // ring gives the bend that keeps the arm on the next ring.
            arms.push({side - ring, found.back()});
        }
    }
    return found;
}

void HexagonLayoutGroupB::arrange(int axis) {
    // One pass sets both coordinates, so the call for the other axis has nothing left to do.
    if (axis != 0) return;
    std::vector<Ref<RectTransform>> cells;
    for (auto& child : transform()->childList())
        if (auto rect = child.as<RectTransform>(); rect && !Layout::skips(*rect)) cells.push_back(rect);

    // Leaves the innermost places free: with 1 the centre stays empty and the first cell starts
    // ring 1. A negative count means 0.
    const size_t empty = std::max(0, beginSpaceCount);
    const std::vector<Vector2> centers = places(empty + cells.size());
    for (size_t i = 0; i < cells.size(); ++i) setRectT(*cells[i], centers[empty + i]);
}

void HexagonLayoutGroupB::setRectT(RectTransform& rect, Vector2 center) const {
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setPlacement(center, cellSize);
    if (auto polygon = rect.get<Polygon>(); polygon && childHexagon) polygon->Hexagon_Center();
}

void HexagonLayoutGroupB::describe(Class<HexagonLayoutGroupB>& c) {
    c.base<LayoutComponent>();
    c.field("childHexagon", &HexagonLayoutGroupB::childHexagon);
    c.field("beginAngle", &HexagonLayoutGroupB::beginAngle);
    c.field("beginSpaceCount", &HexagonLayoutGroupB::beginSpaceCount);
    c.field("spacing", &HexagonLayoutGroupB::spacing);
    c.field("cellSize", &HexagonLayoutGroupB::cellSize);
}

void HexagonLayoutGroupB_Animiton::onCreate() {
    // The cells get their places once and keep them, however many are hidden.
    if (auto layout = get<HexagonLayoutGroupB>(); !FAILED_IF(layout == null)) {
        // Done before the buttons are hidden below, so that they still count as cells when the
        // places are given out.
        layout->arrange(0);
        layout->setEnabled(false);
    }
    for (auto& button : getAllInChildren<Button>()) {
        if (button->transform()->siblingIndex() == 0)
            button->onClick.add(this, &HexagonLayoutGroupB_Animiton::onClick);
        else
            button->setActive(false);
    }
}

void HexagonLayoutGroupB_Animiton::onClick() {
    // A click during the run stops it, and the new one goes through the cells from the start with
    // the opposite state.
    stopAllRoutines();
    startRoutine(onClickE());
}

Routine HexagonLayoutGroupB_Animiton::onClickE() {
    ison = !ison;
    // Inactive cells must be included, since onCreate has switched the buttons off.
    for (auto& cell : getAllInChildren<PolygonUVTransition>(Inactive::Include)) {
        // The wait below lets frames pass, so a cell may be gone by its turn. Index 0 is the
        // button that was clicked and stays visible.
        if (!cell || cell->transform()->siblingIndex() == 0) continue;
        cell->show(ison);
        co_await nextFrame();
    }
}

void HexagonLayoutGroupB_Animiton::describe(Class<HexagonLayoutGroupB_Animiton>& c) {
    c.field("ison", &HexagonLayoutGroupB_Animiton::ison);
}

}  // namespace mavu
