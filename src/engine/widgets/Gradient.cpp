/*
 * Recolours a filled mesh by cutting it into one band between each pair of neighbouring colours
 * and blending inside each band. Its setters mark the graphic's mesh stale, which has `modifyMesh`
 * run again.
 */
#include "engine/widgets/Gradient.h"

namespace mavu {

void Gradient::setColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    setVerticesDirty();
}

void Gradient::setDirection(Direction direction) {
    _direction = direction;
    setVerticesDirty();
}

void Gradient::modifyMesh(UiMesh& mesh) {
    const Rect rect = rectTransform().rect();
    if (_colors.empty() || rect.empty()) return;
    const bool vertical = _direction == Direction::Vertical;
    const Vector2 along = vertical ? -Vector2::up : Vector2::right;
    // A single colour still gets one band, with that colour at both ends.
    const int last = int(_colors.size()) - 1, bands = std::max(last, 1);
    // Positions are measured along `along`, which points down for a vertical gradient, hence the
    // negated top. With three colours and y from -50 to 50, start is -50 and step 50, so the cut
    // lies at 0.
    const float start = vertical ? -rect.yMax() : rect.x, step = (vertical ? rect.height : rect.width) / float(bands);

    UiMesh shape = mesh;
    shape.indices.erase(shape.indices.begin(), shape.indices.begin() + ptrdiff_t(shape.shadowIndices));
    shape.shadowIndices = 0;
    // The shadow's indices stay in front and keep their colour; only the rest is cut and added
    // again.
    mesh.indices.resize(mesh.shadowIndices);

    // Vertex colours only blend in straight lines, so the shape is cut at every colour.
    for (int band = 0; band < bands; ++band) {
        const float from = start + step * float(band), to = start + step * float(band + 1);
        std::vector<HalfPlane> sides;
        // The outermost bands have no outer cut, so parts that reach beyond the rectangle are
        // kept.
        if (band > 0) sides.push_back({along, from});
        if (band + 1 < bands) sides.push_back({-along, -to});
        const int first = mesh.vertexCount();
        mesh.addClipped(shape, sides);
        for (UiVertex& vertex : std::span(mesh.vertices).subspan(size_t(first)))
            vertex.color = vertex.color * lerp(_colors[band], _colors[std::min(band + 1, last)],
                                               inverseLerp(from, to, dot(along, vertex.position)));
    }
}

void Gradient::describe(Class<Gradient>& c) {
    c.base<MeshEffect>();
    c.field("colors", &Gradient::colors, &Gradient::setColors);
    c.field("direction", &Gradient::direction, &Gradient::setDirection);
}

}  // namespace mavu
