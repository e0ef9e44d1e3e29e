/*
 * Builds the vertex data of the basic shapes. Most shapes go through a Builder, which gathers
 * vertices and triangles from chained calls: `face` adds a flat rectangle, `lathe` turns an
 * outline about y, and `cap` is a lathe of two points. `finish` then moves the data into a new
 * mesh, so a Builder serves for one mesh. Front faces depend on the order of points, which is why
 * outlines must run upwards on their outer side. `grid` makes lines instead and fills its mesh
 * directly.
 */
#include "engine/render/Primitives.h"

#include "engine/core/Resources.h"

namespace mavu::Primitives {
namespace {

/// A point of an outline that is turned about y: x is the distance from the axis.
struct ProfilePoint {
    // The normal may have any length other than zero, as `add` scales it to 1.
    Vector2 position, normal;
};
using Profile = std::vector<ProfilePoint>;

class Builder {
public:
    /// A rectangle with these half axes, seen from the front with `right` to the right.
    Builder& face(Vector3 center, Vector3 right, Vector3 up) {
        // Indices count from here, so that further parts can be added to the same mesh.
        const int first = int(vertices.size());
        // This order puts the two left corners first, each lower one before its upper one, as
        // `connect` expects.
        for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)})
            add(center + right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1), cross(up, right), corner);
        connect(first, first + 2);
        return *this;
    }

    /// The outline runs upwards on the outside.
    Builder& lathe(const Profile& profile, int sides = 48) {
        // The outline needs at least two points, as the texture's v divides by rows - 1.
        const int first = int(vertices.size()), rows = int(profile.size());
        for (int side = 0; side <= sides; ++side) {
            // The last column repeats the first, with u = 1 instead of 0. The remainder gives both
            // the very same angle, so rounding cannot open the seam. With 48 sides and 2 rows that
            // makes 49 * 2 = 98 vertices.
            const float turn = 2 * Pi * (side % sides) / sides;
            const auto turned = [&](Vector2 p) { return Vector3(p.x * std::cos(turn), p.y, p.x * std::sin(turn)); };
            for (int row = 0; row < rows; ++row) {
                add(turned(profile[row].position), turned(profile[row].normal),
                    {float(side) / sides, float(row) / (rows - 1)});
                // The column to the right is added in the next round; its indices are already
                // known.
                if (side < sides && row + 1 < rows) connect(first + side * rows + row, first + (side + 1) * rows + row);
            }
        }
        return *this;
    }

    /// Facing up at the top and down at the bottom.
    Builder& cap(float radius, float height) {
        const ProfilePoint center{{0, height}, {0, sign(height)}}, rim{{radius, height}, center.normal};
        // A closed outline would go from the bottom centre out to the rim, up the side and back in
        // to the top centre. Each cap keeps its direction from that path, which turns its
        // triangles outwards.
        return lathe(height < 0 ? Profile{center, rim} : Profile{rim, center});
    }

    Ref<Mesh> finish(std::string name) {
        const Ref<Mesh> mesh = make<Mesh>();
        mesh->setName(std::move(name));
        mesh->setVertices(std::move(vertices));
        mesh->setNormals(std::move(normals));
        mesh->setUv(std::move(uv));
        mesh->setTriangles(std::move(triangles));
        return mesh;
    }

private:
    void add(Vector3 position, Vector3 normal, Vector2 onTexture) {
        vertices.push_back(position);
        // The lower limit turns the zero normal of a rectangle without area into zero rather than
        // NaN.
        normals.push_back(normal / std::max(normal.length(), 1e-20f));
        uv.push_back(onTexture);
    }

    /// Each is a lower corner, followed by the one above it.
    void connect(int left, int right) {
        // For example, connect(0, 2) gives the triangles 0, 1, 2 and 2, 1, 3.
        triangles.insert(triangles.end(), {left, left + 1, right, right, left + 1, right + 1});
    }

    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
};

// Appends steps + 1 points to `start`, so arcs can be joined into one outline. 0 degrees points
// away from the axis and 90 points up.
Profile arc(Vector2 center, float radius, float fromDegrees, float toDegrees, int steps, Profile start = {}) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = lerp(fromDegrees, toDegrees, float(i) / steps) * Deg2Rad;
        const Vector2 normal(std::cos(angle), std::sin(angle));
        start.push_back({center + normal * radius, normal});
    }
    return start;
}

}  // namespace

