/*
 * Keeps a painting step as two snapshot files of one render texture. before() notes the file of
 * the state so far; after() registers the new path with the undo manager, queues the writing and
 * notes that path for redo. Undo and redo load one of the two back into the target. Writes and
 * removals wait in FrameWrites, so code that reads or lists the files has to finish that queue
 * first.
 */
#include "drawing/engine/SnapshotDoInfo.h"

#include "drawing/document/CanvasConfig.h"
#include "drawing/document/FrameWrites.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "engine/io/Files.h"
#include "foundation/textures/TextureEx.h"

namespace mavu {

SnapshotDoInfo::SnapshotDoInfo(Ref<QmPaintUndoManager> m)
    : DoData(
          "", [this] { _undo(); }, [this] { _redo(); }, [this] { _onRemove(); }),
      undoManager(std::move(m)) {}

// Has to run ahead of after(), which changes the path that the manager gives for this texture.
void SnapshotDoInfo::before(const Ref<RenderTexture>& t) {
    undoTexture = undoManager->getDoSnapshotTexturePath(t);
    failedIf(undoTexture.empty(), "string.IsNullOrEmpty(undoTexture)");
    name = "undo:" + undoTexture;
    target = t;
}

void SnapshotDoInfo::after(const Ref<RenderTexture>& t, const std::string& path, const std::string& snapshotPath) {
    undoManager->setDoSnapshotPath(snapshotPath, t);
    _save(t, path, snapshotPath);
    redoTexture = undoManager->getDoSnapshotTexturePath(t);
    failedIf(redoTexture.empty(), "string.IsNullOrEmpty(redoTexture)");
    name += " redo:" + redoTexture;
    FAILED_IF(target != t);
}

void SnapshotDoInfo::restore(const std::string& snapshotPath) {
    if (!target || target->doomed() || snapshotPath.empty()) return;
    // The snapshot may still be waiting to be written, as when undo follows straight after a
    // stroke.
    FrameWrites::finish();
    guarded([&] {
        if (TextureEx::load(target, snapshotPath)) undoManager->saveDoSnapshotTexture(snapshotPath, target);
    });
}

void SnapshotDoInfo::_save(const Ref<RenderTexture>& renderTexture, const std::string& path,
                           const std::string& snapshotPath) {
    if (failedIf(!renderTexture, "renderTexture = null") || failedIf(path.empty(), "string.IsNullOrEmpty(path)") ||
        failedIf(snapshotPath.empty(), "string.IsNullOrEmpty(snapshotPath)"))
        return;
    // Two pieces of work, so that undo still has its snapshot when the document's folder cannot be written.
    const auto picture = std::make_shared<const Bitmap>(renderTexture->read());
    // Both jobs share one copy of the pixels, which is freed with the last of them.
    for (const std::string& file : {path, snapshotPath})
        FrameWrites::write(file, [file, picture] { Files::writeBytes(file, picture->pixels); });
}

void SnapshotDoInfo::_remove(const std::string& snapshotPath) {
    // The path is captured by value, since the step may be gone when the job runs.
    if (!snapshotPath.empty()) FrameWrites::queue([snapshotPath] { Files::remove(snapshotPath); });
}

void SnapshotDoInfo::delete_do_snapshots() {
    // A write still in the queue could otherwise bring a file back after its removal.
    FrameWrites::finish();
    for (const std::string& file : Folders::files(CanvasConfig::baseDoSnapshotPath()))
        guarded([&] { Files::remove(file); });
}

}  // namespace mavu
