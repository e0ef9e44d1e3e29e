#pragma once

#include "drawing/Lumbrix.h"
#include "engine/render/RenderTexture.h"
#include "foundation/undo/UndoManager.h"

namespace mavu {

/// One painting step: the snapshot files of a frame before and after a change.
class SnapshotDoInfo : public UndoManager::DoData {
public:
    explicit SnapshotDoInfo(Ref<QmPaintUndoManager> m);
    SnapshotDoInfo(const SnapshotDoInfo&) = delete;

    std::string undoTexture;
    std::string redoTexture;
    Ref<RenderTexture> target;

    void before(const Ref<RenderTexture>& t);
    /// Writes `t` to the frame's file at `path` and to the snapshot.
    void after(const Ref<RenderTexture>& t, const std::string& path, const std::string& snapshotPath);

    /// Both change nothing when the frame or the snapshot is gone.
    void _undo() { restore(undoTexture); }
    void _redo() { restore(redoTexture); }
    /// The snapshot after the change stays: the frame's next step starts from it.
    void _onRemove() { _remove(undoTexture); }

    /// Reads the pixels now and leaves the writing to a worker.
    static void _save(const Ref<RenderTexture>& renderTexture, const std::string& path,
                      const std::string& snapshotPath);
    static void _remove(const std::string& snapshotPath);
    static void delete_do_snapshots();

private:
    void restore(const std::string& snapshotPath);

    Ref<QmPaintUndoManager> undoManager;
};

}  // namespace mavu
