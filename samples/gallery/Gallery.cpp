/*
 * Wires up the gallery's controls once at the start and fits the canvas to the window on each
 * frame. The language toggles carry their language as object name, which links onStart, where the
 * current one is switched on, to chooseLanguage, where the name becomes the setting.
 */
#include "samples/gallery/Gallery.h"

#include "engine/io/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/LogViewer.h"
#include "engine/widgets/controls/Slider.h"

namespace mavu {
namespace {

void showValueOf(Ref<Slider> slider) {
    auto text = slider->transform()->parent()->find<Text>("value");
    if (!text) return;
    auto show = [slider, text](float value) {
        text->setText(formatNumber(value, slider->wholeNumbers() ? "f0" : "P0"));
    };
    // The listener reports later changes only, so show() also runs once for the value that the
    // slider starts with.
    slider->onValueChanged.add(text, show);
    show(slider->value());
}

}  // namespace

void Gallery::onStart() {
    find<Toggle>("top/languages/" + Localization::language())->setIsOn(true);
    // Inactive children count too, or the sliders on hidden pages would stay without a readout.
    for (auto& slider : getAllInChildren<Slider>(Inactive::Include)) showValueOf(slider);
    for (auto& field : getAllInChildren<InputField>(Inactive::Include))
        field->onEndEdit.add(field, [field](const std::string& text) { Log::info(field->name(), "=", text); });
}

void Gallery::onFrame() {
    // The comparison is strict, so a square window takes the landscape layout.
    get<CanvasScaler>()->setReferenceResolution(Screen::width() < Screen::height() ? Vector2(900, 1600)
                                                                                   : Vector2(1600, 900));
}

void Gallery::chooseLanguage(Ref<Toggle> toggle) {
    // A toggle that is being switched off reports here as well and must not set its language.
    if (toggle->isOn()) Localization::setLanguage(toggle->name());
}

void Gallery::openLog() { getInChildren<LogViewer>()->setEnabled(true); }

void Gallery::describe(Class<Gallery>& c) {
    c.property("clicks", &Gallery::_clicks);
    c.handler("chooseLanguage", &Gallery::chooseLanguage);
    c.handler("openLog", &Gallery::openLog);
    c.handler("countClick", &Gallery::countClick);
}

}  // namespace mavu
