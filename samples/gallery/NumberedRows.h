#pragma once

#include "engine/widgets/controls/VirtualList.h"

namespace mavu {

/// Fills the virtual list beside it with rows of which one can be chosen, and a title before every ten.
class NumberedRows : public Component, public IListSource {
public:
    int count = 100;
    int chosen = 2;
    Ref<ListCell> rowMold, titleMold;

    int GetNumberOfCells(VirtualList&) override { return count; }
    float GetCellViewSize(VirtualList&, int dataIndex) override;
    Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int) override;

    static void describe(Class<NumberedRows>& c);

protected:
    void onStart() override;

private:
    Ref<ListCell> moldOf(int dataIndex) const { return dataIndex % 10 == 0 ? titleMold : rowMold; }
    void choose(int dataIndex);
};

}  // namespace mavu
