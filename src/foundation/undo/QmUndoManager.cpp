/*
 * Passes a panel's history calls on to its UndoManager and then refreshes the undo and redo
 * buttons from it. Clicks come in through onViewLoadComplete, which finds and connects the
 * buttons, and onPanelVisible refreshes them whenever the panel appears.
 */
#include "foundation/undo/QmUndoManager.h"

#include "engine/widgets/controls/Button.h"

namespace mavu {

void QmUndoManager::addUndo(std::string name, Action _undo) { undoManager.addUndo(std::move(name), std::move(_undo)); }

QmUndoManager::Action QmUndoManager::addRedo(const std::string& name, Action _redo) {
    // Copied, not moved, because the caller gets the action too. It comes back even if the history
    // refuses it, so `addRedo(name, change)()` still makes the change.
    undoManager.addRedo(name, _redo);
    updateButtons();
    return _redo;
}

void QmUndoManager::add(std::shared_ptr<DoData> doInfo) {
    undoManager.add(std::move(doInfo));
    updateButtons();
}

void QmUndoManager::undo() {
    undoManager.undo();
    // The history moves its position only after the action has run, so the buttons are refreshed
    // last.
    updateButtons();
}

void QmUndoManager::redo() {
    undoManager.redo();
    updateButtons();
}

void QmUndoManager::clear() { undoManager.clear(); }

void QmUndoManager::onViewLoadComplete() {
    if (!undoButton) undoButton = find<Button>("view/bottom/_undo");
    // A missing button is reported and skipped, and the other one is still connected. As `undo` is
    // virtual, a click reaches a derived class's override.
    if (!FAILED_IF(undoButton == null)) undoButton->onClick.add(this, &QmUndoManager::undo);
    if (!redoButton) redoButton = find<Button>("view/bottom/_redo");
    if (!FAILED_IF(redoButton == null)) redoButton->onClick.add(this, &QmUndoManager::redo);
}

void QmUndoManager::onPanelVisible(bool v) {
    // Catches up with what changed without a refresh, such as a `clear`.
    if (v) updateButtons();
}

void QmUndoManager::updateButtons() {
    // With three entries and one undone, the position is 1 of 0 to 2, so both buttons are enabled.
    if (undoButton) undoButton->setInteractable(undoManager.hasUndo());
    if (redoButton) redoButton->setInteractable(undoManager.hasRedo());
}

void QmUndoManager::describe(Class<QmUndoManager>& c) {
    c.field("undoButton", &QmUndoManager::undoButton);
    c.field("redoButton", &QmUndoManager::redoButton);
    c.field("undoManager", &QmUndoManager::undoManager);
    c.property("hasUndo", [](QmUndoManager& self) { return self.undoManager.hasUndo(); });
    c.property("hasRedo", [](QmUndoManager& self) { return self.undoManager.hasRedo(); });
    c.handler("onViewLoadComplete", &QmUndoManager::onViewLoadComplete);
    c.handler("onPanelVisible", &QmUndoManager::onPanelVisible);
}

}  // namespace mavu
