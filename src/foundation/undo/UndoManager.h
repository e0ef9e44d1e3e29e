#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavu {

template <class T>
class Class;

/// A bounded history of changes. Most are recorded in two halves: `addUndo` before the change, `addRedo` after it.
class UndoManager {
public:
    using Action = std::function<void()>;

    struct DoData {
        DoData() = default;
        DoData(std::string name, Action undo, Action redo = {}, Action onRemove = {})
            : name(std::move(name)), undo(std::move(undo)), redo(std::move(redo)), onRemove(std::move(onRemove)) {}
        virtual ~DoData() = default;

        /// Pairs the two halves.
        std::string name;
        Action undo;
        Action redo;
        /// Runs only when the entry drops out at the old end. What a cut-off or cleared entry refers to may be in use.
        Action onRemove;
    };

    int historySize = 48;
    /// Oldest first.
    std::vector<std::shared_ptr<DoData>> vDoList;
    /// The entry that `undo` reverts next; -1 when there is none.
    int vCurIndex = -1;
    /// Between the two halves of an entry.
    bool adding = false;

    void addUndo(std::string name, Action _undo);
    void addRedo(const std::string& name, Action _redo);
    /// Cuts off what could still be redone.
    void add(std::shared_ptr<DoData> doInfo);
    void add(DoData doInfo) { add(std::make_shared<DoData>(std::move(doInfo))); }

    void undo();
    void redo();
    void clear();
    bool hasUndo() const { return vCurIndex >= 0; }
    bool hasRedo() const { return vCurIndex < count() - 1; }

    static void describe(Class<UndoManager>& c);

private:
    int count() const { return static_cast<int>(vDoList.size()); }

    /// The entry that waits for its second half, while the history holds it.
    std::weak_ptr<DoData> _open;
};

}  // namespace mavu
