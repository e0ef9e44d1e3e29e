#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/LayoutGroupBase.h"

#include <map>

namespace mavu {

class VirtualList;

/// Marks a row of a virtual list, and the template that it is made from.
class ListCell : public Component {
public:
    int dataIndex() const { return _dataIndex; }
    /// False once it has been recycled.
    bool shown() const { return _shown; }

    static void describe(Class<ListCell>& c);

private:
    friend class VirtualList;

    int _dataIndex = -1;
    bool _shown = false;
    Ref<ListCell> _mold;
};

/// What a virtual list shows.
class IListSource {
public:
    virtual ~IListSource() = default;
    virtual int GetNumberOfCells(VirtualList& list) = 0;
    /// The row's height.
    virtual float GetCellViewSize(VirtualList& list, int dataIndex) = 0;
    /// A cell from `list.takeCell`. `cellIndex` counts the rows that are in sight.
    virtual Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int cellIndex) = 0;
};

/// A column of any length that has cells only for the rows in sight. It fills the content ("Container") of the scroll
/// view beside it.
class VirtualList : public Component {
public:
    Ref<IListSource> source;
    float spacing = 0;
    RectOffset padding;
    /// A cell came into sight, or was recycled; it is inactive by then, and still knows its data index.
    Event<Ref<ListCell>> onCellVisibilityChanged;

    /// A recycled cell of that template, or a new one.
    Ref<ListCell> takeCell(const Ref<ListCell>& mold);
    /// Asks the source anew and scrolls to `position`.
    void reload(float position = 0);
    /// Recycles every cell and forgets the rows.
    void clear();
    /// Puts the row at the top, or as near to it as the list goes.
    void jumpTo(int dataIndex);

    /// 0 is the start, 1 the end.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    int count() const { return int(_rows.size()); }
    /// In the order of their data.
    std::vector<Ref<ListCell>> shownCells() const;
    Ref<RectTransform> container() const { return view()->content; }

    static void describe(Class<VirtualList>& c);

protected:
    void onCreate() override { view()->onScrolled.add(this, &VirtualList::showRowsInSight); }
    void onLateFrame() override { showRowsInSight(); }

private:
    struct Row {
        float top, bottom;  ///< Downwards from the top of the container.
    };

    Ref<ScrollView> view() const { return get<ScrollView>(); }
    Ref<Transform> spareCells();
    float scrolled() const { return container()->anchoredPosition().y; }
    void scrollTo(float top);
    void showRowsInSight();
    void show(int dataIndex, int cellIndex);
    void recycle(int dataIndex);

    std::vector<Row> _rows;
    std::map<int, Ref<ListCell>> _shown;
};

}  // namespace mavu
