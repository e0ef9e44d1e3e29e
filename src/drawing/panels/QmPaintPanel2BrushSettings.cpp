#include "drawing/engine/Brushs.h"
#include "drawing/engine/QmPressureInput.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/filters/PropertyBinders.h"
#include "drawing/engine/filters/Randomizers.h"
#include "drawing/engine/filters/SplineInterpolator.h"
#include "drawing/panels/QmPaintPanel2.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"

// What can be set for the current brush.

namespace mavu {
namespace {

Ref<Brush> curBrush() { return Brushs::singleton()->curBrush(); }

template <class Variant>
std::vector<Ref<Texture>> iconsOf(const std::vector<Variant>& variants, bool shown) {
    std::vector<Ref<Texture>> icons;
    if (shown) std::ranges::transform(variants, std::back_inserter(icons), &Variant::getIcon);
    return icons;
}

void showValue(const Ref<Slider>& s, float min, float max, float value) {
    SliderHandler::setMinMaxValueOnly(s, min, max);
    SliderHandler::setValueOnly(s, value);
}

/// The slider that rotation and radius share. It calls `handler` when it is released.
Ref<Slider> lendSlider(const Ref<Transform>& sliderPanelT, const std::string& title, const std::string& handler) {
    const auto binder = sliderPanelT->find<SliderHandler>("_slider");
    binder->onSliderEndFunction = handler;
    binder->onValueChangedFunction = handler + "_None";
    binder->find<Text>("title")->setLabel(title);
    return binder->get<Slider>();
}

}  // namespace

void QmPaintPanel2::showBrushInfosPanel(bool v) {
    showBrush();
    showBrushTextures(v);
    sliderPanel(v);
    showLineSetting(v);
    showBrushMaterial(v);
    showPressureSetting(v);
    subPanel("pressureSetting")->setActive(v);
    subPanel("space")->setActive(v);
    if (v) refreshBrushControls();
}

void QmPaintPanel2::refreshBrushControls() {
    on_brushAlphaSlider_updateUI(_brushAlphaSlider);
    on_brushSizeSlider_updateUI(_brushSizeSlider);
    on_brushColor_updateUI(_brushColor);
}

void QmPaintPanel2::showBrush() {
    // The others too: the toggles of a hidden list are outside their group.
    const Ref<Transform> list = subPanel("brushsPanel/content");
    for (const Ref<Toggle>& entry : NodusEx::getComponentsInOneLevelChildren<Toggle>(list))
        entry->setIsOnSilently(entry->transform()->siblingIndex() == brushs()->curBrushIndex());
}

void QmPaintPanel2::showVariants(const std::string& list, const std::vector<Ref<Texture>>& icons, int current,
                                 void (QmPaintPanel2::*select)(Ref<Toggle>)) {
    const Ref<Transform> group = subPanel(list);
    group->setActive(!icons.empty());
    if (icons.empty()) return;
    NodusEx::destroyChildrenGO(group, "line");
    for (int i = 0; i < int(icons.size()); ++i) {
        const auto entry = NodusEx::instantiateEx<Toggle>(brushTextureItemMold, group, false);
        entry->object()->setName(toText(i));
        entry->setGroup(group->get<ToggleGroup>());
        for (const char* image : {"icon", "on"}) entry->find<RawImage>(image)->setTexture(icons[i]);
        entry->setIsOn(i == current);
        entry->onValueChanged.add(this, [this, select, entry](bool) { (this->*select)(entry); });
    }
    group->find("line")->setSiblingIndex(-1);
}

void QmPaintPanel2::showBrushTextures(bool v) {
    showVariants("brushTextures", iconsOf(curBrush()->brushTextureInfos, v), curBrush()->curBrushTextureIndex(),
                 &QmPaintPanel2::selectBrushTexture);
}

void QmPaintPanel2::showBrushMaterial(bool v) {
    showVariants("brushMaterials", iconsOf(curBrush()->brushMaterialInfos, v), curBrush()->curBrushMaterialIndex(),
                 &QmPaintPanel2::selectBrushMaterial);
}

void QmPaintPanel2::selectBrushTexture(Ref<Toggle> t) {
    if (t->isOn()) curBrush()->setCurBrushTextureIndex(t->transform()->siblingIndex());
}

void QmPaintPanel2::selectBrushMaterial(Ref<Toggle> t) {
    if (!t->isOn()) return;
    curBrush()->setBrushMaterial(t->transform()->siblingIndex());
    // The variant may paint in another mode.
    brushs()->setCurBrushIndex(brushs()->curBrushIndex());
}

void QmPaintPanel2::sliderPanel(bool v) {
    const Ref<Transform> sliderPanelT = subPanel("sliderPanel");
    sliderPanelT->setActive(v && (curBrush()->rotationSetting || curBrush()->radiusSetting));
    if (!sliderPanelT->activeSelf()) return;
    if (curBrush()->rotationSetting)
        showRotationSetting(sliderPanelT);
    else
        showRadiusSetting(sliderPanelT);
}

void QmPaintPanel2::showRotationSetting(const Ref<Transform>& sliderPanelT) {
    showValue(lendSlider(sliderPanelT, "画 笔 角 度", "on_rotationSlider"), 0, 360,
              curBrush()->getFilter<BindRotation>()->Rotation);
}

void QmPaintPanel2::showRadiusSetting(const Ref<Transform>& sliderPanelT) {
    showValue(lendSlider(sliderPanelT, "喷 枪 半 径", "on_radiusSlider"), 20, 500,
              curBrush()->getFilter<MoveToRandomOffset>()->radius);
}

void QmPaintPanel2::on_rotationSlider(Ref<Slider> s) {
    // A key can change the brush while the slider is held.
    if (const auto binder = curBrush()->getFilter<BindRotation>()) binder->Rotation = s->value();
}

void QmPaintPanel2::on_radiusSlider(Ref<Slider> s) {
    if (const auto scatter = curBrush()->getFilter<MoveToRandomOffset>()) scatter->radius = s->value();
}

void QmPaintPanel2::showLineSetting(bool v) {
    const Ref<Transform> row = subPanel("lineSetting");
    row->setActive(v && curBrush()->lineSetting);
    if (row->activeSelf())
        showValue(row->find<Slider>("_spacingSlider"), 0.1f, 10,
                  curBrush()->getFilter<SplineInterpolator>()->spacingScale);
}

void QmPaintPanel2::on_spacingSlider(Ref<Slider> s) {
    curBrush()->getFilter<SplineInterpolator>()->spacingScale = s->value();
}

void QmPaintPanel2::showPressureSetting(bool v) {
    if (v)
        showValue(subPanel("pressureSetting")->find<Slider>("_pressureWeightsSlider"), 0, 1,
                  curBrush()->pressureWeights);
}

void QmPaintPanel2::on_pressureSetting() { subPanel("pressureSetting")->setActive(true); }

void QmPaintPanel2::on_pressureWeightsSlider(Ref<Slider> s) { curBrush()->pressureWeights = s->value(); }

void QmPaintPanel2::on_pressureWeightsSlider_end(Ref<Slider> s) {
    QmPressureInput::singleton()->setEnabled(s->value() > 0);
    QmPressureInput::singleton()->pressure = 1;
}

void QmPaintPanel2::on_brushSizeSlider_updateUI(Ref<Slider> s) {
    _brushSizeSlider = s;
    s->setValue(screenCamera()->size());
}

void QmPaintPanel2::on_brushSizeSlider(Ref<Slider> s) {
    screenCamera()->setSize(s->value());
    screenCamera()->updateBrushInfo();
}

void QmPaintPanel2::on_brushAlphaSlider_updateUI(Ref<Slider> s) {
    _brushAlphaSlider = s;
    s->setValue(screenCamera()->alpha());
}

void QmPaintPanel2::on_brushAlphaSlider(Ref<Slider> s) {
    screenCamera()->setAlpha(s->value());
    screenCamera()->updateBrushInfo();
}

void QmPaintPanel2::beginBrushPreview() {
    const auto binder = curBrush()->getFilter<BindRotation>();
    screenCamera()->brushInfoBegin(binder ? binder->Rotation : 0);
}

void QmPaintPanel2::endBrushPreview() { screenCamera()->brushInfoEnd(); }

void QmPaintPanel2::describeBrushSettings(Class<QmPaintPanel2>& c) {
    c.field("brushTextureItemMold", &QmPaintPanel2::brushTextureItemMold);
    c.handler("on_rotationSlider", &QmPaintPanel2::on_rotationSlider);
    c.handler("on_radiusSlider", &QmPaintPanel2::on_radiusSlider);
    c.handler("on_rotationSlider_None", &QmPaintPanel2::ignore);
    c.handler("on_radiusSlider_None", &QmPaintPanel2::ignore);
    c.handler("on_spacingSlider", &QmPaintPanel2::on_spacingSlider);
    c.handler("on_pressureSetting", &QmPaintPanel2::on_pressureSetting);
    c.handler("on_pressureWeightsSlider", &QmPaintPanel2::on_pressureWeightsSlider);
    c.handler("on_pressureWeightsSlider_end", &QmPaintPanel2::on_pressureWeightsSlider_end);
    c.handler("on_brushSizeSlider", &QmPaintPanel2::on_brushSizeSlider);
    c.handler("on_brushSizeSlider_updateUI", &QmPaintPanel2::on_brushSizeSlider_updateUI);
    c.handler("on_brushSizeSlider_begin", &QmPaintPanel2::beginBrushPreview);
    c.handler("on_brushSizeSlider_end", &QmPaintPanel2::endBrushPreview);
    c.handler("on_brushAlphaSlider", &QmPaintPanel2::on_brushAlphaSlider);
    c.handler("on_brushAlphaSlider_updateUI", &QmPaintPanel2::on_brushAlphaSlider_updateUI);
    c.handler("on_brushAlphaSlider_begin", &QmPaintPanel2::beginBrushPreview);
    c.handler("on_brushAlphaSlider_end", &QmPaintPanel2::endBrushPreview);
}

}  // namespace mavu
