/*
 * Turns path strings into coverage by distance: each path is flattened into polylines, and each
 * pixel takes its value from how far its centre lies from the nearest segment. Distances stay in
 * units of the grid until the last step divides them by the size of a pixel, so edges are one
 * pixel soft at any size.
 */
#include "engine/widgets/text/IconPath.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace mavu {

namespace {

constexpr float gridSize = 24;
constexpr float penRadius = 1;
constexpr int curveSteps = 12;

using Polyline = std::vector<Vector2>;

// Interpolates between neighbours until one point is left (de Casteljau), so three controls give a
// quadratic curve and four a cubic. The list is used up on the way, hence the copy.
Vector2 onCurve(Polyline controls, float t) {
    for (; controls.size() > 1; controls.pop_back())
        for (size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = lerp(controls[i], controls[i + 1], t);
    return controls[0];
}

Polyline circle(Vector2 centre, float radius) {
    constexpr int steps = 4 * curveSteps;
    Polyline points;
    // Goes up to `steps` itself: the last of the 49 points falls on the first and closes the ring
    // for the pen.
    for (int i = 0; i <= steps; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * float(i) / steps;
        points.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

std::vector<Polyline> flatten(std::string_view path) {
    std::string spaced(path);
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream in(spaced);
    auto number = [&] {
        float value = 0;
        in >> value;
        return value;
    };
    // Braces make x be read before y; the arguments of a call would have no fixed order.
    auto point = [&] { return Vector2{number(), number()}; };

    std::vector<Polyline> lines;
    for (char command = 0; (in >> std::ws).good();) {
        // A number in place of a letter repeats the last command, but as a line after M or Z: "M 1
        // 1 2 2" draws from 1,1 to 2,2.
        if (std::isalpha(in.peek()))
            command = char(in.get());
        else if (command == 'M' || command == 'Z')
            command = 'L';

        if (command == 'M') {
            lines.push_back({point()});
        } else if (command == 'O') {
            Vector2 centre = point();
            lines.push_back(circle(centre, number()));
        } else if (lines.empty()) {
            break;
        } else if (Polyline& line = lines.back(); command == 'L') {
            line.push_back(point());
        } else if (command == 'H') {
            line.push_back({number(), line.back().y});
        } else if (command == 'V') {
            line.push_back({line.back().x, number()});
        } else if (command == 'Z') {
            line.push_back(line.front());
        } else if (command == 'Q' || command == 'C') {
            Polyline controls{line.back(), point(), point()};
            if (command == 'C') controls.push_back(point());
            for (int i = 1; i <= curveSteps; ++i) line.push_back(onCurve(controls, float(i) / curveSteps));
        } else {
            break;
        }
    }
    return lines;
}

float distanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    Vector2 along = to - from;
    float t = dot(along, along) > 0 ? dot(point - from, along) / dot(along, along) : 0;
    return distance(point, lerp(from, to, t));
}

/// Distance to the nearest line; when they are `filled`, negative inside.
float distanceTo(const std::vector<Polyline>& lines, Vector2 point, bool filled) {
    // Without lines the answer stays a whole grid away, which leaves the pixel empty.
    float nearest = gridSize;
    bool inside = false;
    for (const Polyline& line : lines) {
        // A filled outline starts at 0 to include the edge from its last point back to its first.
        for (size_t i = filled ? 0 : 1; i < line.size(); ++i) {
            Vector2 from = i > 0 ? line[i - 1] : line.back(), to = line[i];
            nearest = std::min(nearest, distanceToSegment(point, from, to));
            // Edges crossed by a ray to the right flip the side. Level edges never pass this test,
            // so the division below is never by 0.
            if ((from.y > point.y) != (to.y > point.y))
                inside ^= point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        }
    }
    return filled && inside ? -nearest : nearest;
}

}  // namespace

Coverage rasterizePaths(std::string_view fill, std::string_view stroke, int size) {
    const std::vector<Polyline> areas = flatten(fill), strokes = flatten(stroke);
    const float pixel = gridSize / float(size);
    Coverage result{.width = size, .height = size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Vector2 point{(float(x) + 0.5f) * pixel, gridSize - (float(y) + 0.5f) * pixel};
            float outside = std::min(distanceTo(areas, point, true), distanceTo(strokes, point, false) - penRadius);
            // A centre right on the edge gives 128, half a pixel inside 255 and half a pixel
            // outside 0.
            result.pixels.push_back(uint8_t(std::clamp(0.5f - outside / pixel, 0.f, 1.f) * 255 + 0.5f));
        }
    }
    return result;
}

}  // namespace mavu
