/*
 * Connects rendering to the rest of the engine and to the window. registerRender announces the
 * component classes and hooks drawCameras into the world's camera stage, which renders cameras
 * with a target texture first and the screen's picture after them. The picture is drawn into a
 * texture of its own; `present` copies that to the window, and the read functions return it as a
 * bitmap. Calls that need GL check that the context is alive, which setContextAlive has to keep up
 * to date.
 */
#include "engine/render/Rendering.h"

#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/assets/Loaders.h"
#include "engine/render/effects/Bloom.h"
#include "engine/render/effects/Blur.h"
#include "engine/render/effects/DaySky.h"
#include "engine/render/effects/Highlighter.h"
#include "engine/render/effects/LensProjection.h"
#include "engine/render/effects/ReflectionProbe.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/render/pipeline/Program.h"
#include "engine/render/pipeline/Rosters.h"
#include "engine/render/pipeline/ScreenPicture.h"

namespace mavu {
namespace {

Global<bool> skipsScreen;
Global<Color> theUnderlay;      // its rgb; the default is black
Global<GLuint> presentProgram;  // made in the context that it serves

void drawCameras() {
    Graphics::beginFrame();
    if (!gl::alive()) return;
    // These come before the screen, so that whatever shows their textures there gets this frame's
    // picture.
    for (const auto& camera : Camera::all())
        if (camera && camera->activeAndEnabled() && camera->targetTexture())
            guarded([&] { camera->render(); }, camera.get());

    // With hooks the screen is drawn even if setDrawsScreen has turned it off.
    if (ScreenPicture::hasHooks())
        ScreenPicture::drawWithHooks();
    else if (!*skipsScreen)
        ScreenPicture::upToDate();
}

}  // namespace

void registerRender() {
    registerClasses<Camera, Light, Environment, MeshFilter, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer,
                    LineRenderer, TrailRenderer, ParticleSystem>();
    registerClasses<Bloom, Blur, LensProjection, Highlighter, ReflectionProbe, DaySky, DaySkyClock, DaySkyAnimation>();
    setRenderLoaders();
    World::on(Stage::Cameras, drawCameras);
}

namespace Rendering {

void setContextAlive(bool alive) {
    gl::setAlive(alive);
    if (alive) return;
    // Program names belong to the lost context. Once they are forgotten, the next use links them
    // again in the new one.
    Program::forgetAll();
    *presentProgram = 0;
}

// Stored the other way round, so that the default of false means drawing.
void setDrawsScreen(bool draws) { *skipsScreen = !draws; }

void drawScreen() { ScreenPicture::upToDate(); }

uint64_t screenVersion() { return ScreenPicture::version(); }

void setUnderlay(Color color) { *theUnderlay = color; }

// The alpha of the colour given to setUnderlay has no effect.
Color underlay() { return theUnderlay->withAlpha(1); }

void present(int width, int height) {
    if (!gl::alive()) return;
    // A copy by GL would go through a shader of the driver's own, as the window's rows lie the other way up. A
    // software driver compiles that one again in every run, before the first frame shows; ours it keeps.
    GLuint& program = *presentProgram;
    if (!program)
        program = gl::linkProgram("present", R"(#version 300 es
void main() {
    gl_Position = vec4(float(gl_VertexID / 2) * 4.0 - 1.0, float(gl_VertexID % 2) * 4.0 - 1.0, 0.0, 1.0);
})",
                                  R"(#version 300 es
precision highp float;
uniform sampler2D screen;
uniform vec2 scale;
out vec4 result;
void main() { result = texelFetch(screen, ivec2(gl_FragCoord.xy * scale), 0); })");
    RenderTexture& screen = ScreenPicture::texture();
    // Kept so that the caller's viewport can be put back after the copy.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // 0 is the window's own framebuffer.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Any of these, left on by earlier drawing, could cut away or mix parts of the copy.
    for (GLenum capability : {GL_SCISSOR_TEST, GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE})
        glDisable(capability);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, width, height);
    glUseProgram(program);
    // The unit has to be chosen before bind, which acts on the active one; the sampler is then
    // pointed at unit 0.
    glActiveTexture(GL_TEXTURE0);
    screen.bind();
    glUniform1i(glGetUniformLocation(program, "screen"), 0);
    // Converts window pixels to texels. With a screen of 1600 and a window of 800 the scale is 2:
    // the first pixel centre, 0.5, reads texel 1 and the last, 799.5, reads texel 1599.
    glUniform2f(glGetUniformLocation(program, "scale"), float(screen.width()) / float(width),
                float(screen.height()) / float(height));
    glBindVertexArray(0);
    // The vertex shader makes its points from the index alone: (-1, -1), (-1, 3) and (3, -1). This
    // single triangle covers the whole window without a vertex buffer.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

namespace {

Bitmap opaque(Bitmap picture) {
    // Alpha is every fourth byte, from index 3 on. Values left over from blending would make the
    // picture partly see-through.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace

Bitmap readScreen() { return opaque(ScreenPicture::upToDate().read()); }

Bitmap readScreenWhole() { return opaque(ScreenPicture::drawnWhole().read()); }

void finish() {
    // Blocks until GL has carried out all commands given so far.
    if (gl::alive()) glFinish();
}

Statistics& statistics() {
    static Statistics counters;
    return counters;
}

}  // namespace Rendering
}  // namespace mavu
