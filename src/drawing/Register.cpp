#include "drawing/Register.h"

#include "drawing/engine/Register.h"

namespace mavu {

void registerDrawing() {
    // One line for each folder.
    registerPaintingEngine();
}

}  // namespace mavu
