/*
 * Runs the life of a panel: it places the panel under the UI root, gives it its first state, and
 * keeps its view children and its place in the manager's table in step. setVisible changes the
 * state at once, while In and Out hand the panel to the root's fader, which animates it. The fade
 * state is kept in that fader by channel, so panels on one channel read the same value. Panels
 * that lead to one another share one history by reference.
 */
#include "ui/panels/UIPanel.h"

#include "engine/core/Strings.h"
#include "engine/media/AudioSource.h"
#include "engine/widgets/CanvasGroup.h"
#include "foundation/NodusEx.h"
#include "tween/TimeEquation.h"
#include "ui/panels/NavigationPanels.h"
#include "ui/panels/UIHistory.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIViewResourceLoader.h"

namespace mavu {

void UIPanel::onCreate() {
    vHistory = get<UIHistory>();
    if (!moveUnderRoot()) return;
    if (auto rect = RectTransform::of(*this)) {
        const Vector2 at = rect->anchoredPosition();
        rect->setAnchoredPosition({positionX2Zero ? 0 : at.x, positionY2Zero ? 0 : at.y});
    }

    // A channel has room for one panel. If it is held already, this panel starts hidden and
    // onStart lets it replace the holder with a fade.
    if (visibleStateInAwake == VisibleStateInAwake::Show && UIManager::singleton()->hasCurPanel(channel))
        visibleStateInAwake = VisibleStateInAwake::FadeIn;
    if (visibleStateInAwake == VisibleStateInAwake::Show) {
        UIManager::fader()->audioIn(this);
        setVisible(true);
    } else {
        startHidden();
    }
    // Comes last because the bound panels are set by this panel's vVisible, which is settled by
    // now.
    alignBoundPanels();
}

// Returns false when there is no root or when the root already has a child of this name; the panel
// then stays where it is and onCreate sets up nothing more. The sibling index is set after the
// parent, since it counts among the new parent's children.
bool UIPanel::moveUnderRoot() {
    const Ref<Transform> root = UIManager::singletonT();
    if (failedIf(!root, "UIManager.singletonT == null  this=", this)) return false;
    if (transform()->parent() == root) return true;
    if (root->find(name())) return false;
    transform()->setParent(root, Keep::Local);
    transform()->setSiblingIndex(siblingIndex);
    return true;
}

// Switches the children off directly. vVisible is false from the start, so setVisible(false) would
// be reported as no change and do nothing.
void UIPanel::startHidden() {
    viewVisible(false);
    auto audio = get<AudioSource>();
    if (!audio || !FAILED_IF(audio->playOnAwake == true, this)) return;
    audio->playOnAwake = false;
    audio->stop();
}

void UIPanel::alignBoundPanels() {
    for (auto& target : UIPanelFader::getUIBindingTargets(this)) {
        FAILED_IF(get<AudioSource>() != null, this);
        if (target->visible()) target->setVisible(vVisible);
    }
}

void UIPanel::onStart() {
    // With a loader on the object, the loader sends this message once the views exist.
    if (!get<UIViewResourceLoader>()) send("onViewLoadComplete", {}, Receiver::Required);
    if (visibleStateInAwake == VisibleStateInAwake::FadeIn) startRoutine(replaceCurrentE());
}

Routine UIPanel::replaceCurrentE() {
    co_await nextFrame();
    co_await nextFrame();
    // The state is read before the wait, so one more frame passes after the fade has ended. With
    // no fade at all the body still runs once, which makes three frame waits before the panel
    // starts to come in.
    for (bool busy = true; busy;) {
        busy = fading();
        co_await nextFrame();
    }
    if (UIManager::singleton()->hasCurPanel(channel)) co_await UIManager::fader()->Out(channel);
    co_await In();
}

void UIPanel::setVisible(bool value) {
    // Setting the same value again is reported and ignored, so the table and the components hear
    // of real changes. vVisible is set before they are told, so their handlers read the new value.
    if (failedIf(vVisible == value, this, ".vVisible == value  value=", value)) return;
    vVisible = value;
    panelVisible(value);
}

// Hiding runs the steps of showing in reverse. Either way the view children are active while
// "onPanelVisible" is sent, and the table does not hold the panel at that moment.
void UIPanel::panelVisible(bool v) {
    if (v)
        viewVisible(true);
    else
        UIManager::singleton()->removeCurPanel(this);
    send("onPanelVisible", v);
    if (v)
        UIManager::singleton()->setCurPanel(this);
    else
        viewVisible(false);
}

void UIPanel::viewVisible(bool v) {
    for (auto& child : transform()->children())
        if (child && contains(child->name(), "view")) child->setActive(v);
}

StartedRoutine UIPanel::In() { return UIManager::fader()->In(this); }

StartedRoutine UIPanel::Out() { return UIManager::fader()->Out(this); }

// This panel's own channel must be empty; the panels faded away are those on other channels. Of
// these, the ones without a CanvasGroup stay as they are.
Routine UIPanel::forceFadeIn() {
    auto curPanel = UIManager::singleton()->getCurPanel(channel);
    if (FAILED_IF(curPanel != null)) co_return;

    std::vector<Ref<CanvasGroup>> groups;
    for (auto& panel : UIManager::singleton()->getCurPanels())
        if (auto group = panel->get<CanvasGroup>()) groups.push_back(group);
    auto show = [&groups](float alpha, bool usable) {
        // The list is kept across many frames, so entries that have become null are dropped before
        // each use.
        std::erase(groups, nullptr);
        for (auto& group : groups) {
            group->setAlpha(alpha);
            group->setInteractable(usable);
            group->setBlocksRaycasts(usable);
        }
    };
    // Runs however the routine ends, also when its frame is destroyed while it waits, so the
    // panels do not stay locked. It is declared after groups and show and is therefore destroyed
    // before them.
    ScopeExit restore([&] { show(1, true); });

    // What is going away takes no more presses: one could leave the screen for another that knows nothing of this.
    for (float alpha : TimeEquation().outCubic().playInverse(UIManager::fader()->fadeOutTime)) {
        show(alpha, false);
        co_await nextFrame();
    }
    show(0, false);
    co_await In();
    co_await until([this] { return !vVisible; });
    // On the way back the panels take presses from the first step, and the scope exit sets the
    // final alpha of 1.
    for (float alpha : TimeEquation().outCubic().play(UIManager::fader()->fadeInTime)) {
        show(alpha, true);
        co_await nextFrame();
    }
}

UIPanel::FadeState UIPanel::fadeState() const { return UIManager::fader()->getFading(channel); }

void UIPanel::setFadeState(FadeState state) { UIManager::fader()->setFading(channel, state); }

Vector3 UIPanel::fadeInDis() const { return _fadeInDis != Vector3::zero ? _fadeInDis : UIManager::fader()->fadeInDis; }

Vector3 UIPanel::fadeOutDis() const {
    return _fadeOutDis != Vector3::zero ? _fadeOutDis : UIManager::fader()->fadeOutDis;
}

// The list is created on the first panel and handed on. If B joins A and then C joins B, all three
// share the list [A, B]; going back from C pops B, and going back from B then pops A.
void UIPanel::addHistory(const Ref<UIPanel>& last) {
    if (!last->vHistory) last->vHistory = last->add<UIHistory>();
    last->vHistory->push(last);
    vHistory = last->vHistory;
}

void UIPanel::addHistoryInBPanel(const Ref<UIPanel>& last) {
    if (auto back = get<BPanel>()) back->addHistory(last);
}

StartedRoutine UIPanel::InHistoryPanel() {
    return vHistory && vHistory->count() > 0 ? vHistory->pop()->In() : StartedRoutine();
}

void UIPanel::clearHistory() {
    if (vHistory) vHistory->clear();
}

void UIPanel::onSceneUnloaded() {
    if (!autoDestroy) return;
    NodusEx::destroyGO(this);
    // Clears the table directly instead of through setVisible, so no "onPanelVisible" is sent from
    // here. The check comes first because removeCurPanel reports a panel that does not hold its
    // channel.
    if (UIManager::singleton()->getCurPanel(channel) == this) UIManager::singleton()->removeCurPanel(this);
}

void UIPanel::describe(Class<UIPanel>& c) {
    c.field("newChannel", &UIPanel::newChannel);
    c.field("channel", &UIPanel::channel);
    c.field("miniLoadingEnable", &UIPanel::miniLoadingEnable);
    c.field("visibleStateInAwake", &UIPanel::visibleStateInAwake);
    c.field("autoDestroy", &UIPanel::autoDestroy);
    c.field("siblingIndex", &UIPanel::siblingIndex);
    c.field("positionX2Zero", &UIPanel::positionX2Zero);
    c.field("positionY2Zero", &UIPanel::positionY2Zero);
    c.field("_fadeInDis", &UIPanel::_fadeInDis);
    c.field("_fadeOutDis", &UIPanel::_fadeOutDis);
    c.property("visible", &UIPanel::visible);
    c.property("fadeState", &UIPanel::fadeState);
    c.handler("startIn", &UIPanel::startIn);
    c.handler("startOut", &UIPanel::startOut);
    c.handler("forceFadeIn", &UIPanel::forceFadeIn);
    c.handler("onSceneUnloaded", &UIPanel::onSceneUnloaded);
}

}  // namespace mavu
