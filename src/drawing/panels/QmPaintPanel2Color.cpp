#include "drawing/engine/Brushs.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/panels/QmPaintPanel2.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ColorPicker.h"
#include "engine/widgets/controls/Eyedropper.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/helpers/TransformEx.h"
#include "ui/binders/ClickHandler.h"

// The colour picker, its swatches and the eyedropper.

namespace mavu {
namespace {

// The colour before and the one now, below the picker and below the eyedropper.
constexpr const char* before = "_resetColor/reset";
constexpr const char* now = "_resetColor/select";

std::string swatchKey(const Ref<Component>& swatch) {
    return concat(QmPaintPanel2::preColorKey, ".preColors", swatch->name());
}

/// Unseen controls must not take the press that samples the paper behind them.
void showControls(bool v) {
    UIManager::singleton()->setCurPanelViewAlpha(v ? 1 : 0);
    for (const Ref<UIPanel>& panel : UIManager::singleton()->getCurPanels())
        if (const auto view = panel->view()) view->get<CanvasGroup>()->setBlocksRaycasts(v);
}

}  // namespace

void QmPaintPanel2::initColorPicker() {
    colorPicker = getInChildren<ColorPicker>(Inactive::Include);
    colorPicker->setActive(false);
    for (const Ref<Transform>& swatch : colorPicker->find("preColors")->children())
        if (const auto icon = swatch->find<Image>("icon"))
            icon->setColor(Preferences::getColor(swatchKey(swatch), icon->color()));
    dropper()->setActive(false);
}

Color QmPaintPanel2::getBrushColor() const { return brushs()->color.withAlpha(1); }

void QmPaintPanel2::setBrushColor(Color value, bool alpha_1) {
    if (!alpha_1) value.a = brushs()->color.a;
    brushs()->color = value;
    on_brushColor_updateUI(_brushColor);
    _brushAlphaSlider->setValue(value.a);
}

void QmPaintPanel2::on_brushColor_updateUI(Ref<Toggle> t) {
    _brushColor = t;
    t->find<Image>("color")->setColor(getBrushColor());
}

void QmPaintPanel2::on_brushColor(Ref<Toggle> t) {
    if (t->isOn()) on_closeSubPanels();
    openColorPicker(t->isOn());
}

void QmPaintPanel2::openColorPicker(bool v) {
    colorPicker->setActive(v);
    if (!v) return;
    colorPicker->onChanged.add(this, &QmPaintPanel2::setColor);
    colorPicker->setColor(getBrushColor());
    for (const char* image : {before, now}) colorPicker->find<Image>(image)->setColor(getBrushColor());
}

void QmPaintPanel2::on_colorPickerClose() {
    _brushColor->setIsOn(false);
    colorPicker->onChanged.remove(this, &QmPaintPanel2::setColor);
}

void QmPaintPanel2::setColor(Color value) {
    setBrushColor(value, false);
    colorPicker->find<Image>(now)->setColor(value);
}

void QmPaintPanel2::on_preColor(Ref<Button> b) { colorPicker->setColor(b->find<Image>("icon")->color()); }

void QmPaintPanel2::on_longPreColor(Ref<ClickHandler> b) {
    b->find<Image>("icon")->setColor(colorPicker->color());
    Preferences::setColor(swatchKey(b), colorPicker->color());
}

void QmPaintPanel2::on_Labels() {
    const Ref<Transform> groups = colorPicker->find("view/_Labels");
    if (++labelIndex >= groups->childCount()) labelIndex = 0;
    for (int i = 0; i < groups->childCount(); ++i) groups->child(i)->setActive(i == labelIndex);
}

void QmPaintPanel2::on_resetColor() { colorPicker->setColor(colorPicker->find<Image>(before)->color()); }

Ref<Eyedropper> QmPaintPanel2::dropper() const { return find<Eyedropper>("view_dropper/dropper"); }

Routine QmPaintPanel2::dropColorE(float a) {
    saveAlpha = canvas()->referWhite();
    canvas()->setReferWhite(a);
    if (a == 0) {
        saveReferLayerZ = canvas()->referLayerT()->localPosition().z;
        TransformEx::setLocalPositionZ(canvas()->referLayerT(), referFrontZ);
    }
    // The brush panel and its dimming lie outside the views, and would be sampled.
    on_closeSubPanels();
    showControls(false);

    dropper()->setActive(true);
    for (const char* image : {before, now}) dropper()->find<Image>(image)->setColor(getBrushColor());
    dropper()->setSampling(true);
    dropper()->onDeactivated.clear();
    dropper()->onDeactivated.add(this, &QmPaintPanel2::on_dropperEnd);
    const Color was = brushs()->color;
    for (;;) {
        co_await nextFrame();
        dropper()->find<Image>(now)->setColor(dropper()->lastColor());
        // Escape puts it away and keeps the colour from before.
        if (Input::keyDown(KeyCode::Escape)) {
            dropper()->setSampling(false);
            setBrushColor(was, true);
            if (colorPicker->activeSelf()) colorPicker->setColor(getBrushColor());
        }
    }
}

void QmPaintPanel2::on_dropperEnd() {
    if (canvas()->referWhite() == 0) TransformEx::setLocalPositionZ(canvas()->referLayerT(), saveReferLayerZ);
    canvas()->setReferWhite(saveAlpha);
    dropper()->onDeactivated.remove(this, &QmPaintPanel2::on_dropperEnd);
    showControls(true);
    dropper()->setActive(false);
    setBrushColor(dropper()->lastColor(), true);
    // An open picker would go on showing, and storing in swatches, the colour from before.
    if (colorPicker->activeSelf()) colorPicker->setColor(getBrushColor());
    stopAllRoutines();
}

void QmPaintPanel2::describeColor(Class<QmPaintPanel2>& c) {
    c.handler("on_brushColor", &QmPaintPanel2::on_brushColor);
    c.handler("on_brushColor_updateUI", &QmPaintPanel2::on_brushColor_updateUI);
    c.handler("on_colorPickerClose", &QmPaintPanel2::on_colorPickerClose);
    c.handler("on_preColor", &QmPaintPanel2::on_preColor);
    c.handler("on_longPreColor", &QmPaintPanel2::on_longPreColor);
    c.handler("on_Labels", &QmPaintPanel2::on_Labels);
    c.handler("on_resetColor", &QmPaintPanel2::on_resetColor);
    c.handler("on_dropper", &QmPaintPanel2::on_dropper);
    c.handler("on_LongPressed_dropper", &QmPaintPanel2::on_LongPressed_dropper);
}

}  // namespace mavu
