#pragma once

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"

namespace mavu {

/// The renderers that throw shadows in one picture.
struct Casters {
    struct Member {
        Renderer* renderer;
        const Material* material;
        Bounds bounds;

        Shape shape(const View& view) const;
    };

    std::vector<Member> members;
    Fingerprint print;
};

/// One light's view of the casters. It is drawn again only when they or the light have moved.
class ShadowMap {
public:
    void update(const Light& light, const Casters& casters);

    unsigned texture() const { return map_->texture; }
    /// From the world to the map's coordinates and depth; unused for a point light.
    Matrix4 worldToMap;
    /// What the shaders call uShadowInfo.
    Vector4 info;

private:
    void drawDirectional(const Light& light, const Casters& casters);
    void drawSpot(const Light& light, const Casters& casters);
    void drawPoint(const Light& light, const Casters& casters);
    void prepare(int width, int height, float texelSize);
    void draw(const View& view, Rect area, const Casters& casters);

    std::optional<gl::DepthMap> map_;
    uint64_t drawnFor_ = 0;
};

/// From clip space to texture coordinates and depth.
inline const Matrix4 clipToTexture = Matrix4::trs(Vector3::one / 2, {}, Vector3::one / 2);

/// A spot light's cone as a view.
View spotView(const Light& light);

}  // namespace mavu
