#include "engine/render/pipeline/MeshCache.h"

#include <meshoptimizer.h>

#include <bit>

#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"

namespace mavu {
namespace {

/// For each vertex the first one at the same place.
std::vector<int> weld(const std::vector<Vector3>& vertices) {
    std::vector<int> first(vertices.size()), table(std::bit_ceil(vertices.size() * 2), -1);
    const auto snapped = [&](int i) {
        return std::array{std::lrint(vertices[i].x * 1e5f), std::lrint(vertices[i].y * 1e5f),
                          std::lrint(vertices[i].z * 1e5f)};
    };
    for (int i = 0; i < int(vertices.size()); ++i) {
        size_t slot = Fingerprint().add(snapped(i)).value() % table.size();
        while (table[slot] >= 0 && snapped(table[slot]) != snapped(i)) slot = (slot + 1) % table.size();
        if (table[slot] < 0) table[slot] = i;
        first[i] = table[slot];
    }
    return first;
}

std::vector<Mesh::Cache::Edge> findEdges(const Mesh& mesh) {
    const auto& indices = mesh.triangles();
    const auto& normals = mesh.normals();
    const std::vector<int> place = weld(mesh.vertices());
    const auto differ = [&](int a, int b) {
        return normals.size() == place.size() && dot(normals[a].normalized(), normals[b].normalized()) < 0.85f;
    };

    // The edges that start at one place are chained, so that the neighbour can find its twin.
    std::vector<Mesh::Cache::Edge> edges;
    std::vector<int> newest(place.size(), -1), older;
    for (int face = 0; face < int(indices.size() / 3); ++face) {
        const int* corners = &indices[face * 3];
        const int a = place[corners[0]], b = place[corners[1]], c = place[corners[2]];
        if (a == b || b == c || c == a) continue;
        for (int k = 0; k < 3; ++k) {
            const int from = corners[k], to = corners[(k + 1) % 3];
            int twin = newest[place[to]];
            while (twin >= 0 && (place[edges[twin].to] != place[from] || edges[twin].faces[1] >= 0)) twin = older[twin];
            if (twin >= 0) {
                edges[twin].faces[1] = face;
                edges[twin].crease = differ(from, edges[twin].to) && differ(to, edges[twin].from);
            } else {
                older.push_back(std::exchange(newest[place[from]], int(edges.size())));
                edges.push_back({from, to, {face, -1}, false});
            }
        }
    }
    return edges;
}

/// Only what moves as one piece is thinned out: long triangles across a joint would cut the corner when it bends.
std::vector<int> simplified(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& weights = mesh.boneWeights();
    const auto boneOf = [&](int vertex) {
        if (weights.size() != vertices.size()) return 0;
        const auto& [bones, shares] = weights[vertex];
        const auto heaviest = std::ranges::max_element(shares);
        return *heaviest > 0.9f ? int(bones[heaviest - shares.begin()]) : -1;
    };

    const std::vector<int> place = weld(vertices);
    std::vector<int> rigid, bending;
    for (size_t i = 0; i < mesh.triangles().size(); i += 3) {
        const int a = place[mesh.triangles()[i]], b = place[mesh.triangles()[i + 1]],
                  c = place[mesh.triangles()[i + 2]];
        auto& list = boneOf(a) >= 0 && boneOf(a) == boneOf(b) && boneOf(a) == boneOf(c) ? rigid : bending;
        list.insert(list.end(), {a, b, c});
    }

    // Left among the vertices, the unused twins would count as seams and hold their places.
    std::vector<Vector3> apart = vertices;
    const Bounds box = mesh.bounds();
    for (size_t i = 0; i < apart.size(); ++i)
        if (place[i] != int(i)) apart[i] = box.min();
    const float extent = std::max({box.size().x, box.size().y, box.size().z, Tiny});
    const float tolerance = std::min(0.0025f / extent, 0.01f);
    rigid.resize(meshopt_simplify(rigid.data(), rigid.data(), rigid.size(), &apart[0].x, apart.size(), sizeof(Vector3),
                                  0, tolerance, meshopt_SimplifyLockBorder));
    rigid.insert(rigid.end(), bending.begin(), bending.end());
    meshopt_optimizeVertexCacheFifo(rigid.data(), rigid.data(), rigid.size(), vertices.size(), 16);
    return rigid;
}

}  // namespace

Mesh::Cache::~Cache() {
    if (!vertexArray_ || !gl::alive()) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(bufferCount, buffers_);
}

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
    glBindVertexArray(vertexArray_);

