/*
 * Takes a document from creation or selection to its editor and back. Both ways in, on_new and
 * on_load, end in open, which first gets the current document past mayClose and closeFile, then
 * reads the record from disk, hands it to the editor of its kind and lets showEditor bring up the
 * right screen. openingConfig is the shared state: it is set before the editor loads, cleared
 * again when loading fails or the document closes, and it decides which top buttons show.
 * closeFile itself asks nothing, so mayClose has to be answered first.
 */
#include "drawing/browser/QmCreateFilePanel.h"
#include "drawing/document/FrameWrites.h"
#include "drawing/panels/QmPaintPanel2.h"
#include "drawing/panels/QmTBaseMultiFramePanel.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/controls/Button.h"
#include "scene/bridge/QmApp.h"
#include "scene/camera/QmCamera.h"
#include "ui/panels/NavigationPanels.h"
#include "ui/stock/Message.h"
#include "ui/stock/MessageBox.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

using Kind = CanvasConfig::Type;

// Ties a kind to its editor and to the word that on_closePaint puts, translated, into its
// question.
struct KindInfo {
    Kind kind;
    const char* editor;  ///< A child of the UI root.
    const char* word;
};

// OneFramePaint has no row here; readForOpening turns it into MultiFramePaint before the editor is
// looked up. A new kind needs a row, or editorOf finds nothing and the document is refused.
constexpr KindInfo kinds[] = {
    {Kind::MultiFramePaint, "multiFramePaintPanel_1", "绘画"},
    {Kind::Animation2dPaint, "animation2dPaintPanel_1", "二维动画"},
    {Kind::Animation3dPaint, "animation3dPaintPanel_2", "三维动画"},
    {Kind::StripComics, "stripComicsPanel_0", "条漫"},
};

const KindInfo* infoOf(Kind kind) {
    const auto found = std::ranges::find(kinds, kind, &KindInfo::kind);
    return found == std::end(kinds) ? nullptr : found;
}

/// Takes "_screenSize", "_screenHalfSize", "_1280x720" and "_1280x720x0.1", whose third number is the scale.
bool readSize(const std::string& buttonName, CanvasConfig& config) {
    // On a 1920x1080 screen the first name gives 1920x1080 and the second 960x540. The scale stays
    // as it was.
    if (buttonName == "_screenSize" || buttonName == "_screenHalfSize") {
        config.size = Screen::size() * (buttonName == "_screenSize" ? 1 : 0.5f);
        return true;
    }
    // "_1280x720x0.1" loses its first character and splits into 1280, 720 and 0.1. With two parts
    // the scale already in the config is kept; with fewer than two the name is refused.
    const std::vector<std::string> parts = split(buttonName.empty() ? "" : buttonName.substr(1), 'x');
    if (parts.size() < 2) return false;
    const auto w = parseInt(parts[0]), h = parseInt(parts[1]);
    const auto scale = parts.size() > 2 ? parseFloat(parts[2]) : config.scale;
    if (!w || !h || !scale) return false;
    // The sides swap on an upright screen, so "_1280x720" gives paper of 720x1280 there. Zero or
    // huge sides still pass here; on_new refuses them through isPaperSize.
    config.size = Screen::width() < Screen::height() ? Vector2(float(*h), float(*w)) : Vector2(float(*w), float(*h));
    config.scale = *scale;
    return true;
}

/// Gives the camera's second slot the frame of the paper's shape, if there is such a frame, and the first slot too.
/// A posed frame is a picture of the paper's shape from either slot, and a frame that something else left on the first,
/// such as a traced canvas's, would show the view otherwise than the frames and their animation hold it.
void fitSafeFrame(const CanvasConfig& config) {
    // Pairs of width / height and the frame's number for setSafeFrame. Paper of 1280x720 has
    // 1.778, within 0.01 of 16 / 9, and gets frame 4; upright paper of 720x1280 has 0.5625 and
    // matches none.
    constexpr std::pair<float, int> frames[] = {{1, 1}, {4 / 3.f, 3}, {16 / 9.f, 4}};
    const auto shape = std::ranges::find_if(
        frames, [&](const auto& frame) { return std::abs(config.size.x / config.size.y - frame.first) < 0.01f; });
    const auto rig = QmCamera::singleton();
    // Without a match the first slot gets -1 and the second keeps what it had.
    if (shape == std::end(frames)) return rig->setSafeFrame(-1, 0);
    rig->setSafeFrame(shape->second, 1);
    rig->setSafeFrame(shape->second, 0);
}

}  // namespace

void QmCreateFilePanel::onCreate() {
    if (registerSingleton()) get<BPanel>()->back = QmMainPanel::singletonPanel();
}

