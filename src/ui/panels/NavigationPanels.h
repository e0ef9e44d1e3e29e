#pragma once

#include "ui/panels/BasePanel.h"

namespace mavu {

class Toggle;

/// Answers "on_back". Disabling any of these parts switches its button off.
class BPanel : public BasePanel {
public:
    Ref<UIPanel> back;  ///< None leaves it to the history.

    void addHistory(const Ref<UIPanel>& last);
    Routine on_back();
    static void describe(Class<BPanel>& c);
};

/// Answers "on_close", and keeps the tab that opened its page in step with the page.
class CPanel : public BasePanel {
public:
    Ref<UIPanel> _in;  ///< Fades in after closing.
    Ref<Toggle> _toggle;

    Routine on_close();
    void onTablesToggleOn(Ref<Toggle> toggle) { _toggle = toggle; }
    void onPanelVisible(bool v);
    static void describe(Class<CPanel>& c);
};

/// Answers "on_next".
class NPanel : public BasePanel {
public:
    Ref<UIPanel> next;

    Routine on_next();
    static void describe(Class<NPanel>& c);
};

}  // namespace mavu
