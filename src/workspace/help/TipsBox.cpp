/*
 * Shows short tips for controls. A table is read into a list of keys and remaining counts. A
 * handler beside a button or toggle derives a key and passes it to the box, which looks it up,
 * counts the showing, translates the key and fades the words in and out. The box's active state
 * doubles as its busy flag: requests are dropped while it is on, and the fade routine switches it
 * off at the end.
 */
#include "workspace/help/TipsBox.h"

#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/helpers/TextEx.h"
#include "tween/TimeEquation.h"

namespace mavu {

void TipsBox::TipsInfo::describe(Class<TipsInfo>& c) {
    c.field("key", &TipsInfo::key);
    c.field("text", &TipsInfo::text);
    c.field("count", &TipsInfo::count);
}

void TipsBox::onPrepareAwake() {
    registerSingleton();
    // Transparent first, so that the brief activation below shows nothing.
    get<CanvasGroup>()->setAlpha(0);
    // Its table is read when the object is first active, which must be before the first tip is looked up.
    setActive(true);
    setActive(false);
}

void TipsBox::show(const std::string& key) {
    if (active() || !enabled()) return;
    const auto info = std::ranges::find(tipsInfos, key, &TipsInfo::key);
    // A key that is not in the table shows nothing, so the table decides which controls have tips.
    if (info == tipsInfos.end() || info->count == 0) return;
    // A count of 2 goes to 1 and then 0, which blocks the tip; a negative count is left alone and
    // never runs out.
    if (info->count > 0) --info->count;
    const auto words = Localization::find(key);
    if (!words) return;

    TextEx::autoSetText(this, *words);
    stopAllRoutines();
    setActive(true);
    startRoutine(showE());
}

Routine TipsBox::showE() {
    const auto group = get<CanvasGroup>();
    group->setAlpha(0);
    // Switching the text off and on has the plate laid out round it before anything is seen.
    for (bool on : {false, true}) {
        co_await nextFrame();
        find("text")->setActive(on);
    }
    // One sequence serves both fades: where t is 0.25, the first loop sets an alpha of 0.25 and
    // the second 0.75.
    const EasedSequence fade = TimeEquation().outCubic().playRealtime(fadeTime);
    for (float t : fade) {
        group->setAlpha(t);
        co_await nextFrame();
    }
    co_await realSeconds(time);
    for (float t : fade) {
        group->setAlpha(1 - t);
        co_await nextFrame();
    }
    setActive(false);
}

void TipsBox::describe(Class<TipsBox>& c) {
    c.base<TSingleton>();
    c.field("tipsInfos", &TipsBox::tipsInfos);
    c.field("time", &TipsBox::time);
}

std::string TipsBoxDateCSVFile::filePath() const { return concat(Paths::assets(), "/data/", fileName); }

void TipsBoxDateCSVFile::onImportState(State state) {
    // Emptying the list lets a repeated import replace the rows instead of adding to them.
    if (state == State::Stream) get<TipsBox>()->tipsInfos.clear();
}

void TipsBoxDateCSVFile::readLine(const std::vector<std::string>& items) {
    // The line must have at least one item. The count of -1 makes the tips from the table
    // unlimited.
    get<TipsBox>()->tipsInfos.push_back({items.front(), items.size() > 1 ? items[1] : "", -1});
}

void TipsBoxHandler::onCreate() {
    // A key that was set wins; after it come the caption's label, the caption's text and the
    // object's name.
    if (auto caption = find<Text>("text"); caption && key.empty())
        key = caption->label().empty() ? caption->text() : caption->label();
    if (key.empty()) key = name();
    failedIf(key.empty(), "string.IsNullOrEmpty(key)  this=", this);

    if (auto button = get<Button>()) {
        button->onClick.add(this, [this] { show(""); });
    } else if (auto toggle = get<Toggle>()) {
        // A toggle is disabled while it is set to mirror a state, which is no use of it.
        toggle->onValueChanged.add(this, [this, toggle](bool on) {
            // With the key "grid", switching on asks for "grid" and switching off for "grid_off",
            // which needs a row of its own in the table.
            if (toggle->activeAndEnabled()) show(on ? "" : "_off");
        });
    } else {
        Log::error(this, "  can not find button or toggle!!!");
    }
}

void TipsBoxHandler::show(std::string_view suffix) const {
    if (auto box = TipsBox::singleton(); box && !key.empty()) box->show(concat(key, suffix));
}

void TipsBox2::show(bool value) {
    if (!tips) tips = find("_sceneTips");
    // While `canShowTips` is false, even a request to show hides the hint.
    tips->setActive(value && canShowTips);
}

void TipsBox2::describe(Class<TipsBox2>& c) {
    c.base<TSingleton>();
    c.field("tips", &TipsBox2::tips);
    c.field("canShowTips", &TipsBox2::canShowTips);
    c.handler("handler_IKnow", &TipsBox2::handler_IKnow);
}

}  // namespace mavu
