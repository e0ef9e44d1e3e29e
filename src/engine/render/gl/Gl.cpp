/*
 * Wraps the GL work that drawing code shares: programs, clears, copies, resolves and the buffers
 * behind them. What is known of the current context lies in one struct, which setAlive fills
 * before the other functions rely on it. A TopRowsFirst scope names the framebuffer to be drawn
 * upside down, bindDrawTarget then turns the clip space for it, and the scissor and viewport
 * functions mirror their areas to match. Resolving reads the rows in reverse, so the finished
 * picture is the right way up.
 */
#include "engine/render/gl/Gl.h"

#include "engine/core/Global.h"
#include "engine/render/Rendering.h"

namespace mavu {
namespace {

struct {
    bool alive = false, readsTarget = false, multisampleTextures = false, turnsRows = false;
    GLint maxTextureSize = 2048;
    GLuint resolveProgram = 0;  // made in the context that it serves
    /// The framebuffer that is drawn with its top row first, and its height.
    GLuint turned = 0;
    int turnedHeight = 0;
    bool rowsTurned = false;  // as the context now draws
} context;

// Kept apart from the context's state, so the ban outlasts a change of context.
Global<bool> targetReadsForbidden;

GLuint compile(std::string_view name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const GLchar* text = source.data();
    // A string_view need not end in a zero, so GL is given the length.
    GLint length = GLint(source.size()), compiled = 0;
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;

    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("shader {} does not compile: {}", name, message));
}

/// Where an area of the picture being drawn lies in its framebuffer.
Rect inTarget(Rect area) {
    // The answer depends on the framebuffer bound at this moment, so bind the target before
    // setting its scissor or viewport. In a turned framebuffer 720 high, an area at y 100 and 50
    // high lies at 720 - 100 - 50 = 570.
    if (!context.turned) return area;
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    if (GLuint(bound) != context.turned) return area;
    return {area.x, float(context.turnedHeight) - area.y - area.height, area.width, area.height};
}

void turnRows(bool turned) {
    // GL is called only on a change, so rowsTurned must stay true to the context: a clip control
    // set elsewhere would go unnoticed here.
    if (std::exchange(context.rowsTurned, turned) == turned) return;
    glClipControlEXT(turned ? GL_UPPER_LEFT_EXT : GL_LOWER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
}

Rect box(GLenum which) {
    GLint box[4];
    glGetIntegerv(which, box);
    // Mirroring is its own inverse, so the function that placed an area also reads it back: 720 -
    // 570 - 50 gives 100 again.
    return inTarget({float(box[0]), float(box[1]), float(box[2]), float(box[3])});
}

/// Runs a clear without disturbing the scissor box of a pass that is under way.
template <class Clear>
void clearWithin(Rect area, Clear clear) {
    const bool wasOn = glIsEnabled(GL_SCISSOR_TEST);
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    // Clears obey the scissor test. With an empty area it is switched off, and the whole
    // framebuffer is cleared.
    gl::enable(GL_SCISSOR_TEST, !area.empty());
    gl::setScissor(area);
    clear();
    // Put back directly and not through setScissor: the saved box is already in framebuffer rows
    // and would be mirrored a second time.
    glScissor(box[0], box[1], box[2], box[3]);
    gl::enable(GL_SCISSOR_TEST, wasOn);
}

}  // namespace

void Rendering::forbidTargetReads(bool forbid) { *targetReadsForbidden = forbid; }

namespace gl {

bool alive() { return context.alive; }

void setAlive(bool alive) {
    context.alive = alive;
    // A program's name means nothing in another context, so it is forgotten, not deleted, and
    // resolve builds a new one when it needs it.
    context.resolveProgram = 0;
    if (!alive) return;
    // From here on GL is asked questions, so the new context must already be current when this is
    // called with true.
    context.readsTarget = epoxy_has_gl_extension("GL_EXT_shader_framebuffer_fetch");
    context.turnsRows = !epoxy_is_desktop_gl() && epoxy_has_gl_extension("GL_EXT_clip_control");
    context.turned = 0;
    context.rowsTurned = false;
    // Asked for 3.0, a driver may give a later version, which has them.
    context.multisampleTextures = !epoxy_is_desktop_gl() && epoxy_gl_version() >= 31;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &context.maxTextureSize);
    glDisable(GL_DITHER);
}

void requireContext() {
    if (!alive()) throw std::runtime_error("there is no GL context to draw with");
}

int maxTextureSize() { return context.maxTextureSize; }

bool canReadTarget() { return context.readsTarget && !*targetReadsForbidden; }

bool hasMultisampleTextures() { return context.multisampleTextures; }

GLuint linkProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint stages[]{compile(name, GL_VERTEX_SHADER, vertexSource),
                          compile(name, GL_FRAGMENT_SHADER, fragmentSource)};
    const GLuint program = glCreateProgram();
    for (GLuint stage : stages) glAttachShader(program, stage);
    glLinkProgram(program);
    // The linked program keeps its own code, so the stages can go at once, whether or not linking
    // worked. On failure only the program is left to delete.
    for (GLuint stage : stages) glDetachShader(program, stage), glDeleteShader(stage);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char message[1024] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("shader {} does not link: {}", name, message));
}

void setSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint attachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    // Attaches to whatever framebuffer is bound for drawing, so the caller binds its own first.
    // The caller also owns the returned buffer and has to delete it.
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

bool canDrawTopRowsFirst() { return context.turnsRows; }

TopRowsFirst::TopRowsFirst(GLuint framebuffer, int height)
    : framebuffer_(std::exchange(context.turned, framebuffer)), height_(std::exchange(context.turnedHeight, height)) {}

TopRowsFirst::~TopRowsFirst() {
    context.turned = framebuffer_;
    context.turnedHeight = height_;
    // Without a context the saved values are still restored, but GL must not be called.
    if (!alive()) return;
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // The framebuffer may stay bound past this scope, so its rows are set to suit the scope
    // around, which may name the same one.
    turnRows(context.turned && GLuint(bound) == context.turned);
}

void bindDrawTarget(GLuint framebuffer) {
    // Binds for reading as well as for drawing. A plain glBindFramebuffer leaves the rows as they
    // were for the previous target, which is right only if both are drawn the same way round.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (context.turnsRows) turnRows(context.turned && framebuffer == context.turned);
}

bool drawsTopRowsFirst() { return context.rowsTurned; }

void setScissor(Rect area) {
    const Rect placed = inTarget(area);
    glScissor(int(placed.x), int(placed.y), int(placed.width), int(placed.height));
}

void setViewport(Rect area) {
    const Rect placed = inTarget(area);
    glViewport(int(placed.x), int(placed.y), int(placed.width), int(placed.height));
}

Rect scissorBox() { return box(GL_SCISSOR_BOX); }

Rect viewportBox() { return box(GL_VIEWPORT); }

void clearColor(Color color, Rect area) {
    // GL reads four floats starting at r, so the components of Color must lie one after another in
    // memory.
    clearWithin(area, [&] { glClearBufferfv(GL_COLOR, 0, &color.r); });
}

void clearDepth(Rect area) {
    // Clears obey the write masks as well: after a pass that switched depth or stencil writing
    // off, this would otherwise do nothing. Both masks stay open afterwards.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    clearWithin(area, [] { glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0); });
}

