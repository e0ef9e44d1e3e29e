/*
 * Prepares the input points before marks are made of them. One filter trims or evens out the end
 * of the point window, another consumes the whole window and puts down a single mark for the
 * canvas. The camera filter's functions here match pointers by id and move the camera.
 */
#include "drawing/engine/filters/InputFilters.h"

#include "drawing/engine/BrushContext.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/ScreenCameraController.h"

namespace mavu::Lumbrix::Tools {

namespace Filter {

// A straight line drops its second last point whatever the window's size; the other branches need
// two points, which the size check ensures before end()[-2] is read. Evening out turns first
// pressures of 0.1 and 0.5 into 0.3 for both.
bool LastInputPoint::FilterBody(BrushContext& context) {
    const std::deque<Point*>& window = context.basePoints;
    // The lift gives the last position again. The interpolator reaches it without that, and dropping it keeps the end
    // as it was shown while the pen was down.
    if (context.brush()->straightLine)
        context.removeLastSecondPoint();
    else if (window.size() < 2)
        return true;
    else if (window.back()->position == window.end()[-2]->position)
        context.removeLastPoint();
    else if (!context.isLastPointInLine && fixFirstPointPressure && window.size() == 2 && window[0]->isFirstPoint())
        window[0]->pressure = window[1]->pressure = (window[0]->pressure + window[1]->pressure) / 2;
    return true;
}

void LastInputPoint::describe(Class<LastInputPoint>& c) {
    c.base<FilterWithNextNode>();
    c.field("fixFirstPointPressure", &LastInputPoint::fixFirstPointPressure);
}

}  // namespace Filter

namespace Filters {

bool FloodFillFilter::FilterBody(BrushContext& context) {
    if (!context.basePoints.empty()) {
        const Point& newest = *context.basePoints.back();
        context.point2Shader = newest.position;
        // A point without pressure, such as one from a lift, leaves the last positive value in
        // force.
        if (newest.pressure > 0) pressure = newest.pressure;
    }
    while (!context.basePoints.empty()) context.removeFirstPoint();

    const Ref<CanvasController> canvas = CanvasController::singleton();
    const Ref<Brush> brush = context.brush();
    Point* mark = BrushContext::newPoint(0);
    mark->position = canvas->transform()->position().xy();
    mark->color = brush->color();
    mark->pressure = pressure;
    context.addDrawPoint(mark, false);
    // This changes the brush itself, and does so on each pass, so the limits follow a canvas whose
    // size has changed.
    brush->minMeshSize = brush->maxMeshSize = canvas->size();
    return true;
}

std::vector<int> CameraControllFilter::GetCommonPointsID(const Positions& collection1, const Positions& colleciton2) {
    std::vector<int> common;
    // The ids come out in the order of the first collection; without a shared id the result is
    // empty.
    for (const auto& [id, position] : collection1)
        if (colleciton2.contains(id)) common.push_back(id);
    return common;
}

void CameraControllFilter::SetScreenPositionToWorldPosition(Vector2 worldPosition, Vector2 screenPosition) {
    const Ref<Camera> camera = ScreenCameraController::singleton()->_camera();
    // If the pixel shows world x 10 and should show 30, the camera moves by 20. The shift carries
    // over one to one because the view is orthographic.
    const Vector2 shift = worldPosition - camera->screenToWorldPoint(Vector3(screenPosition)).xy();
    camera->transform()->setPosition(camera->transform()->position() + Vector3(shift));
}

void CameraControllFilter::describe(Class<CameraControllFilter>& c) {
    c.base<FilterWithNextNode>();
    c.field("ScreenMagnitudeToCameraStepRatio", &CameraControllFilter::ScreenMagnitudeToCameraStepRatio);
    c.field("startPoint", &CameraControllFilter::startPoint);
    c.field("startCamSize", &CameraControllFilter::startCamSize);
}

}  // namespace Filters
}  // namespace mavu::Lumbrix::Tools
