#include "ui/stock/TemplatePanels.h"

#include "engine/widgets/CanvasGroup.h"
#include "foundation/NodusEx.h"
#include "foundation/VyApp.h"
#include "tween/TimeEquation.h"

namespace mavu {

Routine MainPanel::on_pause() {
    VyApp::singleton()->pause();
    co_await Out();
    co_await In(PausePanel::singletonPanel());
}

void MainPanel::onAppBackground(bool inBackground) {
    if (!inBackground || !autoPauseInAppPause || !VyApp::singleton()->isPlaying() || curPanel() != thisPanel()) return;
    VyApp::singleton()->pause();
    UIEx::uiVisible(this, false);
    // The pause panel lies where its last fade-out left it.
    PausePanel::singletonT()->setLocalPosition(Vector3::zero);
    UIEx::uiVisible(PausePanel::singleton(), true);
}

void MainPanel::describe(Class<MainPanel>& c) {
    c.base<TBasePanelSingleton>();
    c.field("autoPauseInAppPause", &MainPanel::autoPauseInAppPause);
    c.handler("on_pause", &MainPanel::on_pause);
}

Routine PausePanel::giveWayTo(Ref<UIPanel> panel) {
    if (FAILED_IF(panel == null)) co_return;
    co_await Out();
    co_await In(panel);
}

Routine PausePanel::on_resume() {
    co_await giveWayTo(MainPanel::singletonPanel());
    VyApp::singleton()->resume();
}

Routine PausePanel::on_restart() {
    VyApp::singleton()->quit();
    co_await giveWayTo(MainPanel::singletonPanel());
    VyApp::singleton()->play();
}

Routine PausePanel::on_quit() {
    co_await giveWayTo(quitPanel);
    VyApp::singleton()->quit();
}

void PausePanel::describe(Class<PausePanel>& c) {
    c.base<TBasePanelSingleton>();
    c.field("settingPanel", &PausePanel::settingPanel);
    c.field("quitPanel", &PausePanel::quitPanel);
    c.handler("on_resume", &PausePanel::on_resume);
    c.handler("on_restart", &PausePanel::on_restart);
    c.handler("on_setting", &PausePanel::on_setting);
    c.handler("on_quit", &PausePanel::on_quit);
}

Routine FirstPanel::on_next() {
    co_await until([this] { return !fading(); });
    if (isNextPlaying) VyApp::singleton()->play();
}

void FirstPanel::describe(Class<FirstPanel>& c) {
    c.base<TBasePanelSingleton>();
    c.field("isNextPlaying", &FirstPanel::isNextPlaying);
    c.handler("on_next", &FirstPanel::on_next);
}

void AppPauseBackground::onAppBackground(bool inBackground) {
    auto bg = find<CanvasGroup>("bg");
    stopAllRoutines();
    if (inBackground) {
        bg->setAlpha(1);
        bg->setActive(true);
    } else if (active()) {
        startRoutine(fadoutE(bg));
    }
}

Routine AppPauseBackground::fadoutE(Ref<CanvasGroup> bg) {
    co_await nextFrame();
    for (float p : TimeEquation().inCubic().playRealtime(fadoutTime)) {
        bg->setAlpha(1 - p);
        co_await nextFrame();
    }
    bg->setActive(false);
}

void AppPauseBackground::describe(Class<AppPauseBackground>& c) {
    c.field("fadoutTime", &AppPauseBackground::fadoutTime);
}

}  // namespace mavu
