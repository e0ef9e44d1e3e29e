/*
 * Shows one vector of an actor's rows both as list cells and as grid items, and hands the row that
 * is switched on to the subclass's pick. Two member pointers select the vector and the string that
 * identifies a row. That string becomes the name of the cell or item, and marking works by
 * comparing the name with the state through isCurrent. List and grid are marked separately, so
 * each is brought up to date when the sheet moves.
 */
#pragma once

#include "engine/widgets/Image.h"
#include "scene/actor/QmActor.h"
#include "scene/objects/QmSceneRoot.h"
#include "workspace/browsers/QmBaseItemPanel2.h"

namespace mavu {

/// The browser of one of an actor's catalogues, whose rows are `Info`s. Cells and grid items are named by their states.
template <class T, class Info>
class QmActorRowsPanel : public QmBaseItemPanel2<T> {
public:
    // Null until an actor is there; the catalogue then counts as empty.
    Ref<QmActor> qmActor;
    int vItemIndex = 0;  ///< The row last picked in the grid.

    /// On, the animators alone place the bones; off, the solvers and late rotations hold what was last captured.
    static void setAnimationMode(bool value) {
        QmSceneRoot::singleton()->setFullBodyBipedIKs_Enable(!value);
        QmSceneRoot::singleton()->setTransformLaters_Enable(!value);
    }

    void onCreateActorComplete() { qmActor = QmSceneRoot::singleton()->curActor(); }
    /// Marks a row if its state is the one shown, without playing it.
    void setToggleOn(const Ref<Toggle>& toggle) const { toggle->setIsOnSilently(isCurrent(toggle->name())); }

    bool isTitle(int index) override { return row(index).title; }
    int GetNumberOfCells(VirtualList&) override { return rowCount(); }

    void itemVisibilityChanged(Ref<ListCell> cell) override {
        // The base class resets cells that are no longer shown, so a fill is needed each time a
        // cell appears.
        if (cell->shown() && qmActor) fill(cell, row(cell->dataIndex()));
        QmBaseItemPanel2<T>::itemVisibilityChanged(cell);
    }

    Routine onLoadMaxView2() override {
        if (rowCount() == 0) co_return;
        // Held by the routine across its waits, so gliding stays off until the whole grid is
        // built.
        const auto still = this->withoutGliding();
        std::string lastType = row(0).type;
        for (int i = 0; i < rowCount(); ++i) {
            if (isTitle(i)) continue;
            createGridItem(i);
            // Spreads the work over frames, one wait for each change of type. With the types a, a,
            // b, b, c the routine pauses after the third item and after the fifth.
            if (std::exchange(lastType, row(i).type) != row(i).type) co_await nextFrame();
        }
    }
    void onLoadMaxViewUpdate() override { markRowsBelow(this->maxContent); }
    void onMaxViewHide() override {
        // The jump precedes the marking, so that cells it brings in are marked too. Grid items
        // keep their index in the full catalogue, titles included, which is why it fits the list.
        this->scroller->jumpTo(vItemIndex);
        markRowsBelow(this->scroller->container());
    }

    static void describe(Class<QmActorRowsPanel>& c) {
        c.template base<QmBaseItemPanel2<T>>();
        c.handler("onCreateActorComplete", &QmActorRowsPanel::onCreateActorComplete);
    }

protected:
    QmActorRowsPanel(std::vector<Info> QmActor::*rows, std::string Info::*state) : rows(rows), state(state) {}

    virtual void pick(const Info& info) = 0;
    virtual bool isCurrent(const std::string& state) const = 0;
    /// Among the program's own pictures, for icons that the actor's package lacks.
    virtual std::string iconFolder() const = 0;

private:
    int rowCount() const { return qmActor ? int(((*qmActor).*rows).size()) : 0; }
    // Dereferences qmActor, so call it only with an index below rowCount(), which is 0 without an
    // actor.
    const Info& row(int index) const { return ((*qmActor).*rows).at(index); }

    void fill(const Ref<ListCell>& cell, const Info& info) {
        if (info.title) return this->setTitle(cell, info.Name);
        // The name has to be set before setToggleOn, which reads it.
        cell->setName(info.*state);
        this->setLabel(cell, info.Name);
        const Ref<Toggle> toggle = cell->get<Toggle>();
        toggle->setGroup(this->toggleGroup());
        setToggleOn(toggle);
        // A cell that is filled twice must not pick twice.
        toggle->onValueChanged.clear();
        // The row is captured by copy, since the reference points into the actor's vector, which
        // may change while the cell is shown.
        toggle->onValueChanged.add(this, [this, info](bool on) {
            if (on) pick(info);
        });
        const Ref<Image> icon = cell->find<Image>("icon");
        if (icon->active()) icon->startRoutine(this->loadIcon(icon, info.icon, true, iconFolder()));
    }

    void createGridItem(int index) {
        const Info info = row(index);
        // Runs each time the group opens: the mark is renewed, but an icon that is already there
        // is not loaded again.
        const auto onOpen = [this, info](Ref<Transform> item) -> Routine {
            setToggleOn(item->get<Toggle>());
            const Ref<Image> icon = item->find<Image>("icon");
            return icon->sprite() ? nullptr : this->loadIcon(icon, info.icon, true, iconFolder());
        };
        const Ref<Toggle> toggle = this->createToggleMax(info.type, info.Name, info.*state, onOpen);
        toggle->onValueChanged.add(this, [this, index, info](bool on) {
            if (!on) return;
            vItemIndex = index;
            pick(info);
        });
    }

    void markRowsBelow(const Ref<Component>& root) const {
        // Toggles that carry TypeList_Title belong to group titles and stand for no row.
        for (const Ref<Toggle>& toggle : root->getAllInChildren<Toggle>(Inactive::Include))
            if (!toggle->get<TypeList_Title>()) setToggleOn(toggle);
    }

    std::vector<Info> QmActor::*rows;
    std::string Info::*state;
};

}  // namespace mavu
