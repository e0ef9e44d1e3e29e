/*
 * Fits the main screen to the shape of the display. Three components add themselves to
 * UIScreenEvent and receive a Resolution class: QmUI chooses reference units for the canvases,
 * QmFloatMenu a size for its content, and QmCircularCornerUIOffset a height. QmUI also runs
 * fitUnits each frame, because a window can change its proportions without changing its class.
 */
#include "workspace/main/ScreenAdapters.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/LogViewer.h"

namespace mavu {
namespace {

using Resolution = UIScreenEvent::Resolution;

/// In the order of the screen classes.
constexpr std::pair<const char*, Vector2 QmFloatMenu::*> floatMenuSizes[]{
    {"sizeDelta_3_4", &QmFloatMenu::sizeDelta_3_4},     {"sizeDelta_4_3", &QmFloatMenu::sizeDelta_4_3},
    {"sizeDelta_10_16", &QmFloatMenu::sizeDelta_10_16}, {"sizeDelta_16_10", &QmFloatMenu::sizeDelta_16_10},
    {"sizeDelta_9_16", &QmFloatMenu::sizeDelta_9_16},   {"sizeDelta_16_9", &QmFloatMenu::sizeDelta_16_9},
    {"sizeDelta_1_2", &QmFloatMenu::sizeDelta_1_2},     {"sizeDelta_2_1", &QmFloatMenu::sizeDelta_2_1},
    {"sizeDelta_9x19", &QmFloatMenu::sizeDelta_9x19},   {"sizeDelta_19x9", &QmFloatMenu::sizeDelta_19x9},
};

}  // namespace

void QmUI::onCreate() {
    // Only the instance that registers as the singleton listens for screen changes.
    if (registerSingleton()) UIScreenEvent::singleton()->add(this);
}

void QmUI::onUIScreenChange(Resolution r) {
    Vector2 units;
    switch (r) {
        case Resolution::_3x4: units = defaultReferenceResolution_3x4; break;
        case Resolution::_4x3: units = defaultReferenceResolution_4x3; break;
        case Resolution::_16x10:
        case Resolution::_16x9:
        case Resolution::_2x1:
        case Resolution::_19x9: units = defaultReferenceResolution_16x9; break;
        case Resolution::_10x16:
        case Resolution::_9x16:
        case Resolution::_1x2:
        case Resolution::_9x19: units = defaultReferenceResolution_9x16; break;
        // An unknown shape keeps the units chosen before.
        case Resolution::Unknow: return;
    }
    units_ = units;
    fitUnits();
}

void QmUI::fitUnits() {
    Vector2 units = units_;
    // Only portrait units grow. With 900 x 1600 units in a 500 x 1000 window, 900 * 1000 / 500
    // gives 1800, so the units become 900 x 1800. The max with 1 avoids a division by zero width.
    if (units.y > units.x)
        units.y = std::max(units.y, units.x * float(Screen::height()) / float(std::max(Screen::width(), 1)));
    // Zero units mean there is nothing to fit yet. Otherwise the new units are remembered in the
    // same step as the comparison, so the scalers are touched only on a change.
    if (units == Vector2::zero || std::exchange(fitted_, units) == units) return;
    for (auto scaler : {get<CanvasScaler>(), transform()->parent()->find<CanvasScaler>("watermark_ui/canvas")}) {
        if (!scaler) continue;
        scaler->setReferenceResolution(units);
        // Matches by height alone. In the window above the scale is 1000 / 1800, so its 500 pixels
        // of width hold the full 900 units.
        scaler->setMatchWidthOrHeight(1);
    }
}

void QmUI::on_reporter() {
    // The count runs on past 5, so later presses do nothing.
    if (++i != 5) return;
    for (auto& viewer : SceneObject::findAll<LogViewer>()) viewer->setEnabled(true);
}

void QmUI::describe(Class<QmUI>& c) {
    c.base<TSingleton>();
    c.field("circularCornerUIOffset", &QmUI::circularCornerUIOffset);
    c.field("defaultReferenceResolution_3x4", &QmUI::defaultReferenceResolution_3x4);
    c.field("defaultReferenceResolution_4x3", &QmUI::defaultReferenceResolution_4x3);
    c.field("defaultReferenceResolution_9x16", &QmUI::defaultReferenceResolution_9x16);
    c.field("defaultReferenceResolution_16x9", &QmUI::defaultReferenceResolution_16x9);
    c.handler("onUIScreenChange", &QmUI::onUIScreenChange);
    c.handler("on_reporter", &QmUI::on_reporter);
}

void QmFloatMenu::onUIScreenChange(Resolution r) {
    // The class value is the index into the table, so both must keep the same order: value 2 takes
    // sizeDelta_10_16. Unknow has no row there.
    if (r != Resolution::Unknow)
        find<RectTransform>("view/floatMenu/content")->setSizeDelta(this->*floatMenuSizes[int(r)].second);
}

void QmFloatMenu::describe(Class<QmFloatMenu>& c) {
    // The sizes are declared from the same table, so a row added there is both described and used.
    for (auto [name, size] : floatMenuSizes) c.field(name, size);
    c.handler("onUIScreenChange", &QmFloatMenu::onUIScreenChange);
}

void QmCircularCornerUIOffset::onUIScreenChange(Resolution r) {
    if (r != Resolution::_19x9 && r != Resolution::_9x19) return;
    // With the default offset of 40 the height delta is -40 in tall portrait, and it returns to 0
    // in wide landscape.
    const float height = r == Resolution::_9x19 ? -QmUI::singletonForce()->circularCornerUIOffset : 0;
    rectTransform().setSizeDelta({rectTransform().sizeDelta().x, height});
}

void QmCircularCornerUIOffset::describe(Class<QmCircularCornerUIOffset>& c) {
    c.base<UiComponent>();
    c.handler("onUIScreenChange", &QmCircularCornerUIOffset::onUIScreenChange);
}

}  // namespace mavu
