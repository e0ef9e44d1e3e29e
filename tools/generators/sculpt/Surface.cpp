/*
 * Turns a distance field into a triangle mesh with normals and tints. A net of vertices is laid
 * over the places where the distance changes sign, then thinned to the wanted number of triangles,
 * and shaded last because thinning drops points. With a crease, vertices are drawn onto edges and
 * normals come from the faces; without one, normals and the darkening of hollows are read from the
 * field itself.
 */
#include "sculpt/Surface.h"

#include <meshoptimizer.h>
#include <unordered_map>

namespace mavu::sculpt {
namespace {

using glm::ivec3;

// A zero vector gives +y instead of a division by zero.
vec3 unit(vec3 v) { return glm::length(v) > 1e-12f ? glm::normalize(v) : axisY; }

/// Surface nets: one vertex in every cell that the surface passes, one quad across every edge that it cuts.
/// An octree descent keeps the samples near the surface.
class Net {
public:
    Net(const Field& field, float cell, bool sharp) : _field(field), _cell(cell), _sharp(sharp) {
        const vec3 size = field.extent.size();
        // Doubling from one block lets the descent halve down to blocks exactly, and the 4 spare
        // cells leave a border round the solid. An extent of 1 with cells of 0.1 goes 4, 8, 16, as
        // 12 * 0.1 covers it.
        int cells = block;
        while (float(cells - 4) * cell < std::max({size.x, size.y, size.z})) cells *= 2;
        // Centred, so that a symmetric solid is sampled symmetrically.
        _origin = field.extent.center() - float(cells) * cell / 2;
        descend(ivec3(0), cells);
        // Quads wait until the descent is over, since their four cells can lie in different
        // blocks.
        for (const Crossing& crossing : _crossings) join(crossing);
    }

    Surface surface;

private:
    static constexpr int block = 4;
    struct Crossing {
        ivec3 cell;
        int axis;
        bool outwards;
    };

    // The added 1 lets `join` ask for cells at -1, below the grid. y and z have 20 bits each, so a
    // grid must stay under about a million cells a side.
    static uint64_t keyOf(ivec3 c) { return uint64_t(c.x + 1) << 40 | uint64_t(c.y + 1) << 20 | uint64_t(c.z + 1); }
    // The bits of `i` stand for x, y and z: 5 is (1, 0, 1).
    static ivec3 corner(int i) { return {i & 1, i >> 1 & 1, i >> 2}; }
    vec3 place(vec3 cell) const { return _origin + cell * _cell; }

    // Halves a cube until it is one block, dropping any whose middle is farther than `reach` from
    // the extent or from the surface.
    void descend(ivec3 from, int cells) {
        // Half the diagonal is 0.87; the rest allows for distances that are too large on steep lofts.
        const float reach = float(cells) * _cell * 1.7f;
        const vec3 middle = place(vec3(from) + float(cells) / 2);
        if (_field.extent.distance(middle) > reach || std::abs(_field.distance(middle)) > reach) return;
        if (cells == block) return sampleBlock(from);
        for (int i = 0; i < 8; ++i) descend(from + corner(i) * (cells / 2), cells / 2);
    }

    void sampleBlock(ivec3 from) {
        // Neighbouring cells share corners, so 125 samples serve 64 cells that would otherwise
        // take 512.
        float samples[block + 1][block + 1][block + 1];
        for (int x = 0; x <= block; ++x)
            for (int y = 0; y <= block; ++y)
                for (int z = 0; z <= block; ++z) samples[x][y][z] = _field.distance(place(from + ivec3(x, y, z)));
        for (int n = 0; n < block * block * block; ++n) {
            const ivec3 cell(n % block, n / block % block, n / block / block);
            float corners[8];
            for (int i = 0; i < 8; ++i) {
                const ivec3 at = cell + corner(i);
                corners[i] = samples[at.x][at.y][at.z];
            }
            addCell(from + cell, corners);
        }
    }

