#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

/// The dialog that asks for a name or a group. Set it up, fade it in, wait until it has hidden and read the answer.
class RenamePanel : public TBasePanelSingleton<RenamePanel> {
public:
    /// The title is translated; the names are shown as they are.
    std::string oldName, title;
    /// It first offers the names that were added.
    bool nameListEnable = false;
    bool cancel = false;

    std::string newName() const;
    bool ok() const { return !cancel; }
    void addName(std::string name) { _nameList.push_back(std::move(name)); }
    void clearNameList() { _nameList.clear(); }

private:
    std::vector<std::string> _nameList;
};

}  // namespace mavu
