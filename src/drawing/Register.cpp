#include "drawing/Register.h"

namespace mavu {

void registerDrawing() {
    // One line for each folder.
}

}  // namespace mavu