Ref<Mesh> quad(Vector2 size) { return Builder().face({}, {size.x / 2, 0, 0}, {0, size.y / 2, 0}).finish("quad"); }

Ref<Mesh> plane(Vector2 size) { return Builder().face({}, {size.x / 2, 0, 0}, {0, 0, size.y / 2}).finish("plane"); }

Ref<Mesh> cube(Vector3 size) {
    Builder builder;
    const Vector3 half = size / 2;
    for (Vector3 out : {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back}) {
        // For the top and bottom faces, y would be parallel to `out` and the cross product below
        // would vanish.
        const Vector3 up = out.y == 0 ? Vector3::up : Vector3::forward;
        builder.face(out * half, cross(out, up) * half, up * half);
    }
    return builder.finish("cube");
}

Ref<Mesh> sphere(float radius) { return Builder().lathe(arc({}, radius, -90, 90, 24)).finish("sphere"); }

Ref<Mesh> cylinder(float radius, float height) {
    const float half = height / 2;
    return Builder()
        .lathe({{{radius, -half}, Vector2::right}, {{radius, half}, Vector2::right}})
        .cap(radius, -half)
        .cap(radius, half)
        .finish("cylinder");
}

Ref<Mesh> capsule(float radius, float height) {
    // The height includes both domes: radius 0.5 and height 2 leave a straight part from -0.5 to
    // 0.5. A height below twice the radius gives a sphere. The side wall needs no points of its
    // own, as it spans the gap between the two arcs.
    const float half = std::max(height / 2 - radius, 0.f);
    return Builder().lathe(arc({0, half}, radius, 0, 90, 12, arc({0, -half}, radius, -90, 0, 12))).finish("capsule");
}

Ref<Mesh> cone(float radius, float height) {
    Profile slope;  // in several rings, or the tip would shade in facets
    // The slope runs along (-radius, height), so (height, radius) is at right angles to it.
    for (float t : {0.f, 0.5f, 0.8f, 0.95f, 1.f})
        slope.push_back({{radius * (1 - t), height * (t - 0.5f)}, {height, radius}});
    return Builder().lathe(slope).cap(radius, -height / 2).finish("cone");
}

Ref<Mesh> torus(float radius, float thickness) {
    const int around = thickness < radius * 0.1f ? 8 : 20;
    // Starting at -180 degrees, on the inside of the ring, takes the outline through the bottom,
    // up the outside and back over the top.
    return Builder().lathe(arc({radius, 0}, thickness, -180, 180, around), 64).finish("torus");
}

Ref<Mesh> grid(float radius, float spacing) {
    std::vector<Vector3> points;
    std::vector<Color> colors;
    std::vector<int> lines;
    // The number of cells from the centre to the edge: radius 5 with spacing 0.5 gives 10. The
    // upper limit bounds the number of lines when the spacing is tiny.
    const int reach = clampInt(int(radius / std::max(spacing, Tiny)), 1, 100);
    const auto add = [&](Vector3 cell) {
        lines.push_back(int(points.size()));
        points.push_back(cell * spacing);
        // Full strength up to about 0.29 of the reach, 0.7 halfway and nothing at the edge.
        colors.push_back(Color::white.withAlpha(clamp01(1.4f * (1 - cell.length() / reach))));
    };
    for (float across = -reach; across <= reach; ++across) {
        // Lines are laid in pieces of one cell, because alpha is interpolated between end points:
        // one long line between two faded ends would be invisible throughout.
        for (float along = -reach; along < reach; ++along) {
            // The middle of a piece decides. With a reach of 10, the piece from 9 to 10 is kept at
            // across 0 (9.5) and dropped at across 4 (about 10.3).
            if (Vector2(across, along + 0.5f).length() > reach) continue;
            add({across, 0, along}), add({across, 0, along + 1});
            add({along, 0, across}), add({along + 1, 0, across});
        }
    }
    const Ref<Mesh> mesh = make<Mesh>();
    mesh->setName("grid");
    mesh->setVertices(std::move(points));
    mesh->setColors(std::move(colors));
    mesh->setIndices(std::move(lines), Topology::Lines);
    return mesh;
}

Ref<Mesh> shared(std::string_view name) { return Resources::load<Mesh>(name); }

}  // namespace mavu::Primitives