    const size_t count = mesh.vertices().size();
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
    glVertexAttrib3f(Normals, 0, 0, -1);
    glVertexAttrib2f(Uvs, 0, 0);
    glVertexAttrib4f(Colors, 1, 1, 1, 1);

    const std::span<const int> range = subMesh < 0 ? std::span(mesh.triangles()) : mesh.subMesh(subMesh);
    const size_t offset = (range.data() - mesh.triangles().data()) * sizeof(int);
    glDrawElements(mesh.topology() == Topology::Lines ? GL_LINES : GL_TRIANGLES, GLsizei(range.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    glBindVertexArray(0);
    ++Rendering::statistics().draws;
}

const std::vector<Mesh::Cache::Edge>& Mesh::Cache::edges(const Mesh& mesh) {
    if (std::exchange(edgesVersion_, mesh.indexVersion()) != mesh.indexVersion()) edges_ = findEdges(mesh);
    return edges_;
}

const Mesh& Mesh::Cache::coarse(const Mesh& mesh) {
    if (mesh.triangles().size() < 3000 || !mesh.drawable() || mesh.topology() != Topology::Triangles) return mesh;
    if (std::exchange(coarseIndexVersion_, mesh.indexVersion()) != mesh.indexVersion()) {
        std::vector<int> indices = simplified(mesh), renumbered(mesh.vertices().size(), -1);
        coarseSources_.clear();
        for (int& index : indices) {
            if (renumbered[index] < 0) renumbered[index] = int(coarseSources_.size()), coarseSources_.push_back(index);
            index = renumbered[index];
        }
        coarse_ = std::make_unique<Mesh>();
        coarse_->setTriangles(std::move(indices));
    }
    if (std::exchange(coarseVersion_, mesh.version()) != mesh.version()) {
        std::vector<Vector3> vertices;
        vertices.reserve(coarseSources_.size());
        for (int source : coarseSources_) vertices.push_back(mesh.vertices()[source]);
        coarse_->setVertices(std::move(vertices));
    }
    return *coarse_;
}

void traceContours(const Mesh& mesh, Vector4 eye, Mesh& strips) {
    strips.clear();
    if (!mesh.drawable() || mesh.topology() != Topology::Triangles) return;

    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.triangles();
    const auto corner = [&](int face, int k) { return vertices[indices[face * 3 + k]]; };
    const auto normalOf = [&](int face) {
        return cross(corner(face, 1) - corner(face, 0), corner(face, 2) - corner(face, 0));
    };
    std::vector<char> faces(indices.size() / 3);
    for (int face = 0; face < int(faces.size()); ++face)
        faces[face] = dot(normalOf(face), eye.xyz() - corner(face, 0) * eye.w) > 0;

    // The bottom of a fold is hidden by its sides.
    const auto isFold = [&](const Mesh::Cache::Edge& edge) {
        const Vector3 beyond = (corner(edge.faces[1], 0) + corner(edge.faces[1], 1) + corner(edge.faces[1], 2)) / 3;
        return dot(normalOf(edge.faces[0]), beyond - vertices[edge.from]) > 0;
    };

    // A sliver of a triangle can face away in the middle of a smooth surface; the normals there know better.
    const auto facesEye = [&](int vertex) {
        return mesh.normals().size() == vertices.size() &&
               dot(mesh.normals()[vertex].normalized(), (eye.xyz() - vertices[vertex] * eye.w).normalized()) > 0.6f;
    };

    std::vector<Vector3> ends, otherEnds;
    std::vector<Vector2> sides;
    std::vector<int> triangles;
    for (const auto& edge : mesh.cache().edges(mesh)) {
        const bool front = faces[edge.faces[0]];
        if (edge.faces[1] >= 0 && front == faces[edge.faces[1]] && !(front && edge.crease)) continue;
        if (edge.faces[1] >= 0 && !edge.crease && (isFold(edge) || (facesEye(edge.from) && facesEye(edge.to))))
            continue;
        const Vector3 from = vertices[edge.from], to = vertices[edge.to];
        const int k = int(ends.size());
        ends.insert(ends.end(), {from, from, to, to});
        otherEnds.insert(otherEnds.end(), {to, to, from, from});
        sides.insert(sides.end(), {{-1, 0}, {1, 0}, {1, 0}, {-1, 0}});
        triangles.insert(triangles.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
    strips.setVertices(std::move(ends));
    strips.setNormals(std::move(otherEnds));
    strips.setUv(std::move(sides));
    strips.setTriangles(std::move(triangles));
}

}  // namespace mavu
