#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtx/spline.hpp>
#include <vector>

namespace mavu::sculpt {

/// A smooth open curve through `points`, as `steps` straight pieces between each two of them.
template <class Point>
std::vector<Point> smoothed(const std::vector<Point>& points, int steps) {
    const size_t count = points.size();
    if (count < 3) return points;
    std::vector<Point> curve;
    for (size_t i = 0; i + 1 < count; ++i) {
        const Point from = points[i], to = points[i + 1];
        const Point before = i > 0 ? points[i - 1] : 2.f * from - to;
        const Point after = i + 2 < count ? points[i + 2] : 2.f * to - from;
        for (int step = 0; step < steps; ++step)
            curve.push_back(glm::catmullRom(before, from, to, after, float(step) / float(steps)));
    }
    curve.push_back(points.back());
    return curve;
}

/// A closed curve through evenly spaced `keys` at `phase` (one lap is 1). It never overshoots a key, so a value that
/// two keys hold stays put between them.
inline glm::vec3 looped(const std::vector<glm::vec3>& keys, float phase) {
    const float place = (phase - std::floor(phase)) * float(keys.size());
    auto key = [&](int offset) { return keys[(size_t(place) + 2 * keys.size() + offset) % keys.size()]; };
    auto slope = [&](int offset) {
        const glm::vec3 in = key(offset) - key(offset - 1), out = key(offset + 1) - key(offset);
        const glm::vec3 limit = 3.f * glm::min(glm::abs(in), glm::abs(out)) * glm::step(0.f, in * out);
        return glm::clamp((in + out) / 2.f, -limit, limit);
    };
    return glm::hermite(key(0), slope(0), key(1), slope(1), place - std::floor(place));
}

}  // namespace mavu::sculpt
