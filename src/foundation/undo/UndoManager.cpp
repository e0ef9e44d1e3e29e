/*
 * Keeps a linear history in which vCurIndex splits the entries: those up to it are done, those
 * after it can be redone. Undo runs the entry at the index and steps back; redo steps forward and
 * runs the entry there. A change recorded in halves joins the list at addUndo and gets its redo
 * action at addRedo.
 */
#include "foundation/undo/UndoManager.h"

#include "engine/core/Class.h"
#include "engine/core/Log.h"

namespace mavu {
namespace {

/// Takes the entry by value, since its action may change the history.
void run(std::shared_ptr<UndoManager::DoData> entry, UndoManager::Action UndoManager::DoData::*action) {
    // An entry without this action is passed over quietly, though the index still moves.
    if (*entry.*action) (*entry.*action)();
}

}  // namespace

void UndoManager::addUndo(std::string name, Action _undo) {
    // Halves cannot nest: a second addUndo before the matching addRedo is refused.
    if (FAILED_IF(adding == true)) return;
    adding = true;
    const auto entry = std::make_shared<DoData>(std::move(name), std::move(_undo));
    _open = entry;
    add(entry);
}

void UndoManager::addRedo(const std::string& name, Action _redo) {
    if (FAILED_IF(adding == false)) return;
    adding = false;
    const std::shared_ptr<DoData> doInfo = std::exchange(_open, {}).lock();
    // The entry was cleared or dropped between the halves. `adding` is already reset, so the next
    // change can be recorded.
    if (!doInfo) return;
    // A wrong name or an existing redo is only reported; the new action is stored all the same.
    FAILED_IF(doInfo->name != name);
    FAILED_IF(doInfo->redo != null);
    doInfo->redo = std::move(_redo);
}

void UndoManager::add(std::shared_ptr<DoData> doInfo) {
    if (FAILED_IF(doInfo == null)) return;
    // With five entries and index 2, the list shrinks to three, the new entry becomes the fourth
    // and the index 3.
    vDoList.resize(static_cast<size_t>(vCurIndex + 1));
    vDoList.push_back(std::move(doInfo));
    vCurIndex = count() - 1;
    if (count() <= historySize) return;

    const std::shared_ptr<DoData> oldest = vDoList.front();
    vDoList.erase(vDoList.begin());
    --vCurIndex;
    // Runs last, when list and index agree again, since the action may call back into the history.
    run(oldest, &DoData::onRemove);
}

void UndoManager::undo() {
    if (!hasUndo()) return;
    run(vDoList[vCurIndex], &DoData::undo);
    if (hasUndo()) --vCurIndex;  // unless the action cleared the history
}

void UndoManager::redo() {
    // The index moves before the action runs, so the action already sees its entry as done.
    if (hasRedo()) run(vDoList[++vCurIndex], &DoData::redo);
}

void UndoManager::clear() {
    vDoList.clear();
    vCurIndex = -1;
}

void UndoManager::describe(Class<UndoManager>& c) { c.field("historySize", &UndoManager::historySize); }

}  // namespace mavu
