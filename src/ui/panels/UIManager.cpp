/*
 * Keeps the table of which panel holds each channel and gives static access to what hangs under
 * the UI root. A panel enters the table through setCurPanel when it shows and leaves it through
 * removeCurPanel when it hides; both change the table first and then report through announce. UI
 * input is one switch on the EventSystem, shared by the fades and the disabling scopes, so the
 * last caller decides its state. Each frame the manager also looks for a file notice and puts it
 * up as a toast or a box.
 */
#include "ui/panels/UIManager.h"

#include "engine/core/Format.h"
#include "engine/io/Localization.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/events/EventSystem.h"
#include "foundation/NodusEx.h"
#include "foundation/Services.h"
#include "foundation/files/FileTrouble.h"
#include "tween/TweenerManager.h"
#include "tween/audio/AudioManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/stock/Message.h"
#include "ui/stock/MessageBox.h"
#include "ui/stock/MiniLoading.h"

namespace mavu {

namespace {

void switchInput(bool on) {
    if (auto manager = UIManager::singleton()) manager->setInputEnabled(on);
}

}  // namespace

TouchInputDisable::TouchInputDisable() { switchInput(false); }

TouchInputDisable::~TouchInputDisable() { switchInput(true); }

// Members are built in the order of their declaration, so wasOff reads the input state before
// scope switches it off. With the two members swapped, wasOff would be true whenever there is an
// EventSystem. A manager must exist, as singleton() is used unchecked here.
UIManager::InputDisable::InputDisable() : wasOff(!singleton()->inputEnabled()) {
    failedIf(wasOff, "UIManager.singleton.inputEnabled == false");
}

void UIManager::onCreate() {
    if (!registerSingleton()) return;
    _fader = get<UIPanelFader>();
    failedIf(!_fader, "_fadeHandler == null");
    GUICamera = cameraObject() ? cameraObject()->get<Camera>() : nullptr;
    FAILED_IF(GUICamera == null);
    if (auto canvas = get<Canvas>()) canvas->setWorldCamera(GUICamera);
}

void UIManager::onStart() {
    eventSystem = EventSystem::current();
    FAILED_IF(eventSystem == null);
}

void UIManager::onFrame() {
    // A scene without the two has nobody to tell.
    if (telling.running() || !FileTrouble::hasNotice() || !message() || !messageBox()) return;
    // The notice is taken after the checks above, so it stays where it is until both widgets exist
    // and the previous telling has ended.
    const auto notice = FileTrouble::takeNotice();
    if (!notice) return;
    const std::string text = formatText(Localization::translate(notice->text), MessageBox::literal(notice->detail));
    // The lambda captures nothing and gets its data as parameters. Those are copied into the
    // coroutine frame, while captures would live in the temporary closure, which is gone after
    // this statement although the routine still runs.
    telling = startRoutine([](std::string text, bool lasting) -> Routine {
        if (!lasting) {
            message()->show(text, 3);
            co_return;
        }
        // A question that is being asked keeps its box.
        const Ref<MessageBox> box = messageBox();
        // A toast ends the routine at once, but a lasting notice keeps `telling` running from here
        // until the box is answered, which holds back later notices.
        co_await until([box] { return !box->dialoging && !box->visible(); });
        box->show(text, "知道了", "");
        co_await box->answered();
    }(text, notice->lasting));
}

void UIManager::doubleHandle() {
    NodusEx::destroy(Ref<Component>(this));
    if (auto camera = cameraObject()) {
        camera->setActive(false);
        if (auto events = camera->get<EventSystem>()) events->setEnabled(false);
    }
}

// With a parent, just that parent is searched and the scene roots are not tried. Without one, the
// first root of that name is taken.
Ref<Transform> UIManager::cameraObject() const {
    if (auto parent = transform()->parent()) return parent->find("GUICamera");
    for (auto& top : SceneObject::roots())
        if (top->name() == "GUICamera") return top->transform();
    return nullptr;
}

Ref<RectTransform> UIManager::singletonT() { return TSingleton::singletonT().as<RectTransform>(); }

Ref<Message> UIManager::message() { return singleton() ? singleton()->find<Message>("message") : nullptr; }

Ref<MessageBox> UIManager::messageBox() { return singleton() ? singleton()->find<MessageBox>("messageBox") : nullptr; }

Ref<UIPanelFader> UIManager::fader() { return singleton() ? singleton()->_fader : nullptr; }

Ref<CanvasScaler> UIManager::canvasScaler() { return singleton() ? singleton()->get<CanvasScaler>() : nullptr; }

Tweener* UIManager::tweener() { return TweenerManager::tweenerInRealtime(); }

// A widget or singleton that does not exist counts as not busy.
bool UIManager::busy() {
    return (fader() && fader()->anyFading()) || (message() && message()->activeSelf()) ||
           (MiniLoading::singleton() && MiniLoading::singleton()->showing());
}

// As long as no EventSystem is known, input counts as on.
bool UIManager::inputEnabled() const { return !eventSystem || eventSystem->enabled(); }

void UIManager::setInputEnabled(bool value) {
    // A fade may begin before the manager has started.
    if (!eventSystem) eventSystem = EventSystem::current();
    if (eventSystem) eventSystem->setEnabled(value);
}

void UIManager::play(const Ref<AudioClip>& clip) {
    if (clip && AudioManager::singleton()) AudioManager::singleton()->play2DSound(clip, 1);
}

// A negative channel is reported here, while getCurPanel quietly gives none for any channel
// outside the table.
bool UIManager::hasCurPanel(int channel) const { return !FAILED_IF(channel < 0) && getCurPanel(channel); }

Ref<UIPanel> UIManager::getCurPanel(int channel) const {
    return channel >= 0 && channel < int(vCurPanels.size()) ? vCurPanels[channel] : nullptr;
}

Ref<RectTransform> UIManager::getCurPanelT(int channel) const {
    auto p = getCurPanel(channel);
    return FAILED_IF(p == null) ? nullptr : RectTransform::of(*p);
}

// Returns a copy without the empty channels, so callers can loop over it while panels show or
// hide. An index in it is not a channel: a table of {A, none, B} gives {A, B}.
std::vector<Ref<UIPanel>> UIManager::getCurPanels() const {
    auto panels = vCurPanels;
    std::erase(panels, nullptr);
    return panels;
}

void UIManager::setCurPanel(const Ref<UIPanel>& panel) {
    // A reference to the panel's own field, so the search below stores its result in the panel,
    // where removeCurPanel later reads it. With 16 and 17 held, a panel with newChannel gets 18.
    // The search ends because channels past the table count as empty.
    int& channel = panel->channel;
    if (panel->newChannel)
        for (channel = UIPanel::ChannelBeginNum; getCurPanel(channel);) ++channel;
    if (FAILED_IF(channel < 0, panel)) return;
    // Channel 18 needs 19 entries; the added ones are empty.
    if (channel >= int(vCurPanels.size())) vCurPanels.resize(channel + 1);

    // The new panel takes the place even if another still held it; that case is reported, and the
    // old one is passed on as previous.
    const Ref<UIPanel> previous = std::exchange(vCurPanels[channel], panel);
    failedIf(previous != null, "vCurPanels[channel] != null\nvCurPanels[channel]=", previous, "\nnew panel=", panel,
             "\nchannel=", channel);
    announce(panel, previous);
}

// Each test guards the next one. A negative channel turns into a huge size_t and so fails the
// range test. A panel that is not the holder is reported and the table stays as it was, so it
// cannot clear the place of another.
void UIManager::removeCurPanel(const Ref<UIPanel>& panel) {
    const int channel = panel->channel;
    if (failedIf(vCurPanels.empty(), "vCurPanels.Count == 0  panel=", panel) ||
        failedIf(size_t(channel) >= vCurPanels.size(), "panel.channel >= vCurPanels.Count  panel=", panel) ||
        failedIf(!vCurPanels[channel], "vCurPanels[panel.channel] == null  panel=", panel) ||
        failedIf(vCurPanels[channel] != panel, "vCurPanels[panel.channel] != panel  panel=", panel,
                 "  channel=", channel))
        return;
    vCurPanels[channel] = nullptr;
    announce(nullptr, panel);
}

// The services hear of the change before the subscribers of the event do.
void UIManager::announce(const Ref<UIPanel>& panel, const Ref<UIPanel>& previous) {
    foundationServices->onCurPanelChanged();
    onCurPanelChanged(panel, previous);
}

void UIManager::updateCurUIPanel() {
    for (auto& panel : getCurPanels()) panel->updateUI();
}

void UIManager::broadcastMessageToAllPanels(std::string_view methodName, const Value& value) {
    for (auto& panel : NodusEx::getComponentsInOneLevelChildren<UIPanel>(this))
        if (panel) panel->send(methodName, value);
}

void UIManager::broadcastMessageToCurPanels(std::string_view methodName, const Value& value) {
    for (auto& panel : getCurPanels())
        if (panel) panel->send(methodName, value);
}

// The alpha goes to a CanvasGroup on the child "view", added on first use. The fades use the
// CanvasGroup on the panel itself, so the two settings do not overwrite each other. Panels without
// such a child are passed over.
void UIManager::setCurPanelViewAlpha(float a) {
    for (auto& panel : getCurPanels())
        if (auto view = panel->view()) view->getOrAdd<CanvasGroup>()->setAlpha(a);
}

void UIManager::describe(Class<UIManager>& c) {
    c.base<TSingleton>();
    c.createFirst();
    c.field("clickSound", &UIManager::clickSound);
    c.field("warnSound", &UIManager::warnSound);
    c.field("errorSound", &UIManager::errorSound);
    c.property("inputEnabled", &UIManager::inputEnabled, &UIManager::setInputEnabled);
    c.property("vCurPanels", &UIManager::vCurPanels);
}

}  // namespace mavu
