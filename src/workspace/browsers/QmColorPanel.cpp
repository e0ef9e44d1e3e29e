/*
 * Connects a colour picker to the callbacks that a caller has installed. Changes go from the
 * picker through onBeginColor, onSetColor and onEndColor to the caller, and readColor brings the
 * caller's colour back the other way. The flag isReading keeps that second path from feeding the
 * first. Presets are applied through the picker as well, so the caller sees them as ordinary
 * edits.
 */
#include "workspace/browsers/QmColorPanel.h"

#include "engine/io/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ColorLabel.h"
#include "ui/binders/ClickHandler.h"
#include "workspace/browsers/PresetColors.h"
#include "workspace/panels/QmLightPanel.h"

namespace mavu {
namespace {

constexpr const char* presetsPath = "view_pre_colorsA";
constexpr const char* alphaLabelPath = "view/HSV_Slider/Label_A";

}  // namespace

void QmColorPanel::onViewLoadComplete() {
    colorPicker = getInChildren<ColorPicker>(Inactive::Include);
    if (FAILED_IF(colorPicker == null)) return;
    colorPicker->onChanged.add(this, &QmColorPanel::onSetColor);
    colorPicker->onBegin.add(this, &QmColorPanel::onBeginColor);
    colorPicker->onEnd.add(this, &QmColorPanel::onEndColor);
}

void QmColorPanel::onPanelVisible(bool v) {
    if (!v) return;
    readColor();
    showPresets(false);
    initPreColors();
    showAlpha();
    find("view/_lightPanel")->setActive(_lightPanel);
}

void QmColorPanel::initPreColors() { PresetColors::load(find(presetsPath), preColorKeyA); }

void QmColorPanel::showPresets(bool shown) {
    // The presets take the place of the main view, so exactly one of the two is active.
    find(presetsPath)->setActive(shown);
    view()->setActive(!shown);
}

void QmColorPanel::showAlpha() {
    const auto label = find<ColorLabel>(alphaLabelPath);
    const std::string caption = Localization::translate(Label_A_str);
    label->minValue = 0;
    label->maxValue = A_MaxValue;
    label->format = caption + " A: 000%;" + caption + " A: -000%";
    // With A_MaxValue 0 both the label and the slider disappear.
    label->setActive(A_MaxValue > 0);
    find("view/HSV_Slider/alpha")->setActive(A_MaxValue > 0);
}

void QmColorPanel::readColor() {
    if (!getColor) return;
    // Setting the picker's colour can call onSetColor, which would write the value just read back
    // to its owner. The flag falls on leaving the scope, even by an exception from getColor.
    isReading = true;
    const ScopeExit done([this] { isReading = false; });
    colorPicker->setColor(getColor());
    showSwatch(colorPicker->color());
}

void QmColorPanel::showSwatch(Color c) { find<Image>("view/_colors/icon")->setColor(c); }

void QmColorPanel::clear() {
    Log::info(name(), "  color:", colorPicker->color().hex(false));
    // The callbacks may refer to what the last caller edited, so none is left for the next one.
    getColor = nullptr;
    setColor = beginColor = endColor = nullptr;
    reset = nullptr;
    Label_A_str = opacityCaption;
    find<ColorLabel>(alphaLabelPath)->maxValue = 1;
    _lightPanel = false;
}

void QmColorPanel::onUpdateUI() {
    // A hidden panel needs no update, since it reads the colour when it is shown.
    if (visible()) readColor();
}

void QmColorPanel::doReset() {
    if (reset) reset();
    // The reset changes the edited object, not the picker, so the new colour has to be fetched.
    readColor();
}

void QmColorPanel::onSetColor(Color c) {
    if (setColor && !isReading) setColor(c);
    // The swatch follows the picker during a read too; only the write to the caller is held back.
    showSwatch(c);
}

void QmColorPanel::onBeginColor(Color c) {
    if (beginColor) beginColor(c);
}

void QmColorPanel::onEndColor(Color c) {
    if (endColor) endColor(c);
}

void QmColorPanel::on_preColor(Ref<Button> swatch) {
    const Color c = PresetColors::of(swatch);
    // Begin and end enclose the preset, so that it counts as one complete change.
    colorPicker->beginEdit();
    // A light keeps its brightness: an opaque red preset on a light with alpha 0.3 gives red with
    // alpha 0.3.
    colorPicker->setColor(_lightPanel && getColor ? c.withAlpha(getColor().a) : c);
    colorPicker->endEdit();
}

void QmColorPanel::on_longPreColor(Ref<ClickHandler> swatch) {
    const Color c = colorPicker->color();
    // Stored opaque for a light, or its brightness would become the opacity of whatever takes the
    // preset later.
    PresetColors::store(swatch, preColorKeyA, _lightPanel ? c.withAlpha(1) : c);
}

Routine QmColorPanel::on_lightPanel() {
    const Ref<UIPanel> settings = QmLightPanel::singletonPanel();
    co_await settings->In();
    // The binding gets its target only after the settings panel has come in.
    get<UIPanelBinding>()->target = settings;
}

void QmColorPanel::describe(Class<QmColorPanel>& c) {
    using P = QmColorPanel;
    c.base<TBasePanelSingleton>();
    c.handler("onViewLoadComplete", &P::onViewLoadComplete);
    c.handler("onPanelVisible", &P::onPanelVisible);
    c.handler("onUpdateUI", &P::onUpdateUI);
    c.handler("on_preColorsA", &P::on_preColorsA);
    c.handler("on_pre_colors_close", &P::on_pre_colors_close);
    c.handler("on_preColor", &P::on_preColor);
    c.handler("on_longPreColor", &P::on_longPreColor);
    c.handler("on_lightPanel", &P::on_lightPanel);
}

}  // namespace mavu
