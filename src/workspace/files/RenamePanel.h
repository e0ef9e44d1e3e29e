#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class Button;
class InputField;

/// The dialog that asks for a name or a group. Set it up, fade it in, wait until it has hidden and read the answer.
class RenamePanel : public TBasePanelSingleton<RenamePanel> {
public:
    /// The title is translated; the names are shown as they are.
    std::string oldName, title;
    /// It first offers the names that were added.
    bool nameListEnable = false;
    Ref<Button> nameButtonMold;
    bool cancel = false;

    std::string newName() const;
    void setNewName(const std::string& name);
    bool ok() const { return !cancel; }
    void addName(std::string name) { _nameList.push_back(std::move(name)); }
    void clearNameList() { _nameList.clear(); }

    /// The whole exchange; with `names` it asks for a group. Its last value is the text, unless the user cancelled.
    static Routine ask(std::string title, std::string oldName, std::optional<std::vector<std::string>> names = {});

    Ref<Transform> renamePanel() const { return find("view"); }
    Ref<Transform> nameListPanel() const { return find("view_name_list"); }
    Ref<Transform> nameContent() const { return find("view_name_list/panel/names/content"); }

    void onViewLoadComplete();
    Routine onPanelVisible(bool v);
    void on_newName();
    void on_cancel() { cancel = true; }

    static void describe(Class<RenamePanel>& c);

private:
    Ref<InputField> input() const;
    void addNameButton(const std::string& name);

    std::vector<std::string> _nameList;
};

}  // namespace mavu
