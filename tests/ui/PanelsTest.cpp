/*
 * Runs the stock UI through whole user scenarios: panel fades, message box, toast, progress panel,
 * loading display, control binders, page lists and tab pages. The fixture builds one scene with a
 * showing panel a, hidden panels b, c and loose, and the stock dialogs, then steps once. Tests
 * start fades or simulate clicks and drags, wait for the time these need, and check visibility,
 * texts and complaints. Recorder components on the panels write down the messages they get, and
 * reading that trace empties it, so many tests clear it before the action they examine.
 */
#include "engine/core/SceneData.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Text.h"
#include "foundation/Register.h"
#include "foundation/helpers/TextEx.h"
#include "support/EngineTest.h"
#include "tween/Register.h"
#include "ui/Register.h"
#include "ui/binders/ScrollRectPageHandler.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/events/UIScreenEvent.h"
#include "ui/panels/NavigationPanels.h"
#include "ui/panels/Tables.h"
#include "ui/panels/UIViewResourceLoader.h"
#include "ui/stock/Fader_BK.h"
#include "ui/stock/Message.h"
#include "ui/stock/MessageBox.h"
#include "ui/stock/MiniLoading.h"
#include "ui/stock/ProgressPanel.h"

namespace mavu {
namespace {

// Writes one word per message, so a trace shows both which messages came and in what order: a
// click on the slider leaves "began slid ended ".
struct Recorder : Component {
    std::string trace;

    void loaded() { trace += "loaded "; }
    // A bool is written as "True" or "False", hence the "True loaded " that panel a leaves at the
    // start.
    void visible(bool v) { trace += concat(v, " "); }
    void slid() { trace += "slid "; }
    void began() { trace += "began "; }
    void ended() { trace += "ended "; }
    void toggled() { trace += "toggled "; }
    void noted() { trace += "noted "; }
    void onNext() { trace += "onNext "; }
    void onBack() { trace += "onBack "; }
    void paged(ScrollRectPageHandler::PageHandle to) {
        trace += to == ScrollRectPageHandler::PageHandle::Back ? "back " : "next ";
    }
    // Answers the panel's request for the current value. It uses the setter that sends no message,
    // so a refresh leaves no "slid" in the trace; 0.25 is therefore also the slider's value at the
    // start.
    void refresh(Ref<Slider> slider) { SliderHandler::setValueOnly(slider, 0.25f); }

    static void describe(Class<Recorder>& c) {
        c.handler("onViewLoadComplete", &Recorder::loaded);
        c.handler("onPanelVisible", &Recorder::visible);
        // The names come from the controls: _size leads to on_size and its _begin, _end and
        // _updateUI forms, _lock to on_lock, and _note to on_noteEnd. Renaming a control in the
        // scene below breaks its handler here.
        c.handler("on_size", &Recorder::slid);
        c.handler("on_size_begin", &Recorder::began);
        c.handler("on_size_end", &Recorder::ended);
        c.handler("on_size_updateUI", &Recorder::refresh);
        c.handler("on_pages", &Recorder::paged);
        c.handler("on_lock", &Recorder::toggled);
        c.handler("on_noteEnd", &Recorder::noted);
        c.handler("on_next", &Recorder::onNext);
        c.handler("on_back", &Recorder::onBack);
    }
};

struct Panels : EngineTest {
    Panels() {
        registerFoundation();
        registerTween();
        registerUi();
        registerClasses<Recorder>();
        ui = SceneData::parse(R"(
children:
  - {use: uiCamera}
  - use: uiRoot
    children:
      - use: panel
        name: a
        start: Show
        Recorder:
        children:
          - use: column
            name: view
            children:
              - {use: sliderRow, name: row, slider: _size, at: {_size: {SliderHandler: }}}
              - {use: textToggle, name: _lock, ToggleHandler: }
              - {use: field, name: _note, InputFieldHandler: }
      - {use: panel, Recorder: , each: [{name: b}, {name: c, channel: 1}, {name: loose, UIPanel: {newChannel: true}}]}
      - {each: [{include: scenes/ui/messageBox}, {include: scenes/ui/miniLoading}, {include: scenes/ui/message}]})")
                 ->find("ui");
        step();
    }
    Ref<UIPanel> panel(std::string_view name) { return ui->find<UIPanel>(name); }
    // Empties the trace while reading it, so each check covers just the time since the last one.
    std::string took(std::string_view name) { return std::exchange(ui->find<Recorder>(name)->trace, ""); }
    std::string boxText(std::string_view path) { return TextEx::autoGetTextString(ui->find("messageBox/view"), path); }

