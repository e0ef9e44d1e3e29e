#include "ui/stock/Message.h"

#include "engine/io/Localization.h"
#include "engine/widgets/CanvasGroup.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"
#include "ui/panels/UIManager.h"
#include "ui/stock/FadeAlpha.h"

namespace mavu {

void Message::onPrepareAwake() {
    setActive(false);
    get<CanvasGroup>()->setAlpha(0);
}

void Message::show(const std::string& msg, float showTime) {
    // A toast that never went would hold up every later toast and fade, and so would the same one asked for again and
    // again, as by a playing animation.
    std::string text = Localization::translate(msg);
    if (std::ranges::count(_texts, text)) return;
    _texts.push_back(text);
    UIManager::singleton()->startRoutine(showE(std::move(text), showTime > 0 ? showTime : usualShowTime));
}

void Message::showMsgs(float showTime, const std::vector<std::string>& msgs) {
    std::string lines;
    for (auto& msg : msgs) lines += msg + "\n";
    show(lines, showTime);
}

Routine Message::showE(std::string msg, float showTime) {
    ScopeExit gone([this, msg] { _texts.erase(std::ranges::find(_texts, msg)); });
    co_await until([this] { return !activeSelf(); });
    auto group = get<CanvasGroup>();
    TextEx::autoSetText(this, msg);
    setActive(true);
    ScopeExit release([this] { setActive(false); });
    group->setAlpha(0);

    // Switching the text off and on has the plate laid out round it before anything is seen.
    for (bool on : {false, true}) {
        co_await nextFrame();
        NodusEx::setActive(this, "text", on);
    }
    co_await fadeAlphaE(group, 1, fadeTime);
    co_await seconds(showTime);
    co_await fadeAlphaE(group, 0, fadeTime);
}

Ref<Message> Message::get(const Ref<Component>& owner) {
    if (auto own = owner->get<Message>()) return own;
    auto holder = owner->find("message") ? owner->transform() : owner->transform()->parent();
    auto found = holder ? holder->find<Message>("message") : nullptr;
    return found ? found : owner->add<Message>();
}

void Message::describe(Class<Message>& c) { c.handler("onPrepareAwake", &Message::onPrepareAwake); }

}  // namespace mavu
