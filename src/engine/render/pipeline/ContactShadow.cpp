/*
 * Turns the triangles of things close above a floor into a small map of how dark that floor is.
 * `start` picks the casters and gives their shapes to a worker, which keeps the lowest height over
 * each cell, blurs two measures of nearness and merges them into bytes. `finish` moves the result
 * into the public fields, while `settle` drops it. `madeFor_` is the fingerprint of the latest
 * request, zeroed when its result does not reach the map.
 */
#include "engine/render/pipeline/ContactShadow.h"

#include "engine/io/ThreadPool.h"

namespace mavu {
namespace {

constexpr float reach = 0.7f;      // metres above the floor from which things no longer darken it
constexpr float margin = 0.45f;    // metres by which the darkness spreads
constexpr float largestThing = 6;  // metres; anything wider is scenery and has a floor of its own
constexpr int largestMap = 192;

struct Grid {
    int width, height;
    std::vector<float> cells;

    float& at(int x, int y) { return cells[size_t(y) * width + x]; }
};

/// A box blur along the rows that also swaps rows and columns.
Grid blurAcross(const Grid& in, int radius) {
    Grid out{in.height, in.width, std::vector<float>(in.cells.size())};
    for (int y = 0; y < in.height; ++y) {
        const float* row = &in.cells[size_t(y) * in.width];
        float sum = 0;
        // A running sum over 2 * radius + 1 cells. Starting at -radius fills the window before the
        // first write. Cells beyond the row count as 0 but the divisor stays, so values fade at
        // the borders.
        for (int x = -radius; x < in.width; ++x) {
            if (x + radius < in.width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) out.at(y, x) = sum / (2 * radius + 1);
        }
    }
    return out;
}

/// How near the lowest surface is, from 0 at `range` to 1 on the floor, blurred by about `radius` cells.
Grid nearness(Grid heights, float range, float radius) {
    for (float& cell : heights.cells) cell = clamp01(1 - cell / range), cell *= cell;
    // Each pass swaps the axes, so the count must be even for the grid to come back upright: two
    // passes blur along x and two along y.
    for (int pass = 0; pass < 4; ++pass) heights = blurAcross(heights, std::max(roundToInt(radius), 1));
    return heights;
}

/// The corners are in cells, with their height above the floor as z.
void lower(Grid& heights, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 low = min(a, min(b, c)), high = max(a, max(b, c));
    // A triangle that leaves the grid is dropped whole, which keeps every index below in range.
    // The negated test also drops NaN corners.
    if (!(low.z < reach && high.z > -0.01f && low.x >= 0 && low.y >= 0 && high.x < heights.width &&
          high.y < heights.height))
        return;
    // Marks one corner first, so that triangles too small to cover a cell's centre still count.
    float& corner = heights.at(int(a.x), int(a.y));
    corner = std::min(corner, a.z);

    // Twice the signed area. Dividing by it makes u and v positive inside for either winding.
    const float area = cross((b - a).xy(), (c - a).xy());
    if (std::abs(area) < 0.5f) return;
    for (int y = int(low.y); y <= int(high.y); ++y) {
        for (int x = int(low.x); x <= int(high.x); ++x) {
            const Vector2 offset = Vector2(x + 0.5f, y + 0.5f) - a.xy();
            const float u = cross(offset, (c - a).xy()) / area, v = cross((b - a).xy(), offset) / area;
            if (u >= 0 && v >= 0 && u + v <= 1)
                heights.at(x, y) = std::min(heights.at(x, y), a.z + (b.z - a.z) * u + (c.z - a.z) * v);
        }
    }
}

void lower(Grid& heights, const Shape& shape, const Matrix4& worldToGrid) {
    if (!shape.mesh || !shape.mesh->drawable() || shape.mesh->topology() != Topology::Triangles) return;
    const Matrix4 toGrid = worldToGrid * shape.toWorld;
    std::vector<Vector3> points = shape.mesh->vertices();
    for (Vector3& point : points) point = toGrid.point(point);
    const auto& indices = shape.mesh->triangles();
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 &a = points[indices[i]], &b = points[indices[i + 1]], &c = points[indices[i + 2]];
        if (std::min({a.z, b.z, c.z}) < reach) lower(heights, a, b, c);
    }
}

/// The map of the shapes close above a floor, which `box` holds.
ContactShadow::Made makeMap(const std::vector<Shape>& close, const Bounds& box, float floorHeight) {
    ContactShadow::Made made;
    const Vector2 size = Vector2(box.size().x, box.size().z) + Vector2::one * (2 * margin);
    // A box 2 m wide needs 2.9 m with its margins; 192 cells of 0.015 reach only 2.88, so the cell
    // grows to 0.0225.
    float cell = 0.015f;
    while (std::max(size.x, size.y) > cell * largestMap) cell *= 1.5f;
    // Whole multiples of the cell, so cells of one size keep their places in the world as things
    // move. The 7 extra cells are 3 spare on either side and 1 for the rounding down.
    const Vector2 first(std::floor((box.min().x - margin) / cell) - 3, std::floor((box.min().z - margin) / cell) - 3);
    Grid heights{ceilToInt(size.x / cell) + 7, ceilToInt(size.y / cell) + 7};
    heights.cells.assign(size_t(heights.width) * heights.height, reach);
    made.area = {first * cell, Vector2(heights.width, heights.height) * cell};

    // World x and z become cells x and y; world y becomes z, still in metres.
    const Matrix4 worldToGrid{
        {{1 / cell, 0, 0, 0}, {0, 0, 1, 0}, {0, 1 / cell, 0, 0}, {-first.x, -first.y, -floorHeight, 1}}};
    for (const Shape& shape : close) lower(heights, shape, worldToGrid);

    const Grid touching = nearness(heights, 0.12f, 0.03f / cell), hovering = nearness(heights, reach, 0.17f / cell);
    made.width = heights.width;
    made.height = heights.height;
    std::vector<uint8_t>& bytes = made.cells;
    bytes.resize(heights.cells.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Rounding in the running sums can leave values slightly below 0. With both measures at 1,
        // open is 0.1 * 0.56 = 0.056 and the byte is 240.
        const float wide = std::max(hovering.cells[i], 0.f);
        const float open = (1 - clamp01(touching.cells[i] * 0.9f)) * (1 - 0.55f * wide / (wide + 0.25f));
        bytes[i] = uint8_t(255 * (1 - open));
    }
    for (int y = 0; y < heights.height; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < heights.width; ++x)
            if (bytes[size_t(y) * heights.width + x] > 0) last = x, first = first < 0 ? x : first;
        if (first < 0) continue;
        // Dark cells 10 to 14 of row 5 give corners at x 9 and 16, y 4 and 7.
        for (const Vector2 corner :
             {Vector2(first - 1, y - 1), Vector2(last + 2, y - 1), Vector2(first - 1, y + 2), Vector2(last + 2, y + 2)})
            made.darkened.push_back(made.area.min() + corner * cell);
    }
    return made;
}

