#pragma once

#include "engine/render/Mesh.h"

namespace mavu {

/// What drawing derives from a mesh and keeps until the mesh changes.
struct Mesh::Cache {
    /// Between one or two triangles; vertices at the same place count as one.
    struct Edge {
        int from, to;
        int faces[2];  ///< the second is -1 on an open border
        bool crease;   ///< the shading breaks across it
    };

    ~Cache();

    /// Uploads what has changed and draws one sub-mesh, or all for -1.
    void draw(const Mesh& mesh, int subMesh);
    const std::vector<Edge>& edges(const Mesh& mesh);
    /// For each triangle: -1, or for a sliver (its corners all but on one line) its longest edge.
    const std::vector<int>& slivers(const Mesh& mesh);
    /// The same form in far fewer triangles, for shadows; the mesh itself if it has few.
    const Mesh& coarse(const Mesh& mesh);

private:
    enum Buffer { Positions, Normals, Uvs, Colors, Indices, bufferCount };

    template <class T>
    void upload(Buffer buffer, const std::vector<T>& values, size_t vertexCount);

    unsigned vertexArray_ = 0, buffers_[bufferCount]{};
    uint64_t version_ = 0, surfaceVersion_ = 0, indexVersion_ = 0, edgesVersion_ = 0;
    size_t vertexCount_ = 0;
    std::vector<Edge> edges_;
    std::vector<int> slivers_;
    std::unique_ptr<Mesh> coarse_;
    std::vector<int> coarseSources_;  ///< for each of its vertices, which of the mesh's it is
    uint64_t coarseVersion_ = 0, coarseIndexVersion_ = 0;
};

/// Whether a mesh of so many indices is drawn in fewer triangles for shadows.
bool thinsForShadows(size_t indexCount);
/// The triangles of the same form, far fewer, for shadows, as indices into the same vertices. `weights` is empty for
/// a mesh that bones do not bend. A plain function of its input, so that a worker can find them ahead.
std::vector<int> thinnedForShadows(std::span<const Vector3> vertices, std::span<const int> triangles,
                                   std::span<const BoneWeight> weights);

/// A mesh's outer edges and visible creases, as strips for the "edge" vertex stage.
struct Contours {
    std::vector<Vector3> ends, otherEnds;
    std::vector<Vector2> sides;
    std::vector<int> triangles;

    void moveInto(Mesh& strips);
};

/// `eye` is in the mesh's space: a point (w = 1) or the direction towards the viewer (w = 0). It only reads the mesh
/// and the edges and slivers that its cache found, so it may run on a worker while nothing changes the mesh.
Contours contoursOf(const Mesh& mesh, const std::vector<Mesh::Cache::Edge>& edges, const std::vector<int>& slivers,
                    Vector4 eye);
/// Whether `contoursOf` can be asked; it finds the edges and slivers first if they are not known yet.
bool hasContours(const Mesh& mesh);
/// Fills `strips` with the mesh's contours.
void traceContours(const Mesh& mesh, Vector4 eye, Mesh& strips);

}  // namespace mavu
