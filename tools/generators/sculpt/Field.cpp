/*
 * Builds solids as functions that tell how far a point lies from the surface, each paired with a
 * box around the solid. Basic shapes are worked out from radii, beads, sections or outlines; the
 * modifiers move the function of another field into a new one and adjust the box. A query on a
 * combined solid thus runs down through nested functions, and the boxes decide which steps it can
 * skip.
 */
#include "sculpt/Field.h"

#include "sculpt/Curve.h"

namespace mavu::sculpt {
namespace {

constexpr float far = 1e6f;

// Dips below the smaller value where the two differ by less than `blend`, by a quarter of it at
// most: 1 and 1 with blend 0.4 give 1 - 0.16 / 1.6 = 0.9. Blend 0 returns before the division.
float smoothMin(float a, float b, float blend) {
    const float overlap = blend - std::abs(a - b);
    if (overlap <= 0) return std::min(a, b);
    return std::min(a, b) - overlap * overlap / (4 * blend);
}

float ellipsoidDistance(vec3 point, vec3 radii) {
    const vec3 unit = point / radii;
    const float level = glm::length(unit), slope = glm::length(unit / radii);
    // Radii (2, 1, 1) and the point (3, 0, 0) give level 1.5 and slope 0.75, so 1.5 * 0.5 / 0.75 =
    // 1. At the centre the slope is 0 and the smallest radius serves as the depth.
    return slope > 1e-9f ? level * (level - 1) / slope : -std::min({radii.x, radii.y, radii.z});
}

float outlineDistance(const std::vector<vec2>& outline, vec2 point) {
    float nearest = far;
    bool inside = false;
    vec2 from = outline.back();
    for (vec2 to : outline) {
        const vec2 edge = to - from, offset = point - from;
        const float along = glm::clamp(glm::dot(offset, edge) / (glm::dot(edge, edge) + 1e-12f), 0.f, 1.f);
        nearest = std::min(nearest, glm::length(offset - edge * along));
        // Each edge that a ray towards larger x crosses flips `inside`. Comparing both ends with
        // the same > counts a shared corner once and leaves out level edges, so edge.y is not 0
        // here.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

/// The sides of a loft at evenly spaced heights, on a cubic through its sections that is level at both ends.
std::vector<vec4> loftLevels(const std::vector<Section>& sections, int count) {
    auto slope = [&](size_t i) {
        const size_t before = i > 0 ? i - 1 : i, after = std::min(i + 1, sections.size() - 1);
        // An end has a neighbour on one side only; weight 0 makes the skin level there.
        const float weight = before == i || after == i ? 0.f : 1.f;
        return weight * (sections[after].sides - sections[before].sides) / (sections[after].y - sections[before].y);
    };
    std::vector<vec4> levels;
    size_t i = 0;
    for (int level = 0; level < count; ++level) {
        const float y = glm::mix(sections.front().y, sections.back().y, float(level) / float(count - 1));
        while (i + 2 < sections.size() && y > sections[i + 1].y) ++i;
        const float span = sections[i + 1].y - sections[i].y;
        levels.push_back(glm::hermite(sections[i].sides, slope(i) * span, sections[i + 1].sides, slope(i + 1) * span,
                                      (y - sections[i].y) / span));
    }
    return levels;
}

}  // namespace

vec3 Field::gradient(vec3 point, float span) const {
    vec3 sum(0);
    // Four corners of a tetrahedron suffice: for a linear distance the products add up to 2 * span
    // times its slope.
    for (vec3 corner : {vec3(1, -1, -1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, 1, 1)})
        sum += corner * distance(point + corner * (span / 2));
    return sum / (2 * span);
}

vec3 Field::nearest(vec3 point) const {
    const float span = glm::length(extent.size()) / 500;
    for (int step = 0; step < 8; ++step) point -= glm::normalize(gradient(point, span)) * distance(point);
    return point;
}

Field ellipsoid(vec3 radii) {
    return {[radii](vec3 p) { return ellipsoidDistance(p, radii); }, {-radii, radii}};
}

Field roundedBox(vec3 size, float rounding) {
    // The core is smaller by the rounding, which is then added back, so the outer size holds: size
    // 2 with rounding 0.25 has its core end at 0.75, and at x = 1 the distance is 0.25 - 0.25 = 0.
    auto distance = [core = size / 2.f - rounding, rounding](vec3 p) {
        const vec3 beyond = glm::abs(p) - core;
        return glm::length(glm::max(beyond, 0.f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f) - rounding;
    };
    return {distance, {-size / 2.f, size / 2.f}};
}

Field rod(std::vector<vec4> beads) {
    Extent extent;
    for (vec4 bead : beads) extent.add(vec3(bead), vec3(bead.w));
    auto distance = [beads = std::move(beads)](vec3 p) {
        float nearest = far;
        for (size_t i = 1; i < beads.size(); ++i) {
            const vec3 axis(beads[i] - beads[i - 1]), offset = p - vec3(beads[i - 1]);
            const float along = glm::clamp(glm::dot(offset, axis) / (glm::dot(axis, axis) + 1e-12f), 0.f, 1.f);
            nearest =
                std::min(nearest, glm::length(offset - axis * along) - glm::mix(beads[i - 1].w, beads[i].w, along));
        }
        return nearest;
    };
    return {distance, extent};
}

Field loft(const std::vector<Section>& sections, vec2 caps, float squareness) {
    constexpr int count = 256;
    const float bottom = sections.front().y, top = sections.back().y;
    std::vector<vec4> levels = loftLevels(sections, count);
    Extent extent;
    for (vec4 sides : levels) extent.add(Extent{{sides.x, bottom - caps.x, sides.z}, {sides.y, top + caps.y, sides.w}});

    auto distance = [=, levels = std::move(levels)](vec3 p) {
        // Past either end the outline of that end is kept, and the height left over is measured
        // against the cap, which makes the dome.
        const float y = glm::clamp(p.y, bottom, top), place = (y - bottom) / (top - bottom) * (count - 1);
        // At the top, place is 255; level stops at 254 so that level + 1 exists.
        const int level = std::min(int(place), count - 2);
        const vec4 sides = glm::mix(levels[level], levels[level + 1], place - float(level));
        const vec3 radii((sides.y - sides.x) / 2, p.y < bottom ? caps.x : caps.y, (sides.w - sides.z) / 2);
        vec3 offset = p - vec3((sides.x + sides.y) / 2, y, (sides.z + sides.w) / 2);
        // Drawing the diagonals in pushes the outline out towards the rectangle's corners.
        const vec2 squared =
            vec2(offset.x, offset.z) * vec2(offset.x, offset.z) / (vec2(radii.x, radii.z) * vec2(radii.x, radii.z));
        const float sum = squared.x + squared.y + 1e-9f;
        // On an axis the product is 0 and nothing moves; on the diagonal the fraction is 1/4, so
        // squareness 1 pulls to 1 - 0.16 = 0.84.
        const float pull = 1 - 0.64f * squareness * squared.x * squared.y / (sum * sum);
        offset *= vec3(pull, 1, pull);
        // Where the skin slopes, it is nearer than it is along the level.
        const vec4 rate = (levels[level + 1] - levels[level]) * float(count - 1) / (top - bottom);
        const vec2 flare(offset.x < 0 ? -rate.x : rate.y, offset.z < 0 ? -rate.z : rate.w);
        const float slope = glm::dot(flare, squared) / sum;
        return ellipsoidDistance(offset, radii) / std::sqrt(1 + slope * slope);
    };
    return {distance, extent};
}

Field lathe(std::vector<vec2> outline) {
    Extent extent;
    for (vec2& point : outline) extent.add({0, point.y, 0}, {point.x, 0, point.x});
    // An edge on the axis is no surface: close the outline through its mirror image instead.
    if (outline.front().x == 0 && outline.back().x == 0)
        for (size_t i = outline.size() - 2; i > 0; --i) outline.emplace_back(-outline[i].x, outline[i].y);
    return {[outline](vec3 p) { return outlineDistance(outline, {glm::length(vec2(p.x, p.z)), p.y}); }, extent};
}

Field prism(std::vector<vec2> outline, float depth) {
    Extent extent;
    for (vec2 point : outline) extent.add({point, 0}, {0, 0, depth / 2});
    auto distance = [outline = std::move(outline), depth](vec3 p) {
        const vec2 beyond(outlineDistance(outline, vec2(p)), std::abs(p.z) - depth / 2);
        return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
    };
    return {distance, extent};
}

Field ring(float radius, float thickness) {
    const vec3 reach = vec3(radius, 0, radius) + thickness / 2;
    auto distance = [=](vec3 p) {
        return glm::length(vec2(glm::length(vec2(p.x, p.z)) - radius, p.y)) - thickness / 2;
    };
    return {distance, {-reach, reach}};
}

Field placed(Field field, Placement placement, vec3 stretch) {
    Extent extent;
    for (int i = 0; i < 8; ++i) extent.add(placement * (field.extent.corner(i) * stretch));
    glm::mat3 toLocal = glm::mat3_cast(glm::conjugate(placement.rotation));
    // Dividing the columns scales the rows of the matrix, so the stretch is undone after the
    // rotation.
    for (int column = 0; column < 3; ++column) toLocal[column] /= stretch;
    // Scaling by the smallest factor avoids overstating distances: with stretch (2, 1, 1) a local
    // gap of 1 may be 2 along x but is 1 along y.
    const float least = std::min({std::abs(stretch.x), std::abs(stretch.y), std::abs(stretch.z)});
    auto distance = [=, inner = std::move(field.distance)](vec3 p) {
        return inner(toLocal * (p - placement.position)) * least;
    };
    return {distance, extent};
}

Field mirrored(Field field) { return placed(std::move(field), {}, {-1, 1, 1}); }

Field grown(Field field, float by) {
    return {[by, inner = std::move(field.distance)](vec3 p) { return inner(p) - by; }, field.extent.grown(by)};
}

Field hollowed(Field field, float wall) {
    auto distance = [wall, inner = std::move(field.distance)](vec3 p) {
        // Solid where the inner distance lies between -wall and 0. With a wall of 0.2, -0.1 gives
        // -0.1, within the wall, and -0.3 gives 0.1, in the cavity. The outer surface stays, and
        // so does the box.
        return std::abs(inner(p) + wall / 2) - wall / 2;
    };
    return {distance, field.extent};
}

Field combined(std::vector<Step> steps) {
    Extent extent;
    // Cutting and keeping cannot enlarge the solid; adding can, and its fillet bulges by at most
    // blend / 4.
    for (const Step& step : steps)
        if (step.action == Step::Action::Add) extent.add(step.field.extent.grown(step.blend / 4));
    auto distance = [steps = std::move(steps)](vec3 p) {
        float solid = far;
        for (const auto& [field, action, blend] : steps) {
            // A step that lies further off than it can act is not evaluated. The box is a loose bound for
            // approximate distances, hence the margin.
            const float gap = field.extent.distance(p) * 0.7f;
            // Keep is evaluated however far off its field is, since that is where it removes
            // material. For the other two, gap 0 means the point is inside the box, where the
            // distance may be negative and the comparison with the gap would prove nothing.
            if (action == Step::Action::Keep)
                solid = -smoothMin(-solid, -field.distance(p), blend);
            else if (action == Step::Action::Add && (gap == 0 || gap < solid + blend))
                solid = smoothMin(solid, field.distance(p), blend);
            else if (action == Step::Action::Cut && (gap == 0 || gap < blend - solid))
                solid = -smoothMin(-solid, field.distance(p), blend);
        }
        return solid;
    };
    return {distance, extent};
}

}  // namespace mavu::sculpt
