/*
 * Runs the main screen from its creation until the user leaves it. When the panel is created, the
 * page tables are filled and the undo history is fetched, and that history serves until
 * onActorQuit empties it. Showing the panel brings in the side column and the tips, while a new
 * model sets up the buttons that depend on it. The ways out, to painting, to the document browser
 * or back, store the work first and then take the screen away. Those methods are coroutines, so
 * whatever follows a co_await may run in a later frame and must not rely on state read earlier.
 */
#include "workspace/main/QmMainPanel.h"

#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "scene/Services.h"
#include "scene/actor/QmActor.h"
#include "scene/bridge/QmApp.h"
#include "scene/bridge/QmConfig.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmVRCamera.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/sky/QmSky.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/panels/Tables.h"
#include "ui/stock/MessageBox.h"
#include "ui/stock/ProgressPanel.h"
#include "ui/widgets/drag/DragPositionButton.h"
#include "workspace/Services.h"
#include "workspace/files/QmExportPanel.h"
#include "workspace/help/QmOnHelp.h"
#include "workspace/help/TipsBubbles.h"

namespace mavu {
namespace {

constexpr const char* leaveQuestion = R"(<size=40> 是否离开人偶?\n<size=25>(记得保存动作哦)</size></size>)";
// Shared by open_A3dPP_Toggle and updatePaintButtons, so that the toggle switched on by code is
// the same one that is shown or hidden.
constexpr const char* animation3dToggle = "right/content/animation3dPaintPanel";

/// Puts the panel of that name behind those controls of the row. Without such a panel they open nothing.
void setPages(PageRow& row, std::initializer_list<size_t> indexes, std::string_view panel) {
    // An index past the end skips only that control, and the remaining ones still get the page. In
    // a row of 19 slots, 18 is the last index accepted.
    for (size_t index : indexes)
        if (!FAILED_IF(index >= row.pages.size(), index, panel))
            row.pages[index] = UIManager::singletonT()->find<UIPanel>(panel);
}

// Compares the table's root with the object found at the path, so that a table standing at another
// place in the list does not receive the pages of its neighbour.
bool hasRoot(const Tables& table, std::string_view path, std::string_view complaint) {
    auto root = UIManager::singletonT()->find<RectTransform>(path);
    return !failedIf(table.root != root, complaint, root);
}

}  // namespace

// An instance that fails to register stops here, with no tables filled and no undo history.
void QmMainPanel::onCreate() {
    if (!registerSingleton()) return;
    fillTables();
    show("vrMenu", false);
    undoManager = get<QmUndoManager>();
    failedIf(!undoManager, "undoManager == null  this=", this);
}

void QmMainPanel::onStart() { UIScreenEvent::singleton()->add(this); }

// The tables are told apart by their order in getAll, which is why the roots are checked. With
// fewer than five nothing is filled, while a wrong root costs only the pages of its own branch.
void QmMainPanel::fillTables() {
    const auto tables = getAll<Tables>();
    if (FAILED_IF(tables.size() < 5)) return;
    if (Tables& tools = *tables[0]; hasRoot(tools, "mainPanel_0/view/right/content", "the first tables root must =")) {
        // Gives indexes 0 to 18 an empty slot, so that controls not named below open nothing and
        // 18, the last one, is still in range. The other tables keep the length they already have.
        tools.pages.assign(19, nullptr);
        setPages(tools, {2}, "animation3dPaintPanel_2");
        setPages(tools, {5}, "posePanel2_1");
        setPages(tools, {6}, "animationPanel2_1");
        setPages(tools, {8}, "outlinePanel2_1");
        setPages(tools, {9, 10, 11, 12}, "objectPanel2_1");
        setPages(tools, {14}, "materialPanel2_1");
        setPages(tools, {16}, "cameraPanel_1");
        setPages(tools, {18}, "textPanel_1");
    }
    if (hasRoot(*tables[1], "mainPanel_0/view/right/content/light", "the sec tables root must ="))
        setPages(*tables[1], {1, 2, 3, 4}, "colorPanel_1");
    // The NextTables row is filled in this branch too, so it depends on the third table's root
    // although it is a separate row.
    if (hasRoot(*tables[2], "mainPanel_0/view/right/content/background", "the three tables root must =")) {
        setPages(*tables[2], {1}, "colorPanel_1");
        setPages(*tables[2], {5}, "skyPanel_1");
        setPages(*get<NextTables>(), {4}, "backgroundImagePanel_0");
    }
    if (hasRoot(*tables[3], "mainPanel_0/view/top", "the four tables root must ="))
        setPages(*tables[3], {3}, "archivePanel2_1");
    setPages(*tables[4], {1, 2}, "handPanel2_1");
}

Ref<Toggle> QmMainPanel::toggleAt(std::string_view part) const { return view()->find<Toggle>(part); }

// Adds the gap above the bar to its height. A bar 100 high with an offsetMax.y of -20 gives 120,
// and with an offsetMax.y of 100 it gives 0.
float QmMainPanel::topHeight() const {
    auto top = getView("view/top");
    return top->rect().height - top->offsetMax().y;
}

// The mirror of topHeight, with the sign turned round. A bar 80 high with an offsetMin.y of 20
// gives 100, and with -80 it gives 0.
float QmMainPanel::bottomHeight() const {
    auto bottom = getView("view/bottom");
    return bottom->rect().height + bottom->offsetMin().y;
}

void QmMainPanel::open_A3dPP_Toggle() { toggleAt(animation3dToggle)->setIsOn(true); }

// Forgets that the hint was played, so the next slideColumnIn waits a second and glides again.
void QmMainPanel::delectDragPrefs() { Preferences::remove(path); }

// Both lines test the same value against different states, so at most one of the two controls is
// shown.
void QmMainPanel::updatePaintButtons() {
    const auto open = documents().openDocument();
    show("top/_back2Paint", open == DocumentServices::Open::Painted);
    show(animation3dToggle, open == DocumentServices::Open::Animation3d);
}

void QmMainPanel::onResetSafeframe() {
    for (const char* frame : {"_1x1", "_5x4", "_4x3", "_16x9", "_2.35x1"})
        toggleAt(concat("right/content/line/", frame))->setIsOn(false);
}

// Both stay hidden until showQuitCPCameraButton and onCreateActorComplete decide about them.
void QmMainPanel::onViewLoadComplete() {
    show("bottom/_quitCamera", false);
    show("bottom/_sceneTips", false);
}

// Called for hiding as well, when only the paint buttons are brought up to date. The tips wait for
// the column to arrive and one more frame.
Routine QmMainPanel::onPanelVisible(bool v) {
    updatePaintButtons();
    if (!v) co_return;
    show("cHandleMenu", QmConfig::singleton()->pcMode);
    setPlayCameraAnimationToggleVisible(false);
    co_await slideColumnIn();
    co_await nextFrame();
    if (auto bubbles = TipsBubbles::singleton()) bubbles->show("_select");
}

Routine QmMainPanel::slideColumnIn() {
    auto grip = find<DragPositionButton>(path);
    const bool hint = !Preferences::getBool(path);
    if (hint) co_await realSeconds(1);
    // It may have been hidden meanwhile, and then nothing can glide.
    if (hint && grip->active())
        grip->move(0);
    else
        grip->set(0);
    // Stored after either branch, so a hint that was skipped because the column was hidden is not
    // tried again.
    Preferences::setBool(path, true);
}

Routine QmMainPanel::onCreateActorComplete() {
    show("cHandleMenu", QmConfig::singleton()->pcMode);
    // Clearing depth alone keeps the picture already drawn beneath the interface.
    UIManager::singleton()->GUICamera->setClearFlags(ClearFlags::Depth);
    updateFloatButtons();
    // The actor is read after this wait, because another one may have become current while the
    // panel was hidden.
    co_await until([this] { return visible(); });
    auto actor = QmSceneRoot::singleton()->curActor();
    show("bottom/_sceneTips", actor && actor->name() == "_scene");
    resetFloatMenu();
}

void QmMainPanel::onActorQuit() {
    // The next model needs the camera rig, which the stereo view switches off.
    if (QmSceneRoot::singleton()->vrCamera()->activeSelf()) startRoutine(on_vrClose());
    toggleAt("right/content/line/_showHelperName")->setIsOn(false);
    // Until the next model comes, when an opening fails for good, there is no figure to show or hide.
    for (const char* name : {"_a_visibleState", "_b_visibleState"}) buttonA(name)->setActive(false);
    onResetSafeframe();
    // Steps recorded with this model must not be undone on the next one.
    undoManager->clear();
}

Routine QmMainPanel::on_undateUndo() {
    co_await nextFrame();
    QmSceneRoot::singleton()->updateAllHelpers();
}

Routine QmMainPanel::on_back() {
    auto box = UIManager::messageBox()->show(leaveQuestion, "确定", "取消");
    co_await box->answered();
    if (box->no()) co_return;

    // Saving has to come before clearAll, while the scene still stands.
    documents().saveOpenDocument();
    co_await QmApp::singleton()->clearAll();
    co_await Out();

    QmSceneRoot::singleton()->setActive(false);
    auto host = QmZk2m::singleton();
    host->hidden();
    // From here on_safeframe, on_2DBG and on_createPaint act as they do without a painting.
    host->hasPainting = false;
    host->cleanPatingImage();
    co_await ProgressPanel::singleton()->In();
}

Routine QmMainPanel::on_createPaint() {
    onResetSafeframe();
    QmSky::singleton()->setMavuSky(false);
    // The toggle is known only after on_bg_updateUI has run, and the sky itself has already been
    // switched above.
    if (_bg_t) ToggleHandler::setValueOnly(_bg_t, false);
    co_await workspace().auto_save();

    QmCamera::singleton()->vpFrontendLayerT()->setActive(false);
    QmCamera::singleton()->vpBackendLayerT()->setActive(false);
    auto host = QmZk2m::singleton();
    const std::string url = host->hasPainting ? QmZk2m::referPath() : "";
    // Renewing the reference must finish before createPaintInfo receives the same path.
    if (host->hasPainting) co_await host->newRefer(url);
    host->createPaintInfo(url);
}

Routine QmMainPanel::on_createOldPainter() {
    auto browser = documents().browser();
    // Checked before anything is saved or faded out, so without a browser this panel stays as it
    // is.
    if (FAILED_IF(browser == null)) co_return;
    documents().saveOpenDocument();
    co_await curPanel()->Out();
    co_await browser->In();
}

void QmMainPanel::on_back2Paint() { documents().browser()->send("on_back2Paint"); }

Routine QmMainPanel::on_screenshot() { return QmExportPanel::singleton()->forceFadeIn(); }

void QmMainPanel::on_help(Ref<Selectable> control) {
    if (auto t = control.as<Toggle>())
        show("cHandleMenu/helpImage", t->isOn());
    else
        on_LongPressed_helpF();
}

void QmMainPanel::on_settings() { QmZk2m::singleton()->helpHandle("settings"); }

void QmMainPanel::on_LongPressed_helpF() { QmZk2m::singleton()->helpHandle("pro"); }

// The visibility of _helpF is the only record of the mode. Inactive marks are included in the
// search, since the marks hidden by one call could not be found by the next.
void QmMainPanel::on_helpF() {
    const bool shown = !view()->find("_helpF")->activeSelf();
    show("_helpF", shown);
    for (auto& mark : getAllInChildren<__OnHelp>(Inactive::Include)) mark->setActive(shown);
}

// The tip stays away until onCreateActorComplete shows it for another actor named _scene.
void QmMainPanel::on_sceneTips(Ref<Button> b) { b->setActive(false); }

}  // namespace mavu
