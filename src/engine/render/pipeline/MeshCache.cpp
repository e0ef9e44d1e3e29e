/*
 * Keeps what is derived from a mesh beside it: GL buffers, edges with the slivers among them, and
 * a thinned copy for shadows. Stored version numbers decide what is made again on the next
 * request, so a mesh that only moves keeps its edges and its thinned triangles. Edges come from
 * welding vertices by place and pairing the faces that meet there. Contour tracing then tests
 * those edges against an eye and turns the ones that show a line into strips. Drawing needs a GL
 * context, while the edge, thinning and contour code works on plain arrays.
 */
#include "engine/render/pipeline/MeshCache.h"

#include <meshoptimizer.h>

#include <bit>

#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"

namespace mavu {
namespace {

/// For each vertex the first one at the same place.
std::vector<int> weld(std::span<const Vector3> vertices) {
    // An open-addressed hash table at least twice as large as the vertex count, so that a probe
    // always meets a free slot and ends. For no vertices it still has one slot.
    std::vector<int> first(vertices.size()), table(std::bit_ceil(vertices.size() * 2), -1);
    // Places are compared on a grid of 1e-5: x = 0.000008 and 0.000012 both round to 1 and weld,
    // but 0.000014 and 0.000016 round to 1 and 2 and stay apart, though they are just as close.
    const auto snapped = [&](int i) {
        return std::array{std::lrint(vertices[i].x * 1e5f), std::lrint(vertices[i].y * 1e5f),
                          std::lrint(vertices[i].z * 1e5f)};
    };
    for (int i = 0; i < int(vertices.size()); ++i) {
        size_t slot = Fingerprint().add(snapped(i)).value() % table.size();
        while (table[slot] >= 0 && snapped(table[slot]) != snapped(i)) slot = (slot + 1) % table.size();
        // Vertices come in rising order, so the index kept is the lowest at its place, and a kept
        // vertex maps to itself.
        if (table[slot] < 0) table[slot] = i;
        first[i] = table[slot];
    }
    return first;
}

std::vector<Mesh::Cache::Edge> findEdges(const Mesh& mesh) {
    const auto& indices = mesh.triangles();
    const auto& normals = mesh.normals();
    // Vertices doubled for their normals or uv count as one place here. The edges still store the
    // original indices, so that each side's own normal can be looked up.
    const std::vector<int> place = weld(mesh.vertices());
    // 0.85 is the cosine of about 32 degrees. A mesh without a normal for every vertex gets no
    // creases.
    const auto differ = [&](int a, int b) {
        return normals.size() == place.size() && dot(normals[a].normalized(), normals[b].normalized()) < 0.85f;
    };

    // The edges that start at one place are chained, so that the neighbour can find its twin.
    std::vector<Mesh::Cache::Edge> edges;
    // `newest` holds the last edge that starts at a place, and `older`, which grows in step with
    // `edges`, the one before it in the chain; -1 ends a chain.
    std::vector<int> newest(place.size(), -1), older;
    for (int face = 0; face < int(indices.size() / 3); ++face) {
        const int* corners = &indices[face * 3];
        const int a = place[corners[0]], b = place[corners[1]], c = place[corners[2]];
        // A triangle with two corners at one place has no area and adds no edges, so its
        // neighbours do not pair with it.
        if (a == b || b == c || c == a) continue;
        for (int k = 0; k < 3; ++k) {
            const int from = corners[k], to = corners[(k + 1) % 3];
            // Neighbours wound alike run along their common edge in opposite directions, so the
            // twin starts where this edge ends. With faces 0 1 2 and 0 2 3, the edge 0 to 2 finds
            // 2 to 0, and five edges result. An edge that already has two faces is passed over, so
            // a third face there opens a new one.
            int twin = newest[place[to]];
            while (twin >= 0 && (place[edges[twin].to] != place[from] || edges[twin].faces[1] >= 0)) twin = older[twin];
            if (twin >= 0) {
                edges[twin].faces[1] = face;
                // Both ends must have split normals. Where a crease fades out into a smooth
                // surface, one end still agrees and the edge does not count.
                edges[twin].crease = differ(from, edges[twin].to) && differ(to, edges[twin].from);
            } else {
                older.push_back(std::exchange(newest[place[from]], int(edges.size())));
                edges.push_back({from, to, {face, -1}, false});
            }
        }
    }
    return edges;
}

/// Thinning a mesh leaves slivers: triangles that close a seam where one long edge meets two shorter ones. They have
/// no area to show, and face anywhere.
std::vector<int> findSlivers(const Mesh& mesh, const std::vector<Mesh::Cache::Edge>& edges) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.triangles();
    const auto lengthOf = [&](int e) { return (vertices[edges[e].to] - vertices[edges[e].from]).sqrLength(); };
    // The reverse of the edge list: for each face the numbers of its edges, with -1 for a slot not
    // filled.
    std::vector<std::array<int, 3>> edgesOf(indices.size() / 3, {-1, -1, -1});
    for (int e = 0; e < int(edges.size()); ++e)
        for (int face : edges[e].faces) {
            if (face < 0) continue;
            const auto slot = std::ranges::find(edgesOf[face], -1);
            if (slot != edgesOf[face].end()) *slot = e;
        }
    std::vector<int> slivers(edgesOf.size(), -1);
    for (int face = 0; face < int(slivers.size()); ++face) {
        // Faces that were skipped when the edges were found have empty slots and are never
        // slivers.
        if (std::ranges::count(edgesOf[face], -1)) continue;
        const int longest = std::ranges::max(edgesOf[face], {}, lengthOf);
        const Vector3 a = vertices[indices[face * 3]], b = vertices[indices[face * 3 + 1]],
                      c = vertices[indices[face * 3 + 2]];
        // The cross product's length is the longest side times the height on it, and `lengthOf` is
        // squared, so this asks for a height below 0.002 of the longest side. With a side of 1, a
        // height of 0.001 passes.
        if (cross(b - a, c - a).length() < 2e-3f * lengthOf(longest)) slivers[face] = longest;
    }
    return slivers;
}

}  // namespace