Ref<FrameDocumentPanel> QmCreateFilePanel::editorOf(Kind type) const {
    const KindInfo* info = infoOf(type);
    const auto editor = info ? UIManager::singletonT()->find<FrameDocumentPanel>(info->editor) : nullptr;
    failedIf(!editor, "unknow type=", type, "  in ", this);
    return editor;
}

void QmCreateFilePanel::updateTopButtons() {
    // An animation in 3D is shown together with the main panel, so it gets no button back to a
    // painting screen and no _close3d.
    const bool hasOwnScreen = opening() && openingFileType() != Kind::Animation3dPaint;
    find("view/top/_closePaint")->setActive(opening());
    find("view/top/_back2Paint")->setActive(hasOwnScreen);
    find("view/top/_close3d")->setActive(hasOwnScreen && !QmApp::singleton()->actorId.empty());
}

// The kind waits in newCanvasConfig until a size button calls on_new, which copies it.
void QmCreateFilePanel::chooseKind(Kind type) {
    newCanvasConfig->type = type;
    find("view/creates")->setActive(false);
    find(type == Kind::StripComics ? "view/stripComics_sizes" : "view/paint_sizes")->setActive(true);
}

void QmCreateFilePanel::on_createExit() {
    newCanvasConfig = std::make_shared<CanvasConfig>();
    find("view/paint_sizes")->setActive(false);
    find("view/stripComics_sizes")->setActive(false);
    find("view/creates")->setActive(true);
}

// The order matters: the size must be known before initFileName, which writes it into the folder's
// name, and the record must be on disk before open, which reads it back from there.
Routine QmCreateFilePanel::on_new(Ref<Button> b) {
    const auto config = std::make_shared<CanvasConfig>(*newCanvasConfig);
    if (failedIf(!readSize(b->name(), *config) || !CanvasConfig::isPaperSize(config->size),
                 "no size of paper  name=", b->name()))
        co_return;
    config->initFileName();
    if (guarded([&] { config->save(); }, this)) {
        co_await open(config, QmPaintOpenHandle::New);
        co_return;
    }
    // The browser would find a folder without its record.
    guarded([&] {
        // The folder goes only if no file is in it, so nothing already written is deleted.
        if (const std::string folder = config->folderPath(); Folders::files(folder).empty()) Folders::remove(folder);
    });
    UIManager::message()->show("无法打开文件!");
}

Routine QmCreateFilePanel::on_load() {
    if (!hasOneSelection()) co_return;
    // The document that is already open is just shown again; reading it anew would first close it.
    if (isOpen()) {
        co_await on_back2Paint();
        co_return;
    }
    const auto config = vSelects.front().config;
    // Guarded by itself, so a folder whose access time cannot be set still opens.
    guarded([&] { Folders::setAccessTime(config->folderPath(), Files::now()); }, this);
    co_await open(config, QmPaintOpenHandle::Load);
}

Ref<FrameDocumentPanel> QmCreateFilePanel::readForOpening(CanvasConfig& config) const {
    config.read();
    // Changed in memory only; the file gets the new kind at the next save of the record.
    if (config.type == Kind::OneFramePaint) config.type = Kind::MultiFramePaint;
    if (config.error() || failedIf(!CanvasConfig::isPaperSize(config.size), "no size of paper  size=", config.size))
        return nullptr;
    return editorOf(config.type);
}

// Lets the editor finish, retries the frame writes that failed, then saves the record, and asks
// the user only if something is still unwritten. The record is saved even when the editor reports
// a failure, so that as much as possible reaches the disk.
Routine QmCreateFilePanel::mayClose() {
    const auto editor = editorOf(openingFileType());
    const Routine finish = editor->finishSavingE();
    // An editor that gives no result counts as saved. The callers of mayClose take the opposite
    // default: no answer keeps the document open.
    const bool editorSaved = (co_await finish).valueOr(true);
    FrameWrites::retry();
    const std::string folder = openingConfig->folderPath();
    const bool recordWritten = guarded([&] { openingConfig->save(); }, this);
    if (editorSaved && recordWritten && FrameWrites::unwritten(folder).empty()) {
        co_yield atOnce(true);
        co_return;
    }
    const auto box = UIManager::messageBox()->show(
        "有些修改还没能保存, 关闭后就会丢失.\n腾出存储空间后再关闭, 修改就会保存. 仍要关闭吗?", "关闭", "取消");
    co_await box->answered();
    // The user has given these writes up, so they are dropped for this folder before it closes.
    if (box->yes) FrameWrites::forget(folder);
    co_yield atOnce(box->yes);
}

