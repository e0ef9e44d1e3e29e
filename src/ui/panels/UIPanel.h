#pragma once

#include "engine/widgets/RectTransform.h"
#include "foundation/IVisible.h"
#include "ui/panels/UIPanelFader.h"

namespace mavu {

class UIHistory;

/// Makes its object a screen, page or dialog. The object stays active; its children with "view" in their names are
/// what is shown and hidden. The object's components are told "onViewLoadComplete" and "onPanelVisible", and the whole
/// panel "onFadeInComplete", "onUpdateUI" and "onFadeOutStart".
class UIPanel : public Component, public IVisible {
public:
    enum class VisibleStateInAwake { Show, Hide, FadeIn };
    using FadeState = UIPanelFader::FadeState;
    static constexpr int ChannelBeginNum = 16;

    bool newChannel = false;  ///< Takes the first free channel from `ChannelBeginNum` on at each showing.
    int channel = 0;
    bool miniLoadingEnable = true;
    VisibleStateInAwake visibleStateInAwake = VisibleStateInAwake::Hide;
    bool autoDestroy = true;
    int siblingIndex = 0;  ///< Its place under the UI root, if it has to move there.
    bool positionX2Zero = true, positionY2Zero = true;
    Ref<UIHistory> vHistory;
    Vector3 _fadeInDis, _fadeOutDis;  ///< Zero leaves it to the root's fader.

    bool visible() const override { return vVisible; }
    void setVisible(bool value) override;
    void panelVisible(bool v);
    void viewVisible(bool v);
    Ref<RectTransform> view() const { return getView("view"); }
    Ref<RectTransform> getView(std::string_view path) const { return find<RectTransform>(path); }
    void updateUI() { broadcast("onUpdateUI"); }

    StartedRoutine In();
    /// Null when the fader refuses.
    StartedRoutine Out();
    Routine inE() { co_await In(); }
    Routine OutE() { co_await Out(); }
    void startIn() { startRoutine(inE()); }
    void startOut() { startRoutine(OutE()); }
    /// Shows it over all current panels, which are faded away and locked until it hides. The caller starts this.
    Routine forceFadeIn();

    /// The state belongs to the channel.
    FadeState fadeState() const;
    void setFadeState(FadeState state);
    bool fading() const { return fadeState() != FadeState::None; }
    bool fadeout() const { return fadeState() == FadeState::Fadeout; }
    bool fadein() const { return fadeState() == FadeState::Fadein; }
    Vector3 fadeInDis() const;
    Vector3 fadeOutDis() const;

    /// Joins the history of `last`, with `last` on top.
    void addHistory(const Ref<UIPanel>& last);
    /// Only if it has a `BPanel` to go back by.
    void addHistoryInBPanel(const Ref<UIPanel>& last);
    StartedRoutine InHistoryPanel();
    void clearHistory();
    void onSceneUnloaded();

    static void describe(Class<UIPanel>& c);

protected:
    void onCreate() override;
    void onStart() override;

private:
    bool moveUnderRoot();
    void startHidden();
    void alignBoundPanels();
    Routine replaceCurrentE();

    bool vVisible = false;
};

}  // namespace mavu
