/*
 * Measures what a drawn frame costs while a virtual list scrolls, and how that cost changes from
 * 100 rows to 10000. A growth near 1 means that the number of rows hardly matters. Each run builds
 * its own screen from text and destroys it afterwards.
 */
#include "engine/Engine.h"
#include "engine/core/SceneData.h"
#include "engine/core/Strings.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/controls/VirtualList.h"
#include "samples/gallery/NumberedRows.h"
#include "tools/bench/Bench.h"

namespace mavu::bench {
namespace {

constexpr int framesPerRun = 60;
constexpr float unitsPerFrame = 40;

Ref<SceneObject> listScreen(int rows) {
    return SceneData::parse(replaceAll(R"(
        use: overlayCanvas
        children:
          - use: virtualList
            anchor: center-stretch
            width: $size.sheet
            NumberedRows: {count: ROWS, rowMold: row, titleMold: title}
            children:
              - {use: listRow, name: row, icon: accessibility_new, active: false, ListCell: }
              - {use: listTitle, name: title, active: false, ListCell: })",
                                       "ROWS", toText(rows)));
}

/// Of a drawn frame, scrolling on from the middle of the list.
double frameSeconds(int rows) {
    auto screen = listScreen(rows);
    Engine::step();
    auto list = screen->getInChildren<VirtualList>();
    // Normalized positions are fractions of the slack, so dividing by it moves short and long
    // lists equally far per frame: with a slack of 4000, 40 units are 0.01.
    const float step = unitsPerFrame / list->get<ScrollView>()->slack(1);
    const double time = seconds([&] {
        for (int frame = 0; frame < framesPerRun; ++frame) {
            list->setNormalizedPosition(0.5f + step * float(frame));
            Engine::step();
            Rendering::drawScreen();
            Rendering::finish();
        }
    });
    // Otherwise the next run would step and draw this screen too.
    screen->destroyNow();
    return time / framesPerRun;
}

}  // namespace

void measureUi(Arguments) {
    const Engine engine({.offscreen = true});
    // The scene text names this class, so it is registered before the first parse.
    registerClasses<NumberedRows>();
    report("ui.scroll_frame_ms", medianOf(5, [] { return frameSeconds(10000); }) * 1000);
    report("ui.scroll_growth", medianOf(9, [] { return frameSeconds(10000) / frameSeconds(100); }));
}

}  // namespace mavu::bench
