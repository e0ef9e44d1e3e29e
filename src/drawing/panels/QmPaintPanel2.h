#pragma once

#include "drawing/Lumbrix.h"
#include "drawing/panels/QmPaintOpenHandle.h"
#include "engine/render/Texture.h"
#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

/// The controls that lie over the canvas while a painting or a 2D animation is open.
class QmPaintPanel2 : public TBasePanelSingleton<QmPaintPanel2> {
public:
    /// The picture of the 3D view, taken when the screen was entered.
    Ref<Texture2D> refer;

    void open(std::shared_ptr<CanvasConfig>, QmPaintOpenHandle) {}
    void close();
    /// Shows the side toggle of the open document's kind, or hides both.
    void open_MFPP_APP_Toggles(bool v);
};

}  // namespace mavu
