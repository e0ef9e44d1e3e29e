/*
 * Draws the batched triangles of a canvas with OpenGL ES. One painter, made when the first batch
 * with draws arrives, owns the vertex layout, the buffers, the atlas texture and the shader
 * variants. For each batch it uploads new atlas patches and the geometry once, then the state
 * common to all draws is set. The draws follow in batch order, since later ones cover earlier
 * ones, and switch only picture, program, scissor, stencil and blending.
 */
#include "engine/widgets/drawing/UiPainter.h"

#include <fmt/format.h>

#include "engine/render/gl/Gl.h"
#include "engine/widgets/drawing/UiAtlas.h"
#include "engine/widgets/drawing/UiBatch.h"

namespace mavu {

namespace {

// Positions arrive in clip space, so there is no matrix uniform.
constexpr std::string_view vertexSource = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 coordinates;
layout(location = 2) in vec4 color;
out vec2 uv, atlasUv;
out vec4 tint;
void main() {
    gl_Position = position;
    uv = coordinates.xy;
    atlasUv = coordinates.zw;
    tint = color;
})";

// Every pixel runs this on the processor, so each variant holds only the look-ups that its draw needs.
constexpr std::string_view fragmentBody = R"(
precision highp float;
uniform sampler2D picture, atlas;
in vec2 uv, atlasUv;
in vec4 tint;
out vec4 result;
void main() {
    vec4 shape = vec4(1.0);
#if PICTURE
    shape = texture(picture, uv);
#endif
#if ATLAS
    shape.a *= textureLod(atlas, atlasUv, 0.0).r;
#endif
#if CUTOUT
    if (shape.a < 0.5) discard;
#endif
    result = shape * tint;
})";

constexpr int pictureUnit = 0, atlasUnit = 1;

/// The GL objects of all canvases. They last as long as the context, which is the program's.
class Painter {
public:
    Painter() {
        glGenVertexArrays(1, &_layout);
        glGenBuffers(1, &_vertices);
        glGenBuffers(1, &_indices);
        glBindVertexArray(_layout);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        // Every attribute has four components. Those that are not floats are normalised, so a
        // colour byte of 255 reaches the shader as 1.0.
        auto attribute = [](GLuint location, GLenum type, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 4, type, type != GL_FLOAT, sizeof(UiBatch::Vertex),
                                  reinterpret_cast<void*>(offset));
        };
        attribute(0, GL_FLOAT, offsetof(UiBatch::Vertex, clip));
        // Reads four floats from uv on and so takes in atlasUv too: the two must stay neighbours
        // in the vertex.
        attribute(1, GL_FLOAT, offsetof(UiBatch::Vertex, uv));
        attribute(2, GL_UNSIGNED_BYTE, offsetof(UiBatch::Vertex, color));

        glGenTextures(1, &_atlas);
        bindAtlas();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, UiAtlas::side, UiAtlas::side);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    void upload(const UiBatch& batch) {
        bindAtlas();
        // Rows are tightly packed bytes. At the default alignment of 4, a patch 5 wide would be
        // read as if its rows were 8 bytes apart.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const auto& [x, y, coverage] : UiAtlas::shared().takePatches())
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, coverage.width, coverage.height, GL_RED, GL_UNSIGNED_BYTE,
                            coverage.pixels.data());
        // bindAtlas left the atlas unit active; a picture bound there would displace the atlas.
        glActiveTexture(GL_TEXTURE0 + pictureUnit);

        glBindVertexArray(_layout);
        // The layout remembers the index buffer but not this binding, so it has to be set again
        // before the vertices are filled in.
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        auto fill = [](GLenum target, auto items) {
            glBufferData(target, GLsizeiptr(items.size_bytes()), items.data(), GL_STREAM_DRAW);
        };
        fill(GL_ARRAY_BUFFER, std::span(batch.vertices()));
        fill(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indices()));
    }

    // Links a variant when it is first needed and keeps it by its three flags; 0 marks one not yet
    // linked. The sampler units are stored in the program, so setting them once is enough.
    void use(bool picture, bool atlas, bool cutout) {
        GLuint& program = _programs[picture][atlas][cutout];
        if (program != 0) return glUseProgram(program);
        program = gl::linkProgram(
            "canvas", vertexSource,
            fmt::format("#version 300 es\n#define PICTURE {:d}\n#define ATLAS {:d}\n#define CUTOUT {:d}{}", picture,
                        atlas, cutout, fragmentBody));
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "picture"), pictureUnit);
        glUniform1i(glGetUniformLocation(program, "atlas"), atlasUnit);
    }

private:
    void bindAtlas() const {
        glActiveTexture(GL_TEXTURE0 + atlasUnit);
        glBindTexture(GL_TEXTURE_2D, _atlas);
    }

    GLuint _layout = 0, _vertices = 0, _indices = 0, _atlas = 0;
    GLuint _programs[2][2][2]{};
};

void setEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// A pixel's stencil value counts the masks it is inside of. Enter at depth 1 raises matching
// pixels from 1 to 2, their contents test for 2, and Leave at depth 2 lowers them to 1 again.
// Neither writes colour.
void setStencil(const UiBatch::State& state) {
    using enum UiBatch::Stencil;
    const bool paints = state.stencil == Test;
    // Enter needs the test even at depth 0, because GL leaves the stencil unchanged while the test
    // is off.
    setEnabled(GL_STENCIL_TEST, !paints || state.maskDepth > 0);
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.stencil == Enter ? GL_INCR : GL_DECR);
    glColorMask(paints, paints, paints, paints);
}

}  // namespace

void paintUi(const UiBatch& batch, bool behindScenery) {
    if (batch.draws().empty()) return;
    static Painter painter;
    painter.upload(batch);

    const Rect viewport = gl::viewportBox();
    const Rect limit = glIsEnabled(GL_SCISSOR_TEST) ? gl::scissorBox() : viewport;
    glEnable(GL_SCISSOR_TEST);
    // Clearing obeys the scissor box and the stencil mask, so both are set before it.
    gl::setScissor(limit);
    glStencilMask(0xFF);
    if (std::ranges::any_of(batch.draws(), [](auto& draw) { return draw.state.maskDepth > 0; })) {
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glDisable(GL_CULL_FACE);
    setEnabled(GL_DEPTH_TEST, behindScenery);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has factors of its own to keep an opaque target opaque: 0.5 over 1 gives 0.5 + 0.5 =
    // 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const auto& [state, usesAtlas, firstIndex, indexCount] : batch.draws()) {
        // Without a picture the previous one stays bound, which does no harm as that variant never
        // samples it.
        if (state.texture) state.texture->bind();
        painter.use(bool(state.texture), usesAtlas, state.stencil != UiBatch::Stencil::Test);
        // The draw's scissor counts from the viewport's corner: with a viewport at x 100, an x of
        // 20 becomes 120.
        gl::setScissor(limit.intersection({viewport.min() + state.scissor.min(), state.scissor.size()}));
        setStencil(state);
        setEnabled(GL_BLEND, state.fill != UiBatch::Fill::Opaque);
        glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    }
    // The default state paints at depth 0, which switches the stencil test off and colour writes
    // on.
    setStencil({});
    gl::setScissor(limit);
    glBindVertexArray(0);
}

}  // namespace mavu
