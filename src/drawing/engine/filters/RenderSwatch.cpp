/*
 * Draws the points of a pass as textured meshes, the final ones onto the canvas and the temporary
 * ones as a preview. init has to run first, as it supplies the materials. For a straight line
 * FilterBody draws the preview on a layer of its own. For a freehand stroke it only notes the
 * temporary points as the tip; showTip later draws them onto the paper itself, after saving what
 * lies beneath, and puts that back before the next tip. drawPoint serves final marks and previews
 * alike, and carries the last position from one mark to the next.
 */
#include "drawing/engine/filters/RenderSwatch.h"

#include "drawing/engine/BrushContext.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/ScreenCameraController.h"
#include "engine/render/Graphics.h"

namespace mavu::Lumbrix::Tools::Filters {

void RenderSwatch::setMainTexture(const Ref<Texture>& texture) {
    vMaterialIns->setMainTexture(texture);
    if (vTempMaterialIns) vTempMaterialIns->setMainTexture(texture);
}

void RenderSwatch::init(Brush& b) {
    vMaterialIns = b.brushMaterialInfos.empty() ? NormalMaterial->copy() : b.brushMaterialInfos[0].materialIns;
    if (TempMaterial) {
        vTempMaterialIns = TempMaterial->copy();
        vTempMaterialIns->setMainTexture(mainTexture());
    }
    // These are copies of the material of an earlier init. Emptying the pool makes getNewMaterial
    // copy the new one.
    for (const Ref<Material>& material : materials) mavu::destroy(material);
    materials.clear();
}

// Brings the pooled copies up to date in place, so the pool keeps its size and its materials.
void RenderSwatch::resetMaterials() {
    for (const Ref<Material>& material : materials) {
        material->setShader(vMaterialIns->shader());
        material->copyPropertiesFrom(*vMaterialIns);
    }
}

// Hands out one material for each run of equal colours: red, red, blue takes two. materialIndex
// counts those in use in this pass, and the pool grows only when it runs out. The comparison
// relies on drawPoint having coloured the previous material before the next call. The reference
// points into `materials` and holds only until the pool grows.
const Ref<Material>& RenderSwatch::getNewMaterial(int& materialIndex, Color color) {
    if (materialIndex > 0 && materials[materialIndex - 1]->color() == color) return materials[materialIndex - 1];
    if (materialIndex == int(materials.size())) materials.push_back(vMaterialIns->copy());
    return materials[materialIndex++];
}

RenderSwatch::Pass RenderSwatch::passForCanvas(BrushContext& context) {
    const CanvasController& canvas = *CanvasController::singleton();
    return {context, *context.brush(), canvas.brushLayerId, canvas.drawCamera(),
            canvas.transform()->position().z + BrushOffset};
}

bool RenderSwatch::FilterBody(BrushContext& brushLineContext) {
    Pass pass = passForCanvas(brushLineContext);
    const BrushContext::Points& marks = brushLineContext.getDrawPoints();
    int materialIndex = 0;
    for (const Point* point : marks)
        drawPoint(*point, pass.brush.oneDrawMode ? getNewMaterial(materialIndex, point->color) : vMaterialIns, pass);
    if (!pass.brush.straightLine) {
        noteTip(brushLineContext, !marks.empty());
        return true;
    }

    // The pass is pointed at the preview only now, after the final marks have gone to the canvas.
    pass.layer = CanvasController::singleton()->tempRenderLayerId;
    pass.camera = ScreenCameraController::singleton()->_camera();
    for (const Point* point : brushLineContext.getTempDrawPoints())
        drawPoint(*point, vTempMaterialIns ? vTempMaterialIns : vMaterialIns, pass);
    return true;
}

void RenderSwatch::noteTip(BrushContext& context, bool hasNewMarks) {
    const std::deque<Point*>& window = context.basePoints;
    if (window.empty()) return;
    // Under a pen at rest it stays as it is, or a scattering brush would flicker.
    if (std::exchange(tipEnd, window.back()->id) == window.back()->id && !hasNewMarks) return;

    tip.clear();
    // Copied by value, because showTip reads them after this pass.
    for (const Point* point : context.getTempDrawPoints()) tip.push_back(*point);
    tipHasChanged = true;
}

// Needs a tip that is not empty.
Rect RenderSwatch::tipArea(const Pass& pass) const {
    const Bounds mesh = pass.brush.mesh->bounds();
    // The distance to the mesh's farthest corner, so the area covers the mark at any rotation. A
    // mesh from -0.5 to 0.5 at a size of 20 by 20 gives about 14.1.
    const float reach = (max(-mesh.min().xy(), mesh.max().xy()) * pass.brush.meshSize()).length();
    Vector2 low = tip.front().position, high = low;
    for (const Point& point : tip) {
        // The spline may overshoot a pressure of 1.
        const Vector2 extent = Vector2::one * (reach * std::abs(point.scale) * std::max(1.f, point.pressure) + 2);
        low = min(low, point.position - extent);
        high = max(high, point.position + extent);
    }
    return Rect::between(pass.camera->worldToScreenPoint(Vector3(low)).xy(),
                         pass.camera->worldToScreenPoint(Vector3(high)).xy());
}

void RenderSwatch::showTip(BrushContext& context) {
    if (!std::exchange(tipHasChanged, false)) return;
    // The order matters from here on. The old tip is taken away first, even if no new one follows.
    // Then the queued final marks are drawn, so that the saved picture contains them and the next
    // putBack does not wipe them out.
    underTip.putBack();
    if (tip.empty()) return;
    const Pass pass = passForCanvas(context);
    Graphics::drawQueuedNow(*pass.camera);
    underTip.keep(pass.camera->targetTexture(), tipArea(pass));
    // drawPoint moves lastPoint along the tip. It is restored so that the next final mark takes
    // its direction from the last final one.
    const std::optional<Vector2> lastFinalPoint = lastPoint;
    for (const Point& point : tip) drawPoint(point, vMaterialIns, pass);
    lastPoint = lastFinalPoint;
    Graphics::drawQueuedNow(*pass.camera);
}

void RenderSwatch::hideTip() {
    underTip.finish();
    tipEnd.reset();
    tipHasChanged = false;
}

void RenderSwatch::drawPoint(const Point& point, const Ref<Material>& mat, const Pass& pass) {
    static const PropertyId dirId = "_Dir", pointId = "_Point", pressureId = "_Pressure", beforeId = "_Before";
    const Vector2 meshSize = pass.brush.meshSize();
    mat->setColor(point.color);
    // Runs from this mark back to the previous one: (-5, 0) after a move from x 10 to x 15, and
    // zero for a first mark. It must be read before lastPoint is updated below.
    if (dir) mat->setVector(dirId, {Vector3(lastPoint.value_or(point.position) - point.position), 0});
    if (pressure) mat->setFloat(pressureId, point.pressure);
    if (size2uv) mat->setMainTextureScale(Vector2::one * pass.brush.size * 10);
    lastPoint = point.position;
    // Only a material that has the property costs a copy of the paper.
    if (mat->hasProperty(beforeId)) mat->setTexture(beforeId, paperBefore(pass));
    if (pointPosition) {
        const Vector2 seed = pass.context.point2Shader;
        // As a share of the mesh, measured from its centre. setRegion reads this vector back from
        // the material, so it has to be set first.
        mat->setVector(pointId, {seed.x / meshSize.x, seed.y / meshSize.y, 0, 0});
        if (mat->hasProperty("_Region") && !setRegion(*mat, point, pass.context)) return;
    }
    drawMesh(point, meshSize, mat, pass);
}

void RenderSwatch::drawMesh(const Point& point, Vector2 meshSize, const Ref<Material>& mat, const Pass& pass) const {
    // pressureWeights sets how much the pressure counts: at 0.5, a pressure of 0.4 gives a factor
    // of 0.7.
    const float factor = pressure2Size ? lerp(1.f, point.pressure, pass.brush.pressureWeights) : 1;
    const Matrix4 toWorld =
        Matrix4::trs(Vector3(point.position, pass.z), Quaternion::angleAxis(point.rotation, Vector3::forward),
                     Vector3(meshSize * point.scale * factor, 0));
    Graphics::drawMesh(pass.brush.mesh, toWorld, mat, pass.layer, pass.camera);
}

// Returns whether the fill has changed; if not, drawPoint skips the mark.
bool RenderSwatch::setRegion(Material& mat, const Point& point, const BrushContext& context) {
    const Ref<RenderTexture> canvas = CanvasController::singleton()->canvasTexture();
    // One fill per stroke, its region built from the canvas as it is at the stroke's first mark.
    if (!fill || fill->strokeId != context.strokeId()) {
        if (fill) mavu::destroy(fill->laid);
        fill = Fill{context.strokeId(), FillRegion(canvas->read()), make<Texture2D>(canvas->width(), canvas->height())};
    }
    // Shifts the origin from the centre to the corner: (0.25, -0.25) on a canvas of 1000 by 800 is
    // pixel (750, 200).
    const Vector2 seed = (mat.getVector("_Point").xyz().xy() + Vector2(0.5f, 0.5f)) * canvas->size();
    const bool hasGrown = fill->region.spreadFrom(floorToInt(seed.x), floorToInt(seed.y));
    const bool pressesHarder = point.pressure > fill->pressure;
    // Keeps the highest pressure so far, so easing off does not fade the fill: 0.3, 0.6, 0.4 ends
    // at 0.6. The comparison above has to come before this.
    fill->pressure = std::max(fill->pressure, point.pressure);
    if (hasGrown || pressesHarder) {
        fill->region.paint(fill->laid->rawData(), point.color.withAlpha(point.color.a * std::min(fill->pressure, 1.f)));
        fill->laid->apply();
    }
    mat.setTexture("_Region", fill->laid);
    return hasGrown || pressesHarder;
}

const Ref<RenderTexture>& RenderSwatch::paperBefore(const Pass& pass) {
    // One copy per stroke, so its later marks still get the paper as it was before the stroke. The
    // exchange comes first in the test, so the id is noted even when there is no copy yet.
    if (std::exchange(beforeStrokeId, pass.context.strokeId()) == pass.context.strokeId() && before) return before;
    const Ref<RenderTexture> paper = pass.camera->targetTexture();
    // A copy of another size cannot be reused; the member is emptied here so that the next line
    // makes a new one.
    if (before && before->size() != paper->size()) mavu::destroy(std::exchange(before, {}));
    if (!before) before = make<RenderTexture>(paper->width(), paper->height());
    // Marks that are still queued belong to what came before.
    Graphics::drawQueuedNow(*pass.camera);
    Graphics::blit(paper, before);
    return before;
}

void RenderSwatch::describe(Class<RenderSwatch>& c) {
    c.base<FilterWithNextNode>();
    c.field("NormalMaterial", &RenderSwatch::NormalMaterial);
    c.field("TempMaterial", &RenderSwatch::TempMaterial);
    c.field("pressure2Size", &RenderSwatch::pressure2Size);
    c.field("dir", &RenderSwatch::dir);
    c.field("pointPosition", &RenderSwatch::pointPosition);
    c.field("pressure", &RenderSwatch::pressure);
    c.field("size2uv", &RenderSwatch::size2uv);
}

}  // namespace mavu::Lumbrix::Tools::Filters
