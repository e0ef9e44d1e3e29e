#include "engine/render/pipeline/ScreenPicture.h"

#include "engine/platform/Screen.h"
#include "engine/render/pipeline/CameraPass.h"

namespace mavu::ScreenPicture {
namespace {

struct State {
    Ref<RenderTexture> texture;
    uint64_t fingerprint = 0, version = 0;
    bool drawing = false;
};

Global<State> state;

bool hidesAllBelow(const Camera& camera) {
    return CameraPass::clearsColor(camera) && camera.wholePixelRect() == Screen::rect();
}

std::vector<Ref<Camera>> screenCameras() {
    std::vector<Ref<Camera>> cameras = Camera::all();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return bool(camera->targetTexture()); });
    return cameras;
}

View overlayView() {
    View view = View::looking({}, {}, Matrix4::orthographic(0, Screen::width(), 0, Screen::height(), -1e4f, 1e4f));
    view.overlay = true;
    view.width = Screen::width();
    view.height = Screen::height();
    return view;
}

/// Clears the screen unless the first camera will, runs `drawCameras`, and adds the overlay.
template <class DrawCameras>
void compose(bool needsClearing, DrawCameras drawCameras) {
    state->drawing = true;
    state->version = nextVersion();
    const ScopeExit done([] { state->drawing = false; });
    if (needsClearing) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture().framebuffer());
        gl::clearColor(Color::black);
    }
    drawCameras();

    DrawList overlay(overlayView());
    if (overlay.empty()) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture().framebuffer(true));
    gl::clearDepth();
    overlay.draw(Surface::premultiplied(texture()), overlayView());
}

}  // namespace

RenderTexture& texture() {
    if (!state->texture || state->texture->size() != max(Screen::size(), Vector2::one)) {
        destroy(state->texture);
        state->texture = make<RenderTexture>(std::max(Screen::width(), 1), std::max(Screen::height(), 1));
        state->fingerprint = 0;
        Photograph::forgetBuffers();
    }
    return *state->texture;
}

uint64_t version() { return state->version; }

RenderTexture& upToDate() {
    RenderTexture& screen = texture();
    if (state->drawing || !gl::alive()) return screen;

    std::vector<Ref<Camera>> cameras = screenCameras();
    const auto lowest =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const auto& camera) { return hidesAllBelow(*camera); });
    const bool covered = lowest != cameras.rend();
    if (covered) cameras.erase(cameras.begin(), lowest.base() - 1);

    std::deque<CameraPass> passes;
    Fingerprint print;
    for (const auto& camera : cameras) print.add(passes.emplace_back(*camera).fingerprint());
    print.add(DrawList(overlayView()).fingerprint());
    if (std::exchange(state->fingerprint, print.value()) == print.value()) return screen;

    compose(!covered, [&] {
        for (CameraPass& pass : passes) guarded([&] { pass.drawToScreen(screen); });
    });
    return screen;
}

bool hasHooks() {
    return std::ranges::any_of(screenCameras(), [](const auto& camera) { return CameraPass::hasHooks(*camera); });
}

void drawWithHooks() {
    compose(true, [] {
        for (const auto& camera : screenCameras())
            if (camera && camera->activeAndEnabled()) guarded([&] { drawOnTop(*camera); });
    });
}

void drawOnTop(Camera& camera) {
    const bool wasDrawing = std::exchange(state->drawing, true);
    const ScopeExit done([&] { state->drawing = wasDrawing; });
    CameraPass(camera).drawToScreen(texture());
    CameraPass::callHooks(camera);
    state->fingerprint = 0;
}

}  // namespace mavu::ScreenPicture