    Ref<Transform> ui;
};

TEST_F(Panels, FadesRunWhilePausedWithInputOffAndAnOutMeanwhileWaitsItsTurn) {
    EXPECT_EQ(took("a"), "True loaded ");
    // With a time scale of 0, anything below that finishes proves that fades do not depend on game
    // time.
    Time::setScale(0);
    panel("c")->In();
    step(3);
    EXPECT_FALSE(UIManager::singleton()->inputEnabled());
    // Asked for three frames into the fade in, so it has to queue. After 0.25 s it is still
    // running and c is still current; after 0.5 s both fades are over and input is back.
    const Routine out = panel("c")->Out();
    wait(0.25f);
    EXPECT_TRUE(out.running());
    EXPECT_EQ(UIManager::singleton()->getCurPanel(1), panel("c"));
    wait(0.25f);
    EXPECT_FALSE(out.running() || panel("c")->visible());
    EXPECT_TRUE(UIManager::singleton()->inputEnabled());
}

TEST_F(Panels, QuickPressesDuringFadesLeaveOnlyTheLastScreenOnItsChannel) {
    // As a screen's code goes on to the next: its own panel out, then the next one in.
    const auto goOn = [this](const char* from, const char* to) {
        panel(from)->startRoutine(Routine::of([this, from, to]() -> Routine {
            co_await panel(from)->Out();
            co_await panel(to)->In();
        }));
    };
    // The first case leaves a while it is still fading in; the second never asks a to leave and
    // lets b take over channel 0. Both must end with b current and a hidden.
    const struct {
        const char* what;
        std::function<void()> presses;
    } cases[]{
        {"on to b while a comes back",
         [&] {
             panel("a")->Out();
             wait(1);
             panel("a")->In();
             step(3);
             goOn("a", "b");
         }},
        {"b shown over a, as the host asks", [&] { panel("b")->In(); }},
    };
    for (const auto& c : cases) {
        c.presses();
        wait(3);
        EXPECT_EQ(UIManager::singleton()->getCurPanel(0), panel("b")) << c.what;
        EXPECT_FALSE(panel("a")->visible()) << c.what;
        // Puts the channel back as the next case expects it: b goes out, the channel is empty,
        // then a comes in again.
        EXPECT_TRUE(panel("b")->Out()) << c.what;
        wait(1);
        EXPECT_FALSE(UIManager::singleton()->hasCurPanel(0)) << c.what;
        panel("a")->In();
        wait(1);
    }
}

TEST_F(Panels, APanelThatItsCodeHidesDuringItsFadeOutEndsItQuietly) {
    panel("a")->Out();
    step(3);
    // Hiding the panel directly cuts its running fade short. The channel must not stay marked as
    // fading, or input would remain off.
    panel("a")->setVisible(false);
    wait(0.5f);
    EXPECT_FALSE(panel("a")->fading() || panel("a")->visible());
    EXPECT_TRUE(UIManager::singleton()->inputEnabled());
}

TEST_F(Panels, OneWithoutAFixedChannelLeavesNoChannelFading) {
    panel("loose")->In();
    wait(0.4f);
    // With newChannel the panel gets a channel number of its own on showing, here 16, so its fade
    // must not leave busy() set or hold up panel a.
    EXPECT_EQ(panel("loose")->channel, 16);
    EXPECT_FALSE(UIManager::busy());
    EXPECT_TRUE(panel("a")->Out());
}

TEST_F(Panels, AnOverlayPutsTheOthersAwayUntilItHides) {
    auto below = panel("a")->get<CanvasGroup>();
    // Panel c is on channel 1, so a is not replaced on channel 0. It is only made transparent and
    // deaf to clicks through its CanvasGroup, and gets both back when c goes.
    panel("c")->startRoutine(panel("c")->forceFadeIn());
    wait(1);
    EXPECT_TRUE(below->alpha() == 0 && !below->blocksRaycasts());
    panel("c")->Out();
    wait(1);
    EXPECT_TRUE(below->alpha() == 1 && below->blocksRaycasts());
}

TEST_F(Panels, PushingAPanelAgainKeepsTheOrderOfTheOthers) {
    auto history = ui->add<UIHistory>();
    // The second push of a moves it to the top instead of adding it twice: from the bottom the
    // stack is b, c, a, so popping gives "acb" and not "acba".
    for (const char* name : {"a", "b", "c", "a"}) history->push(panel(name));
    std::string order;
    while (history->count() > 0) order += history->pop()->name();
    EXPECT_EQ(order, "acb");
}

TEST_F(Panels, AFadeInRightAfterAHideWaitsForTheUnloadAndLoadsAgain) {
    SceneData::parse("{use: view, name: b_view}", {.parent = ui->find("b")});
    // The view node is already there when the loader is added, so a resource is needed only for
    // the load after the destroy.
    auto loader = panel("b")->add<UIViewResourceLoader>([](auto& l) { l.resources = {"b_view"}; });
    loader->startRoutine(loader->onUIViewDestroy());
    // Started in the same frame as the unload. If it did not wait, it would find the old view
    // still present and never ask for the resource.
    loader->startRoutine(loader->onLoadUI());
    step(3);
    // There is no such resource, so the complaint shows that it tried.
    EXPECT_EQ(takeErrors("async.asset == null  resource=b_view"), 1);
}

TEST_F(Panels, AToastWithoutAStayTimeStillGoesAndHoldsFadesBack) {
    // Even with a stay time of 0 the toast takes a while to come and go. The fade of c asked for
    // meanwhile has not shown it after 1.5 s, but has by 2.7 s.
    UIManager::message()->show("x", 0);
    panel("c")->In();
    wait(1.5f);
    EXPECT_FALSE(panel("c")->visible());
    wait(1.2f);
    EXPECT_TRUE(panel("c")->visible());
    EXPECT_TRUE(UIManager::singleton()->inputEnabled());
}

TEST_F(Panels, AToastAskedForAgainWhileItShowsOrWaitsIsNotAddedOnceMore) {
    // Only the first x and the first y count. By 2.2 s y has replaced x and by 4.4 s the toast is
    // gone; five entries at that pace would need about 11 s.
    for (const char* text : {"x", "y", "x", "y", "x"}) UIManager::message()->show(text);
    wait(2.2f);
    EXPECT_EQ(TextEx::autoGetTextString(UIManager::message()), "y");
    wait(2.2f);
    EXPECT_FALSE(UIManager::message()->activeSelf());
    // The refusal of repeats ends with the toast: once x has gone, the same text may show again.
    UIManager::message()->show("x");
    step(3);
    EXPECT_TRUE(UIManager::message()->activeSelf());
}

TEST_F(Panels, TheBoxKeepsUnknownLabelsAndDoesNotReturnToItself) {
    auto box = UIManager::messageBox()->show("one", "", "no entry");
    wait(0.5f);
    EXPECT_FALSE(box->find("view/buttons/_yes")->activeSelf());
    box->show(R"(a\n\u4E2D\q\u12\)", "确定", "no entry");
    EXPECT_EQ(takeErrors("MessageBox  visible == true"), 1);
    EXPECT_EQ(boxText("text"), "a\n中\\q\\u12\\");
    wait(0.1f);
    user.click(at("_yes"));
    EXPECT_TRUE(box->yes && !box->dialoging);

    // Called right after the answer, with no frame in between, so the box is asked to show while
    // it should be leaving. It must come up with the new labels, and after the next answer stay
    // away.
    box->show("next", "first", "second");
    wait(1);
    EXPECT_EQ(boxText("buttons/_no/text"), "second");
    user.click(at("_no"));
    wait(1);
    EXPECT_FALSE(box->visible());
}

TEST_F(Panels, AProgressThatEndsShortGoesBackAndAWholeOneOffersTheNextStep) {
    // Channel 3 keeps this panel apart from those of the fixture, and the Recorder placed on it
    // catches onBack and onNext.
    const Ref<ProgressPanel> progress =
        SceneData::parse(
            "{include: scenes/ui/progressPanel, name: progress_3, start: Hide, UIPanel: {channel: 3}, Recorder: }",
            {.parent = ui})
            ->get<ProgressPanel>();
    step();
    // The list is taken by value, so it lives in the coroutine's own frame and outlasts the call.
    // A reference to a temporary would dangle at the first resume.
    const auto values = [](std::vector<float> all) -> Routine {
        for (float v : all) co_yield v;
    };
    // The last value decides: 0.6 ends short and goes back, an empty run counts as 0%, and 1 goes
    // on. Without autoNext a complete run sends neither message and offers the _next button
    // instead.
    const struct {
        std::vector<float> values;
        bool autoNext;
        std::string_view told, shown;
    } cases[]{
        {{0.3f, 0.6f}, true, "onBack", "60%"},
        {{}, true, "onBack", "0%"},
        {{0.5f, 1}, true, "onNext", "100%"},
        {{1}, false, "", "100%"},
    };
    for (const auto& c : cases) {
        progress->play(values(c.values), "{0}", c.autoNext);
        wait(1.5f);
        const std::string trace = took("progress_3");
        // Both messages are checked in every case, so a wrong extra one fails as well as a missing
        // one.
        EXPECT_EQ(trace.find("onBack") != std::string::npos, c.told == "onBack") << trace;
        EXPECT_EQ(trace.find("onNext") != std::string::npos, c.told == "onNext") << trace;
        EXPECT_EQ(progress->text->text(), c.shown);
        EXPECT_EQ(progress->_next->activeSelf(), !c.autoNext);
        progress->Out();
        wait(1);
    }

    // Without its buttons it complains instead of failing; without its information line it skips it.
    progress->_next = nullptr;
    progress->showNextButton();
    EXPECT_EQ(takeErrors("button == null"), 1);
    progress->setInfo("bones");
    EXPECT_EQ(progress->infoText->text(), "bones");
    progress->infoText = nullptr;
    // Nothing is asserted afterwards; the call passes by returning with no text to write to.
    progress->setInfo("skin");
}

TEST_F(Panels, ABoxWithoutItsBackPartStaysUpUntilItsBackPartIsOnAgain) {
    auto box = UIManager::messageBox()->show("one", "确定", "取消");
    // Switched off after show, so the setting has to work on a box that is already up.
    box->autoBack(false);
    wait(1);
    user.click(at("_yes"));
    wait(1);
    // The answer is recorded and the dialog ends as usual; only the hiding is left out, so the box
    // can take a second answer below.
    EXPECT_TRUE(box->yes && !box->dialoging);
    EXPECT_TRUE(box->visible());

    box->autoBack(true);
    user.click(at("_no"));
    wait(1);
    EXPECT_FALSE(box->yes);
    EXPECT_FALSE(box->visible());
}

TEST_F(Panels, AToastIsFoundBesideItsOwnerAndEndsEachOfItsLinesWithABreak) {
    const Ref<Message> toast = UIManager::message();
    // The lookup has three outcomes: a toast finds itself, a panel in the scene finds the scene's
    // toast, and an object outside any scene gets a new Message on itself.
    EXPECT_EQ(Message::get(toast), toast);
    EXPECT_EQ(Message::get(panel("a")), toast);
    const Ref<Recorder> lone = SceneObject::create<RectTransform>()->add<Recorder>();
    const Ref<Message> added = Message::get(lone);
    EXPECT_NE(added, toast);
    EXPECT_EQ(added->object(), lone->object());

    // Both lines go into one toast rather than two in a row, which is why it has gone after 2.7 s
    // in all.
    toast->showMsgs({"one", "two"});
    wait(0.2f);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(TextEx::autoGetTextString(toast), "one\ntwo\n");
    wait(2.5f);
    EXPECT_FALSE(toast->activeSelf());
}

TEST_F(Panels, ClearingALoadingTextTakesOnlyThatEntryAway) {
    // Each scope owns one entry in the shared loading text. Clearing by text can remove an entry
    // before its scope ends, and clearing an unknown text changes nothing.
    MiniLoading::Using a("A", false), b("B", false);
    MiniLoading::singleton()->clear("B");
    MiniLoading::singleton()->clear("C");
    EXPECT_EQ(MiniLoading::singleton()->allText(), "A");
    // The entry of b is already gone, so ending its scope must not take A away in its place.
    b.Dispose();
    EXPECT_EQ(MiniLoading::singleton()->allText(), "A");
}

TEST_F(Panels, ABinderWithoutItsControlOnlyComplains) {
    SceneData::parse(R"(
name: bare
children:
  - {RectTransform: , ButtonHandler: }
  - {RectTransform: , StateButtonHandler: }
  - {RectTransform: , ToggleHandler: }
  - {RectTransform: , SliderHandler: }
  - {RectTransform: , InputFieldHandler: }
  - {RectTransform: , InputFieldBeginEndHandler: }
  - {RectTransform: , Toggle2Transform: })",
                     {.parent = ui->find("a/view")});
    step();
    // Seven nodes leave eight complaints: six binders miss their control, Toggle2Transform misses
    // its toggle, and one more complaint is about an empty list of states.
    EXPECT_EQ(takeErrors("control == null  binder="), 6);
    EXPECT_EQ(takeErrors("toggle == null"), 1);
    EXPECT_EQ(takeErrors("states.Count <= 0"), 1);
}

TEST_F(Panels, AFieldThatEndsItsEditBecauseItsPanelGoesAwayTellsNoOne) {
    auto field = ui->find<InputField>("a/view/_note");
    took("a");
    field->focus();
    // An edit that ends while the panel is active does tell it, which makes the silence in the
    // second half meaningful.
    field->endEdit();
    EXPECT_EQ(took("a"), "noted ");

    // Leaving a screen or quitting while its field has the caret.
    field->focus();
    panel("a")->setActive(false);
    // Shows that the message is not sent at all, rather than sent to a panel that can no longer
    // take it.
    EXPECT_EQ(takeErrors("has no receiver"), 0);
    EXPECT_EQ(took("a"), "");
}

TEST_F(Panels, AFaderWithoutACanvasGroupStillShowsAndHides) {
    const Ref<Fader_BK> fader = SceneData::parse("{RectTransform: , Fader_BK: }", {.parent = ui})->get<Fader_BK>();
    fader->fadout();
    wait(1);
    EXPECT_FALSE(fader->activeSelf());
    fader->fadin();
    wait(1);
    EXPECT_TRUE(fader->activeSelf());
    // One complaint for each of the two calls; the object is still switched off and on without a
    // group to fade.
    EXPECT_EQ(takeErrors("group == null"), 2);
}

TEST_F(Panels, LoadingScopesCombineAndEndWithTheirRoutine) {
    MiniLoading::Using a("A", false);
    a.setProgress(0.5f);
    // The scope lives in the routine's frame and the wait is longer than the test, so B can end
    // only through stop(), which destroys the frame and with it the scope and its screen lock.
    auto work = panel("a")->startRoutine([]() -> Routine {
        MiniLoading::Using b("B", true);
        co_await seconds(9);
    });
    // Entries keep their order, one to a line, and only the one that was given progress shows a
    // percentage.
    EXPECT_EQ(MiniLoading::singleton()->allText(), "A  50%\nB");
    work.stop();
    EXPECT_FALSE(MiniLoading::singleton()->allLockScreen());
    a.Dispose();
    wait(0.4f);
    EXPECT_FALSE(MiniLoading::singleton()->activeSelf());
}

TEST_F(Panels, BindersBeginBeforeTheFirstChangeAndStaySilentForSetters) {
    took("a");
    auto slider = ui->find<Slider>("a/view/row/_size");
    EXPECT_EQ(TextEx::autoGetTextString(ui->find("a/view/row/value")), "0.25");
    // The click lands four tenths of the width right of the middle, well away from the starting
    // 0.25, so the value is sure to change.
    user.click(at(slider) + Vector2(RectTransform::of(*slider)->screenRect().width * 0.4f, 0));
    EXPECT_EQ(took("a"), "began slid ended ");

    // Makes the Recorder set the slider back to 0.25, and the next line sets the toggle. Neither
    // may send a message, or a refresh would look like user input.
    panel("a")->updateUI();
    ToggleHandler::setValueOnly(ui->find<Toggle>("a/view/_lock"), true);
    EXPECT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(took("a"), "");
    user.click(at("_lock"));
    EXPECT_EQ(took("a"), "toggled ");
}

TEST_F(Panels, APageOnALentChannelReplacesItsOpenerTurnsTheScreenAndGivesBothBack) {
    SceneData::parse("{use: box, name: tables, children: [{use: button, name: more}]}", {.parent = panel("a")->view()});
    auto row = panel("a")->add<NextTables>();
    row->pages = {panel("c")};
    // Lends the opener's channel 0 to c, which normally lives on channel 1. That makes c replace a
    // instead of showing beside it.
    row->forceChannel = true;
    row->onViewLoadComplete();
    auto back = panel("c")->add<BPanel>();
    panel("c")->add<UIScreenOrientation>()->orientation = ScreenOrientation::Portrait;
    const ScreenOrientation before = Screen::orientation();

    row->buttons().at(0)->onClick();
    wait(1);
    EXPECT_EQ(UIManager::singleton()->getCurPanels(), std::vector{panel("c")});
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

    // Panel c has no back button in this scene, so the message is sent directly. Going back must
    // undo the loan: channel 1 again, no ResetChannel left on c, and the former orientation.
    back->send("on_back");
    wait(1);
    EXPECT_EQ(UIManager::singleton()->getCurPanels(), std::vector{panel("a")});
    EXPECT_EQ(panel("c")->channel, 1);
    EXPECT_FALSE(panel("c")->get<ResetChannel>());
    EXPECT_EQ(Screen::orientation(), before);
}

TEST_F(Panels, AForwardedClickFlipsATwinWithoutItsMessageAndShowsItsTarget) {
    auto lock = ui->find<Toggle>("a/view/_lock");
    auto parts = SceneData::parse(R"(
use: column
children:
  - {use: textToggle, name: twin, ToggleSync: , Toggle2Transform: {target: ../shown}}
  - {use: plate, name: label, width: 80, height: 40, IPointerClickHandler2Other: {target: ../twin}}
  - {use: box, name: shown, active: false})",
                                  {.parent = panel("a")->view()});
    auto twin = parts->find<Toggle>("twin");
    // Each pair carries changes one way, so two are needed for the toggles to follow each other.
    twin->get<ToggleSync>()->add(twin, lock);
    twin->get<ToggleSync>()->add(lock, twin);
    step(2);
    took("a");

