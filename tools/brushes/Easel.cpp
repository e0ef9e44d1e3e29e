/*
 * Drives the painting engine without its screens: a sheet is opened, a brush is taken, and a
 * stroke is fed to it point by point. The canvas and the brush set are singletons, so whatever one
 * call selects stays in force for the next.
 */
#include "Easel.h"

#include "drawing/engine/Brushs.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/Register.h"
#include "engine/Engine.h"
#include "engine/core/SceneData.h"
#include "foundation/Register.h"

namespace mavu::brushes {

Easel::Easel() {
    registerFoundation();
    registerPaintingEngine();
    SceneData::load("scenes/brushes");
    SceneData::load("scenes/lumbrix");
    for (const Ref<Brush>& brush : Brushs::singleton()->brushs)
        if (brush) brush->init();
    Brushs::singleton()->initShortcutInfos(2);
}

void Easel::open(int width, int height) {
    const Ref<CanvasController> canvas = CanvasController::singleton();
    canvas->close();
    canvas->open(width, height);
    // The new texture is in the member before the old one is destroyed.
    destroy(std::exchange(_sheet, make<RenderTexture>(width, height)));
    _sheet->setName("f0");
    canvas->getLayer("layer_0").setTexture(_sheet);
    canvas->setCanvasTexture(_sheet);
}

Ref<Brush> Easel::take(std::string_view name, Color color) {
    Brushs& set = *Brushs::singleton();
    const auto found = std::ranges::find_if(set.brushs, [&](auto& brush) { return brush && brush->name() == name; });
    if (found == set.brushs.end()) throw DataError(concat("no such brush: ", name));
    (*found)->reset();
    set.color = color;
    // The index counts the empty entries of the list as well.
    set.setCurBrushIndex(int(found - set.brushs.begin()));
    return *found;
}

// Needs at least one point, because the last one is read after the loop.
void Easel::paint(std::span<const PointerSample> points) {
    Brushs::singleton()->useShortcutInfo(-1);
    context.begin();
    for (const auto& [position, pressure] : points) {
        context.addBasePoint(position, pressure);
        context.applyFilters();
        Engine::step();
    }
    // The last point goes in twice, so even a single point gives the stroke two.
    context.addBasePoint(points.back().position, points.back().pressure);
    context.end();
    context.applyFilters();
    Engine::step();
    CanvasController::singleton()->mergeOneDrawLayer();
}

std::vector<PointerSample> along(int count, const std::function<PointerSample(float)>& path) {
    std::vector<PointerSample> points;
    // Needs a count of 2 or more: 5 gives 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < count; ++i) points.push_back(path(float(i) / float(count - 1)));
    return points;
}

}  // namespace mavu::brushes
