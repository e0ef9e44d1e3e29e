/*
 * Stores vertex channels and indices, and stamps each change with a new version number so that
 * derived data can tell when it is stale. Setters replace whole channels. Bounds and shadow
 * triangles are checked against the versions when they are read, not refreshed on every change.
 * Indices are kept in one list with the end of each sub-mesh beside it.
 */
#include "engine/render/Mesh.h"

#include "engine/render/pipeline/MeshCache.h"

namespace mavu {

Mesh::Mesh() = default;
// Destroying the cache needs its complete type, which only the include above brings in, so this
// cannot move to the header as it stands.
Mesh::~Mesh() = default;

void Mesh::describe(Class<Mesh>& c) {
    c.property("name", &Mesh::name, &Mesh::setName);
    c.property("vertexCount", &Mesh::vertexCount);
    c.field("vertices", &Mesh::vertices, &Mesh::setVertices);
    c.field("normals", &Mesh::normals, &Mesh::setNormals);
    c.field("colors", &Mesh::colors, &Mesh::setColors);
    c.field(
        "uv", [](Mesh& mesh) { return mesh.uv(); }, [](Mesh& mesh, std::vector<Vector2> uv) { mesh.setUv(uv); });
    c.field("triangles", &Mesh::triangles, &Mesh::setTriangles);
}

template <class T>
void Mesh::replace(std::vector<T>& channel, std::vector<T>& values) {
    channel = std::move(values);
    version_ = nextVersion();
}

void Mesh::setVertices(std::vector<Vector3> vertices) { replace(vertices_, vertices); }
void Mesh::setNormals(std::vector<Vector3> normals) { replace(normals_, normals); }
void Mesh::setBoneWeights(std::vector<BoneWeight> weights) {
    replace(boneWeights_, weights);
    // They decide what is thinned.
    shadowTriangles_ = nullptr;
}
void Mesh::setBindPoses(std::vector<Matrix4> poses) { replace(bindPoses_, poses); }

void Mesh::setColors(std::vector<Color> colors) {
    replace(colors_, colors);
    surfaceVersion_ = version_;
}

void Mesh::setUv(std::vector<Vector2> uv, int channel) {
    replace(uvs_.at(channel), uv);
    surfaceVersion_ = version_;
}

void Mesh::setIndices(std::vector<int> indices, Topology topology) {
    indices_.clear();
    subMeshEnds_.clear();
    verticesNeeded_ = 0;
    // The topology must be set before addSubMesh(), which trims the list by it.
    topology_ = topology;
    addSubMesh(indices);
}

void Mesh::addSubMesh(std::span<const int> indices) {
    // An incomplete last primitive is dropped: 8 indices of a triangle mesh keep 6.
    // recalculateNormals() relies on this when it steps by three.
    indices = indices.first(indices.size() - indices.size() % (topology_ == Topology::Lines ? 2 : 3));
    // This keeps the highest index plus one, so that drawable() need not scan the indices again.
    // As unsigned, a negative index becomes huge and, where size_t has 64 bits, fails that test.
    for (int index : indices) verticesNeeded_ = std::max(verticesNeeded_, size_t(unsigned(index)) + 1);
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    subMeshEnds_.push_back(indices_.size());
    version_ = indexVersion_ = nextVersion();
}

std::span<const int> Mesh::subMesh(int index) const {
    // With sub-meshes of 6 and 3 indices the ends are 6 and 9, so sub-mesh 1 starts at 6 and has
    // 3. An index out of range throws in at() before the second lookup.
    const size_t end = subMeshEnds_.at(index), start = index ? subMeshEnds_[index - 1] : 0;
    return std::span(indices_).subspan(start, end - start);
}

const std::vector<int>* Mesh::shadowTriangles() const {
    return shadowTriangles_ && shadowFor_ == indexVersion_ ? shadowTriangles_.get() : nullptr;
}

void Mesh::setShadowTriangles(std::vector<int> indices) {
    shadowTriangles_ = std::make_shared<const std::vector<int>>(std::move(indices));
    // The stamp is the current index version, so the triangles must have been derived from the
    // indices the mesh has now.
    shadowFor_ = indexVersion_;
}

Bounds Mesh::bounds() const {
    // The exchange notes the current version and compares the previous one in a single step, so a
    // repeated call without changes skips the loop.
    if (std::exchange(boundsVersion_, version_) == version_) return bounds_;
    Vector3 low = vertices_.empty() ? Vector3() : vertices_[0], high = low;
    for (Vector3 vertex : vertices_) low = min(low, vertex), high = max(high, vertex);
    return bounds_ = Bounds::between(low, high);
}

void Mesh::recalculateNormals() {
    if (!drawable() || topology_ != Topology::Triangles) return;
    std::vector<Vector3> sums(vertices_.size());
    for (size_t i = 0; i < indices_.size(); i += 3) {
        const int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in the sum: legs of 2 and 2 count 4, legs of 1 and 1 count 1.
        const Vector3 area = cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        for (int corner : {a, b, c}) sums[corner] += area;
    }
    // Vertices that no triangle uses, or whose sums cancel out, have no direction to normalise and
    // point up.
    for (Vector3& sum : sums) sum = sum.length() > 0 ? sum / sum.length() : Vector3::up;
    setNormals(std::move(sums));
}

void Mesh::clear() {
    vertices_ = normals_ = {};
    colors_ = {};
    uvs_ = {};
    boneWeights_ = {};
    indices_ = {};
    subMeshEnds_ = {};
    verticesNeeded_ = 0;
    version_ = indexVersion_ = surfaceVersion_ = nextVersion();
}

Ref<Mesh> Mesh::copy() const {
    const Ref<Mesh> twin = make<Mesh>();
    twin->setName(name());
    twin->vertices_ = vertices_, twin->normals_ = normals_, twin->colors_ = colors_, twin->uvs_ = uvs_;
    twin->indices_ = indices_, twin->subMeshEnds_ = subMeshEnds_;
    twin->verticesNeeded_ = verticesNeeded_, twin->topology_ = topology_;
    twin->boneWeights_ = boneWeights_, twin->bindPoses_ = bindPoses_;
    // The twin has version numbers of its own, so the shared triangles are stamped with its index
    // version. With this mesh's number they would count as outdated.
    if (shadowTriangles()) twin->shadowTriangles_ = shadowTriangles_, twin->shadowFor_ = twin->indexVersion_;
    return twin;
}

bool Mesh::drawable() const { return !indices_.empty() && verticesNeeded_ <= vertices_.size(); }

Mesh::Cache& Mesh::cache() const {
    if (!cache_) cache_ = std::make_unique<Cache>();
    return *cache_;
}

}  // namespace mavu
