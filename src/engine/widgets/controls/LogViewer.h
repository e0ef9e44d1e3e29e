#pragma once

#include "engine/widgets/controls/VirtualList.h"

#include <deque>
#include <mutex>

namespace mavu {

/// Keeps the latest entries of the log from its creation on, and shows them while it is enabled.
class LogViewer : public Component, public IListSource {
public:
    Ref<SceneObject> window;
    Ref<VirtualList> list;
    Ref<ListCell> rowMold;  ///< With "text" and "icon".
    Ref<SceneObject> emptyHint;

    void clear();
    void close() { setEnabled(false); }

    int GetNumberOfCells(VirtualList&) override { return int(_shown.size()); }
    float GetCellViewSize(VirtualList&, int) override;
    Ref<ListCell> GetCellView(VirtualList&, int dataIndex, int) override;

    static void describe(Class<LogViewer>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override { _listener.reset(); }

private:
    void keep(const Log::Entry& entry);

    std::mutex _mutex;  ///< Guards the next two: any thread may log.
    std::deque<Log::Entry> _entries;
    bool _changed = true;
    std::deque<Log::Entry> _shown;
    std::optional<Log::Listener> _listener;
};

}  // namespace mavu