    // The label passes the click to twin, and lock then follows without sending on_lock. The trace
    // must be empty although lock has changed; only the direct click below tells the panel.
    user.click(at("label"));
    EXPECT_TRUE(twin->isOn() && lock->isOn() && parts->find("shown")->active());
    EXPECT_EQ(took("a"), "");
    user.click(at(lock));
    EXPECT_FALSE(twin->isOn() || lock->isOn() || parts->find("shown")->active());
    EXPECT_EQ(took("a"), "toggled ");
}

TEST_F(Panels, AListTurnsThePageOnlyWhenPulledFarPastAnEnd) {
    auto list = SceneData::parse(R"(
use: scrollColumn
name: _pages
anchor: stretch
ScrollRectPageHandler: {dragEnableDistance: 0.25}
children: [{use: plate, height: 1000}])",
                                 {.parent = panel("a")->transform()});
    step(2);
    // Offsets are in pixels and a negative one pulls down. A pull of 100 is too short to count,
    // 250 down at the top asks for the previous page, and 330 up asks for the next.
    for (auto [pixels, told] : {std::pair(-100.f, ""), {-250, "back "}, {330, "next "}}) {
        took("a");
        user.drag(at(list), {0, pixels});
        // Gives the list time to come to rest, so each drag starts from the same position.
        wait(2);
        EXPECT_EQ(took("a"), told) << pixels;
    }
}

TEST_F(Panels, EveryScreenShapeGetsItsNearestClass) {
    using enum UIScreenEvent::Resolution;
    // Ratios are width divided by height. A square screen shows the rule: 1 is 0.25 away from 3:4
    // (0.75) but 0.33 away from 4:3 (1.33), so it counts as _3x4.
    for (auto [ratio, expected] : {std::pair{1080 / 1920.f, _9x16},
                                   {1080 / 2340.f, _9x19},
                                   {1080 / 2400.f, _9x19},
                                   {2340 / 1080.f, _19x9},
                                   {1.f, _3x4},
                                   {2048 / 1536.f, _4x3}})
        EXPECT_EQ(UIScreenEvent::singleton()->classify(ratio), expected) << ratio;
}

}  // namespace
}  // namespace mavu
