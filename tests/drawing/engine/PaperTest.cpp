/*
 * Sets up the painting scene for the tests of the engine and gives them their tools. The scene is
 * built from data, its controllers are fetched, and a square paper with one frame is opened, with
 * a file and a first snapshot like a stored document's. The helpers turn places on the paper into
 * mouse input on the screen and read pixels back by the same places. A stroke is a press, moves of
 * a frame each, a release, and one more frame in which it is recorded.
 */
#include "PaperTest.h"

#include "drawing/document/FrameWrites.h"
#include "drawing/engine/Register.h"
#include "engine/core/SceneData.h"
#include "engine/io/Files.h"
#include "engine/render/Rendering.h"
#include "foundation/Register.h"
#include "tween/Register.h"
#include "ui/Register.h"

namespace mavu {

// The order matters: the types are registered before the scene that names them is parsed, and the
// singletons exist only after that.
void PaperTest::setUpScene() {
    registerFoundation();
    registerTween();
    registerUi();
    registerPaintingEngine();
    Rendering::setDrawsScreen(false);
    SceneData::parse(R"(
        name: stage
        children:
          - use: uiCamera
          - {use: uiRoot, children: [{include: scenes/ui/message}]}
          - include: scenes/brushes
          - include: scenes/lumbrix)");
    canvas = CanvasController::singleton();
    view = ScreenCameraController::singleton();
    symmetry = SymmetryController::singleton();
    history = view->undoManager();
    brushs = Brushs::singleton();
    // The list has empty slots, so whoever walks through it has to test each brush.
    for (const Ref<Brush>& brush : brushs->brushs)
        if (brush) brush->init();
    brushs->initShortcutInfos(6);

    history->config = config = std::make_shared<CanvasConfig>();
    // Name and size come before addFrame(), which asks the config for a texture and for the path
    // of its file.
    config->fileName = "sheet";
    config->size = {side, side};
    canvas->open(side, side);
    canvas->setCanvasTexture(frame = addFrame(0));
    step();
}

Ref<RenderTexture> PaperTest::addFrame(int index) {
    const Ref<RenderTexture> texture = config->newFrameTexture(index);
    const CanvasController::LayerData layer = canvas->getLayer(concat("layer_", index));
    layer.setTexture(texture);
    // Each further frame lies one unit nearer in z than the one before.
    layer.setZPosititon(float(-index));
    Files::writeBytes(config->getFramePath(texture), texture->read().pixels);
    // The first stroke needs a state to go back to, and this empty picture is it.
    history->saveFirstDoSnapshotTexture(texture);
    return texture;
}

Ref<Brush> PaperTest::take(std::string_view name, Color color) {
    // The name must be that of a brush in the list, else the index chosen is one past its end.
    const auto found =
        std::ranges::find_if(brushs->brushs, [&](auto& brush) { return brush && brush->name() == name; });
    brushs->setCurBrushIndex(int(found - brushs->brushs.begin()));
    brushs->color = color;
    return brushs->curBrush();
}

Vector2 PaperTest::onScreen(Vector2 place) const { return view->_camera()->worldToScreenPoint(Vector3(place)).xy(); }

void PaperTest::drag(const std::vector<Vector2>& places) {
    // There must be at least one place. With just one the mouse goes down and does not move.
    user.press(onScreen(places.front()));
    for (const Vector2 place : std::span(places).subspan(1)) user.moveMouse(onScreen(place));
}

void PaperTest::stroke(Vector2 from, Vector2 to) {
    std::vector<Vector2> places;
    // Nine places, both ends among them. With the same place twice it is a pen held still.
    for (int i = 0; i <= 8; ++i) places.push_back(lerp(from, to, float(i) / 8));
    drag(places);
    lift();
}

void PaperTest::lift() {
    user.release();
    // The release alone does not finish the stroke; it is merged and recorded in the frame after
    // it.
    step();
}

Color32 PaperTest::colorAt(const Bitmap& picture, Vector2 place) {
    // The centre (0, 0) is pixel (360, 360). Rounding down and not towards zero keeps -0.5 apart
    // from 0.5. A place must lie from -360 to just under 360.
    const uint8_t* p = picture.at(floorToInt(place.x) + picture.width / 2, floorToInt(place.y) + picture.height / 2);
    return {p[0], p[1], p[2], p[3]};
}

int PaperTest::painted() const {
    const Bitmap paint = picture();
    int count = 0;
    for (size_t alpha = 3; alpha < paint.pixels.size(); alpha += 4) count += paint.pixels[alpha] > 0;
    return count;
}

bool PaperTest::fileMatches(const Ref<RenderTexture>& texture) const {
    FrameWrites::finish();
    return Files::readBytes(config->getFramePath(texture)) == texture->read().pixels;
}

int PaperTest::difference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    // The bytes become ints before the subtraction, so it cannot wrap. Both pictures must have the
    // same size.
    for (size_t i = 0; i < a.pixels.size(); ++i) largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

}  // namespace mavu
