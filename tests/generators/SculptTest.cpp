/*
 * Checks how shape descriptions become triangle surfaces and how mistakes in them are reported.
 * The surfaces are judged by what holds for a closed mesh however it is divided into triangles:
 * edges that pair up, and the volume enclosed.
 */
#include "sculpt/Model.h"
#include "sculpt/Shapes.h"

#include <gmock/gmock.h>
#include <map>
#include <numbers>

namespace mavu::sculpt {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Adds the signed volumes of the tetrahedra between the origin and each triangle. What lies
// outside the surface cancels out, and a surface that faces inwards gives a negative volume.
float volumeOf(const Surface& surface) {
    float volume = 0;
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        auto corner = [&](int k) { return surface.points[surface.indices[i + k]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// Counts an edge up in one direction and down in the other. Neighbouring triangles with the same
// winding use their common edge in opposite directions, so a closed surface leaves zeros.
bool isClosed(const Surface& surface) {
    std::map<std::pair<unsigned, unsigned>, int> balance;
    for (size_t i = 0; i < surface.indices.size(); ++i) {
        // The third corner leads back to the first: position 5 is joined to 3.
        const unsigned from = surface.indices[i], to = surface.indices[i % 3 == 2 ? i - 2 : i + 1];
        balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    return std::ranges::all_of(balance, [](auto& edge) { return edge.second == 0; });
}

TEST(Sculpt, ShapesBecomeClosedOutwardSurfacesOfTheirTrueVolume) {
    // The volumes follow from geometry. The rod is a cylinder of 9 * pi * 10 with two half balls
    // of radius 3, together 36 * pi; the cut box is 1000 - 4 * 4 * 10 = 840.
    const std::pair<const char*, float> cases[] = {
        {"[{ball: [4, 6, 8], turn: [20, 30, 40], at: [9, 1, 2]}]", 4 * pi / 3 * 4 * 6 * 8},
        {"[{rod: [[0, 0, 0, 3], [0, 10, 0, 3]]}]", 90 * pi + 36 * pi},
        {"[{loft: [[0, 4, -2, 4], [10, 4, -2, 4]], caps: [3, 3]}]", 120 * pi + 48 * pi},
        {"[{lathe: [[0, 0], [6, 0], [0, 12]]}]", 144 * pi},
        {"[{prism: [[0, 0], [10, 0], [0, 10]], depth: 6}]", 300},
        {"[{ring: [8, 6]}]", 2 * pi * pi * 8 * 9},
        {"[{box: 10}, {box: [4, 4, 20], cut: 0}]", 840},
        {"[{ball: 6}, {box: 20, at: [0, 10, 0], keep: 0}]", 144 * pi},
        {"[{box: 6, at: [9, 0, 0], mirror: 0}, {box: 6, at: [9, 9, 0], around: 4}]", 6 * 216},
    };
    for (auto [shapes, volume] : cases) {
        const Surface surface = surfaceOf(readShapes(Source::parse(shapes)), {0.3f, 3000});
        EXPECT_TRUE(isClosed(surface)) << shapes;
        EXPECT_NEAR(volumeOf(surface), volume, volume * 0.02f) << shapes;
    }
}

TEST(Sculpt, ACreasedBoxKeepsItsCornersAndFlatFaces) {
    const Surface box = surfaceOf(readShapes(Source::parse("[{box: [10.3, 7.7, 5.1]}]")), {1, 12, 30});
    EXPECT_NEAR(volumeOf(box), 10.3f * 7.7f * 5.1f, 4);
    // The absolute components of a unit normal add up to 1 along an axis and to more elsewhere, so
    // rounded edges would show.
    for (const Point& point : box.points) EXPECT_NEAR(glm::dot(glm::abs(point.normal), vec3(1)), 1, 0.03f);
}

TEST(Sculpt, MistakesInAContentFileAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{on: a, paint: p, cell: 1, triangles: 9, shapes: [{bal: 3}]}", "text:4: unknown key 'bal'"},
        {"{on: b, paint: p, cell: 1, triangles: 9, shapes: [{ball: 3}]}", "text:4: no node is called 'b'"},
        {"{on: a, paint: p, cell: x, triangles: 9, shapes: [{ball: 3}]}", "text:4: 'x' is not a number"},
        {"{on: a, paint: p, cell: 1, triangles: 9, shapes: [{ball: 3}, {ball: 5, cut: 0}]}", "text:4: nothing is left"},
    };
    for (auto [part, message] : cases) {
        const Source source = Source::parse(std::string("paints: {p: {color: 9}}\nnodes: {a: {}}\nparts:\n- ") + part);
        EXPECT_THAT([&] { readModel(source); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace mavu::sculpt