void copy(GLuint from, GLuint to, Rect area) {
    // A blit is cut by the scissor box of the framebuffer it writes to. The test stays off and
    // both bindings stay changed, so callers set up again what they need.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, int(area.width), int(area.height), int(area.x), int(area.y), int(area.xMax()),
                      int(area.yMax()), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void copyArea(GLuint from, GLuint to, Rect area, Vector2 offset) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // An area at (10, 20) with offset (100, 0) lands at (110, 20), unscaled.
    const Rect placed(area.min() + offset, area.size());
    glBlitFramebuffer(int(area.x), int(area.y), int(area.xMax()), int(area.yMax()), int(placed.x), int(placed.y),
                      int(placed.xMax()), int(placed.yMax()), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void resolve(const MultisampleBuffer& from, GLuint to, Rect area) {
    // A copy by GL would resolve with a shader of the driver's own, which a software driver compiles again in every
    // run, in the first frame that shows the scene. Ours it keeps. The sum is made as the driver makes it, so that
    // both give the same pixels.
    if (!from.colorTexture) return copyArea(from.framebuffer, to, area);
    GLuint& program = context.resolveProgram;
    if (!program) {
        // The vertex shader needs no buffers: vertices 0, 1 and 2 become (-1, -1), (-1, 3) and (3,
        // -1), one triangle that covers the whole viewport without a diagonal seam.
        program = linkProgram("resolve", R"(#version 310 es
void main() {
    gl_Position = vec4(float(gl_VertexID / 2) * 4.0 - 1.0, float(gl_VertexID % 2) * 4.0 - 1.0, 0.0, 1.0);
})",
                              R"(#version 310 es
precision highp float;
uniform highp sampler2DMS samples;
uniform int turnedHeight; // of a picture drawn with its top row first, else 0
out vec4 result;
void main() {
    ivec2 place = ivec2(gl_FragCoord.xy);
    if (turnedHeight > 0) place.y = turnedHeight - 1 - place.y;
    result = (texelFetch(samples, place, 0) + texelFetch(samples, place, 1) + texelFetch(samples, place, 2) +
              texelFetch(samples, place, 3)) * 0.25;
})");
        glUseProgram(program);
        // A sampler's unit is stored in the program, so setting it once is enough.
        glUniform1i(glGetUniformLocation(program, "samples"), 0);
    }
    GLint viewport[4], used = 0, vertices = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_CURRENT_PROGRAM, &used);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertices);
    // Each of these could cut, blend or discard the triangle. The scissor test has to stay first,
    // because the loop that restores them starts at index 1.
    const GLenum capabilities[]{GL_SCISSOR_TEST, GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE};
    bool wereOn[std::size(capabilities)];
    for (size_t i = 0; i < std::size(capabilities); ++i) {
        wereOn[i] = glIsEnabled(capabilities[i]);
        glDisable(capabilities[i]);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A mask left by an earlier pass would hold channels back. All four stay writable afterwards.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The viewport alone confines the triangle to the area. The shader goes by window coordinates,
    // so each pixel fetches the samples of its own place, not of a place counted from the area's
    // corner.
    glViewport(int(area.x), int(area.y), int(area.width), int(area.height));
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, from.colorTexture);
    // With a height of 720, row 0 of the result reads row 719 of the samples. Zero leaves the rows
    // as they are. It is set on every call because buffers differ in height and direction.
    glUniform1i(glGetUniformLocation(program, "turnedHeight"), from.topRowsFirst ? from.height : 0);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Handed over at once, as the driver's own copy is. A software driver takes back the memory of a finished batch
    // only when it starts another in its place: so what is drawn next starts one, which takes the place of the
    // picture's samples, finished by now. Drawn on in this batch, the memory in which the picture's triangles were
    // sorted, megabytes for a figure, stays held until some later frame.
    glFlush();

    glBindVertexArray(GLuint(vertices));
    glUseProgram(GLuint(used));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // As after a copy, the scissor test stays off.
    for (size_t i = 1; i < std::size(capabilities); ++i) enable(capabilities[i], wereOn[i]);
}

MultisampleBuffer::MultisampleBuffer(int width, int height) : width(width), height(height) {
    glGenFramebuffers(1, &framebuffer);
    // The new framebuffer stays bound for drawing when the constructor ends.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    if (hasMultisampleTextures()) {
        glGenTextures(1, &colorTexture);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colorTexture);
        // The sample count must match the depth buffer's, or the framebuffer is incomplete, and
        // the resolve shader averages exactly four. The last argument fixes the sample positions,
        // which GL ES demands where textures and renderbuffers are attached together.
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, 4, GL_RGBA8, width, height, GL_TRUE);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, colorTexture, 0);
    } else {
        renderbuffers_[0] = attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, 4);
    }
    renderbuffers_[1] = attachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, 4);
}

MultisampleBuffer::~MultisampleBuffer() {
    // The objects went with their context, and GL cannot be called without one.
    if (!alive()) return;
    glDeleteFramebuffers(1, &framebuffer);
    // GL ignores the name 0, so the same calls serve both ways of storing the colour.
    glDeleteRenderbuffers(2, renderbuffers_);
    glDeleteTextures(1, &colorTexture);
}

DepthMap::DepthMap(int width, int height) : width(width), height(height) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, width, height);
    setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Lookups now return the outcome of a comparison instead of a depth. Linear filtering depends
    // on this: GL ES does not filter depth textures that are read plainly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

DepthMap::~DepthMap() {
    if (!alive()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

}  // namespace gl
}  // namespace mavu
