#pragma once

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Painter.h"

namespace mavu {

/// The meshes handed to `Graphics::drawMesh` for one frame. Small ones are joined into one mesh, in world space.
class Submissions {
public:
    /// Those being collected, and those of the frame whose cameras are drawing or have drawn.
    static Submissions& queued();
    static Submissions& current();
    static void beginFrame();

    void add(const Ref<Mesh>& mesh, const Matrix4& toWorld, const MaterialState& material, int layer,
             const Ref<Camera>& camera);
    void dropFor(const RenderTexture& target);

    /// Where the first one that shows in the view stands.
    std::optional<Vector3> firstIn(const View& view) const;
    bool anyLit() const;
    void fingerprint(Fingerprint& print, const View& view) const;
    void draw(Painter& painter, const View& view) const;

private:
    struct Batch {
        MaterialState material;
        int layer;
        Ref<Camera> camera;
        Matrix4 toWorld;
        Ref<Mesh> mesh;  ///< null when it is a sub-mesh of the joined one
        size_t indexEnd = 0;
        int subMesh = -1;
        bool dropped = false;

        bool showsIn(const View& view) const;
    };

    void append(const Mesh& mesh, const Matrix4& toWorld, Color tint);
    void join(Mesh& joined);

    std::vector<Batch> batches_;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> indices_;
    Ref<Mesh> joined_;
};

}  // namespace mavu
