/*
 * Checks indices and turns single edits into a `FrameOrder` over the present frame count, which
 * `reorder` of the concrete controller then carries out.
 */
#include "drawing/panels/IFramesController.h"

#include "drawing/document/CanvasConfig.h"
#include "drawing/document/FrameFiles.h"
#include "engine/core/Log.h"

namespace mavu {

bool IFramesController::hasFrame(int index) const {
    return !failedIf(index < 0 || index >= frameCount(), "index >= frames.Count  index=", index,
                     "  frames.Count=", frameCount());
}

bool IFramesController::canBeCurrent(int value) const {
    const std::string path = config() ? config()->folderPath() : "";
    return !FAILED_IF(value >= frameCount(), value, frameCount(), path) && !FAILED_IF(value < 0, value);
}

int IFramesController::placeOfAdded(int toIndex) const {
    // With 4 frames, -1 and 7 both give 4, which appends, while 2 stays 2.
    return toIndex < 0 || toIndex > frameCount() ? frameCount() : toIndex;
}

FrameOrder IFramesController::adding(int place, int length) const {
    FrameOrder order(frameCount());
    order.append(length);
    // New frames join at the end and move as one block: with 4 frames, `place` 1 and `length` 2,
    // entries 4 and 5 go to 1. `frameCount()` is still the old count, since only the plan has
    // grown.
    if (place != frameCount()) order.move(frameCount(), place, length);
    return order;
}

int IFramesController::curFrameIndex() const { return config() ? config()->frameIndex : 0; }

void IFramesController::deleteFrame(int index) { reorder(FrameOrder(frameCount()).erase(index)); }

void IFramesController::swichFrame(int indexA, int indexB) {
    reorder(FrameOrder(frameCount()).exchange(indexA, indexB));
}

void IFramesController::insertFrame(int fromIndex, int toIndex) {
    if (!FAILED_IF(fromIndex == toIndex, toIndex)) reorder(FrameOrder(frameCount()).move(fromIndex, toIndex));
}

}  // namespace mavu
