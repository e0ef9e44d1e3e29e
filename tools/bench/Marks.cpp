#include "Bench.h"
#include "Easel.h"
#include "drawing/document/CanvasConfig.h"
#include "drawing/document/FrameWrites.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "engine/Engine.h"
#include "engine/automation/SimulatedUser.h"
#include "engine/core/SceneData.h"
#include "engine/render/Rendering.h"

namespace mavu::bench {
namespace {

using brushes::Easel;

constexpr int paperSide = 2048;

/// Sits at the end of a chain and counts what the renderer has drawn.
class MarkCounter : public Lumbrix::Tools::IFilter {
public:
    void Apply(BrushContext& context) override { count += context.drawPoints.size(); }

    size_t count = 0;
};

/// Of the airbrush, swung round the paper as fast as it takes to lay some hundreds of marks a frame.
double marksPerSecond(Easel& easel, float pixels) {
    const Ref<Brush> brush = Easel::take("airbrush", Color::red);
    brush->minMeshSize = brush->maxMeshSize = {pixels, pixels};
    const Ref<MarkCounter> counter = make<MarkCounter>();
    brush->Filters.back().as<Lumbrix::Tools::FilterWithNextNode>()->NextFilter = counter;
    const auto stroke = brushes::along(120, [](float t) -> PointerSample {
        return {Vector2(std::sin(t * 170), std::cos(t * 130)) * paperSide * 0.45f};
    });
    return medianOf(5, [&] {
        counter->count = 0;
        const double time = seconds([&] { easel.paint(stroke); });
        return double(counter->count) / time;
    });
}

/// The frames are drawn to the screen, and do not wait for the disk, as in the application.
double liftSeconds(const Easel& easel) {
    const Ref<QmPaintUndoManager> history = ScreenCameraController::singleton()->undoManager();
    history->config = std::make_shared<CanvasConfig>();
    history->config->fileName = "marks";
    history->saveFirstDoSnapshotTexture(easel.sheet());
    SceneData::parse("{name: events, EventSystem: }");
    Easel::take("pencil");

    double longest = 0;
    SimulatedUser user([&] {
        longest = std::max(longest, seconds([] {
                               World::step(SimulatedUser::frameSeconds);
                               Rendering::drawScreen();
                           }));
    });
    float y = 200;
    return medianOf(9, [&] {
        FrameWrites::finish();
        user.press({500, y += 20});
        for (float x = 510; x < 600; x += 10) user.moveMouse({x, y});
        longest = 0;
        user.release();
        for (int frame = 0; frame < 4; ++frame) user.moveMouse({600, y});
        return longest;
    });
}

}  // namespace

void measureMarks(Arguments) {
    const Engine engine({.offscreen = true});
    Easel easel;
    easel.open(paperSide, paperSide);
    report("marks.small_per_s", marksPerSecond(easel, 16));
    report("marks.large_per_s", marksPerSecond(easel, 128));
    report("marks.lift_ms", liftSeconds(easel) * 1000);
}

}  // namespace mavu::bench