    void addCell(ivec3 cell, const float (&corners)[8]) {
        _cuts.clear();
        vec3 sum(0);
        for (int i = 0; i < 8; ++i)
            for (int axis = 0; axis < 3; ++axis) {
                // Where `i` already has this bit, `j` equals `i` and the sign test skips it, so
                // each of the 12 edges is seen once.
                const int j = i | 1 << axis;
                if ((corners[i] < 0) == (corners[j] < 0)) continue;
                _cuts.push_back(cutOf(place(cell + corner(i)), place(cell + corner(j)), corners[i], corners[j]));
                sum += _cuts.back();
                // An edge of the grid starts at corner 0 of just one cell, so recording it there
                // gives one quad per edge and not four.
                if (i == 0) _crossings.push_back({cell, axis, corners[0] < 0});
            }
        if (_cuts.empty()) return;
        const vec3 middle = sum / float(_cuts.size());
        _vertexOf[keyOf(cell)] = unsigned(surface.points.size());
        surface.points.push_back({.position = _sharp ? meetingOfFaces(middle) : middle});
    }

    /// Where the surface cuts an edge. Beside a sharp edge the distance has a kink, so there the span is narrowed
    /// first.
    vec3 cutOf(vec3 from, vec3 to, float atFrom, float atTo) const {
        for (int step = 0; _sharp && step < 3; ++step) {
            const vec3 middle = (from + to) / 2.f;
            const float distance = _field.distance(middle);
            // The end on the same side as the middle moves up to it. The ends therefore keep
            // opposite signs, and the division below cannot be by zero.
            const bool beyond = (distance < 0) == (atFrom < 0);
            (beyond ? from : to) = middle;
            (beyond ? atFrom : atTo) = distance;
        }
        // With -1 at one end and 3 at the other, the cut lies at -1 / -4 = 0.25 of the way.
        return glm::mix(from, to, atFrom / (atFrom - atTo));
    }

    /// The point nearest to the tangent planes at all the cuts, held lightly to `middle` where they leave it free.
    vec3 meetingOfFaces(vec3 middle) const {
        // On a flat face all normals agree and fix one direction only; this small diagonal keeps
        // the matrix invertible and leaves the other directions at `middle`. The clamp below stops
        // nearly parallel planes from throwing the vertex more than a cell away along an axis.
        glm::mat3 planes(0.01f);
        vec3 pull(0);
        for (vec3 cut : _cuts) {
            const vec3 normal = unit(_field.gradient(cut, _cell / 50));
            planes += glm::outerProduct(normal, normal);
            pull += normal * glm::dot(normal, cut - middle);
        }
        return middle + glm::clamp(glm::inverse(planes) * pull, -_cell, _cell);
    }

    void join(const Crossing& crossing) {
        ivec3 u = corner(1 << (crossing.axis + 1) % 3), v = corner(1 << (crossing.axis + 2) % 3);
        // Swapping the sides reverses the winding, so that the quad faces out of the solid either
        // way.
        if (!crossing.outwards) std::swap(u, v);
        std::vector<unsigned> quad;
        for (ivec3 cell : {crossing.cell, crossing.cell - u, crossing.cell - u - v, crossing.cell - v}) {
            auto found = _vertexOf.find(keyOf(cell));
            // A quad needs all four vertices; if a cell round the edge has none, it is left out.
            if (found == _vertexOf.end()) return;
            quad.push_back(found->second);
        }
        for (int i : {0, 1, 2, 0, 2, 3}) surface.indices.push_back(quad[i]);
    }

    const Field& _field;
    float _cell;
    bool _sharp;
    vec3 _origin;
    std::unordered_map<uint64_t, unsigned> _vertexOf;
    std::vector<Crossing> _crossings;
    std::vector<vec3> _cuts;  ///< of the cell in hand
};

void dropUnusedPoints(Surface& surface) {
    auto& [points, indices] = surface;
    // Triangles are ordered first, because the next call renumbers points by their first use and
    // returns how many are used at all.
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), points.size());
    points.resize(meshopt_optimizeVertexFetch(points.data(), indices.data(), indices.size(), points.data(),
                                              points.size(), sizeof(Point)));
}

void simplify(Surface& surface, int triangles) {
    auto& [points, indices] = surface;
    // A count of indices, three to a triangle, and no more than there are. The result can stay
    // above it, so the size comes from what `meshopt_simplify` returns.
    const size_t target = std::min(size_t(triangles) * 3, indices.size());
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &points[0].position.x,
                                    points.size(), sizeof(Point), target, 1, 0, nullptr));
    dropUnusedPoints(surface);
}

