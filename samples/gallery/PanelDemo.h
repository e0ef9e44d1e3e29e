#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Toggle;

/// The gallery's page of panels, notices, presses and named events.
class PanelDemo : public Component {
public:
    enum class Beads { Hide, Show };

    static void describe(Class<PanelDemo>& c);

protected:
    void onCreate() override;

private:
    void openFrame();
    void showProgress();
    void showToasts();
    Routine ask();
    void on_press();
    void on_LongPressed_press();
    void on_grid() {}
    void on_beads(Ref<Toggle> toggle);
    void showCounts();
    Ref<Transform> part(std::string_view name);

    int taps = 0, longPresses = 0;
};

/// The logic of a panel that has none.
class DemoPanel : public Component {
public:
    static void describe(Class<DemoPanel>& c) { c.handler("onViewLoadComplete", &DemoPanel::onViewLoadComplete); }

private:
    void onViewLoadComplete() {}
};

/// Logs the application's changes of state.
class DemoApp : public Component {
public:
    static void describe(Class<DemoApp>& c);

private:
    void report() { Log::info("timeScale=", Time::scale()); }
};

}  // namespace mavu
