/*
 * Drives the undo history directly and through the buttons of QmUndoManager, using edits that set
 * one shared number, so the number after a step tells which entry ran. An entry made by the
 * fixture undoes to one less than its number and redoes to the number itself, and it adds itself
 * to a list when the history tells it that it was removed. Entries arrive whole through add, or as
 * two halves, addUndo and then addRedo under the same name.
 */
#include "engine/widgets/controls/Button.h"
#include "foundation/FoundationTest.h"
#include "foundation/undo/QmUndoManager.h"

namespace mavu {
namespace {

class Undo : public FoundationTest {
protected:
    UndoManager::Action setter(int to) {
        return [this, to] { value = to; };
    }
    UndoManager::DoData entry(int to) {
        return {"edit", setter(to - 1), setter(to), [this, to] { removed.push_back(to); }};
    }

    UndoManager history;
    int value = 0;
    std::vector<int> removed;
};

TEST_F(Undo, TheButtonsWalkTheLast48EditsOneAtATime) {
    const Ref<SceneObject> panel = SceneData::parse(R"(
        name: panel
        RectTransform:
        Canvas:
        GraphicRaycaster:
        EventSystem:
        QmUndoManager:
        children:
          - name: view
            children:
              - name: bottom
                children:
                  - {name: _undo, RectTransform: {pos: [-100, 0]}, Image: {}, Button: {}}
                  - {name: _redo, RectTransform: {pos: [100, 0]}, Image: {}, Button: {}})");
    const Ref<QmUndoManager> undo = panel->get<QmUndoManager>();
    panel->send("onViewLoadComplete");
    // A second load must not connect the buttons again: with two connections a click would take
    // back two edits, and 24 clicks would be enough.
    panel->send("onViewLoadComplete");
    const auto edit = [&](int to) {
        undo->addUndo("edit", setter(value));
        // The call on what addRedo returns is what changes value.
        undo->addRedo("edit", setter(to))();
    };
    for (int i = 1; i <= 50; ++i) edit(i);
    step();

    int clicks = 0;
    for (; undo->undoButton->interactable() && clicks < 99; ++clicks) user.click(at("_undo"));
    EXPECT_EQ(clicks, 48);
    // Edits 3 to 50 are kept, and undoing edit 3 restores 2.
    EXPECT_EQ(value, 2);

    user.click(at("_redo"));
    user.click(at("_redo"));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(undo->redoButton->interactable());
    edit(100);
    EXPECT_FALSE(undo->redoButton->interactable());
}

TEST_F(Undo, OnlyAnEntryThatDropsOutAtTheOldEndIsToldSo) {
    history.historySize = 3;
    for (int i = 1; i <= 4; ++i) history.add(entry(i));
    history.undo();
    history.undo();
    // Entry 1 fell out when 4 came. After two undos 9 takes the place of 3 and 4, which leaves 2
    // and 9.
    history.add(entry(9));
    EXPECT_EQ(history.vDoList.size(), 2u);
    history.clear();
    EXPECT_THAT(removed, testing::ElementsAre(1));
}

TEST_F(Undo, TheSecondHalfCompletesItsOwnEntryEvenAfterAnUndo) {
    history.add(entry(1));
    history.addUndo("drag", setter(1));
    history.undo();
    history.addRedo("drag", setter(2));

    // The undo above stepped back over the unfinished drag, so this one takes back entry 1.
    history.undo();
    history.redo();
    EXPECT_EQ(value, 1);
    history.redo();
    EXPECT_EQ(value, 2);
}

TEST_F(Undo, HalvesOutOfTurnAreLoggedAndLeaveTheHistoryUsable) {
    history.addRedo("a", setter(1));
    EXPECT_EQ(takeErrors("adding == false"), 1);
    history.addUndo("a", setter(0));
    history.addUndo("b", setter(0));
    EXPECT_EQ(takeErrors("adding == true"), 1);
    // The pair "a" is still open, since "b" was turned away, so the names differ.
    history.addRedo("b", setter(1));
    EXPECT_EQ(takeErrors("doInfo.name != name"), 1);
    EXPECT_EQ(history.vDoList.size(), 1u);

    history.addUndo("c", setter(1));
    history.clear();
    history.addRedo("c", setter(2));
    EXPECT_FALSE(history.hasUndo() || history.hasRedo() || history.adding);
}

}  // namespace
}  // namespace mavu
