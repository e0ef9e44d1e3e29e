/*
 * Opens pages from a row of controls, matching each control to the page at its sibling index. When
 * the view has loaded, each control with a page gets a binder that names the handler to call, and
 * that handler puts out the current panel of the page's channel before the page fades in. Tabs
 * also work backwards: a page's CPanel remembers its toggle, so that hiding the page can switch
 * the tab off. To keep the two directions from setting each other off, such changes are made with
 * the binder disabled.
 */
#include "ui/panels/Tables.h"

#include "foundation/NodusEx.h"
#include "ui/binders/ButtonHandler.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/panels/NavigationPanels.h"

namespace mavu {

bool PageRow::findRoot() {
    if (!root) root = getView("view/tables");
    return !FAILED_IF(root == null);
}

// With three pages, the children of root at index 0 to 2 have a slot. The page in a slot may still
// be null.
bool PageRow::hasSlot(const Ref<Component>& control) const {
    return control->transform()->parent() == root && control->transform()->siblingIndex() < int(pages.size());
}

Ref<UIPanel> PageRow::pageOf(const Ref<Component>& control) const {
    return hasSlot(control) ? pages[control->transform()->siblingIndex()] : nullptr;
}

void PageRow::describe(Class<PageRow>& c) {
    c.base<BasePanel>();
    c.field("root", &PageRow::root);
    c.field("pages", &PageRow::pages);
}

std::vector<Ref<Toggle>> Tables::toggles() const {
    return root ? NodusEx::getComponentsInOneLevelChildren<Toggle>(root) : std::vector<Ref<Toggle>>();
}

Ref<Toggle> Tables::getToggleIsOn() const {
    for (auto& toggle : toggles())
        if (toggle->isOn()) return toggle;
    return nullptr;
}

// The first toggle that is on and has a page decides. Its page learns of the toggle here too,
// because it may be shown without passing through on_TableToggle.
Ref<UIPanel> Tables::getTarget() {
    for (auto& toggle : toggles()) {
        auto page = toggle->isOn() ? pageOf(toggle) : nullptr;
        if (!page) continue;
        if (auto closer = page->get<CPanel>()) closer->_toggle = toggle;
        return page;
    }
    return nullptr;
}

// Matched by function name, so binders that serve other handlers on the same toggle are left
// alone.
Ref<ToggleHandler> Tables::getToggleHandler(const Ref<Toggle>& toggle) {
    for (auto& binder : toggle->getAll<ToggleHandler>())
        if (binder->onValueChangedFunction == onValueChangedFunctionStr) return binder;
    return nullptr;
}

void Tables::setTabSilently(const Ref<Toggle>& toggle, bool on) {
    auto binder = getToggleHandler(toggle);
    if (binder) binder->setEnabled(false);
    toggle->setIsOn(on);
    if (binder) binder->setEnabled(true);
}

void Tables::onViewLoadComplete() {
    if (!findRoot()) return;
    for (auto& toggle : toggles()) {
        if (!pageOf(toggle)) continue;
        toggle->add<ToggleHandler>([this](ToggleHandler& binder) {
            binder.handler = this;
            binder.onValueChangedFunction = onValueChangedFunctionStr;
        });
    }
    // Opening a page puts out the current panel of its channel, so a page on the bar's own channel
    // would put out the bar. This only reports it.
    for (auto& p : pages) failedIf(p && p->channel == channel(), "p.channel == this.channel  p=", p);
}

Routine Tables::on_TableToggle(Ref<Toggle> toggle) {
    if (!hasSlot(toggle)) co_return;
    auto page = pageOf(toggle);
    if (FAILED_IF(page == null, toggle->transform()->siblingIndex())) co_return;
    if (!toggle->isOn()) {
        // Another panel on its channel may have put it out already.
        if (page->visible() || page->fading()) co_await page->Out();
        co_return;
    }

    Ref<UIPanel> previous;
    // A page in the middle of a fade is waited for, and previous stays empty, so no panel is put
    // out and no history is added. Otherwise the current panel of the channel fades out completely
    // first.
    if (page->fading())
        co_await until([page] { return !page->fading(); });
    else if ((previous = UIManager::singleton()->getCurPanel(page->channel)))
        co_await previous->Out();
    if (auto closer = page->get<CPanel>()) closer->_toggle = toggle;
    if (previous) page->addHistoryInBPanel(previous);
    co_await page->In();
}

// The index counts the children of root and is not checked, so it must name a child with a toggle.
Routine Tables::onTableToggle(int index) { return on_TableToggle(root->child(index)->get<Toggle>()); }

Routine Tables::onFadeOutStart() {
    co_await nextFrame();
    if (!setToggleOff_InFadeOut) co_return;
    for (auto& toggle : toggles()) {
        auto page = toggle->isOn() ? pageOf(toggle) : nullptr;
        if (!page) continue;
        // Silent, because the page is closed right below or by the fader; the binder would start
        // another fade-out.
        setTabSilently(toggle, false);
        // The fader takes only the first open page along with the bar; the others, on channels of their own, would
        // stay behind over whatever comes next.
        if (page->visible() && !page->fading()) page->startOut();
    }
}

void Tables::onFadeOutTables() {
    // Unlike onFadeOutStart, this leaves the binder on, so each toggle closes its page through
    // on_TableToggle.
    for (auto& toggle : toggles())
        if (setToggleOff_InFadeOut && toggle->isOn() && hasSlot(toggle)) toggle->setIsOn(false);
}

void Tables::describe(Class<Tables>& c) {
    c.base<PageRow>();
    c.field("setToggleOff_InFadeOut", &Tables::setToggleOff_InFadeOut);
    c.handler("onViewLoadComplete", &Tables::onViewLoadComplete);
    c.handler(onValueChangedFunctionStr, &Tables::on_TableToggle);
    c.handler("onTableToggle", &Tables::onTableToggle);
    c.handler("onFadeOutStart", &Tables::onFadeOutStart);
    c.handler("onFadeOutTables", &Tables::onFadeOutTables);
}

// Does not test root, so findRoot must have succeeded first, as in onViewLoadComplete.
std::vector<Ref<Button>> NextTables::buttons() const { return NodusEx::getComponentsInOneLevelChildren<Button>(root); }

void NextTables::onViewLoadComplete() {
    if (!findRoot()) return;
    for (auto& button : buttons()) {
        if (!pageOf(button)) continue;
        button->add<ButtonHandler>([this](ButtonHandler& binder) {
            binder.handler = this;
            binder.onClickFunction = onClickFunctionStr;
        });
    }
}

Routine NextTables::on_TableNext(Ref<Button> button) {
    auto page = pageOf(button);
    if (!page) co_return;
    // Must come before the lookup below, which then finds the panel to replace on the borrowed
    // channel. For a page on channel 2 and a row on channel 0, the page moves to 0 and the
    // ResetChannel keeps the 2.
    if (forceChannel) page->add<ResetChannel>()->channel = std::exchange(page->channel, channel());
    if (auto current = UIManager::singleton()->getCurPanel(page->channel)) {
        page->addHistoryInBPanel(current);
        co_await current->Out();
    }
    co_await page->In();
}

Routine NextTables::onTableNext(int index) { return on_TableNext(root->child(index)->get<Button>()); }

void NextTables::describe(Class<NextTables>& c) {
    c.base<PageRow>();
    c.field("forceChannel", &NextTables::forceChannel);
    c.handler("onViewLoadComplete", &NextTables::onViewLoadComplete);
    c.handler(onClickFunctionStr, &NextTables::on_TableNext);
    c.handler("onTableNext", &NextTables::onTableNext);
}

// Showing the page changes nothing. After hiding, the borrowed channel stays for one more frame;
// then the old one returns and the component removes itself, since each forced opening adds a new
// one.
Routine ResetChannel::onPanelVisible(bool v) {
    if (v) co_return;
    co_await nextFrame();
    get<UIPanel>()->channel = channel;
    destroy();
}

void ResetChannel::describe(Class<ResetChannel>& c) {
    c.field("channel", &ResetChannel::channel);
    c.handler("onPanelVisible", &ResetChannel::onPanelVisible);
}

}  // namespace mavu
