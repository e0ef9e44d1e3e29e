#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/io/Bytes.h"
#include "engine/render/Mesh.h"

namespace mavu {

/// What a glTF file holds, as plain data in the engine's space. Every index in it is in range.
struct Model {
    struct Node {
        std::string name;  ///< Unique among its siblings and usable in a path.
        int parent = -1;   ///< Always an earlier node.
        Vector3 position, scale = Vector3::one;
        Quaternion rotation;
        int surface = -1, skin = -1;
    };
    /// Triangles of one material.
    struct Patch {
        std::vector<int> indices;
        int material = -1;
    };
    /// A mesh. Each channel is empty or as long as the vertices.
    struct Surface {
        std::vector<Vector3> vertices, normals;
        std::vector<Color> colors;
        std::vector<Vector2> uv;
        std::vector<BoneWeight> weights;
        std::vector<Patch> patches;
        /// The same form in fewer triangles for shadows, found ahead; empty if none are wanted.
        std::vector<int> shadowTriangles;
    };
    struct Skin {
        std::vector<int> joints;
        std::vector<Matrix4> bindPoses;  ///< One for each joint.
    };
    struct Paint {
        std::string name;
        Color color = Color::white;  ///< As it is displayed.
        int image = -1;
        bool twoSided = false;
    };
    struct Clip {
        std::string name;
        std::vector<AnimationTrack> tracks;
    };

    std::vector<Node> nodes;
    std::vector<Surface> surfaces;
    std::vector<Skin> skins;
    std::vector<Paint> paints;
    std::vector<Bytes> images;  ///< Still encoded.
    std::vector<Clip> clips;

    /// The names from a top node down to this one, joined by "/".
    std::string path(int node) const;
    /// The first node of that name, or -1.
    int find(std::string_view name) const;
    /// True for the node itself too.
    bool isBelow(int node, int ancestor) const;
    const Clip* clip(std::string_view name) const;
    /// Changes names as far as it takes to make them unique among siblings and usable in a path.
    void settleNames();
};

/// Reads binary or text glTF 2.0. `readFile` serves the files that it names; without it such a file is refused.
/// Raises an `IoError` for anything malformed.
Model readGltf(ByteView bytes, const std::function<Bytes(const std::string& uri)>& readFile = {});

}  // namespace mavu
