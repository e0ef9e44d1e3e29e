/*
 * Ties toggles to the rest of the interface: each change is reported under a name, a toggle can be
 * set without that report, one toggle can be copied onto another, and an object can follow a
 * toggle. Copying goes through the silent setter, and both of them mute by switching components
 * off while the value changes.
 */
#include "ui/binders/ToggleHandler.h"

namespace mavu {

void ToggleHandler::onCreate() {
    nameByDefault(onValueChangedFunction);
    if (auto toggle = control<Toggle>())
        toggle->onValueChanged.add(this, [this](bool) { report(get<Toggle>(), onValueChangedFunction); });
}

void ToggleHandler::setValueOnly(const Ref<Toggle>& t, bool on) {
    if (t->isOn() == on) return;
    // The handlers are muted rather than the toggle, which is itself switched off only if it has
    // no handler.
    std::vector<Ref<Component>> muted;
    for (auto& h : t->getAll<ToggleHandler>()) {
        if (!h->enabled()) Log::warning("h.enabled == false  h=", h);
        muted.push_back(h);
    }
    if (muted.empty()) {
        failedIf(!t->enabled(), "tt.enabled == false  t=", t);
        muted.push_back(t);
    }
    for (auto& part : muted) part->setEnabled(false);
    t->setIsOn(on);
    for (auto& part : muted) part->setEnabled(true);
}

void ToggleHandler::describe(Class<ToggleHandler>& c) {
    c.base<RefreshingBinder>();
    c.field("onValueChangedFunction", &ToggleHandler::onValueChangedFunction);
}

void ToggleSync::add(const Ref<Toggle>& from, const Ref<Toggle>& to) {
    from->onValueChanged.add(this, [this, to](bool on) {
        if (!enabled()) return;
        // With two toggles linked both ways, setting `to` would otherwise come back to `from`;
        // while off, that second call ends at the check above.
        setEnabled(false);
        ScopeExit listenAgain([this] { setEnabled(true); });
        ToggleHandler::setValueOnly(to, on);
    });
}

void Toggle2Transform::onCreate() {
    const Ref<Toggle> toggle = get<Toggle>();
    if (FAILED_IF(toggle == null)) return;
    toggle->onValueChanged.add(this, [this](bool on) {
        if (!FAILED_IF(target == null)) target->setActive(on);
    });
}

}  // namespace mavu