void shadeSmoothly(Surface& surface, const Field& field, float cell) {
    for (Point& point : surface.points) {
        // Central differences, for the lopsided four-point gradient would show across so wide a span.
        vec3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            vec3 step(0);
            step[axis] = cell * 0.8f;
            // Not divided by the span, since only the direction is kept.
            slope[axis] = field.distance(point.position + step) - field.distance(point.position - step);
        }
        point.normal = unit(slope);
    }
}

void tintHollows(Surface& surface, const Field& field, float cell) {
    for (Point& point : surface.points) {
        float openness = 0;
        // Over open, flat ground the distance grows as fast as the reach, a ratio of 1, and nearby
        // walls lower it. Each reach gives up to half the openness. The normals must be set before
        // this.
        for (float reach : {2 * cell, 5 * cell})
            openness += glm::smoothstep(0.2f, 0.85f, field.distance(point.position + point.normal * reach) / reach) / 2;
        point.tint = glm::mix(vec3(0.66f, 0.6f, 0.57f), vec3(1), openness);
    }
}

/// Every corner takes the mean of the faces round it that lie within `crease` of its own, large faces counting most.
void shadeByFaces(Surface& surface, float crease) {
    auto& [points, indices] = surface;
    std::vector<vec3> faces;
    std::vector<std::vector<vec3>> facesAt(points.size());
    for (size_t i = 0; i < indices.size(); i += 3) {
        const vec3 a = points[indices[i]].position;
        // The cross product is as long as twice the face's area, so the plain sums below weigh
        // faces by size.
        faces.push_back(glm::cross(points[indices[i + 1]].position - a, points[indices[i + 2]].position - a));
        for (size_t k = i; k < i + 3; ++k) facesAt[indices[k]].push_back(faces.back());
    }
    std::vector<Point> corners;
    for (size_t i = 0; i < indices.size(); ++i) {
        vec3 sum(0);
        for (vec3 face : facesAt[indices[i]])
            if (glm::dot(unit(face), unit(faces[i / 3])) > std::cos(glm::radians(crease))) sum += face;
        corners.push_back({.position = points[indices[i]].position, .normal = unit(sum)});
    }
    // There is one corner per index by now. Without an index list the remap table is itself the
    // new one, and corners equal in every byte are merged, so points are split only where normals
    // differ across a crease.
    points.resize(meshopt_generateVertexRemap(indices.data(), nullptr, corners.size(), corners.data(), corners.size(),
                                              sizeof(Point)));
    meshopt_remapVertexBuffer(points.data(), corners.data(), corners.size(), sizeof(Point), indices.data());
}

}  // namespace

void Surface::append(const Surface& other) {
    // Must come before the points are appended: with 10 points held, the other's index 3 becomes
    // 13.
    for (unsigned index : other.indices) indices.push_back(index + unsigned(points.size()));
    points.insert(points.end(), other.points.begin(), other.points.end());
}

void Surface::move(const Placement& by) {
    for (Point& point : points) {
        point.position = by * point.position;
        point.normal = by.rotation * point.normal;
    }
}

void Surface::mirror() {
    for (Point& point : points) {
        point.position = mirrored(point.position);
        point.normal = mirrored(point.normal);
    }
    // Mirroring turns the winding round, and swapping two corners turns it back outwards.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

Extent Surface::extent() const {
    // Without points this keeps its inverted bounds, min 1e9 and max -1e9.
    Extent extent;
    for (const Point& point : points) extent.add(point.position);
    return extent;
}

Surface surfaceOf(const Field& field, const Meshing& meshing) {
    Surface surface = Net(field, meshing.cell, meshing.crease > 0).surface;
    // A field with no surface on the grid gives an empty mesh; `simplify` needs at least one point
    // to address.
    if (surface.indices.empty()) return {};
    simplify(surface, meshing.triangles);
    if (meshing.crease > 0) {
        shadeByFaces(surface, meshing.crease);
    } else {
        shadeSmoothly(surface, field, meshing.cell);
        tintHollows(surface, field, meshing.cell);
    }
    return surface;
}

}  // namespace mavu::sculpt
