/*
 * Switches the main panel between full screen, portrait, landscape and stereo view, mostly by
 * showing and hiding its named bars. Whether the "landscape" bar is active serves as the record of
 * the layout, which on_landscape_updateUI and on_vr read back. Full screen keeps its own memory in
 * lastOpenPanel and hiddenViews, filled on the way in and emptied on the way out.
 */
#include "workspace/main/QmMainPanel.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "scene/actor/QmActor.h"
#include "scene/bridge/QmConfig.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmVRCamera.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/stock/Message.h"
#include "workspace/browsers/QmAnimationPanel2.h"

namespace mavu {
namespace {

constexpr const char* landscapeVrToggle = "landscape/content/_vr";

bool isPortrait() {
    const ScreenOrientation orientation = Screen::orientation();
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

// The slider's row picks the value: a slider whose parent is the third sibling uses index 2. The
// rows must therefore keep the order of the values. A reference is returned so that on_vrSlider
// can write through it.
float& stereoValueOf(const Ref<Slider>& s) {
    return QmSceneRoot::singleton()->vrCamera()->values.at(s->transform()->parent()->siblingIndex());
}

}  // namespace

// On the way back the list is emptied as it is read, so the next round starts clean. If no page
// was open, lastOpenPanel is null, but then the list has no entry that would use it.
void QmMainPanel::on_fullScreen(Ref<Toggle> t) {
    const bool full = t->isOn();
    show("top", !full);
    show("right", !full);
    if (full) return hideOpenPage();

    // The page may have been closed meanwhile; its views would come back with nothing to close them.
    for (const auto& hidden : std::exchange(hiddenViews, {}))
        if (hidden && lastOpenPanel->visible()) hidden->setActive(true);
}

// Some views of a page take each other's place, so only those that show now may come back.
void QmMainPanel::hideOpenPage() {
    lastOpenPanel = UIManager::singleton()->getCurPanel(pageChannel);
    if (!lastOpenPanel) return;
    auto panels = UIPanelFader::getUIBindingTargets(lastOpenPanel);
    panels.push_back(lastOpenPanel);
    for (const auto& panel : panels) {
        // Records just the views that this call hides. Say A and C show and B does not: B is
        // dropped first, and if viewVisible leaves C showing, only A is kept for later.
        auto children = panel->transform()->children();
        std::erase_if(children, [](const auto& child) { return !child->activeSelf(); });
        panel->viewVisible(false);
        std::ranges::copy_if(children, std::back_inserter(hiddenViews),
                             [](auto& child) { return !child->activeSelf(); });
    }
}

void QmMainPanel::landscape() {
    show("bottom", false);
    show("landscape", true);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    getView("view/floatMenu/content")->setSizeDelta({1334, 750});
}

void QmMainPanel::portrait() {
    // While its bar still shows, or the toggle's handler would not run and the stereo view would stay.
    toggleAt(landscapeVrToggle)->setIsOn(false);
    show("landscape", false);
    show("bottom", true);
    Screen::setOrientation(ScreenOrientation::Portrait);
    getView("view/floatMenu/content")->setSizeDelta({750, 1332});
}

void QmMainPanel::on_landscape_updateUI(Ref<Toggle> t) { t->setIsOn(view()->find("landscape")->activeSelf()); }

void QmMainPanel::on_landscape(Ref<Toggle> t) { t->isOn() ? landscape() : portrait(); }

void QmMainPanel::on_changeScreen(Ref<Toggle> t) {
    Screen::setOrientation(t->isOn() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

// Silent, because a turn of the device would otherwise reach on_changeScreen, which sets a fixed
// orientation.
void QmMainPanel::onUIScreenChange() { toggleAt("bottom/_changeScreen")->setIsOnSilently(!isPortrait()); }

Routine QmMainPanel::on_vr(Ref<Toggle> t) {
    if (t->isOn()) {
        send("onFadeOutTables");
        co_await realSeconds(UIManager::fader()->fadeOutTime);
    }
    // Read again here, as the toggle may have been switched off during the wait above.
    const bool stereo = t->isOn();
    if (stereo && isPortrait()) {
        UIManager::message()->show("请切换至横屏操作!");
        co_return;
    }

    auto scene = QmSceneRoot::singleton();
    scene->vrCamera()->setActive(stereo);
    QmCamera::singleton()->setActive(!stereo);
    if (!stereo) Screen::setOrientation(ScreenOrientation::AutoRotation);

    for (const char* part : {"top", "right", "floatMenu"}) show(part, !stereo);
    // In the landscape layout the bottom bar stays away after stereo ends, since the landscape bar
    // takes its place.
    show("bottom", !stereo && !view()->find("landscape")->activeSelf());
    show("cHandleMenu", !stereo && QmConfig::singleton()->pcMode);
    show("vrMenu", stereo);

    // An actor with no current animation is left out of the mode change.
    if (auto actor = scene->curActor(); actor && !actor->curAnimation.empty())
        QmAnimationPanel2::setAnimationMode(stereo);
}

Routine QmMainPanel::on_vrClose() {
    auto t = toggleAt("right/content/_vr");
    // Two toggles stand for one state, one in each layout. Both get the value alone, and on_vr is
    // then called once by hand.
    for (auto& either : {t, toggleAt(landscapeVrToggle)}) ToggleHandler::setValueOnly(either, false);
    return on_vr(t);
}

void QmMainPanel::on_vrReset() { QmSceneRoot::singleton()->vrCamera()->reset(); }

void QmMainPanel::on_vrSlider_updateUI(Ref<Slider> s) { s->setValue(stereoValueOf(s)); }

void QmMainPanel::on_vrSlider(Ref<Slider> s) { stereoValueOf(s) = s->value(); }

}  // namespace mavu
