/*
 * Answers the buttons of the gallery's panel page, mostly by passing the work to the shared panels
 * of the toolkit. Work that takes time runs as a routine: a feigned load feeds the progress panel,
 * and a question waits for its answer. The press handlers keep two counters and rewrite one text
 * from them. The objects that part() looks up must exist in the scene, as the results are used
 * unchecked.
 */
#include "samples/gallery/PanelDemo.h"

#include "engine/core/Resources.h"
#include "engine/io/Localization.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "foundation/VyApp.h"
#include "ui/events/EventSender.h"
#include "ui/stock/Message.h"
#include "ui/stock/MessageBox.h"
#include "ui/stock/ProgressPanel.h"
#include "ui/stock/TemplatePanels.h"

namespace mavu {
namespace {

Routine pretendToLoad() {
    // Yields the progress from 0 to 1 in 91 steps, step 45 giving 0.5. The float divisor matters,
    // as whole numbers would give 0 until the last step. Quitting the panel ends the loop early.
    for (int step = 0; step <= 90 && !ProgressPanel::singleton()->quit; ++step) co_yield step / 90.f;
}

}  // namespace

void PanelDemo::onCreate() {
    // A view that is loaded on demand is found by its bare name.
    Resources::addFolder(Resources::locate("samples/views").value());
    // Shows the zeros at once, before the first press.
    showCounts();
}

Ref<Transform> PanelDemo::part(std::string_view name) { return NodusEx::_find(this, name); }

void PanelDemo::openFrame() {
    // The frame begins where an application does, before it plays.
    if (auto app = VyApp::singleton(); app->isPlaying()) {
        // Only a playing application has to be paused and quit; otherwise the first panel starts
        // straight away.
        app->pause();
        app->quit();
    }
    FirstPanel::singleton()->startIn();
}

void PanelDemo::showProgress() {
    ProgressPanel::singleton()->showQuitButton();
    ProgressPanel::singleton()->play(pretendToLoad(), "gallery.loadingFormat", false);
}

void PanelDemo::showToasts() {
    for (const char* text : {"gallery.first", "gallery.second", "gallery.saved"})
        UIManager::message()->show(text, 0.75f);
}

Routine PanelDemo::ask() {
    auto box = UIManager::messageBox()->show("gallery.question", "确定", "取消");
    // The answer is read only after this wait, when the box has been answered.
    co_await box->answered();
    part("answer")->get<Text>()->setLabel(box->yes ? "是" : "否");
}

void PanelDemo::on_press() {
    ++taps;
    showCounts();
}

void PanelDemo::on_LongPressed_press() {
    ++longPresses;
    showCounts();
}

void PanelDemo::showCounts() {
    // The translated text is the pattern, so each language must have places for the taps and the
    // long presses, in this order.
    part("presses")->get<Text>()->setText(
        formatText(Localization::translate("gallery.pressCounts"), taps, longPresses));
}

void PanelDemo::on_beads(Ref<Toggle> toggle) {
    // The event goes out as an enum value, whose type describe() marks on the class.
    EventSender::play(this, toggle->isOn() ? Beads::Show : Beads::Hide);
    UIEx::uiVisible(part("fader"), toggle->isOn());
}

void PanelDemo::describe(Class<PanelDemo>& c) {
    EventAttribute::mark<Beads>(c);
    c.property("taps", &PanelDemo::taps);
    c.property("longPresses", &PanelDemo::longPresses);
    c.handler("openFrame", &PanelDemo::openFrame);
    c.handler("showProgress", &PanelDemo::showProgress);
    c.handler("showToasts", &PanelDemo::showToasts);
    c.handler("ask", &PanelDemo::ask);
    c.handler("on_press", &PanelDemo::on_press);
    c.handler("on_LongPressed_press", &PanelDemo::on_LongPressed_press);
    c.handler("on_grid", &PanelDemo::on_grid);
    c.handler("on_beads", &PanelDemo::on_beads);
}

void DemoApp::describe(Class<DemoApp>& c) {
    // All four messages land in report(), which logs the time scale but not the message that came.
    for (const char* message : {"onPlay", "onPause", "onResume", "onQuit"}) c.handler(message, &DemoApp::report);
}

}  // namespace mavu
