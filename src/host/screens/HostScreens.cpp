/*
 * Loads the host's screens, fits their scale to the window and routes Escape to the top one. Each
 * frame takes the last active child of "screens" as the top and reserves the keys while there is
 * one. Notices hang beside that node, not in it, so they never take the keyboard.
 */
#include "host/screens/HostScreens.h"

#include "engine/core/SceneData.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"

namespace mavu {

// The screen turns inactive at once, which late callbacks can test for.
void HostScreen::close() {
    setActive(false);
    object()->destroy();
}

void HostScreen::onClick(std::string_view button, std::function<void()> action) {
    find<Button>(button)->onClick.add(this, std::move(action));
}

void HostScreen::setText(std::string_view path, const std::string& text) { find<Text>(path)->setText(text); }

Ref<SceneObject> HostScreens::load(const std::string& name) {
    fitScale();
    return SceneData::load("host/" + name, {.parent = find("screens")});
}

void HostScreens::closeAll() {
    for (const auto& screen : getAllInChildren<HostScreen>()) screen->close();
}

void HostScreens::notify(const std::string& label, const std::string& detail) {
    constexpr float seconds = 4;
    // A new notice replaces the one before and gets its full time.
    mavu::destroyNow(notice_);
    notice_ = SceneData::load("host/notice", {.parent = transform()});
    notice_->find<Text>("text")->setLabel(label);
    notice_->find<Text>("detail")->setText(detail);
    notice_->find("detail")->setActive(!detail.empty());
    notice_->destroy(seconds);
}

void HostScreens::onFrame() {
    fitScale();
    Ref<HostScreen> top;
    for (const auto& child : find("screens")->childList())
        if (child->activeSelf()) top = child->get<HostScreen>();
    Input::reserveKeys(bool(top));
    if (top && !Input::textInputCaret() && std::ranges::count(Input::keyStrokes(), KeyCode::Escape, &KeyStroke::key))
        top->dismiss();
}

void HostScreens::fitScale() {
    constexpr float shortSide = 900, longSide = 1600;
    // A window of 1600 × 900 gets a height of 900 units. One of 450 × 900 has the aspect 0.5 and
    // gets 1800, which keeps its width at 900. The lower bound of 1 avoids a division by zero.
    const float aspect = float(std::max(Screen::width(), 1)) / float(std::max(Screen::height(), 1));
    const float height = aspect < 1 ? std::max(longSide, shortSide / aspect) : shortSide;
    const auto scaler = get<CanvasScaler>();
    if (scaler->referenceResolution().y != height) scaler->setReferenceResolution({height * aspect, height});
}

}  // namespace mavu
