#pragma once

#include "engine/render/Renderer.h"

namespace mavu {

/// Draws a mesh bent by bones. Skinning is done on the CPU, and only when a bone has moved.
class SkinnedMeshRenderer : public Renderer {
public:
    static void describe(Class<SkinnedMeshRenderer>& c);

    Ref<Mesh> sharedMesh() const { return mesh_; }
    void setSharedMesh(Ref<Mesh> mesh) { mesh_ = mesh; }

    /// The mesh in the bones' present pose, in world space. Null without a mesh.
    const Mesh* posedMesh();

    Bounds bounds() override;
    Shape shape(const View& view) override;
    void fingerprint(Fingerprint& print) override;

    /// One for each bind pose of the mesh. A missing bone leaves its vertices with the renderer's object.
    std::vector<Ref<Transform>> bones;

protected:
    void release() override;

private:
    /// Refreshes the bone matrices and gives their fingerprint.
    uint64_t readPose();
    void takeMesh();

    Ref<Mesh> mesh_, posed_;
    uint64_t takenVersion_ = 0, posedFor_ = 0;
    std::vector<Matrix4> matrices_;
    std::vector<std::optional<Bounds>> boneBounds_;  ///< of the vertices each bone moves, in the mesh's space
};

}  // namespace mavu
