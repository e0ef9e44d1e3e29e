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
    for (const Ref<Material>& material : materials) mavu::destroy(material);
    materials.clear();
}

void RenderSwatch::resetMaterials() {
    for (const Ref<Material>& material : materials) {
        material->setShader(vMaterialIns->shader());
        material->copyPropertiesFrom(*vMaterialIns);
    }
}

const Ref<Material>& RenderSwatch::getNewMaterial(int& materialIndex, Color color) {
    if (materialIndex > 0 && materials[materialIndex - 1]->color() == color) return materials[materialIndex - 1];
    if (materialIndex == int(materials.size())) materials.push_back(vMaterialIns->copy());
    return materials[materialIndex++];
}

bool RenderSwatch::FilterBody(BrushContext& brushLineContext) {
    const CanvasController& canvas = *CanvasController::singleton();
    const Brush& brush = *brushLineContext.brush();
    const float z = canvas.transform()->position().z + BrushOffset;

    const Pass marks{brushLineContext, brush, canvas.brushLayerId, canvas.drawCamera(), z};
    int materialIndex = 0;
    for (const Point* point : brushLineContext.getDrawPoints())
        drawPoint(*point, brush.oneDrawMode ? getNewMaterial(materialIndex, point->color) : vMaterialIns, marks);
    if (!brush.straightLine) return true;

    const Pass preview{brushLineContext, brush, canvas.tempRenderLayerId, canvas.screenCameraController->_camera(), z};
    for (const Point* point : brushLineContext.getTempDrawPoints())
        drawPoint(*point, vTempMaterialIns ? vTempMaterialIns : vMaterialIns, preview);
    return true;
}

void RenderSwatch::drawPoint(const Point& point, const Ref<Material>& mat, const Pass& pass) {
    static const PropertyId dirId = "_Dir", pointId = "_Point", pressureId = "_Pressure";
    const Vector2 meshSize = pass.brush.meshSize();
    mat->setColor(point.color);
    if (dir && lastPoint) mat->setVector(dirId, {Vector3(*lastPoint - point.position), 0});
    if (pressure) mat->setFloat(pressureId, point.pressure);
    if (size2uv) mat->setMainTextureScale(Vector2::one * pass.brush.size * 10);
    lastPoint = point.position;
    if (pointPosition) {
        const Vector2 seed = pass.context.point2Shader;
        mat->setVector(pointId, {seed.x / meshSize.x, seed.y / meshSize.y, 0, 0});
        if (mat->hasProperty("_Region") && !setRegion(*mat, point, pass.context)) return;
    }
    drawMesh(point, meshSize, mat, pass);
}

void RenderSwatch::drawMesh(const Point& point, Vector2 meshSize, const Ref<Material>& mat, const Pass& pass) const {
    const float factor = pressure2Size ? lerp(1.f, point.pressure, pass.brush.pressureWeights) : 1;
    const Matrix4 toWorld =
        Matrix4::trs(Vector3(point.position, pass.z), Quaternion::angleAxis(point.rotation, Vector3::forward),
                     Vector3(meshSize * point.scale * factor, 0));
    Graphics::drawMesh(pass.brush.mesh, toWorld, mat, pass.layer, pass.camera);
}

bool RenderSwatch::setRegion(Material& mat, const Point& point, const BrushContext& context) {
    const Ref<RenderTexture> canvas = CanvasController::singleton()->canvasTexture();
    if (!fill || fill->strokeId != context.strokeId()) {
        if (fill) mavu::destroy(fill->mask);
        fill = Fill{context.strokeId(), FillRegion(canvas->read()),
                    make<Texture2D>(canvas->width(), canvas->height(), TextureFormat::Alpha8)};
    }
    const Vector2 seed = (mat.getVector("_Point").xyz().xy() + Vector2(0.5f, 0.5f)) * canvas->size();
    const bool hasGrown = fill->region.spreadFrom(floorToInt(seed.x), floorToInt(seed.y));
    if (hasGrown) {
        fill->region.paintMask(fill->mask->rawData());
        fill->mask->apply();
    }
    mat.setTexture("_Region", fill->mask);
    const bool pressesHarder = point.pressure > fill->pressure;
    fill->pressure = std::max(fill->pressure, point.pressure);
    return hasGrown || pressesHarder;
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
