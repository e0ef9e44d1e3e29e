#include "app/Application.h"
#include "drawing/document/FrameWrites.h"
#include "drawing/engine/CanvasController.h"
#include "engine/automation/Locate.h"
#include "engine/automation/SimulatedUser.h"
#include "engine/render/Rendering.h"
#include "tools/bench/Bench.h"

namespace mavu::bench {
namespace {

constexpr int width = 1920, height = 1080;
constexpr int strokeFrames = 150;

/// A frame as a window draws it: the workers are not waited for.
void frame() {
    World::step(SimulatedUser::frameSeconds);
    Rendering::drawScreen();
}

/// Frames that wait for the workers, so that loading is over in its time.
void wait(float seconds) {
    for (int i = 0; i < seconds * 60; ++i) Engine::step();
}

void click(SimulatedUser& user, std::string_view target) {
    user.click(Locate::onScreen(*Locate::one(target)).value().center());
    wait(0.6f);
}

/// From the 3D view, as an artist starts: the largest paper the create panel offers, with the view as the reference,
/// and a second layer.
void openPainting(SimulatedUser& user) {
    wait(8);
    click(user, "top/_createOldPainter");
    click(user, "_createMultiFramePaint");
    click(user, "_1920x1080");
    wait(2);
    click(user, "_new");
    wait(1);
    if (CanvasController::singleton()->width != width) throw std::runtime_error("the paper did not open");
}

/// The pen sweeps across the paper and back in waves, a point a frame, as fast as a quick hand.
std::vector<PointerSample> longStroke(int round) {
    std::vector<PointerSample> points;
    for (int i = 0; i <= strokeFrames; ++i) {
        const float t = float(i) / strokeFrames;
        const float x = width * (0.05f + 0.9f * t), y = height * (0.5f + 0.3f * std::sin(t * 9 + float(round)));
        points.push_back({{x, y}, 0.5f + 0.4f * std::sin(t * 17)});
    }
    return points;
}

}  // namespace

void measureStrokeFrames(Arguments) {
    const Application application({.engine = {.offscreen = true, .width = width, .height = height},
                                   .host = {.model = "ch_001", .defaults = Data::map({{"tips", false}})}});
    SimulatedUser user([] { Engine::step(); });
    openPainting(user);

    double longest = 0;
    SimulatedUser timed([&] { longest = std::max(longest, seconds(frame)); });
    int round = 0;
    const double stroke = medianOf(5, [&] {
        FrameWrites::finish();
        wait(0.5f);
        longest = 0;
        const auto points = longStroke(round++);
        constexpr int pen = -1;
        for (const PointerSample& point : points)
            timed.touch(pen, &point == &points.front() ? TouchPhase::Began : TouchPhase::Moved, point.position,
                        point.pressure);
        // The frames after the pen lifts are measured by marks.lift_ms.
        const double during = longest;
        user.touch(pen, TouchPhase::Ended, points.back().position);
        return during;
    });
    report("marks.stroke_frame_ms", stroke * 1000);
}

}  // namespace mavu::bench
