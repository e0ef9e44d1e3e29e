/*
 * Shows a value as the length of a bar, either by scaling the object or by moving the corners of a
 * strip. Both classes store a value that is set before creation and turn to it in onCreate.
 */
#include "ui/widgets/values/ValueBar3d.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/helpers/TransformEx.h"

namespace mavu {

void ValueBar3d::onCreate() {
    // Must be read before setValue changes the scale.
    if (originalSize == 0) originalSize = transform()->localScale().x;
    if (_value != 1) setValue(_value);
}

void ValueBar3d::setValue(float value) {
    _value = value;
    if (created()) TransformEx::setLocalScaleX(transform(), originalSize * value);
}

void ValueBar3d::describe(Class<ValueBar3d>& c) {
    c.field("originalSize", &ValueBar3d::originalSize);
    c.field("value", &ValueBar3d::value, &ValueBar3d::setValue);
}

void ValueUVBar3d::onCreate() {
    mesh = createMesh();
    getOrAdd<MeshFilter>()->setSharedMesh(mesh);
    refresh(_value);
}

Ref<Mesh> ValueUVBar3d::createMesh() const {
    Ref<Mesh> bar = make<Mesh>();
    bar->setName("valueBarMesh");
    bar->setVertices(getVertices(1));
    bar->setUv(getUVs(1));
    // Both triangles turn the same way. getUVs lists its corners in the order of the vertices.
    bar->setTriangles({0, 1, 2, 3, 2, 1});
    bar->recalculateNormals();
    return bar;
}

std::vector<Vector3> ValueUVBar3d::getVertices(float p) const {
    const float end = width * p, top = height / 2;
    // With width 2, height 1, cant 0.2 and p = 0.5 the upper edge runs from 0 to 1 and the lower
    // from 0.2 to 1.2.
    return {{0, top, 0}, {end, top, 0}, {cant, -top, 0}, {end + cant, -top, 0}};
}

void ValueUVBar3d::setValue(float value) { refresh(_value = value); }

void ValueUVBar3d::refresh(float p) {
    if (!mesh) return;
    // The triangles can stay, as the strip has four vertices at any length.
    mesh->setVertices(getVertices(p));
    mesh->setUv(getUVs(p));
}

void ValueUVBar3d::describe(Class<ValueUVBar3d>& c) {
    c.field("value", &ValueUVBar3d::value, &ValueUVBar3d::setValue);
    c.field("width", &ValueUVBar3d::width);
    c.field("height", &ValueUVBar3d::height);
    c.field("cant", &ValueUVBar3d::cant);
}

}  // namespace mavu
