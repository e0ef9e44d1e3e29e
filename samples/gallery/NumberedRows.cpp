/*
 * Serves as the data source of the virtual list on the same object: the list asks for the count,
 * the sizes and the cells, and this class fills cells from two molds. The chosen index is kept
 * here and not in the cells, because a cell may stand for different rows over time.
 */
#include "samples/gallery/NumberedRows.h"

#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"

namespace mavu {

void NumberedRows::onStart() {
    get<VirtualList>()->source = this;
    get<VirtualList>()->reload();
}

float NumberedRows::GetCellViewSize(VirtualList&, int dataIndex) {
    // The mold's own height stands for the row, so no cell has to exist yet.
    return moldOf(dataIndex)->get<RectTransform>()->size().y;
}

Ref<ListCell> NumberedRows::GetCellView(VirtualList& list, int dataIndex, int) {
    auto cell = list.takeCell(moldOf(dataIndex));
    auto toggle = cell->get<Toggle>();
    cell->setName(concat("row", dataIndex));
    // Only rows have a toggle. Title 10 reads "11 – 19", for the nine rows that follow it.
    cell->getInChildren<Text>()->setText(toggle ? concat("#", dataIndex) : concat(dataIndex + 1, " – ", dataIndex + 9));
    if (toggle) {
        toggle->setIsOnSilently(dataIndex == chosen);
        // A reused cell still holds the listener of its former row, which would choose the wrong
        // index.
        toggle->onValueChanged.clear();
        toggle->onValueChanged.add(this, [this, dataIndex](bool) { choose(dataIndex); });
    }
    return cell;
}

void NumberedRows::choose(int dataIndex) {
    chosen = dataIndex;
    // Only shown cells need an update, since GetCellView sets the others when they come into view.
    // The silent setter keeps this loop from calling choose() again.
    for (auto& cell : get<VirtualList>()->shownCells())
        if (auto toggle = cell->get<Toggle>()) toggle->setIsOnSilently(cell->dataIndex() == chosen);
}

void NumberedRows::describe(Class<NumberedRows>& c) {
    c.field("count", &NumberedRows::count);
    c.field("chosen", &NumberedRows::chosen);
    c.field("rowMold", &NumberedRows::rowMold);
    c.field("titleMold", &NumberedRows::titleMold);
}

}  // namespace mavu
