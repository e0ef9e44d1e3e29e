/*
 * Turns a released key into a press of the control bound to it in inputInfos. Each frame onFrame
 * asks keysAreBusy first, then offers the binding to four handlers until one claims it. Their
 * order matters: toggleUpdate takes any toggle, so the two with special cases must be asked before
 * it.
 */
#include "workspace/main/QmMainPanel.h"

#include "engine/input/Input.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/EventSystem.h"
#include "ui/stock/MessageBox.h"
#include "workspace/files/RenamePanel.h"

namespace mavu {
namespace {

using InputInfo = QmMainPanel::InputInfo;

// Holds keys back during a fade on either channel, under the rename panel or a message box, and
// while an input field has the focus.
bool keysAreBusy() {
    for (int channel : {0, 1})
        if (UIManager::fader()->getFading(channel) != UIPanel::FadeState::None) return true;
    if (auto rename = RenamePanel::singletonPanel(); rename && rename->visible()) return true;
    if (UIManager::messageBox()->visible()) return true;
    auto focus = UIManager::singleton()->eventSystem->selected();
    // A key still held blocks as well: of two keys held together, releasing the first does nothing
    // and releasing the second counts.
    return (focus && focus->get<InputField>()) || Input::anyKey() || Input::anyKeyDown();
}

// A panel can count as visible while its group is faded out, hence the look at alpha too.
bool isSeen(const Ref<UIPanel>& panel) { return panel->visible() && panel->get<CanvasGroup>()->alpha() > 0.01f; }

void flip(const Ref<Toggle>& toggle) { toggle->setIsOn(!toggle->isOn()); }

/// A binder listens only while its control is active, so `hidden` is shown for the moment.
void flipShowing(const Ref<Toggle>& toggle, const Ref<Transform>& hidden) {
    const bool wasActive = hidden->activeSelf();
    hidden->setActive(true);
    flip(toggle);
    hidden->setActive(wasActive);
}

// Each of these four tells whether the key was its to handle.

bool buttonUpdate(const InputInfo& info) {
    auto button = info.button.as<Button>();
    if (button) button->onClick();
    return bool(button);
}

bool _changeScreenUpdate(const InputInfo& info) {
    auto toggle = info.button.as<Toggle>();
    // Concerns only a toggle that is itself switched on but sits under a hidden ancestor.
    if (!toggle || !toggle->activeSelf() || toggle->active()) return false;
    if (toggle->name() == "_changeScreen") flipShowing(toggle, toggle->transform()->parent());
    // Other toggles in that position are claimed without being flipped, so toggleUpdate cannot
    // reach them.
    return true;
}

bool floatMenuUpdate(const InputInfo& info) {
    constexpr std::string_view names[]{"_b_visibleState", "_objectVisibleState", "_objectAnimationPlay",
                                       "_objectBindSwich", "_objectDelect"};
    auto toggle = info.button.as<Toggle>();
    if (!toggle || std::ranges::count(names, toggle->name()) == 0) return false;
    // A button the menu has hidden still claims its key; otherwise toggleUpdate would show it for
    // a moment and flip it.
    if (toggle->activeSelf()) flip(toggle);
    return true;
}

bool toggleUpdate(const InputInfo& info) {
    auto toggle = info.button.as<Toggle>();
    if (toggle) flipShowing(toggle, toggle->transform());
    return bool(toggle);
}

}  // namespace

void QmMainPanel::onFrame() {
    if (keysAreBusy()) return;
    for (const InputInfo& info : inputInfos) {
        if (!Input::keyUp(info.keyCode)) continue;
        // Ends the search for this frame, so bindings further down the list are not tried once a
        // released key belongs to an unseen panel.
        if (!isSeen(info.button->getInParent<UIPanel>())) return;
        if (buttonUpdate(info) || _changeScreenUpdate(info) || floatMenuUpdate(info) || toggleUpdate(info)) return;
        Log::info("info.keyCode=", info.keyCode, "  button=", info.button);
    }
}

}  // namespace mavu
