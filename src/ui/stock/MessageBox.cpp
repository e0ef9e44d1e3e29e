#include "ui/stock/MessageBox.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "engine/io/Localization.h"
#include "engine/widgets/text/Utf8.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"
#include "ui/panels/NavigationPanels.h"

namespace mavu {

Ref<MessageBox> MessageBox::show(const std::string& msg, const std::string& yes, const std::string& no) {
    return Message(unescape(Localization::translate(msg)))
        ->Yes(Localization::translate(yes))
        ->No(Localization::translate(no))
        ->show();
}

Ref<MessageBox> MessageBox::show() {
    // A question that follows an answer finds the box still fading out, which is no mistake.
    failedIf(visible() && !fadeout(), "MessageBox  visible == true");
    dialoging = true;
    if (!opening.running()) opening = startRoutine(_show());
    return this;
}

Routine MessageBox::_show() {
    co_await until([this] { return !fading(); });
    if (visible()) co_return;
    if (auto current = curPanel()) {
        if (auto back = get<BPanel>(); back && !back->back) thisPanel()->addHistory(current);
        co_await current->Out();
    }
    co_await In();
}

Ref<MessageBox> MessageBox::Message(const std::string& msg) {
    TextEx::autoSetText(this, "view/text", msg);
    return this;
}

Ref<MessageBox> MessageBox::setButton(std::string_view path, const std::string& label) {
    find(path)->setActive(!label.empty());
    if (!label.empty()) TextEx::autoSetText(find(path), "text", label);
    return this;
}

Ref<MessageBox> MessageBox::autoBack(bool v) {
    if (auto back = get<BPanel>()) back->setEnabled(v);
    return this;
}

void MessageBox::answer(bool value) {
    yes = value;
    dialoging = false;
}

Routine MessageBox::onPanelVisible(bool v) {
    if (v) {
        NodusEx::setActive(this, "view/text", false);
        co_await nextFrame();
        NodusEx::setActive(this, "view/text", true);
    } else if (!opening.running()) {
        TextEx::autoSetText(this, "view/buttons/_yes/text", "yes");
        TextEx::autoSetText(this, "view/buttons/_no/text", "no");
    }
}

std::string MessageBox::literal(std::string_view text) {
    return replaceAll(replaceAll(text, "\\", "\\\\"), "<", "<\u200B");
}

std::string MessageBox::unescape(std::string_view text) {
    constexpr std::string_view escapes = "nrt\\", meanings = "\n\r\t\\";
    std::string result;
    while (!text.empty()) {
        const char kind = text.size() > 1 && text[0] == '\\' ? text[1] : '\0';
        uint32_t code = 0;
        size_t taken = 1;
        if (const size_t known = escapes.find(kind); known != escapes.npos) {
            result += meanings[known];
            taken = 2;
        } else if (kind == 'u' && text.size() >= 6 &&
                   std::from_chars(&text[2], text.data() + 6, code, 16).ptr == text.data() + 6) {
            result += encodeUtf8(std::u32string(1, char32_t(code)));
            taken = 6;
        } else {
            result += text[0];
        }
        text.remove_prefix(taken);
    }
    return result;
}

void MessageBox::doubleHandle() { NodusEx::destroyGO(this); }

void MessageBox::describe(Class<MessageBox>& c) {
    c.base<TBasePanelSingleton>();
    c.property("dialoging", &MessageBox::dialoging);
    c.property("yes", &MessageBox::yes);
    c.handler("on_yes", &MessageBox::on_yes);
    c.handler("on_no", &MessageBox::on_no);
    c.handler("onPanelVisible", &MessageBox::onPanelVisible);
}

}  // namespace mavu
