/*
 * Records painting as steps that go from one snapshot file to the next. addUndo opens a step
 * before a texture changes, and addRedo closes it and adds it to the history, while cancel drops
 * it. A map from texture to snapshot path tells which file holds the current state, and undo, redo
 * and clear first bring a running stroke to its end.
 */
#include "drawing/engine/QmPaintUndoManager.h"

#include "drawing/document/CanvasConfig.h"
#include "drawing/document/FrameWrites.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/SnapshotDoInfo.h"
#include "engine/io/Files.h"

namespace mavu {

std::string QmPaintUndoManager::framePath(const Ref<RenderTexture>& t) const {
    return FAILED_IF(config == null) ? "" : config->getFramePath(t);
}

// The pixels are read while the lambda is built, so painting that follows does not reach the
// snapshot, however late the write runs.
void QmPaintUndoManager::saveFirstDoSnapshotTexture(const Ref<RenderTexture>& frame) {
    if (FAILED_IF(frame == null)) return;
    const std::string snapshotPath = CanvasConfig::newDoSnapshotPath(frame);
    setDoSnapshotPath(snapshotPath, frame);
    // From the texture and not from its file, which may be missing or have been refused.
    FrameWrites::write(snapshotPath, [snapshotPath, picture = std::make_shared<const Bitmap>(frame->read())] {
        Files::writeBytes(snapshotPath, picture->pixels);
    });
}

void QmPaintUndoManager::addUndo(const Ref<RenderTexture>& t) {
    // The check does not return: a step that is still open is replaced by the new one.
    failedIf(bool(snapshotDoInfo), "addUndo  snapshotDoInfo != null");
    // A long animation opens without one for the frames that it does not show.
    if (t && getDoSnapshotTexturePath(t).empty()) saveFirstDoSnapshotTexture(t);
    snapshotDoInfo = std::make_shared<SnapshotDoInfo>(this);
    snapshotDoInfo->before(t);
}

void QmPaintUndoManager::addRedo(const Ref<RenderTexture>& t) {
    // The open step is taken out before the checks, so it is gone even when one of them fails and
    // the next addUndo starts clean.
    const std::shared_ptr<SnapshotDoInfo> step = std::exchange(snapshotDoInfo, nullptr);
    if (failedIf(!step, "addRedo  snapshotDoInfo == null") || failedIf(!t, "renderTexture = null")) return;
    step->after(t, framePath(t), CanvasConfig::newDoSnapshotPath(t));
    add(step);
}

void QmPaintUndoManager::cancel(bool reset) {
    const std::shared_ptr<SnapshotDoInfo> step = std::exchange(snapshotDoInfo, nullptr);
    if (step && reset) step->_undo();
}

void QmPaintUndoManager::saveWithoutStep(const Ref<RenderTexture>& t) {
    if (FAILED_IF(t == null)) return;
    // The new path must be set first, because the save below looks it up again.
    setDoSnapshotPath(CanvasConfig::newDoSnapshotPath(t), t);
    SnapshotDoInfo::_save(t, framePath(t), getDoSnapshotTexturePath(t));
}

std::string QmPaintUndoManager::getDoSnapshotTexturePath(const Ref<RenderTexture>& t) const {
    const auto found = doSnapshotTexturePaths.find(t);
    return found == doSnapshotTexturePaths.end() ? "" : found->second;
}

void QmPaintUndoManager::setDoSnapshotPath(const std::string& snapshotPath, const Ref<RenderTexture>& target) {
    doSnapshotTexturePaths[target] = snapshotPath;
}

void QmPaintUndoManager::saveDoSnapshotTexture(const std::string& snapshotPath, const Ref<RenderTexture>& target) {
    setDoSnapshotPath(snapshotPath, target);
    const std::string path = framePath(target);
    FrameWrites::write(path, [snapshotPath, path] { Files::copy(snapshotPath, path); });
}

void QmPaintUndoManager::finishStroke() {
    if (const auto input = get<ScreenCameraController>()) input->finishStroke();
}

void QmPaintUndoManager::undo() {
    // The finished stroke joins the history before the base class steps back, so it is the stroke
    // itself that is undone.
    finishStroke();
    QmUndoManager::undo();
}

void QmPaintUndoManager::redo() {
    finishStroke();
    QmUndoManager::redo();
}

void QmPaintUndoManager::clear() {
    // Finishing comes first because it adds a step, which would otherwise land in the emptied
    // history.
    finishStroke();
    QmUndoManager::clear();
    updateButtons();
    snapshotDoInfo = nullptr;
    SnapshotDoInfo::delete_do_snapshots();
    *CanvasConfig::doSnapshotIndex = 0;
    // With no paths left, the next addUndo of a texture writes a first snapshot again; an old path
    // would name a deleted file.
    doSnapshotTexturePaths.clear();
}

void QmPaintUndoManager::describe(Class<QmPaintUndoManager>& c) {
    c.base<QmUndoManager>();
    c.property("stepCount", [](QmPaintUndoManager& self) { return int(self.undoManager.vDoList.size()); });
}

}  // namespace mavu
