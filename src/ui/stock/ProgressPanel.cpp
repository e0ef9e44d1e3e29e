#include "ui/stock/ProgressPanel.h"

#include "engine/io/Localization.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "ui/widgets/values/IValue.h"

namespace mavu {

void ProgressPanel::onViewLoadComplete() {
    if (!text) text = find<Text>("view/text");
    iBar = bar ? NodusEx::_getComponent<IValue>(bar) : find<IValue>("view/bar");
    if (bar) FAILED_IF(iBar == null, bar);
    if (!infoText) infoText = find<Text>("view/info");
    if (!_quit) _quit = find("view/_quit");
    if (!_next) _next = find("view/_next");
    if (!_back) _back = find("view/_back");
}

void ProgressPanel::onPanelVisible(bool v) {
    for (auto& button : v ? std::vector{_next, _back} : std::vector{_quit})
        if (button) button->setActive(false);
    if (!v) return;
    setProgress(0);
    quit = false;
}

void ProgressPanel::setProgress(float progress) {
    failedIf(progress > 1, "progress=", progress);
    setProgressText(formatNumber(progress * 100, "f0") + "%");
    setProgressBar(progress);
}

void ProgressPanel::setProgressText(const std::string& percentage) {
    if (text) text->setText(formatText(Localization::translate(progressTextFormat), percentage));
}

void ProgressPanel::setProgressBar(float value) {
    if (iBar) iBar->setValue(value);
}

void ProgressPanel::switchOn(const Ref<Transform>& button) {
    if (!FAILED_IF(button == null)) button->setActive(true);
}

void ProgressPanel::setInfo(const std::string& info) {
    if (infoText) infoText->setText(info);
}

Routine ProgressPanel::playE(Routine enumerator, std::string format, bool autoFadeInNextPanel) {
    progressTextFormat = std::move(format);
    co_await In();
    while (enumerator.step()) {
        setProgress(enumerator.value().valueOr(0.f));
        co_await nextFrame();
    }
    if (enumerator.value().valueOr(0.f) < 1)
        fadeInBackPanel();
    else if (autoFadeInNextPanel)
        fadeInNextPanel();
    else
        showNextButton();
}

void ProgressPanel::describe(Class<ProgressPanel>& c) {
    c.base<TBasePanelSingleton>();
    c.field("text", &ProgressPanel::text);
    c.field("bar", &ProgressPanel::bar);
    c.field("infoText", &ProgressPanel::infoText);
    c.field("_quit", &ProgressPanel::_quit);
    c.field("_next", &ProgressPanel::_next);
    c.field("_back", &ProgressPanel::_back);
    c.field("progressTextFormat", &ProgressPanel::progressTextFormat);
    c.property("quit", &ProgressPanel::quit);
    c.handler("onViewLoadComplete", &ProgressPanel::onViewLoadComplete);
    c.handler("onPanelVisible", &ProgressPanel::onPanelVisible);
    c.handler("on_quit", &ProgressPanel::on_quit);
}

}  // namespace mavu
