#pragma once

#include "foundation/NodusEx.h"
#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

// A ready-made frame for an application that can be paused: a first, a main and a pause panel, and a cover.

class MainPanel : public TBasePanelSingleton<MainPanel> {
public:
    bool autoPauseInAppPause = true;

    void setPauseButtonEnable(bool on) { NodusEx::setActive(this, "view/_pause", on); }
    Routine on_pause();
    static void describe(Class<MainPanel>& c);

protected:
    void onAppBackground(bool inBackground) override;
};

class PausePanel : public TBasePanelSingleton<PausePanel> {
public:
    Ref<UIPanel> settingPanel, quitPanel;

    Routine on_resume();
    Routine on_restart();
    Routine on_setting() { return giveWayTo(settingPanel); }
    Routine on_quit();
    static void describe(Class<PausePanel>& c);

private:
    Routine giveWayTo(Ref<UIPanel> panel);
};

class FirstPanel : public TBasePanelSingleton<FirstPanel> {
public:
    bool isNextPlaying = false;

    /// An `NPanel` before it does the fading.
    Routine on_next();
    static void describe(Class<FirstPanel>& c);
};

/// Covers the screen with its child "bg" while the application is in the background.
class AppPauseBackground : public Component {
public:
    float fadoutTime = 1;

    static void describe(Class<AppPauseBackground>& c);

protected:
    void onCreate() override { NodusEx::setActive(this, "bg", false); }
    void onAppBackground(bool inBackground) override;

private:
    Routine fadoutE(Ref<CanvasGroup> bg);
};

}  // namespace mavu
