/*
 * Collects log entries from whatever thread they come on, and shows them in a virtual list. The
 * listener only appends under the lock and sets a flag; onFrame then copies the entries to _shown,
 * the one copy the list callbacks read. This keeps widgets out of the logging threads, and the row
 * count and the rows in step.
 */
#include "engine/widgets/controls/LogViewer.h"

#include "engine/core/SceneData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"

namespace mavu {
namespace {

constexpr size_t entriesKept = 1000;
constexpr size_t bytesKept = 600;

/// By level.
constexpr struct {
    const char* icon;
    const char* color;
} marks[]{{"info", "color.quiet"}, {"warning", "color.accent"}, {"error", "color.danger"}};

}  // namespace

void LogViewer::onCreate() {
    _listener.emplace([this](const Log::Entry& entry) { keep(entry); });
}

void LogViewer::keep(const Log::Entry& entry) {
    const std::lock_guard lock(_mutex);
    _entries.push_back({entry.level, entry.text.substr(0, bytesKept)});
    // Entry 1001 pushes out the oldest.
    if (_entries.size() > entriesKept) _entries.pop_front();
    _changed = true;
}

void LogViewer::clear() {
    const std::lock_guard lock(_mutex);
    _entries.clear();
    // The rows go at the next onFrame, not here.
    _changed = true;
}

void LogViewer::onEnable() {
    list->source = this;
    window->setActive(true);
}

void LogViewer::onDisable() {
    if (window) window->setActive(false);
}

void LogViewer::onFrame() {
    {
        const std::lock_guard lock(_mutex);
        if (!std::exchange(_changed, false)) return;
        // The lock ends with this block: reloading under it would deadlock if building a row
        // logged something, as keep() takes the same mutex.
        _shown = _entries;
    }
    // It follows new entries unless the reader has scrolled back.
    const bool atEnd = list->get<ScrollView>()->position(1) < 0.001f;
    // The end is 1 here, though the scroll view's position is near 0 there.
    list->reload(atEnd ? 1 : list->normalizedPosition());
    if (emptyHint) emptyHint->setActive(_shown.empty());
}

float LogViewer::GetCellViewSize(VirtualList&, int) { return rowMold->get<RectTransform>()->rect().height; }

Ref<ListCell> LogViewer::GetCellView(VirtualList&, int dataIndex, int) {
    const Log::Entry& entry = _shown[dataIndex];
    auto cell = list->takeCell(rowMold);
    cell->find<Text>("text")->setText(entry.text);
    auto icon = cell->find<Image>("icon");
    // The level is the index, so the rows of marks must follow the order of the levels.
    icon->setIcon(marks[int(entry.level)].icon);
    icon->setColor(Theme::color(marks[int(entry.level)].color));
    return cell;
}

void LogViewer::describe(Class<LogViewer>& c) {
    c.field("window", &LogViewer::window);
    c.field("list", &LogViewer::list);
    c.field("rowMold", &LogViewer::rowMold);
    c.field("emptyHint", &LogViewer::emptyHint);
    c.handler("clearLog", &LogViewer::clear);
    c.handler("closeLog", &LogViewer::close);
}

}  // namespace mavu
