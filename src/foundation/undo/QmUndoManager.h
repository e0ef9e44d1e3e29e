#pragma once

#include "engine/core/Component.h"
#include "foundation/undo/UndoManager.h"

namespace mavu {

class Button;

/// Puts a history on a panel and keeps the panel's undo and redo buttons in step with it.
class QmUndoManager : public Component {
public:
    using Action = UndoManager::Action;
    using DoData = UndoManager::DoData;

    /// Found at "view/bottom/_undo" and "view/bottom/_redo" unless they are set.
    Ref<Button> undoButton;
    Ref<Button> redoButton;
    UndoManager undoManager;

    /// Leaves the buttons as they are, as does `clear`.
    void addUndo(std::string name, Action _undo);
    /// Gives `_redo` back, so that the caller can make the change by calling it.
    Action addRedo(const std::string& name, Action _redo);
    void add(std::shared_ptr<DoData> doInfo);
    void add(DoData doInfo) { add(std::make_shared<DoData>(std::move(doInfo))); }

    virtual void undo();
    virtual void redo();
    virtual void clear();

    void onViewLoadComplete();
    void onPanelVisible(bool v);
    void updateButtons();

    static void describe(Class<QmUndoManager>& c);
};

}  // namespace mavu
