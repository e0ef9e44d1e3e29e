#pragma once

#include <map>
#include <memory>

#include "drawing/Lumbrix.h"
#include "engine/render/RenderTexture.h"
#include "foundation/undo/QmUndoManager.h"

namespace mavu {

class SnapshotDoInfo;

/// The painting history, kept as snapshot files of whole frames. Every step also writes the frame's own file, so a
/// document needs no saving to keep what was painted.
class QmPaintUndoManager : public QmUndoManager {
public:
    /// The open document. The frame controller sets it when it opens one.
    std::shared_ptr<CanvasConfig> config;

    /// Gives a frame that was opened, created or copied the snapshot that its first step starts from.
    void saveFirstDoSnapshotTexture(const Ref<RenderTexture>& frame);
    /// The two halves of a step: before and after `t` is changed.
    void addUndo(const Ref<RenderTexture>& t);
    void addRedo(const Ref<RenderTexture>& t);
    /// Drops the step that was begun. With `reset` its texture is put back as it was.
    void cancel(bool reset);
    /// Keeps a change that is no step, such as a flip: writes the frame's file and a new current snapshot.
    void saveWithoutStep(const Ref<RenderTexture>& t);

    /// The snapshot that holds what `t` shows now; empty when it has none.
    std::string getDoSnapshotTexturePath(const Ref<RenderTexture>& t) const;
    void setDoSnapshotPath(const std::string& snapshotPath, const Ref<RenderTexture>& target);
    /// The same, and copies the snapshot over the frame's file.
    void saveDoSnapshotTexture(const std::string& snapshotPath, const Ref<RenderTexture>& target);

    /// A stroke that is under way is finished first.
    void undo() override;
    void redo() override;
    void clear() override;

    static void describe(Class<QmPaintUndoManager>& c);

private:
    void finishStroke();
    /// The file of the frame that `t` shows.
    std::string framePath(const Ref<RenderTexture>& t) const;

    std::shared_ptr<SnapshotDoInfo> snapshotDoInfo;
    std::map<Ref<RenderTexture>, std::string> doSnapshotTexturePaths;
};

}  // namespace mavu
