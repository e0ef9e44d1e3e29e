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
#include "engine/render/pipeline/CameraPass.h"
#include "engine/render/pipeline/Program.h"
#include "engine/render/pipeline/Rosters.h"
#include "engine/render/pipeline/ScreenPicture.h"

namespace mavu {
namespace {

Global<bool> skipsScreen;
Global<Color> theUnderlay;  // its rgb; the default is black

void drawCameras() {
    Graphics::beginFrame();
    if (!gl::alive()) return;
    for (const auto& camera : Camera::all())
        if (camera && camera->activeAndEnabled() && camera->targetTexture())
            guarded([&] { camera->render(); }, camera.get());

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
    if (!alive) Program::forgetAll();
}

void setDrawsScreen(bool draws) { *skipsScreen = !draws; }

void drawScreen() { ScreenPicture::upToDate(); }

uint64_t screenVersion() { return ScreenPicture::version(); }

void setUnderlay(Color color) { *theUnderlay = color; }

Color underlay() { return theUnderlay->withAlpha(1); }

void present(int width, int height) {
    RenderTexture& screen = ScreenPicture::texture();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, screen.width(), screen.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

namespace {

Bitmap opaque(Bitmap picture) {
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace

Bitmap readScreen() { return opaque(ScreenPicture::upToDate().read()); }

Bitmap readScreenWhole() { return opaque(ScreenPicture::drawnWhole().read()); }

void finish() {
    if (gl::alive()) glFinish();
}

Statistics& statistics() {
    static Statistics counters;
    return counters;
}

}  // namespace Rendering
}  // namespace mavu
