/*
 * Lets a component speak to the UIPanel beside it as if the calls were its own. Everything goes
 * through thisPanel, and questions about the current panel go on to the UIManager with that
 * panel's channel. The template takes its base class as a parameter, so plain parts and singleton
 * panel logic share the same calls.
 */
#pragma once

#include "ui/panels/UIHistory.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

namespace mavu {

/// Short ways to the `UIPanel` on the same object.
template <class Base>
class PanelFacade : public Base {
public:
    // Looked up anew on each call. The shortcuts below use the result unchecked, so the object
    // must have a UIPanel.
    Ref<UIPanel> thisPanel() const { return this->template get<UIPanel>(); }
    int channel() const { return thisPanel()->channel; }
    bool visible() const { return thisPanel()->visible(); }
    Ref<RectTransform> view() const { return thisPanel()->view(); }
    Ref<RectTransform> getView(std::string_view viewName) const { return thisPanel()->getView(viewName); }
    void updateUI() { thisPanel()->updateUI(); }

    Ref<UIHistory> history() const { return thisPanel()->vHistory; }
    // Looks at the top entry without taking it off; null when the panel has no history.
    Ref<UIPanel> lastPanel() const { return history() ? history()->peek() : nullptr; }
    /// These three tell of its channel, whose current panel may be another.
    bool hasPanel() const { return UIManager::singleton()->hasCurPanel(channel()); }
    Ref<UIPanel> curPanel() const { return UIManager::singleton()->getCurPanel(channel()); }
    Ref<RectTransform> curPanelT() const { return UIManager::singleton()->getCurPanelT(channel()); }

    StartedRoutine In() { return thisPanel()->In(); }
    // Fades in any given panel, not the one on this object. It returns the same type as
    // InHistoryPanel, so on_back can choose between the two in one expression.
    static StartedRoutine In(const Ref<UIPanel>& inPanel) { return UIManager::fader()->In(inPanel); }
    StartedRoutine Out() { return thisPanel()->Out(); }
    void startIn() { thisPanel()->startIn(); }
    void startOut() { thisPanel()->startOut(); }
    StartedRoutine InHistoryPanel() { return thisPanel()->InHistoryPanel(); }
    Routine forceFadeIn() { return thisPanel()->forceFadeIn(); }
    bool fading() const { return thisPanel()->fading(); }
    bool fadeout() const { return thisPanel()->fadeout(); }
    bool fadein() const { return thisPanel()->fadein(); }
};

/// Base of the parts that sit beside a panel's own logic.
class BasePanel : public PanelFacade<Component> {
public:
    UIPanel::FadeState fadeEnum() const { return thisPanel()->fadeState(); }
    void setFadeEnum(UIPanel::FadeState state) { thisPanel()->setFadeState(state); }
    void autoAddHistory(const Ref<UIPanel>& last) { thisPanel()->addHistoryInBPanel(last); }

protected:
    BasePanel() = default;
};

}  // namespace mavu