// If the user declines to close the current document, nothing changes and the new one is not read.
// Both a refused record and an editor left without a document end in the message at the bottom.
Routine QmCreateFilePanel::open(std::shared_ptr<CanvasConfig> config, QmPaintOpenHandle openHandle) {
    if (opening()) {
        if (!(co_await mayClose()).valueOr(false)) co_return;
        closeFile();
        updateTopButtons();
        updateFileButtons();
        // Holds touch input off until the end of this block, which covers the frame awaited below.
        const TouchInputDisable noSecondPress;
        co_await nextFrame();
    }
    if (const auto editor = readForOpening(*config)) {
        // Set before the editor loads and taken back below if it ends up with no document, so that
        // opening() does not stay true after a failure.
        openingConfig = config;
        co_await Out();
        if (config->multiFrame()) QmPaintPanel2::singleton()->open(config, openHandle);
        co_await editor->openFile(config, openHandle);
        if (editor->hasDocument()) {
            co_await showEditor();
            co_return;
        }
        openingConfig = nullptr;
        co_await In();
    }
    UIManager::message()->show("无法打开文件!");
}

Routine QmCreateFilePanel::showEditor() {
    if (openingConfig->multiFrame()) {
        QmPaintPanel2::singleton()->open_MFPP_APP_Toggles(true);
        co_await QmPaintPanel2::singleton()->In();
    } else if (openingFileType() == Kind::Animation3dPaint) {
        co_await QmMainPanel::singleton()->In();
        QmMainPanel::singleton()->open_A3dPP_Toggle();
        // The frames are set before updateSafeframeToggles runs, and after the main panel has come
        // in.
        fitSafeFrame(*openingConfig);
        QmMainPanel::singleton()->updateSafeframeToggles();
    } else {
        co_await editorOf(openingFileType())->get<UIPanel>()->In();
    }
}

// Shows the open document again without reading or loading it. The painting panel is awaited,
// while the other panels are only started.
Routine QmCreateFilePanel::on_back2Paint() {
    if (FAILED_IF(opening() == false, this)) co_return;
    co_await UIManager::fader()->Out(channel());
    if (openingConfig->multiFrame()) {
        co_await QmPaintPanel2::singleton()->In();
        QmPaintPanel2::singleton()->open_MFPP_APP_Toggles(true);
    } else {
        if (openingFileType() == Kind::Animation3dPaint) QmMainPanel::singleton()->startIn();
        editorOf(openingFileType())->get<UIPanel>()->startIn();
    }
}

void QmCreateFilePanel::saveFile() {
    if (const auto editor = opening() ? editorOf(openingFileType()) : nullptr) editor->saveFile();
}

void QmCreateFilePanel::closeFile() {
    if (FAILED_IF(opening() == false, this)) return;
    // Runs on leaving the method, even by an exception. Until then openingConfig must stay, since
    // the lines below still read its kind.
    const ScopeExit forget([this] { openingConfig = nullptr; });
    const auto editor = editorOf(openingFileType());
    // A painting's references stay for the next painting.
    if (openingFileType() != Kind::MultiFramePaint) editor->send("onCloseRefer");
    editor->closeFile();
    if (openingConfig->multiFrame()) QmPaintPanel2::singleton()->close();
}

Routine QmCreateFilePanel::on_closePaint() {
    if (FAILED_IF(opening() == false, this)) co_return;
    const std::string question = formatText(
        Localization::translate("是否退出{0}[{1}]?\n<size=16>点击右上角的后退按钮可以回到绘画界面.</size>"),
        Localization::translate(infoOf(openingFileType())->word), MessageBox::literal(shownName(*openingConfig)));
    const auto box = UIManager::messageBox()->show(question, "是", "否");
    co_await box->answered();
    // Two questions may come in turn: whether to leave at all, then, from mayClose, whether to
    // lose what could not be written. A no to either keeps the document open.
    if (box->no() || !(co_await mayClose()).valueOr(false)) co_return;
    closeFile();
    updateTopButtons();
    send("on_back");
}

Routine QmCreateFilePanel::on_close3d() {
    const auto box = UIManager::messageBox()->show("是否清空角色资源?", "是", "否");
    co_await box->answered();
    if (box->no()) co_return;
    co_await QmApp::singleton()->clearAll();
    // The _close3d button depends on the actorId, so it is looked at again after clearing.
    updateTopButtons();
}

// Sends the one selected document to the open editor as a reference. An open 3D animation takes
// none: that is logged, and the way back to the editor is still taken.
void QmCreateFilePanel::on_loadRefer() {
    if (FAILED_IF(opening() == false, this) || !hasOneSelection()) return;
    if (!failedIf(openingFileType() == Kind::Animation3dPaint,
                  "on_loadRefer  openingCanvasConfig.type=", openingFileType()))
        editorOf(openingFileType())->send("onOpenRefer", vSelects.front().config);
    startRoutine(on_back2Paint());
}

}  // namespace mavu
