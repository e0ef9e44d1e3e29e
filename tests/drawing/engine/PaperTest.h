#pragma once

#include <gmock/gmock.h>

#include "drawing/document/CanvasConfig.h"
#include "drawing/engine/Brushs.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/SymmetryController.h"
#include "support/EngineTest.h"

namespace mavu {

/// An open paper of 720 x 720 with one empty layer, seen pixel for pixel in the middle of the screen.
/// Places are pixels from the centre of the paper. Frames do not wait for the disk.
class PaperTest : public EngineTest {
protected:
    static constexpr int side = 720;
    static constexpr Color32 red{255, 0, 0, 255};

    PaperTest() { setUpScene(); }
    void setUpScene();
    Ref<RenderTexture> addFrame(int index);

    Ref<Brush> take(std::string_view name, Color color = Color::red);
    Vector2 onScreen(Vector2 place) const;
    /// Holds the mouse down through the places, a frame each, and leaves it down.
    void drag(const std::vector<Vector2>& places);
    /// A whole straight stroke, up to its being recorded.
    void stroke(Vector2 from, Vector2 to);
    void lift();

    Bitmap picture() const { return frame->read(); }
    static Color32 colorAt(const Bitmap& picture, Vector2 place);
    Color32 paintAt(Vector2 place) const { return colorAt(picture(), place); }
    /// How many pixels have any paint.
    int painted() const;
    bool fileMatches(const Ref<RenderTexture>& texture) const;
    int steps() const { return int(history->undoManager.vDoList.size()); }
    /// The largest difference of a channel.
    static int difference(const Bitmap& a, const Bitmap& b);

    Ref<CanvasController> canvas;
    Ref<ScreenCameraController> view;
    Ref<SymmetryController> symmetry;
    Ref<QmPaintUndoManager> history;
    Ref<Brushs> brushs;
    std::shared_ptr<CanvasConfig> config;
    Ref<RenderTexture> frame;
};

}  // namespace mavu
