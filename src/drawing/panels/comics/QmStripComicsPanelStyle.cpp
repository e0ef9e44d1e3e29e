/*
 * Connects the controls that style the current panel to its frame record. Handlers ending in
 * _updateUI copy the record into a control; the others write the control's value into the record
 * and redraw the panel. Typing and slider drags only redraw on each change and save when they end,
 * while single-step edits redraw and save at once. The colour toggles share one picker: whatColor
 * holds the toggle it works for and colorField the record member it edits, with a null colorField
 * meaning the page background.
 */
#include "drawing/panels/comics/QmStripComicsPanel.h"
#include "engine/widgets/controls/ColorPicker.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/binders/ButtonHandler.h"

namespace mavu {

Ref<ColorPicker> QmStripComicsPanel::colorPicker() const { return find<ColorPicker>("view/colorPanel"); }

void QmStripComicsPanel::saveEdit() {
    if (!hasDocument()) return;
    // The background colour belongs to the document's configuration, so changing it marks no frame
    // as edited and saveCurFrame could find nothing to write. saveAll writes the configuration in
    // any case.
    if (whatColor && !colorField)
        comics()->saveAll();
    else
        comics()->saveCurFrame();
}

void QmStripComicsPanel::redrawAndSave() {
    comics()->resetToFrameRect();
    comics()->saveCurFrame();
}

// The off branch acts only for the toggle that owns the picker, so a late switch-off of the
// previous toggle cannot disconnect the new one.
void QmStripComicsPanel::editColor(const Ref<Toggle>& t, Color ComicPanelRecord::*field) {
    if (t->isOn()) {
        whatColor = t;
        colorField = field;
        // Needs whatColor and colorField set first, because refreshColor ignores a toggle that
        // does not own the picker.
        refreshColor(t);
        colorPicker()->setActive(true);
    } else if (t == whatColor) {
        // Must run before whatColor is cleared, since saveEdit decides by it whether the
        // background was edited.
        saveEdit();
        whatColor = nullptr;
    }
}

void QmStripComicsPanel::refreshColor(Ref<Toggle> t) {
    if (t == whatColor && hasDocument())
        colorPicker()->setColor(colorField ? (*curFrame()).*colorField : comics()->bgColor());
}

void QmStripComicsPanel::onColorChanged(Color color) {
    if (!whatColor || !hasDocument()) return;
    if (!colorField) return comics()->setBgColor(color);
    (*curFrame()).*colorField = color;
    // Redraws without saving, as the picker may report many colours during one drag; switching the
    // toggle off saves the last one.
    comics()->resetToFrameRect();
}

void QmStripComicsPanel::on_text(Ref<Toggle> t) {
    // The controls show the panel's text as soon as they are switched on.
    if (!t->isOn()) saveEdit();
}

void QmStripComicsPanel::on_inputField_updateUI(Ref<InputField> field) {
    if (hasDocument()) field->setText(curFrame()->text);
}

void QmStripComicsPanel::on_inputFieldChange(Ref<InputField> field) {
    curFrame()->text = field->text();
    comics()->resetToFrameRect();
}

void QmStripComicsPanel::on_fontSize_updateUI(Ref<Slider> s) {
    if (hasDocument()) s->setValue(float(curFrame()->fontSize));
}

void QmStripComicsPanel::on_fontSize(Ref<Slider> s) {
    // The cast drops the fraction, so a slider at 12.7 gives size 12.
    curFrame()->fontSize = int(s->value());
    comics()->resetToFrameRect();
}

void QmStripComicsPanel::on_fontStyle_updateUI(Ref<StateButtonHandler> b) {
    if (hasDocument()) b->setStateIgnoreMessage(int(curFrame()->fontStyle));
}

void QmStripComicsPanel::on_fontStyle(Ref<StateButtonHandler> b) {
    curFrame()->fontStyle = FontStyle(b->state());
    redrawAndSave();
}

void QmStripComicsPanel::on_verticalRow_updateUI(Ref<StateButtonHandler> b) {
    if (hasDocument()) b->setStateIgnoreMessage(curFrame()->verticalRow);
}

void QmStripComicsPanel::on_verticalRow(Ref<StateButtonHandler> b) {
    curFrame()->verticalRow = b->state() != 0;
    redrawAndSave();
}

void QmStripComicsPanel::on_alignmentA_updateUI(Ref<StateButtonHandler> b) {
    // Kept even without a document, because onAlignment needs the state of both button groups
    // whichever one was pressed.
    alignmentA = b;
    // Alignments are numbered row by row, three to a row: value 5 gives column 5 % 3 = 2 here and
    // row 5 / 3 = 1 in alignmentB. textAnchor3x3 has to follow the same numbering.
    if (hasDocument()) b->setStateIgnoreMessage(int(curFrame()->alignment) % 3);
}

void QmStripComicsPanel::on_alignmentB_updateUI(Ref<StateButtonHandler> b) {
    alignmentB = b;
    if (hasDocument()) b->setStateIgnoreMessage(int(curFrame()->alignment) / 3);
}

void QmStripComicsPanel::onAlignment() {
    if (!alignmentA || !alignmentB) return;
    const int row = alignmentB->state(), column = alignmentA->state();
    // Both states index a 3x3 table, so a state outside 0 to 2 must not get past this point.
    if (FAILED_IF(row < 0 || row > 2 || column < 0 || column > 2, row, column)) return;
    curFrame()->alignment = textAnchor3x3[row][column];
    redrawAndSave();
}

void QmStripComicsPanel::describeStyle(Class<QmStripComicsPanel>& c) {
    using Panel = QmStripComicsPanel;
    c.handler("on_frameColor", &Panel::on_frameColor);
    c.handler("on_frameColor_updateUI", &Panel::refreshColor);
    c.handler("on_outlineColor", &Panel::on_outlineColor);
    c.handler("on_outlineColor_updateUI", &Panel::refreshColor);
    c.handler("on_textColor", &Panel::on_textColor);
    c.handler("on_textColor_updateUI", &Panel::refreshColor);
    c.handler("on_bgColor", &Panel::on_bgColor);
    c.handler("on_text", &Panel::on_text);
    c.handler("on_inputField_updateUI", &Panel::on_inputField_updateUI);
    c.handler("on_inputFieldChange", &Panel::on_inputFieldChange);
    c.handler("on_inputFieldEnd", &Panel::saveEdit);
    c.handler("on_fontSize_updateUI", &Panel::on_fontSize_updateUI);
    c.handler("on_fontSize_begin", &Panel::ignore);
    c.handler("on_fontSize", &Panel::on_fontSize);
    c.handler("on_fontSize_end", &Panel::saveEdit);
    c.handler("on_fontStyle_updateUI", &Panel::on_fontStyle_updateUI);
    c.handler("on_fontStyle", &Panel::on_fontStyle);
    c.handler("on_verticalRow_updateUI", &Panel::on_verticalRow_updateUI);
    c.handler("on_verticalRow", &Panel::on_verticalRow);
    c.handler("on_alignmentA_updateUI", &Panel::on_alignmentA_updateUI);
    c.handler("on_alignmentA", &Panel::onAlignment);
    c.handler("on_alignmentB_updateUI", &Panel::on_alignmentB_updateUI);
    c.handler("on_alignmentB", &Panel::onAlignment);
}

}  // namespace mavu