/// The map is worked out while the shadow maps are drawn, which it needs nothing of.
ThreadPool& workers() {
    static ThreadPool pool(1);
    return pool;
}

}  // namespace

void ContactShadow::start(float floorHeight, const Casters& casters) {
    // Must come before the comparison: dropping an unfinished map zeroes `madeFor_`, so the same
    // request is made again.
    settle();
    const uint64_t print = Fingerprint(casters.print).add(floorHeight).value();
    if (std::exchange(madeFor_, print) == print && map) return;
    if (!map) map = make<Texture2D>(1, 1, TextureFormat::Alpha8);

    std::vector<Shape> close;
    Bounds box;
    for (const auto& caster : casters.members) {
        const Bounds& bounds = caster.bounds;
        if (!(bounds.min().y < floorHeight + reach && std::max(bounds.size().x, bounds.size().z) < largestThing))
            continue;
        if (close.empty()) box = bounds;
        box.include(bounds);
        close.push_back(caster.shape({}));
    }
    if (!box.size().finite()) close.clear();

    // Read before `close` is moved from.
    const bool empty = close.empty();
    auto making = std::make_shared<std::packaged_task<Made()>>([close = std::move(close), box, floorHeight] {
        return close.empty() ? Made() : makeMap(close, box, floorHeight);
    });
    coming_ = making->get_future();
    // Run here if there is nothing to draw or the pool refuses, so `coming_` always gets a result
    // or an exception.
    if (empty || !workers().post([making] { (*making)(); })) (*making)();
}

void ContactShadow::finish() {
    if (!coming_.valid()) return;
    Made made;
    try {
        made = coming_.get();
    } catch (...) {
        // Lets the next `start` try again instead of taking the failed map as made.
        madeFor_ = 0;
        throw;
    }
    map->resize(made.width, made.height);
    if (!made.cells.empty()) std::ranges::copy(made.cells, map->rawData().begin());
    area = made.area;
    darkened = std::move(made.darkened);
}

void ContactShadow::settle() {
    if (!coming_.valid()) return;
    // Dropping a packaged task's future does not wait for it, and the worker may still be reading
    // the meshes.
    coming_.wait();
    coming_ = {};
    madeFor_ = 0;
}

}  // namespace mavu