/// Only what moves as one piece is thinned out: long triangles across a joint would cut the corner when it bends.
std::vector<int> thinnedForShadows(std::span<const Vector3> vertices, std::span<const int> triangles,
                                   std::span<const BoneWeight> weights) {
    // The bone that carries a vertex almost alone, or -1 where it is shared. Without matching
    // weights everything counts as bone 0, and so as one rigid piece.
    const auto boneOf = [&](int vertex) {
        if (weights.size() != vertices.size()) return 0;
        const auto& [bones, shares] = weights[vertex];
        const auto heaviest = std::ranges::max_element(shares);
        return *heaviest > 0.9f ? int(bones[heaviest - shares.begin()]) : -1;
    };

    // Triangles are rewritten to the first vertex at each place, so seams in normals or uv, which
    // a shadow does not show, do not stop the thinning.
    const std::vector<int> place = weld(vertices);
    std::vector<int> rigid, bending;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = place[triangles[i]], b = place[triangles[i + 1]], c = place[triangles[i + 2]];
        auto& list = boneOf(a) >= 0 && boneOf(a) == boneOf(b) && boneOf(a) == boneOf(c) ? rigid : bending;
        list.insert(list.end(), {a, b, c});
    }

    // Left among the vertices, the unused twins would count as seams and hold their places.
    Vector3 low = vertices.empty() ? Vector3() : vertices[0], high = low;
    for (Vector3 vertex : vertices) low = min(low, vertex), high = max(high, vertex);
    const Bounds box = Bounds::between(low, high);
    // Put at a corner of the box, the twins leave its size unchanged, and with it the scale of the
    // permitted error.
    std::vector<Vector3> apart(vertices.begin(), vertices.end());
    for (size_t i = 0; i < apart.size(); ++i)
        if (place[i] != int(i)) apart[i] = box.min();
    const float extent = std::max({box.size().x, box.size().y, box.size().z, Tiny});
    // The simplifier takes its error relative to the mesh's extent, so this permits 0.0025 units,
    // but at most one hundredth of the extent. An extent of 2 gives 0.00125; one of 0.1 would give
    // 0.025 and is held to 0.01.
    const float tolerance = std::min(0.0025f / extent, 0.01f);
    // A target of 0 indices leaves the tolerance alone to end the thinning. The locked border
    // keeps the vertices where rigid triangles meet bending ones, so no gap opens between the two
    // lists.
    rigid.resize(meshopt_simplify(rigid.data(), rigid.data(), rigid.size(), &apart[0].x, apart.size(), sizeof(Vector3),
                                  0, tolerance, meshopt_SimplifyLockBorder));
    rigid.insert(rigid.end(), bending.begin(), bending.end());
    // Changes only the order of the triangles; the indices still refer to the vertices that were
    // passed in.
    meshopt_optimizeVertexCacheFifo(rigid.data(), rigid.data(), rigid.size(), vertices.size(), 16);
    return rigid;
}

