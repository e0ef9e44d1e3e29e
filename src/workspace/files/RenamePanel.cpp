/*
 * Runs a dialog on one shared panel and hands the typed or picked name back to a waiting
 * coroutine. `ask` fills in the panel's fields, fades it in and sleeps until it has hidden.
 * `onPanelVisible` builds the view from those fields, so they must be set before the fade. Picking
 * a listed name writes it into the input, which is therefore the source of the answer in both
 * views.
 */
#include "workspace/files/RenamePanel.h"

#include "engine/input/Input.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"

namespace mavu {

Ref<InputField> RenamePanel::input() const { return find<InputField>("view/panel/newName/input"); }

std::string RenamePanel::newName() const { return input()->text(); }

void RenamePanel::setNewName(const std::string& name) { input()->setText(name); }

Routine RenamePanel::ask(std::string title, std::string oldName, std::optional<std::vector<std::string>> names) {
    const auto dialog = singleton();
    dialog->title = std::move(title);
    dialog->oldName = std::move(oldName);
    // An empty list still counts as a list: the group view then opens with its "empty" mark.
    dialog->nameListEnable = names.has_value();
    if (names) {
        dialog->clearNameList();
        for (const std::string& name : *names) dialog->addName(name);
    }
    co_await dialog->In();
    co_await until([dialog] { return !dialog->visible(); });
    if (dialog->ok()) co_yield atOnce(dialog->newName());
}

void RenamePanel::onViewLoadComplete() {
    input()->onEndEdit.add(this, [this](const std::string&) {
        const bool entered = Input::keyDown(KeyCode::Return) || Input::keyDown(KeyCode::KeypadEnter);
        if (entered && visible() && !fading()) send("on_close");
    });
}

Routine RenamePanel::onPanelVisible(bool v) {
    NodusEx::destroyChildrenGO(nameContent());
    if (!v) co_return;
    // Reset on showing and not on hiding, because `ask` reads the answer after the panel has
    // hidden.
    cancel = false;
    setNewName(oldName);
    renamePanel()->find<Text>("panel/text")->setLabel(title);
    if (!nameListEnable) co_return on_newName();

    renamePanel()->setActive(false);
    nameListPanel()->find("panel/names/empty")->setActive(_nameList.empty());
    // It walks a copy, because the loop is suspended between rows and a change to the list
    // meanwhile would invalidate the iteration.
    for (const std::string& name : std::vector(_nameList)) {
        co_await nextFrame();
        // The panel may have been hidden during the wait, and a row added now would come after the
        // clearing.
        if (!visible()) co_return;
        addNameButton(name);
    }
}

void RenamePanel::addNameButton(const std::string& name) {
    const auto button = NodusEx::instantiateEx<Button>(nameButtonMold, nameContent(), false);
    TextEx::autoSetText(button, name);
    button->onClick.add(this, [this, name, button] {
        setNewName(name);
        for (auto& row : nameContent()->children()) row->find("chosen")->setActive(row == button->transform());
    });
}

void RenamePanel::on_newName() {
    renamePanel()->setActive(true);
    nameListPanel()->setActive(false);
    input()->focus();
}

void RenamePanel::describe(Class<RenamePanel>& c) {
    c.base<TBasePanelSingleton>();
    c.field("nameButtonMold", &RenamePanel::nameButtonMold);
    c.property("newName", &RenamePanel::newName, &RenamePanel::setNewName);
    c.handler("onViewLoadComplete", &RenamePanel::onViewLoadComplete);
    c.handler("onPanelVisible", &RenamePanel::onPanelVisible);
    c.handler("on_newName", &RenamePanel::on_newName);
    c.handler("on_cancel", &RenamePanel::on_cancel);
}

}  // namespace mavu
