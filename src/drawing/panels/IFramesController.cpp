#include "drawing/panels/IFramesController.h"

#include "drawing/document/CanvasConfig.h"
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

}  // namespace mavu
