/*
 * Keeps cells only for the rows in sight. reload asks the source for each height and stores the
 * rows' tops and bottoms, measured down from the container's top; scrollTo moves the container,
 * and showRowsInSight recycles the cells that left before it asks the source for new ones. Cells
 * out of use wait under one inactive object, and takeCell finds them again by the mold they came
 * from.
 */
#include "engine/widgets/controls/VirtualList.h"

namespace mavu {

void ListCell::describe(Class<ListCell>& c) { c.property("dataIndex", &ListCell::dataIndex); }

/// Spare cells wait outside the container, so that a search of it finds only the rows in sight.
Ref<Transform> VirtualList::spareCells() {
    if (auto spare = find("Recycled")) return spare;
    auto spare = SceneObject::create<RectTransform>("Recycled", transform());
    spare->setActive(false);
    return spare->transform();
}

Ref<ListCell> VirtualList::takeCell(const Ref<ListCell>& mold) {
    const Ref<Transform> spare = spareCells();
    Ref<ListCell> cell;
    for (auto& child : spare->childList())
        if (auto candidate = child->get<ListCell>(); candidate && candidate->_mold == mold) cell = candidate;
    if (!cell) cell = mold->object()->clone(spare)->get<ListCell>();
    cell->_mold = mold;
    cell->setActive(true);
    cell->transform()->setParent(container(), Keep::Local);
    return cell;
}

void VirtualList::clear() {
    _rows.clear();
    while (!_shown.empty()) recycle(_shown.begin()->first);
    container()->setSizeWithCurrentAnchors(1, 0);
    scrollTo(0);
}

void VirtualList::reload(float position) {
    clear();
    // Built aside, so the list stays empty if the source calls back while it is being measured.
    std::vector<Row> rows(source ? std::max(0, source->GetNumberOfCells(*this)) : 0);
    // Summed as a double, so that rounding does not pile up over many rows.
    double top = padding.top;
    for (size_t i = 0; i < rows.size(); ++i) {
        const float height = std::max(0.f, source->GetCellViewSize(*this, int(i)));
        // With padding 10, spacing 5 and heights 40 and 60 the rows are 10 to 50 and 55 to 115.
        rows[i] = {float(top), float(top + height)};
        top += height + spacing;
    }
    _rows = std::move(rows);
    container()->setSizeWithCurrentAnchors(1, _rows.empty() ? 0 : _rows.back().bottom + padding.bottom);
    setNormalizedPosition(position);
}

void VirtualList::jumpTo(int dataIndex) {
    if (!_rows.empty()) scrollTo(_rows[clampInt(dataIndex, 0, count() - 1)].top - padding.top);
}

// 0 is the top here, unlike in ScrollView.
float VirtualList::normalizedPosition() const { return inverseLerp(0, view()->slack(1), scrolled()); }

void VirtualList::setNormalizedPosition(float position) {
    Layout::flush();
    scrollTo(std::isfinite(position) ? position * view()->slack(1) : 0);
}

void VirtualList::scrollTo(float top) {
    view()->stopMovement();
    container()->setAnchoredPosition({container()->anchoredPosition().x, clamp(top, 0, view()->slack(1))});
    // The container was not moved by ScrollView's setOffset, which would raise onScrolled, so the
    // rows are brought up to date here.
    showRowsInSight();
}

std::vector<Ref<ListCell>> VirtualList::shownCells() const {
    std::vector<Ref<ListCell>> cells;
    for (auto& [index, cell] : _shown)
        if (cell) cells.push_back(cell);
    return cells;
}

void VirtualList::showRowsInSight() {
    if (!source) return;
    const float top = scrolled(), bottom = top + view()->viewSize().y;
    // With rows at 0, 50 and 100, each 50 high, and a view of 50 scrolled by 50, first is 1 and
    // end is 2: rows that only touch an edge stay out. Both searches need the rows in order.
    const int first = int(std::ranges::upper_bound(_rows, top, {}, &Row::bottom) - _rows.begin());
    const int end = int(std::ranges::lower_bound(_rows, bottom, {}, &Row::top) - _rows.begin());

    while (!_shown.empty() && _shown.begin()->first < first) recycle(_shown.begin()->first);
    while (!_shown.empty() && _shown.rbegin()->first >= end) recycle(_shown.rbegin()->first);
    // A listener may clear the list meanwhile.
    for (int index = first; index < std::min(end, count()); ++index)
        if (!_shown.contains(index)) show(index, index - first);
}

void VirtualList::show(int dataIndex, int cellIndex) {
    // A copy, because the source may change the rows during the call below.
    const Row row = _rows[dataIndex];
    const Ref<ListCell> cell = source->GetCellView(*this, dataIndex, cellIndex);
    // Stored even when null, so the source is not asked again while the row stays in sight.
    _shown[dataIndex] = cell;
    if (!cell) return;

    auto rect = cell->transform().as<RectTransform>();
    rect->setSiblingIndex(cellIndex);
    rect->setAnchors({0, 1}, {1, 1});
    // Offsets hang from the container's top edge: a row from 55 to 115 gets -115 and -55.
    rect->setOffsetMin({padding.left, -row.bottom});
    rect->setOffsetMax({-padding.right, -row.top});
    cell->_dataIndex = dataIndex;
    cell->_shown = true;
    onCellVisibilityChanged(cell);
}

void VirtualList::recycle(int dataIndex) {
    // Taken out before listeners are told, so that one which clears the list does not recycle it
    // twice. The index must be in _shown.
    const Ref<ListCell> cell = _shown.extract(dataIndex).mapped();
    if (!cell) return;
    cell->_shown = false;
    cell->transform()->setParent(spareCells(), Keep::Local);
    onCellVisibilityChanged(cell);
}

void VirtualList::describe(Class<VirtualList>& c) {
    c.field("spacing", &VirtualList::spacing);
    c.field("padding", &VirtualList::padding);
    c.property("count", &VirtualList::count);
    c.property("normalizedPosition", &VirtualList::normalizedPosition, &VirtualList::setNormalizedPosition);
}

}  // namespace mavu
