/*
 * Edits the key colours of the set that the first target object wears. updateColorPanel copies
 * that object's record into curMaterialColor and the swatches; the picker's changes go the other
 * way through onSetColor, out to the targets wearing the same set. One slot number indexes both
 * the record and the swatch images, so it is valid only below the smaller of the two counts. The
 * picker's begin and end events bracket an edit with restorers for undo and redo.
 */
#include "engine/core/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/ColorPicker.h"
#include "ui/binders/ClickHandler.h"
#include "workspace/browsers/PresetColors.h"
#include "workspace/browsers/QmMaterialPanel2.h"

namespace mavu {
namespace {

Ref<QmUndoManager> posingHistory() { return QmMainPanel::singleton()->undoManager; }

/// Those of the selection that wear the set.
std::vector<Ref<QmBaseObject>> wearersOf(const std::string& set) {
    auto objects = QmMaterialPanel2::selectObjects();
    // Filtering takes place at each call, so a restorer run later skips objects that have changed
    // to another set since.
    std::erase_if(objects, [&](const auto& object) { return object->curMaterialInfoName != set; });
    return objects;
}

}  // namespace

void QmMaterialPanel2::initPreColors() {
    // This runs at loading and at each showing. The test keeps the picker's handlers from being
    // added twice.
    if (!colorPicker) {
        colorPicker = getInChildren<ColorPicker>(Inactive::Include);
        if (FAILED_IF(colorPicker == null)) return;
        colorPicker->onChanged.add(this, &QmMaterialPanel2::onSetColor);
        colorPicker->onBegin.add(this, &QmMaterialPanel2::onBeginColor);
        colorPicker->onEnd.add(this, &QmMaterialPanel2::onEndColor);
    }
    // The images are gathered once, in child order. on_mcolor relies on that order when it takes a
    // button's sibling index as the slot.
    if (imageColors.empty())
        for (const Ref<Transform>& button : find(keyColors)->find("colors")->childList())
            imageColors.push_back(button->find<Image>("image"));
    PresetColors::load(find(presetsA), preColorKeyA);
    PresetColors::load(find(presetsB), preColorKeyB);
}

void QmMaterialPanel2::showColorView(std::string_view shown) {
    for (const std::string_view part : {keyColors, presetsA, presetsB}) find(part)->setActive(part == shown);
}

void QmMaterialPanel2::on_colors() {
    showColorView(keyColors);
    for (const char* browser : {"view", "viewMax"}) find(browser)->setActive(false);
    updateColorPanel(true);
}

void QmMaterialPanel2::on_colors_close() {
    showColorView("");
    for (const char* browser : {"view", "viewMax"}) find(browser)->setActive(true);
}

void QmMaterialPanel2::updateColorPanel(bool all) {
    const auto first = firstObject();
    curMaterialColor = first ? first->getCurMaterialColor() : QmBaseObject::MaterialColor();
    // Must follow the new record, which slotCount reads. If slot 3 was being edited and the new
    // set has 2 colours, editing goes back to slot 0; with no colours it becomes noSlot.
    if (all || !isEditing()) curColorIndex = slotCount() > 0 ? 0 : noSlot;
    for (int i = 0; i < std::ssize(imageColors); ++i) {
        const Ref<Transform> button = imageColors[i]->transform()->parent();
        // With 5 images and 3 colours, buttons 3 and 4 are hidden.
        button->setActive(i < slotCount());
        if (i >= slotCount()) continue;
        const auto& [key, color] = curMaterialColor.colors[i];
        imageColors[i]->setColor(color);
        button->setName(key);
        setLabel(button->find("name"), replaceAll(key, "_", ""));
    }
    updateMButton();
}

void QmMaterialPanel2::updateMButton() {
    // Each image's first child marks the chosen slot. With noSlot, which is -1, no index matches
    // and all marks go off.
    for (int i = 0; const auto& image : imageColors) image->transform()->child(0)->setActive(i++ == curColorIndex);
    if (!isEditing()) return;
    // onSetColor returns while this is set. Otherwise merely showing a slot's colour could write
    // it back to the objects.
    isReading = true;
    colorPicker->setColor(curImage()->color());
    isReading = false;
    find<Image>("view/_colors/icon")->setColor(curImage()->color());
}

std::function<void()> QmMaterialPanel2::slotRestorer() {
    // The slot is copied when the restorer is made, so on_mcolor has to make one before and one
    // after it changes curColorIndex. A slot that the present set lacks is ignored.
    return [self = Ref(this), slot = curColorIndex] {
        if (slot < self->slotCount()) self->curColorIndex = slot;
        self->updateMButton();
    };
}

void QmMaterialPanel2::on_mcolor(Ref<Button> button) {
    const int slot = button->transform()->siblingIndex();
    if (slot == curColorIndex) return;
    posingHistory()->addUndo("on_mcolor", slotRestorer());
    curColorIndex = slot;
    posingHistory()->addRedo("on_mcolor", slotRestorer())();
}

void QmMaterialPanel2::onSetColor(Color c) {
    if (isReading || !isEditing()) return;
    curImage()->setColor(c);
    curMaterialColor.colors[curColorIndex].color = c;
    // The record is updated first, because each wearer is handed the whole of it and not just the
    // edited slot.
    for (const auto& object : wearersOf(curMaterialColor.name)) object->setMaterialColor(curMaterialColor);
    find<Image>("view/_colors/icon")->setColor(c);
}

/// Brings back this one slot, whichever is being edited by then.
std::function<void()> QmMaterialPanel2::colorRestorer() {
    // Indexes the record without a test, so callers must check isEditing first. Set name and
    // colour are copied, and stay those of the moment of the call.
    return [self = Ref(this), set = curMaterialColor.name, kept = curMaterialColor.colors[curColorIndex]] {
        for (const auto& object : wearersOf(set)) {
            // Each object's own record is read afresh and only the entry with the same key is
            // replaced, so later edits to its other slots survive an undo.
            auto record = object->getCurMaterialColor();
            for (KeyColor& keyColor : record.colors)
                if (keyColor.key == kept.key) keyColor = kept;
            object->setMaterialColor(record);
        }
        // False keeps the slot that is being edited, if it still exists.
        self->updateColorPanel(false);
    };
}

void QmMaterialPanel2::onBeginColor(Color) {
    if (isEditing()) posingHistory()->addUndo("matColor", colorRestorer());
}

void QmMaterialPanel2::onEndColor(Color) {
    // Unlike in on_mcolor the step is not run here: onSetColor has already applied the colour
    // during the edit.
    if (isEditing()) posingHistory()->addRedo("matColor", colorRestorer());
}

void QmMaterialPanel2::on_preColor(Ref<Button> swatch) {
    if (!isEditing()) return;
    // Begin and end make a preset one undoable edit: the old colour is recorded, the new one
    // applied, then recorded for redo.
    colorPicker->beginEdit();
    colorPicker->setColor(PresetColors::of(swatch));
    colorPicker->endEdit();
}

void QmMaterialPanel2::on_longPreColor(Ref<ClickHandler> swatch) {
    const bool inFirstRow = swatch->transform()->parent()->parent()->name() == presetsA;
    PresetColors::store(swatch, inFirstRow ? preColorKeyA : preColorKeyB, colorPicker->color());
}

void QmMaterialPanel2::doReset() {
    // Objects that wear no set have no colours to reset and are passed over.
    for (const auto& object : selectObjects())
        if (!object->curMaterialInfoName.empty()) object->resetMaterialColor(object->getCurMaterialColor());
    updateColorPanel(false);
}

}  // namespace mavu
