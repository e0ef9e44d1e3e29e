#pragma once

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/render/Fingerprint.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace mavu {

struct BoneWeight {
    std::array<uint16_t, 4> bones{};
    std::array<float, 4> weights{};  ///< they add up to 1
};

enum class Topology { Triangles, Lines };

/// Vertices and the triangles between them. A triangle's front is the side from which its corners run clockwise.
/// A channel whose length is not that of the vertices counts as absent.
class Mesh : public Entity {
public:
    Mesh();
    ~Mesh() override;
    static void describe(Class<Mesh>& c);

    int vertexCount() const { return int(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void setVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    void setNormals(std::vector<Vector3> normals);
    /// They multiply the material's colour.
    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);
    /// Channels 0 to 3 are kept; shaders see the first.
    const std::vector<Vector2>& uv(int channel = 0) const { return uvs_.at(channel); }
    void setUv(std::vector<Vector2> uv, int channel = 0);

    /// All sub-meshes, one after the other.
    const std::vector<int>& triangles() const { return indices_; }
    /// Makes these the only sub-mesh.
    void setTriangles(std::vector<int> indices) { setIndices(std::move(indices), Topology::Triangles); }
    void setIndices(std::vector<int> indices, Topology topology);
    /// Each sub-mesh is drawn with the renderer's material of the same index.
    void addSubMesh(std::span<const int> indices);
    int subMeshCount() const { return int(subMeshEnds_.size()); }
    std::span<const int> subMesh(int index) const;
    Topology topology() const { return topology_; }

    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void setBoneWeights(std::vector<BoneWeight> weights);
    /// For each bone, from the mesh's space to the bone's.
    const std::vector<Matrix4>& bindPoses() const { return bindPoses_; }
    void setBindPoses(std::vector<Matrix4> poses);

    /// Triangles for shadows that were found ahead, off the main thread (`thinnedForShadows`). They hold until the
    /// indices or bone weights change, and copies share them. Null when there are none.
    const std::vector<int>* shadowTriangles() const;
    void setShadowTriangles(std::vector<int> indices);

    Bounds bounds() const;
    void recalculateNormals();
    void clear();
    Ref<Mesh> copy() const;

    /// False while there is nothing to draw or an index points past the vertices.
    bool drawable() const;
    uint64_t version() const { return version_; }
    /// These change only with colours or texture coordinates, and only with the indices.
    uint64_t surfaceVersion() const { return surfaceVersion_; }
    uint64_t indexVersion() const { return indexVersion_; }
    /// What the pipeline derives from the mesh.
    struct Cache;
    Cache& cache() const;

private:
    template <class T>
    void replace(std::vector<T>& channel, std::vector<T>& values);

    std::vector<Vector3> vertices_, normals_;
    std::vector<Color> colors_;
    std::array<std::vector<Vector2>, 4> uvs_;
    std::vector<int> indices_;
    std::vector<size_t> subMeshEnds_;
    size_t verticesNeeded_ = 0;
    Topology topology_ = Topology::Triangles;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4> bindPoses_;
    uint64_t version_ = nextVersion(), indexVersion_ = version_, surfaceVersion_ = version_;
    std::shared_ptr<const std::vector<int>> shadowTriangles_;
    uint64_t shadowFor_ = 0;  ///< the index version for which they hold
    mutable Bounds bounds_;
    mutable uint64_t boundsVersion_ = 0;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace mavu
