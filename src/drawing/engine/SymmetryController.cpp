/*
 * Repeats points by turning them round the centre of symmetryLayer, and mirrors the odd copies
 * when `reverse` is set. That transform is both the visible guide and the frame in which
 * symmetry() works out the copies. setEdgeCount() keeps the guide lines in step with the number of
 * parts, and updateSize() only rescales the guide.
 */
#include "drawing/engine/SymmetryController.h"

#include "drawing/engine/BrushContext.h"
#include "foundation/NodusEx.h"

namespace mavu::Lumbrix::Controllers {

void SymmetryController::onCreate() {
    if (registerSingleton()) symmetryLayer->setActive(_edgeCount > 1);
}

void SymmetryController::setEdgeCount(int count) {
    _edgeCount = count;
    symmetryLayer->setActive(count > 1);
    while (lines->childCount() < count) {
        const int index = lines->childCount();
        const Ref<SceneObject> line = NodusEx::instantiateEx(lines->child(0), lines, false);
        line->setName(toText(index));
        line->transform()->setLocalPosition(Vector3::zero);
    }
    for (int i = 0; i < lines->childCount(); ++i) {
        lines->child(i)->setActive(i < count);
        if (i < count) lines->child(i)->setLocalEulerAngles({0, 0, float(i) * 360 / float(count)});
    }
}

void SymmetryController::updateSize(float size, float defaultSize) {
    // Zooming in from a home size of 1000 to 500 gives a scale of 0.5, which cancels the
    // magnification on screen.
    if (!FAILED_IF(defaultSize == 0)) symmetryLayer->setLocalScale(Vector3::one * size / defaultSize);
}

void SymmetryController::reset() {
    symmetryLayer->setLocalPosition(resetLocalPosition);
    symmetryLayer->setLocalRotation(Quaternion::identity);
    setEdgeCount(1);
    reverse = false;
}

void SymmetryController::symmetry(std::vector<Tools::Point*>& points) const {
    if (_edgeCount < 2 || points.empty()) return;
    struct Copy {
        Matrix4 fromOriginal;
        float angle;
        bool mirrored;
    };
    const Vector3 centre = symmetryLayer->localPosition();
    const Quaternion axis = symmetryLayer->localRotation();
    // Built without the layer's scale, so that zooming the view does not shift the copies.
    const Matrix4 toLayer = Matrix4::trs(centre, axis).inverse();
    const float axisAngle = axis.eulerAngles().z;
    std::vector<Copy> copies;
    // Starts at 1 because the original point is itself part 0.
    for (int k = 1; k < _edgeCount; ++k) {
        const float angle = float(k) * 360 / float(_edgeCount);
        const bool mirrored = reverse && k % 2 == 1;
        // The flip of x comes before the turn. With two parts, the centre at the origin and an
        // unturned layer, (10, 5) becomes (-10, 5) and then (10, -5).
        const Vector3 scale(mirrored ? -1 : 1, 1, 1);
        copies.push_back(
            {Matrix4::trs(centre, axis * Quaternion::euler(0, 0, angle), scale) * toLayer, angle, mirrored});
    }

    // The count is taken beforehand, because the loop appends to the same vector and would
    // otherwise copy its own copies.
    for (size_t i = 0, count = points.size(); i < count; ++i) {
        const Tools::Point& original = *points[i];
        for (const Copy& copy : copies) {
            Tools::Point* point = points.emplace_back(BrushContext::getNewPoint(&original));
            point->position = copy.fromOriginal.point(Vector3(original.position)).xy();
            // A mirrored mark is flipped relative to the layer's axis, hence twice the axis angle:
            // with the axis at 10, a rotation of 30 and a copy angle of 180, the result is 350.
            point->rotation =
                copy.angle + (copy.mirrored ? 180 - original.rotation + 2 * axisAngle : original.rotation);
        }
    }
}

void SymmetryController::describe(Class<SymmetryController>& c) {
    c.base<TSingleton>();
    c.property("edgeCount", &SymmetryController::edgeCount);
    c.field("reverse", &SymmetryController::reverse);
    c.field("symmetryLayer", &SymmetryController::symmetryLayer);
    c.field("lines", &SymmetryController::lines);
    c.field("resetLocalPosition", &SymmetryController::resetLocalPosition);
}

}  // namespace mavu::Lumbrix::Controllers
