/*
 * Moves between panels on the back, close and next messages: each handler waits for its own panel
 * to fade out before another fades in, and does nothing while its part is disabled.
 */
#include "ui/panels/NavigationPanels.h"

#include "engine/widgets/controls/Toggle.h"
#include "ui/panels/Tables.h"

namespace mavu {

void BPanel::addHistory(const Ref<UIPanel>& last) {
    // A fixed back panel takes precedence in on_back, so the history would go unused. This reports
    // the clash, and the entry is added all the same.
    FAILED_IF(back != null);
    thisPanel()->addHistory(last);
}

Routine BPanel::on_back() {
    if (!enabled()) co_return;
    co_await Out();
    co_await (back ? In(back) : InHistoryPanel());
}

void BPanel::describe(Class<BPanel>& c) {
    c.base<BasePanel>();
    c.field("back", &BPanel::back);
    c.handler("on_back", &BPanel::on_back);
}

Routine CPanel::on_close() {
    if (!enabled()) co_return;
    // Read before the wait, so a change during the fade-out has no effect on this closing.
    const Ref<UIPanel> following = _in;
    co_await Out();
    if (following) co_await In(following);
}

void CPanel::onPanelVisible(bool v) {
    // Set silently, or the toggle would ask Tables to open or close the page once more.
    if (_toggle) Tables::setTabSilently(_toggle, v);
}

void CPanel::describe(Class<CPanel>& c) {
    c.base<BasePanel>();
    c.field("_in", &CPanel::_in);
    c.handler("on_close", &CPanel::on_close);
    c.handler("onTablesToggleOn", &CPanel::onTablesToggleOn);
    c.handler("onPanelVisible", &CPanel::onPanelVisible);
}

Routine NPanel::on_next() {
    if (!enabled() || failedIf(!next, "nextPanel == null")) co_return;
    next->addHistoryInBPanel(thisPanel());
    co_await Out();
    co_await next->In();
}

void NPanel::describe(Class<NPanel>& c) {
    c.base<BasePanel>();
    c.field("next", &NPanel::next);
    c.handler("on_next", &NPanel::on_next);
}

}  // namespace mavu
