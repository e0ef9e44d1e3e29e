#pragma once

#include "engine/render/Renderer.h"

namespace mavu {

/// Holds the mesh that the mesh renderer on its object draws.
class MeshFilter : public Component {
public:
    static void describe(Class<MeshFilter>& c);

    Ref<Mesh> sharedMesh() const { return mesh_; }
    void setSharedMesh(Ref<Mesh> mesh) { mesh_ = mesh; }

private:
    Ref<Mesh> mesh_;
};

class MeshRenderer : public Renderer {
public:
    static void describe(Class<MeshRenderer>& c);

    Bounds bounds() override;
    Shape shape(const View& view) override;
    void fingerprint(Fingerprint& print) override;

private:
    const Mesh* mesh();

    Ref<MeshFilter> filter_;
};

}  // namespace mavu
