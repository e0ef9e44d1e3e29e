/*
 * Fades panels in and out as coroutines, one fade at a time on each channel. Coming in passes
 * through _InA, which waits for a toast and runs the loaders, and then _InB, which waits for the
 * channel and plays the tween; going out waits for a running fade and then plays _Out. vFadeEnums
 * is the shared state: a fade marks its channel at the start and frees it in its completion
 * callback, and waiting fades poll it. Durations come from the fader that runs the fade, while
 * easing and alpha may come from one on the panel.
 */
#include "ui/panels/UIPanelFader.h"

#include "engine/media/AudioSource.h"
#include "engine/widgets/CanvasGroup.h"
#include "tween/Tweens.h"
#include "tween/audio/AudioManager.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/stock/Message.h"
#include "ui/stock/MiniLoading.h"

namespace mavu {

void UIPanelBinding::describe(Class<UIPanelBinding>& c) { c.field("target", &UIPanelBinding::target); }

// A negative channel becomes a huge size_t, so it reads as None, as does a channel that has not
// faded yet.
UIPanelFader::FadeState UIPanelFader::getFading(int channel) const {
    return size_t(channel) < vFadeEnums.size() ? vFadeEnums[channel] : FadeState::None;
}

void UIPanelFader::setFading(int channel, FadeState state) {
    if (FAILED_IF(channel < 0)) return;
    if (size_t(channel) >= vFadeEnums.size()) vFadeEnums.resize(channel + 1);
    vFadeEnums[channel] = state;
    UIManager::singleton()->setInputEnabled(state == FadeState::None);
}

bool UIPanelFader::anyFading() const {
    return std::ranges::any_of(vFadeEnums, [](FadeState state) { return state != FadeState::None; });
}

Routine UIPanelFader::waitForToast() {
    auto toast = UIManager::message();
    if (!toast || !toast->activeSelf()) co_return;
    std::optional<UIManager::InputDisable> noInput;
    // The scope is made when input is on. If something else has switched it off, a scope would
    // complain and, at its end, switch input on too early for that other user.
    if (UIManager::singleton()->inputEnabled()) noInput.emplace();
    co_await until([toast] { return !toast->activeSelf(); });
}

Routine UIPanelFader::_InA(Ref<UIPanel> panel) {
    co_await waitForToast();
    // Loaders run one after another, each finished before the next starts. An empty routine from
    // onLoadUI means there is nothing to wait for. The loading scope ends with this block, before
    // the fade begins.
    if (auto loaders = panel->getAll<IOnLoadUI>(); !loaders.empty()) {
        std::optional<MiniLoading::Using> loading;
        if (panel->miniLoadingEnable) loading.emplace("", false);
        for (auto& loader : loaders)
            if (Routine load = loader->onLoadUI()) co_await load;
    }
    co_await _InB(panel);
}

// A panel that is fading in may hold no place in the table yet, so its fade state is what marks
// the channel as taken. With a panel on 16 and a fade on 17, the result is 18.
int UIPanelFader::freeChannel() const {
    int channel = UIPanel::ChannelBeginNum;
    while (UIManager::singleton()->getCurPanel(channel) || getFading(channel) != FadeState::None) ++channel;
    return channel;
}

Routine UIPanelFader::_InB(Ref<UIPanel> panel) {
    // The fades of one channel take turns, and the panel that holds the channel goes out before this one comes in:
    // else both would show and only one could be left.
    while (!panel->newChannel) {
        // Each pass tests everything again, because the holder may change during a wait. A holder
        // that is this panel itself or is hidden needs no fade out.
        co_await until([&] { return !panel->fading(); });
        const auto holder = UIManager::singleton()->getCurPanel(panel->channel);
        if (!holder || holder == panel || !holder->visible()) break;
        co_await _Out(holder);
    }
    // Shown already, it has nothing to do.
    if (panel->visible()) co_return;
    // A panel without a fixed channel only gets one when it shows, so its state waits on a free one and then follows
    // it.
    if (panel->newChannel) panel->channel = freeChannel();
    int channel = panel->channel;
    // Nothing suspends between leaving the loop and this line, so another waiting fade cannot
    // claim the channel in between.
    setFading(channel, FadeState::Fadein);

    Tween tween = Tween(panel, fadeInTime).Equation(fadeInEquation, true).ShowOnStart().SetDestValueOnComplete();
    // Showing the panel makes setCurPanel search for a channel again. If 16 was held when
    // freeChannel chose 17 but is empty now, the panel lands on 16 and the state has to move
    // there. Capturing by reference works because this coroutine's frame lives until the tween is
    // awaited to its end.
    tween.OnStart([&] {
        if (channel == panel->channel) return;
        // The old channel is freed first: None switches input on and Fadein switches it off again,
        // so input ends up off for the fade.
        setFading(std::exchange(channel, panel->channel), FadeState::None);
        setFading(channel, FadeState::Fadein);
    });
    tween.OnComplete([&] {
        // The channel is free before the broadcast, so a handler that calls Out starts a new fade
        // at once instead of waiting for this one.
        setFading(channel, FadeState::None);
        panel->broadcast("onFadeInComplete");
    });
    initTweenIn(tween, panel);

    // Bound panels run their own fades on their own channels, and this fade does not wait for
    // them.
    for (auto& target : getUIBindingTargets(panel)) {
        if (target->visible())
            Log::warning("target.visible == true  target=", target);
        else
            target->startIn();
    }
    audioIn(panel);
    co_await tween.playEnumeratorRealtime(false, 0);
}

StartedRoutine UIPanelFader::Out(const Ref<UIPanel>& panel) {
    // A fade of the channel that is under way goes first; it may be this panel's own coming in.
    if (panel->fading()) return startRoutine(outAfterFade(panel));
    auto curPanel = UIManager::singleton()->getCurPanel(panel->channel);
    FAILED_IF(curPanel != panel, panel, curPanel);
    return outIfVisible(panel);
}

StartedRoutine UIPanelFader::Out(int channel) {
    auto curPanel = UIManager::singleton()->getCurPanel(channel);
    return FAILED_IF(curPanel == null, channel) ? StartedRoutine() : outIfVisible(curPanel);
}

StartedRoutine UIPanelFader::outIfVisible(const Ref<UIPanel>& curPanel) {
    return FAILED_IF(curPanel->visible() == false, curPanel) ? StartedRoutine() : startRoutine(_Out(curPanel));
}

// The fade it waited for may have hidden the panel, and then nothing is left to do. Otherwise Out
// is entered afresh and waits again if another fade has taken the channel.
Routine UIPanelFader::outAfterFade(Ref<UIPanel> panel) {
    co_await until([&] { return !panel->fading(); });
    if (panel->visible()) co_await Out(panel);
}

// This is a plain function that returns the tween's routine, not a coroutine. The channel is
// therefore marked as soon as it is called, and the completion callback captures by value because
// the locals are gone by the time it runs.
Routine UIPanelFader::_Out(const Ref<UIPanel>& panel) {
    const int channel = panel->channel;
    if (failedIf(panel->fading(), panel, ".fading == true    panel.channel=", channel)) return nullptr;
    setFading(channel, FadeState::Fadeout);
    panel->broadcast("onFadeOutStart");

    Tween tween = Tween(panel, fadeOutTime).Equation(fadeOutEquation, true);
    // Its code may have hidden it meanwhile, as when the model goes.
    tween.OnComplete([panel, this, channel] {
        if (panel->visible()) panel->setVisible(false);
        // Freed after the panel has left the table, so a fade waiting in _InB finds the channel
        // empty.
        setFading(channel, FadeState::None);
    });
    initTweenOut(tween, panel);

    for (auto& target : getUIBindingTargets(panel)) {
        if (target->visible())
            target->startOut();
        else
            Log::warning("target.visible == false  target=", target);
    }
    audioOut(panel);
    return tween.playEnumeratorRealtime(false, 0);
}

// A disabled fader on the panel is ignored. The style supplies the easing, which replaces the one
// set when the tween was made, and the alpha option; times and distances are not read from it.
const UIPanelFader& UIPanelFader::styleOf(const Ref<UIPanel>& panel) const {
    auto own = panel->get<UIPanelFader>();
    return own && own->enabled() ? *own : *this;
}

void UIPanelFader::initTweenIn(const Tween& tween, const Ref<UIPanel>& panel) const {
    const UIPanelFader& style = styleOf(panel);
    style.initTweenIn2(tween.Equation(style.fadeInEquation, true), panel);
}

void UIPanelFader::initTweenIn2(const Tween& tween, const Ref<UIPanel>& panel) const {
    // Together with the way out this moves the panel in one direction: with the default distances
    // z goes from -50 to 0 when it comes in and from 0 to 50 when it goes out.
    tween.transform().localPosition().fromTo(-panel->fadeInDis(), Vector3::zero);
    auto canvasGroup = panel->get<CanvasGroup>();
    if (alphaEanbled && !FAILED_IF(canvasGroup == null)) tween.Obj(canvasGroup, "alpha").fromTo(0.f, 1.f);
}

void UIPanelFader::initTweenOut(const Tween& tween, const Ref<UIPanel>& panel) const {
    const UIPanelFader& style = styleOf(panel);
    style.initTweenOut2(tween.Equation(style.fadeOutEquation, true), panel);
}

void UIPanelFader::initTweenOut2(const Tween& tween, const Ref<UIPanel>& panel) const {
    tween.transform().localPosition().fromTo(Vector3::zero, panel->fadeOutDis());
    auto canvasGroup = panel->get<CanvasGroup>();
    if (!alphaEanbled || FAILED_IF(canvasGroup == null)) return;
    // The alpha returns to 1 at the end, so a later showing without a fade is not transparent.
    tween.Obj(canvasGroup, "alpha").fromTo(1.f, 0.f).OnComplete([canvasGroup] { canvasGroup->setAlpha(1); });
}

void UIPanelFader::audioIn(const Ref<UIPanel>& panel) const {
    if (auto source = panel->get<AudioSource>()) AudioManager::singleton()->playBackgroundMusic(source, fadeInTime);
}

void UIPanelFader::audioOut(const Ref<UIPanel>& panel) const {
    if (auto source = panel->get<AudioSource>()) AudioManager::singleton()->stopBackgroundMusic(source, fadeOutTime);
}

// Disabled bindings and those without a target are left out. The interface has no enabled(), so
// whatever implements it must also be a Component.
std::vector<Ref<UIPanel>> UIPanelFader::getUIBindingTargets(const Ref<UIPanel>& panel) {
    std::vector<Ref<UIPanel>> targets;
    for (auto& binding : panel->getAll<IUIPanelBinding>())
        if (auto target = binding.as<Component>()->enabled() ? binding->getTarget() : nullptr)
            targets.push_back(target);
    return targets;
}

void UIPanelFader::describe(Class<UIPanelFader>& c) {
    c.field("fadeOutTime", &UIPanelFader::fadeOutTime);
    c.field("fadeInTime", &UIPanelFader::fadeInTime);
    c.field("alphaEanbled", &UIPanelFader::alphaEanbled);
    c.field("fadeInEquation", &UIPanelFader::fadeInEquation);
    c.field("fadeInDis", &UIPanelFader::fadeInDis);
    c.field("fadeOutEquation", &UIPanelFader::fadeOutEquation);
    c.field("fadeOutDis", &UIPanelFader::fadeOutDis);
}

}  // namespace mavu
