#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace mavu {

class Lighting;
class Program;

/// Where a painter draws.
struct Surface {
    unsigned framebuffer = 0;
    Rect area;
    /// Set when the pixels have straight alpha. Otherwise they are opaque or premultiplied, which is cheaper.
    Ref<RenderTexture> straight;

    static Surface premultiplied(RenderTexture& texture, bool withDepth = false) {
        return {texture.framebuffer(withDepth), {{0, 0}, texture.size()}};
    }
};

struct DrawCall {
    Shape shape;
    const MaterialState& material;
    int subMesh = -1;
    const Shader* shader = nullptr;  ///< in place of the material's
    bool receivesShadows = true;
    bool colorInVertices = false;
};

/// Turns meshes and materials into GL draws on one surface. Only the painter that began last may draw.
class Painter {
public:
    Painter(Surface surface, const View& view, const Lighting* lighting = nullptr);
    /// For `cover` alone.
    explicit Painter(const Surface& surface);

    /// Binds the surface and puts GL's state in order. Needed again after anything else has drawn.
    void begin();

    /// Confines the next draws to those pixels.
    void clip(Rect pixels);
    /// After drawing by other means.
    void markAllChanged();

    void draw(const DrawCall& call);
    /// Draws the shape's contours with a shader whose vertex stage is "edge".
    void drawContours(const Shape& shape, const MaterialState& material, const Shader& shader);
    /// Draws over the whole surface, or an area given in fractions of it, with `texture` as the main texture if there
    /// is one.
    void cover(const MaterialState& material, Ref<Texture> texture = nullptr, std::optional<Rect> area = {});

private:
    /// How the main texture is read, and where that can show.
    struct Reading {
        std::string define;
        Ref<Texture> texture;
        Rect pixels;
    };

    Reading chooseReading(const DrawCall& call, const Shader& shader);
    Program* chooseProgram(const DrawCall& call, const Shader& shader, std::string defines);
    Matrix4 worldToClip() const { return covering_ ? Matrix4() : view_.worldToClip; }
    void setUniforms(Program& program, const DrawCall& call, const Shader& shader);
    void drawOverWithoutReading(const DrawCall& call);
    void drawThroughLayer(const DrawCall& call);
    /// Hands the program a copy of those pixels of the surface.
    void setBelow(Program& program, Rect pixels, RenderTexture& copy);

    Surface surface_;
    View view_;
    const Lighting* lighting_;
    Rect clip_ = surface_.area;
    bool covering_ = false;
};

/// The engine's own material of a shader. Its users set all its values before each draw.
Material& stockMaterial(std::string_view shaderName);

/// A render texture of the pool for the length of a scope.
class Borrowed {
public:
    Borrowed(int width, int height) : texture_(RenderTexture::getTemporary(width, height)) {}
    Borrowed(const Borrowed&) = delete;
    ~Borrowed() { RenderTexture::releaseTemporary(texture_); }

    RenderTexture& operator*() const { return *texture_; }
    RenderTexture* operator->() const { return &*texture_; }
    const Ref<RenderTexture>& ref() const { return texture_; }

private:
    Ref<RenderTexture> texture_;
};

}  // namespace mavu