Mesh::Cache::~Cache() {
    // The buffers are made together with the vertex array, so a zero there means that nothing was
    // ever uploaded. Once GL is gone, there is no context to delete them in.
    if (!vertexArray_ || !gl::alive()) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(bufferCount, buffers_);
}

// The buffer's number is also its attribute's location. The mesh's vertex array must be bound, as
// it records the pointer and whether the attribute is enabled. An array of the wrong length is
// switched off, and the constant set in `draw` takes its place.
template <class T>
void Mesh::Cache::upload(Buffer buffer, const std::vector<T>& values, size_t vertexCount) {
    if (values.size() != vertexCount) return glDisableVertexAttribArray(buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[buffer]);
    glBufferData(GL_ARRAY_BUFFER, std::span(values).size_bytes(), values.data(), GL_DYNAMIC_DRAW);
    glVertexAttribPointer(buffer, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(buffer);
}

void Mesh::Cache::draw(const Mesh& mesh, int subMesh) {
    if (!vertexArray_) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(bufferCount, buffers_);
    }
    // Bound before any upload, because the index buffer's binding belongs to the vertex array as
    // well.
    glBindVertexArray(vertexArray_);

    const size_t count = mesh.vertices().size();
    // Whether uv and colours are used depends on their length matching the vertex count, so a new
    // count calls for another look even if they did not change themselves.
    const bool resized = std::exchange(vertexCount_, count) != count;
    if (std::exchange(version_, mesh.version()) != mesh.version()) {
        upload(Positions, mesh.vertices(), count);
        upload(Normals, mesh.normals(), count);
    }
    if (std::exchange(surfaceVersion_, mesh.surfaceVersion()) != mesh.surfaceVersion() || resized) {
        upload(Uvs, mesh.uv(), count);
        upload(Colors, mesh.colors(), count);
    }
    if (std::exchange(indexVersion_, mesh.indexVersion()) != mesh.indexVersion()) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[Indices]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.triangles()).size_bytes(), mesh.triangles().data(),
                     GL_DYNAMIC_DRAW);
    }
    // Constants for attributes whose array is off. They belong to the context and not to the
    // vertex array, so they are set again for every draw.
    glVertexAttrib3f(Normals, 0, 0, -1);
    glVertexAttrib2f(Uvs, 0, 0);
    glVertexAttrib4f(Colors, 1, 1, 1, 1);

    const std::span<const int> range = subMesh < 0 ? std::span(mesh.triangles()) : mesh.subMesh(subMesh);
    // The range must be a view into the mesh's own triangles, since its distance from their start
    // gives the byte offset: a part that begins at index 6 starts at byte 24.
    const size_t offset = (range.data() - mesh.triangles().data()) * sizeof(int);
    glDrawElements(mesh.topology() == Topology::Lines ? GL_LINES : GL_TRIANGLES, GLsizei(range.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    glBindVertexArray(0);
    ++Rendering::statistics().draws;
}

// Only new indices cause another search. When vertices merely move, creases and slivers stay as
// they were found in the earlier pose.
const std::vector<Mesh::Cache::Edge>& Mesh::Cache::edges(const Mesh& mesh) {
    if (std::exchange(edgesVersion_, mesh.indexVersion()) != mesh.indexVersion()) {
        edges_ = findEdges(mesh);
        slivers_ = findSlivers(mesh, edges_);
    }
    return edges_;
}

const std::vector<int>& Mesh::Cache::slivers(const Mesh& mesh) {
    // Called for its effect: it renews the slivers together with the edges, whose numbers they
    // hold.
    edges(mesh);
    return slivers_;
}

// From 1000 triangles on.
bool thinsForShadows(size_t indexCount) { return indexCount >= 3000; }

// Returns the mesh itself where thinning does not apply, otherwise a copy that the cache owns and
// replaces when the indices change.
const Mesh& Mesh::Cache::coarse(const Mesh& mesh) {
    if (!thinsForShadows(mesh.triangles().size()) || !mesh.drawable() || mesh.topology() != Topology::Triangles)
        return mesh;
    if (std::exchange(coarseIndexVersion_, mesh.indexVersion()) != mesh.indexVersion()) {
        std::vector<int> indices;
        if (const std::vector<int>* ahead = mesh.shadowTriangles()) {
            indices = *ahead;
        } else {
            ++Rendering::statistics().shadowThinnings;
            indices = thinnedForShadows(mesh.vertices(), mesh.triangles(), mesh.boneWeights());
        }
        // Numbers the vertices still in use in order of appearance: 7, 9, 7, 4 becomes 0, 1, 0, 2,
        // with 7, 9 and 4 as sources. The coarse mesh then holds no unused vertices.
        std::vector<int> renumbered(mesh.vertices().size(), -1);
        coarseSources_.clear();
        for (int& index : indices) {
            if (renumbered[index] < 0) renumbered[index] = int(coarseSources_.size()), coarseSources_.push_back(index);
            index = renumbered[index];
        }
        coarse_ = std::make_unique<Mesh>();
        coarse_->setTriangles(std::move(indices));
    }
    // A mesh that bends or moves only has its remaining vertices copied again, which is far
    // cheaper than thinning.
    if (std::exchange(coarseVersion_, mesh.version()) != mesh.version()) {
        std::vector<Vector3> vertices;
        vertices.reserve(coarseSources_.size());
        for (int source : coarseSources_) vertices.push_back(mesh.vertices()[source]);
        coarse_->setVertices(std::move(vertices));
    }
    return *coarse_;
}

// The strips carry the line's other end as normals and the side as uv. The contours are left
// emptied.
void Contours::moveInto(Mesh& strips) {
    strips.clear();
    strips.setVertices(std::move(ends));
    strips.setNormals(std::move(otherEnds));
    strips.setUv(std::move(sides));
    strips.setTriangles(std::move(triangles));
}

bool hasContours(const Mesh& mesh) {
    if (!mesh.drawable() || mesh.topology() != Topology::Triangles) return false;
    // Brings edges and slivers up to date beforehand, so that `contoursOf` can work from them
    // without touching the cache.
    mesh.cache().slivers(mesh);
    return true;
}

void traceContours(const Mesh& mesh, Vector4 eye, Mesh& strips) {
    if (!hasContours(mesh)) return strips.clear();
    ++Rendering::statistics().contourTraces;
    contoursOf(mesh, mesh.cache().edges(mesh), mesh.cache().slivers(mesh), eye).moveInto(strips);
}

// With w = 1 the eye is a point; with w = 0 the corners drop out and it is one direction for the
// whole mesh, as in a parallel view.
Contours contoursOf(const Mesh& mesh, const std::vector<Mesh::Cache::Edge>& edges, const std::vector<int>& slivers,
                    Vector4 eye) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.triangles();
    const auto corner = [&](int face, int k) { return vertices[indices[face * 3 + k]]; };
    const auto normalOf = [&](int face) {
        return cross(corner(face, 1) - corner(face, 0), corner(face, 2) - corner(face, 0));
    };

    // Ink looks through a sliver, from one of its short edges to the face beyond its long one.
    std::vector<char> faces(indices.size() / 3);
    // Only the sign counts, so the normals need not be of unit length. Faces seen exactly edge-on
    // count as turned away.
    for (int face = 0; face < int(faces.size()); ++face)
        faces[face] = dot(normalOf(face), eye.xyz() - corner(face, 0) * eye.w) > 0;
    const auto across = [&](int e, int face) {
        return edges[e].faces[0] == face ? edges[e].faces[1] : edges[e].faces[0];
    };

    // The bottom of a fold is hidden by its sides.
    const auto isFold = [&](int face, int other, Vector3 on) {
        return dot(normalOf(face), (corner(other, 0) + corner(other, 1) + corner(other, 2)) / 3 - on) > 0;
    };
    // A sliver of a triangle can face away in the middle of a smooth surface; the normals there know better.
    const auto facesEye = [&](int face, Vector3 place) {
        if (mesh.normals().size() != vertices.size()) return false;
        for (int k = 0; k < 3; ++k)
            if (corner(face, k) == place)
                return dot(mesh.normals()[indices[face * 3 + k]].normalized(),
                           (eye.xyz() - place * eye.w).normalized()) > 0.6f;
        return false;
    };
    // Thinning can also fold a triangle back flat onto its neighbours, which cover it; no line shows there. Even a
    // blade is never so sharp.
    const auto foldedFlat = [&](int face, int other) {
        return dot(normalOf(face).normalized(), normalOf(other).normalized()) < -0.999f;
    };
    // Most edges lie between faces that look the same way and get no ink; only those that would are asked whether
    // they are folded flat, which costs two normals.
    const auto inked = [&](int face, int other, bool crease, Vector3 from, Vector3 to) {
        // An open border always shows. Between two faces that look the same way, only a crease on
        // the visible side does. Where one looks away, the edge is an outline, unless it is a fold
        // or the normals at both ends say that the surface faces the eye.
        if (other < 0) return true;
        const bool drawn = faces[face] == faces[other]
                               ? faces[face] && crease
                               : crease || !(isFold(face, other, from) || (facesEye(face, from) && facesEye(face, to)));
        return drawn && !foldedFlat(face, other);
    };

    Contours contours;
    auto& [ends, otherEnds, sides, triangles] = contours;
    for (int e = 0; e < int(edges.size()); ++e) {
        const Mesh::Cache::Edge& edge = edges[e];
        const Vector3 from = vertices[edge.from], to = vertices[edge.to];
        int face = edge.faces[0], other = edge.faces[1];
        bool crease = edge.crease;
        // Puts the sliver, if there is just one, in `other`. A sliver at an open border stays in
        // `face` and is inked like any border.
        if (other >= 0 && slivers[face] >= 0) std::swap(face, other);
        if (other >= 0 && slivers[other] >= 0) {
            // The long edge is left to the short ones: if it borders face A, and the short ones B
            // and C, the pairs A-B and A-C are judged there, and inking the long edge too would
            // double the line.
            if (slivers[face] >= 0 || slivers[other] == e) continue;
            const int beyond = across(slivers[other], other);
            if (beyond < 0 || slivers[beyond] >= 0) continue;
            other = beyond;
            // The stored crease was judged against the sliver's normals, so it is judged again
            // between the two real faces.
            crease = dot(normalOf(face).normalized(), normalOf(other).normalized()) < 0.85f;
        }
        if (!inked(face, other, crease, from, to)) continue;
        const int k = int(ends.size());
        // Four vertices make a strip. The direction to the other end reverses from one end to the
        // other, so the side's sign flips with it: k and k + 2 lie on one side of the line, k + 1
        // and k + 3 on the other.
        ends.insert(ends.end(), {from, from, to, to});
        otherEnds.insert(otherEnds.end(), {to, to, from, from});
        sides.insert(sides.end(), {{-1, 0}, {1, 0}, {1, 0}, {-1, 0}});
        triangles.insert(triangles.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
    return contours;
}

}  // namespace mavu
