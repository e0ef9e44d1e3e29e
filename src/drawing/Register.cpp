/*
 * Registers the classes of the drawing floor by passing the call on to its engine, panel, document
 * and comics parts.
 */
#include "drawing/Register.h"

#include "drawing/browser/Register.h"
#include "drawing/engine/Register.h"
#include "drawing/panels/QmPaintPanel2Parts.h"
#include "drawing/panels/comics/Register.h"

namespace mavu {

void registerDrawing() {
    // One line for each folder.
    registerPaintingEngine();
    registerPaintPanel();
    registerDocuments();
    registerComics();
}

}  // namespace mavu
