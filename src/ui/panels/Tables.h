#pragma once

#include "ui/panels/BasePanel.h"

namespace mavu {

class Button;
class Toggle;
class ToggleHandler;

/// A row of controls, each of which opens the page at its sibling index.
class PageRow : public BasePanel {
public:
    Ref<RectTransform> root;  ///< The controls' parent; "view/tables" unless set.
    std::vector<Ref<UIPanel>> pages;

    static void describe(Class<PageRow>& c);

protected:
    bool findRoot();
    bool hasSlot(const Ref<Component>& control) const;
    /// None for a control of another row, or one without a page.
    Ref<UIPanel> pageOf(const Ref<Component>& control) const;
};

/// A tab bar: a page shows while its toggle is on, and fades out with the bar's own panel.
class Tables : public PageRow, public IUIPanelBinding {
public:
    static constexpr const char* onValueChangedFunctionStr = "on_TableToggle";

    bool setToggleOff_InFadeOut = true;

    std::vector<Ref<Toggle>> toggles() const;
    Ref<Toggle> getToggleIsOn() const;
    Ref<UIPanel> getTarget() override;
    static Ref<ToggleHandler> getToggleHandler(const Ref<Toggle>& toggle);
    /// Without opening or closing its page; the toggle's other binders still hear of it.
    static void setTabSilently(const Ref<Toggle>& toggle, bool on);

    void onViewLoadComplete();
    Routine on_TableToggle(Ref<Toggle> toggle);
    Routine onTableToggle(int index);
    Routine onFadeOutStart();
    void onFadeOutTables();

    static void describe(Class<Tables>& c);
};

/// A row of buttons, each of which opens its page in place of the current panel of that page's channel.
class NextTables : public PageRow {
public:
    static constexpr const char* onClickFunctionStr = "on_TableNext";

    bool forceChannel = false;  ///< The page shows on this panel's channel, for once.

    std::vector<Ref<Button>> buttons() const;
    void onViewLoadComplete();
    Routine on_TableNext(Ref<Button> button);
    Routine onTableNext(int index);

    static void describe(Class<NextTables>& c);
};

/// Gives a page its own channel back once it has hidden.
class ResetChannel : public Component {
public:
    int channel = 0;

    Routine onPanelVisible(bool v);
    static void describe(Class<ResetChannel>& c);
};

}  // namespace mavu
