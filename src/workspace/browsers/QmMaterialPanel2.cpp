/*
 * Shows the material sets of the first target object, followed by the catalogue, in a scrolling
 * list and in a grid that share one row numbering. Rows are worked out afresh from the current
 * selection on each call, so a new selection must refresh the worn index, the list and the grid
 * together. A tap goes through onSelectMaterial, which records an undo and a redo step. Both steps
 * end in wear, which dresses the targets and then reads vItemIndex, the toggles and the colours
 * back from the first object.
 */
#include "workspace/browsers/QmMaterialPanel2.h"

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/widgets/RawImage.h"
#include "scene/actor/QmActor.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/binders/ClickHandler.h"
#include "ui/widgets/drag/DragPositionButton.h"

namespace mavu {
namespace {

std::vector<QmMaterialData::MaterialInfo>& catalogue() { return QmMaterialData::singleton()->materialInfos; }

// Gives a default-made T for an index outside the list. A negative index is covered too, since the
// cast to size_t turns -1 into a huge number that fails the test.
template <class T>
T entryOf(const std::vector<T>& list, int index) {
    return size_t(index) < list.size() ? list[index] : T();
}

}  // namespace

// The result is empty when nothing suitable is selected and the scene has no actors, so callers
// must cope with having no first object.
std::vector<Ref<QmBaseObject>> QmMaterialPanel2::selectObjects() {
    const auto root = QmSceneRoot::singleton();
    if (const auto selected = root->selectObject().as<QmBaseObject>()) return {selected};
    const auto actors = root->actors();
    return {actors.begin(), actors.end()};
}

Ref<QmBaseObject> QmMaterialPanel2::firstObject() { return entryOf(selectObjects(), 0); }

int QmMaterialPanel2::ownCount() { return firstObject() ? int(firstObject()->materialInfos.size()) : 0; }

// With 3 own sets and 10 catalogue entries there are 13 rows: 0 to 2 are own, 3 to 12 come from
// the catalogue. Without an object there are none, as nothing could wear the catalogue.
int QmMaterialPanel2::rowCount() { return firstObject() ? ownCount() + int(catalogue().size()) : 0; }

// The index must not be negative: callers holding vItemIndex test for -1 first.
QmMaterialPanel2::Row QmMaterialPanel2::row(int index) const {
    if (index >= ownCount()) {
        // With 3 own sets, row 5 is catalogue entry 2.
        const auto entry = entryOf(catalogue(), index - ownCount());
        return {entry.name(), entry.name(), entry.icon, entry.title};
    }
    const auto& set = firstObject()->materialInfos.at(index);
    // Only the label and the icon fall back to the panel's own lists. The name stays as the object
    // stores it, because it is what setMaterialInfo is given.
    return {set.name, set.name.empty() ? entryOf(names, index) : set.name, set.icon ? set.icon : entryOf(icons, index),
            set.title};
}

void QmMaterialPanel2::onViewLoadComplete() {
    QmBaseItemPanel2::onViewLoadComplete();
    initPreColors();
}

void QmMaterialPanel2::onPanelVisible(bool v) {
    if (v) {
        showColorView("");
        initPreColors();
        readItemIndex();
        updateColorPanel(true);
    }
    QmBaseItemPanel2::onPanelVisible(v);
}

void QmMaterialPanel2::readItemIndex() {
    const auto first = firstObject();
    // A sky wears nothing.
    vItemIndex = first && !first->curMaterialInfoName.empty() ? first->getMaterialInfoIndex() : -1;
}

void QmMaterialPanel2::onSelectObject() {
    // A hidden panel can skip this, since onPanelVisible reads the index and the colours again.
    if (!visible()) return;
    updateColorPanel(true);

    // Another item has other sets of its own, so every row has moved.
    readItemIndex();
    initItems();
    // Called for its jump to the worn row and its toggle refresh. It therefore has to follow
    // readItemIndex and the reload of the list.
    onMaxViewHide();
    destroyItems(*maxContent);
    // With the sheet closed the grid stays empty. With it open the grid is refilled in one go, not
    // a row per frame as in onLoadMaxView2.
    if (find<DragPositionButton>("viewMax/drag")->vPositionIndex == 0) return;
    const auto still = withoutGliding();
    for (int i = 0; i < rowCount(); ++i)
        if (!isTitle(i)) createGridItem(i);
}

Ref<RawImage> QmMaterialPanel2::fill(const Ref<Toggle>& toggle, int index) {
    const Row shown = row(index);
    // Silent, so that filling a cell does not count as a tap.
    toggle->setIsOnSilently(index == vItemIndex);
    // Cells are reused. Without this a tap would also run the handler of the row that the cell
    // showed before.
    toggle->onValueChanged.clear();
    toggle->onValueChanged.add(this, [=, this](bool) { onSelectMaterial(toggle, index, shown.name); });
    const auto icon = toggle->find<RawImage>("icon");
    icon->setTexture(shown.icon);
    icon->setColor(Color::white);
    return icon;
}

void QmMaterialPanel2::itemVisibilityChanged(Ref<ListCell> cell) {
    if (cell->shown()) {
        const Row shown = row(cell->dataIndex());
        if (shown.title) {
            setTitle(cell, shown.name);
        } else if (const auto toggle = cell->get<Toggle>()) {
            cell->setName(shown.name);
            setLabel(cell, shown.label);
            toggle->setGroup(toggleGroup());
            fill(toggle, cell->dataIndex());
        }
    }
    QmBaseItemPanel2::itemVisibilityChanged(cell);
}

Routine QmMaterialPanel2::onLoadMaxView2() {
    const auto still = withoutGliding();
    const auto listed = firstObject();
    // One item is made per frame, so the selection may change on the way. The indices would then
    // mean other rows, and the loop stops; onSelectObject rebuilds the grid itself.
    for (int i = 0; i < rowCount() && firstObject() == listed; ++i) {
        if (isTitle(i)) continue;
        createGridItem(i);
        co_await nextFrame();
    }
}

void QmMaterialPanel2::createGridItem(int index) {
    const bool isOwn = index < ownCount();
    std::string type = "角色";
    if (!isOwn) {
        // A reference, so the fallback group is written into the catalogue entry itself and is
        // found there next time.
        std::string& group = catalogue()[index - ownCount()].type;
        if (group.empty()) group = "其他";
        type = group;
    }
    // Reads vItemIndex when it runs, not when the item is made, so the toggle matches the set worn
    // by then.
    const auto onOpen = [this, index](Ref<Transform> item) -> Routine {
        item->get<Toggle>()->setIsOnSilently(index == vItemIndex);
        return nullptr;
    };
    const std::string label = row(index).label;
    // The item's name carries its row, as in "Silk:12", for onLoadMaxViewUpdate to read back.
    const auto icon = fill(createToggleMax(type, label, concat(label, ":", index), onOpen), index);
    if (!isOwn) fadeIn(icon);
}

void QmMaterialPanel2::onLoadMaxViewUpdate() {
    for (const auto& toggle : maxContent->getAllInChildren<Toggle>(Inactive::Include))
        if (const auto parts = split(toggle->name(), ':'); parts.size() > 1)
            toggle->setIsOnSilently(parts.back() == toText(vItemIndex));
}

void QmMaterialPanel2::onMaxViewHide() {
    // -1 means that no set is worn, so there is no row to jump to.
    if (vItemIndex >= 0) scroller->jumpTo(vItemIndex);
    updateTogglesUI();
}

void QmMaterialPanel2::updateTogglesUI() {
    for (const auto& cell : scroller->container()->getAllInChildren<ListCell>(Inactive::Include))
        if (const auto toggle = cell->get<Toggle>())
            toggle->setIsOnSilently(cell->shown() && cell->dataIndex() == vItemIndex);
}

void QmMaterialPanel2::onSelectMaterial(const Ref<Toggle>& toggle, int dataIndex, const std::string& matName) {
    // Ignores a toggle that is being switched off and a tap on the row already worn, so neither
    // adds a history step.
    if (!toggle->enabled() || !toggle->isOn() || dataIndex == vItemIndex) return;
    // By name, since the rows go by what is selected when the step is taken.
    const auto step = [self = Ref(this)](const std::string& name) { return [self, name] { self->wear(name); }; };
    const auto history = QmMainPanel::singleton()->undoManager;
    history->addUndo("SelectMaterial", step(vItemIndex < 0 ? "" : getMaterialName(vItemIndex)));
    // The redo step is run as soon as it is recorded, so the first change and a later redo take
    // the same path.
    history->addRedo("SelectMaterial", step(matName))();
}

void QmMaterialPanel2::wear(const std::string& matName) {
    if (!matName.empty())
        for (const auto& object : selectObjects()) object->setMaterialInfo(matName);
    // The index is read from the object after dressing, and must be fresh before the two toggle
    // updates that compare against it.
    readItemIndex();
    updateTogglesUI();
    onLoadMaxViewUpdate();
    updateColorPanel(true);
}

void QmMaterialPanel2::describe(Class<QmMaterialPanel2>& c) {
    using P = QmMaterialPanel2;
    c.base<QmBaseItemPanel2>();
    c.field("icons", &P::icons);
    c.field("names", &P::names);
    c.field("vItemIndex", &P::vItemIndex);
    c.field("curMaterialColor", &P::curMaterialColor);
    c.field("curColorIndex", &P::curColorIndex);
    c.handler("onPanelVisible", &P::onPanelVisible);
    c.handler("onActorQuit", &P::onActorQuit);
    c.handler("onSelectObject", &P::onSelectObject);
    c.handler("on_colors", &P::on_colors);
    c.handler("on_colors_close", &P::on_colors_close);
    c.handler("on_preColorsA", &P::on_preColorsA);
    c.handler("on_preColorsB", &P::on_preColorsB);
    c.handler("on_pre_colors_close", &P::on_pre_colors_close);
    c.handler("on_mcolor", &P::on_mcolor);
    c.handler("on_preColor", &P::on_preColor);
    c.handler("on_longPreColor", &P::on_longPreColor);
}

}  // namespace mavu
