#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

/// The one modal question. Callers wait while it is `dialoging` and then read the answer:
///
///     auto box = UIManager::messageBox()->show("确定清空画纸吗!", "清空", "取消");
///     co_await box->answered();
///     if (box->no()) co_return;
class MessageBox : public TBasePanelSingleton<MessageBox> {
public:
    bool dialoging = false;
    bool yes = false;
    bool no() const { return !yes; }
    Wait answered() const {
        return until([this] { return !dialoging; });
    }

    /// All three are translated if they have entries, and escapes such as \n in `msg` are resolved.
    Ref<MessageBox> show(const std::string& msg, const std::string& yes, const std::string& no);
    Ref<MessageBox> show(const std::string& msg) { return Message(msg)->show(); }
    Ref<MessageBox> show();
    /// These take their text as it is. An empty label hides its button.
    Ref<MessageBox> Message(const std::string& msg);
    Ref<MessageBox> Yes(const std::string& yes) { return setButton("view/buttons/_yes", yes); }
    Ref<MessageBox> No(const std::string& no) { return setButton("view/buttons/_no", no); }
    /// Whether an answer also closes it.
    Ref<MessageBox> autoBack(bool v);

    /// An unknown or cut-off escape stays as it is.
    static std::string unescape(std::string_view text);

    /// A typed text, fit to be part of a message: it is read neither as escapes nor as markup.
    static std::string literal(std::string_view text);

    void on_yes() { answer(true); }
    void on_no() { answer(false); }
    Routine onPanelVisible(bool v);
    static void describe(Class<MessageBox>& c);

protected:
    void doubleHandle() override;

private:
    Ref<MessageBox> setButton(std::string_view path, const std::string& label);
    void answer(bool value);
    Routine _show();

    Routine opening;
};

}  // namespace mavu
