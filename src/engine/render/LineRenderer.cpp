/*
 * Turns a row of world-space points into a flat ribbon that is rebuilt for the view that asks for
 * it. The base class does the building, the bounds and the fingerprint, and its subclasses only
 * supply the points: a line from its stored positions, a trail from where its object has been.
 * Since the points are already in world space, the shape is handed over without a matrix.
 */
#include "engine/render/LineRenderer.h"

namespace mavu {

void StripRenderer::describe(Class<StripRenderer>& c) {
    c.base<Renderer>();
    c.field("startWidth", &StripRenderer::startWidth);
    c.field("endWidth", &StripRenderer::endWidth);
    c.field("widthMultiplier", &StripRenderer::widthMultiplier);
    c.field("startColor", &StripRenderer::startColor);
    c.field("endColor", &StripRenderer::endColor);
}

Bounds StripRenderer::bounds() {
    const std::vector<Vector3> points = worldPoints();
    Bounds box{points.empty() ? transform()->position() : points[0], {}};
    for (Vector3 point : points) box.include(point);
    // The points are the ribbon's middle, so the box grows by half the larger width: widths 1 and
    // 3 with multiplier 1 add 1.5 on each axis, whichever way the ribbon turns.
    box.extents += Vector3::one * std::abs(std::max(startWidth, endWidth) * widthMultiplier / 2);
    return box;
}

Shape StripRenderer::shape(const View& view) {
    const std::vector<Vector3> points = worldPoints();
    const int last = int(points.size()) - 1;
    // One point gives no direction, and `t` below would divide by zero.
    if (last < 1) return {};

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (int i = 0; i <= last; ++i) {
        const float t = float(i) / last;
        // Adding the unit directions of both neighbouring segments makes the ribbon turn halfway
        // at a corner. At the ends the clamped index makes the missing neighbour the point itself.
        const Vector3 along = (points[std::min(i + 1, last)] - points[i]).normalized() +
                              (points[i] - points[std::max(i - 1, 0)]).normalized();
        const Vector3 side = cross(along, view.towardsEye(points[i])).normalized() *
                             (lerp(startWidth, endWidth, t) * widthMultiplier / 2);
        vertices.insert(vertices.end(), {points[i] - side, points[i] + side});
        uv.insert(uv.end(), {{t, 0}, {t, 1}});
        colors.insert(colors.end(), 2, lerp(startColor, endColor, t));
        // Point i owns vertices 2i and 2i + 1, so i = 1 joins 2, 3, 4 and 4, 3, 5. The last point
        // has no segment after it.
        if (const int k = i * 2; i < last) triangles.insert(triangles.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
    strip_.setVertices(std::move(vertices));
    strip_.setUv(std::move(uv));
    strip_.setColors(std::move(colors));
    strip_.setTriangles(std::move(triangles));
    // The shape points at the member mesh, which the next call overwrites, even one for another
    // view.
    return {&strip_};
}

void StripRenderer::fingerprint(Fingerprint& print) {
    for (Vector3 point : worldPoints()) print.add(point);
    print.add(startWidth, endWidth, widthMultiplier, startColor, endColor);
}

void LineRenderer::describe(Class<LineRenderer>& c) {
    c.base<StripRenderer>();
    c.field("positions", &LineRenderer::positions);
    c.field("useWorldSpace", &LineRenderer::useWorldSpace);
    c.field("loop", &LineRenderer::loop);
}

std::vector<Vector3> LineRenderer::worldPoints() {
    std::vector<Vector3> points = positions;
    if (!useWorldSpace)
        for (Vector3& point : points) point = transform()->transformPoint(point);
    // Three points become four, which closes the ring. Two would only run back over themselves.
    if (loop && points.size() > 2) points.push_back(points[0]);
    return points;
}

void TrailRenderer::describe(Class<TrailRenderer>& c) {
    c.base<StripRenderer>();
    c.field("emitting", &TrailRenderer::emitting);
    c.field("time", &TrailRenderer::time);
    c.field("minVertexDistance", &TrailRenderer::minVertexDistance);
    c.property("positionCount", &TrailRenderer::positionCount);
}

void TrailRenderer::onLateFrame() {
    // Ageing goes on while `emitting` is off, so a stopped trail still fades away.
    for (Point& point : points_) point.age += Time::delta();
    std::erase_if(points_, [this](const Point& point) { return point.age > time; });

    const Vector3 here = transform()->position();
    // The distance is taken from the newest point, which insertion at the front keeps at index 0.
    if (emitting && (points_.empty() || distance(here, points_[0].position) >= minVertexDistance))
        points_.insert(points_.begin(), {here});
}

std::vector<Vector3> TrailRenderer::worldPoints() {
    if (points_.size() < 2) return {};
    // Cutting each corner once rounds the strip off.
    std::vector<Vector3> smooth{emitting ? transform()->position() : points_.front().position};
    // Points at x = 4 and x = 0 add 3 and 1 between them, and the corners themselves are left out.
    for (size_t i = 1; i < points_.size(); ++i)
        for (float t : {0.25f, 0.75f}) smooth.push_back(lerp(points_[i - 1].position, points_[i].position, t));
    smooth.push_back(points_.back().position);
    return smooth;
}

}  // namespace mavu
