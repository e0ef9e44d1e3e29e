#include "engine/render/pipeline/ScreenPicture.h"

#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/render/pipeline/CameraPass.h"

namespace mavu::ScreenPicture {
namespace {

struct State {
    Ref<RenderTexture> texture;
    uint64_t fingerprint = 0, version = 0;
    /// Of the cameras above the lowest and of the overlay, when the lowest one covers the screen.
    uint64_t above = 0;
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

void drawOverlay(DrawList& overlay, std::optional<Rect> clip = {}) {
    if (overlay.empty()) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture().framebuffer(true));
    gl::clearDepth(clip.value_or(Rect()));
    overlay.draw(Surface::premultiplied(texture()), overlayView(), clip);
}

/// Clears the screen unless the first camera will, runs `drawCameras`, and adds the overlay: the one given, else as it
/// is after the cameras.
template <class DrawCameras>
void compose(bool needsClearing, DrawCameras drawCameras, DrawList* overlay = nullptr) {
    state->drawing = true;
    state->version = nextVersion();
    const ScopeExit done([] { state->drawing = false; });
    if (needsClearing) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture().framebuffer());
        gl::clearColor(Color::black);
    }
    drawCameras();
    if (overlay) return drawOverlay(*overlay);
    DrawList after(overlayView());
    drawOverlay(after);
}

/// When only the lowest camera, which covers the screen, has changed, and only in part: that part of the screen is
/// put together again, the cameras above drawn over it there too, which gives the same pixels as the whole. False,
/// and nothing is drawn, otherwise.
bool recomposePart(std::deque<CameraPass>& passes, DrawList& overlay, bool othersAsBefore) {
    // A camera above that clears its colour would have to be copied in part too; the controls' camera does not.
    const auto clears = [](const CameraPass& pass) { return CameraPass::clearsColor(pass.camera()); };
    if (!othersAsBefore || std::any_of(passes.begin() + 1, passes.end(), clears)) return false;
    state->drawing = true;
    const ScopeExit done([] { state->drawing = false; });
    std::optional<Rect> changed;
    passes.front().drawToScreen(texture(), &changed);
    if (!changed) return false;
    if (changed->empty()) return true;
    state->version = nextVersion();
    ++Rendering::statistics().partScreens;
    for (auto pass = passes.begin() + 1; pass != passes.end(); ++pass)
        guarded([&] { pass->drawOverPart(texture(), *changed); });
    drawOverlay(overlay, *changed);
    return true;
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

    // From the top down to the lowest camera that shows: one that fills the screen with its colour, or one whose
    // picture hides the screen. What lies beneath is not drawn.
    DrawList overlay(overlayView());
    const std::vector<Ref<Camera>> cameras = overlay.hidesView() ? std::vector<Ref<Camera>>() : screenCameras();
    std::deque<CameraPass> passes;
    bool covered = false;
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const CameraPass& pass = passes.emplace_front(**camera);
        covered = hidesAllBelow(**camera);
        if (covered || pass.hides(Screen::rect())) break;
    }

    Fingerprint print, above;
    for (const CameraPass& pass : passes) {
        print.add(pass.fingerprint());
        if (&pass != &passes.front()) above.add(pass.fingerprint());
    }
    print.add(overlay.fingerprint());
    above.add(overlay.fingerprint(), passes.size());
    const uint64_t lastPrint = std::exchange(state->fingerprint, print.value());
    if (lastPrint == print.value()) return screen;
    // The cameras above the lowest one draw over it, so they must be as they were.
    const bool othersAsBefore = covered && lastPrint && std::exchange(state->above, above.value()) == above.value();
    state->above = above.value();
    if (covered && recomposePart(passes, overlay, othersAsBefore)) return screen;

    compose(
        !covered,
        [&] {
            for (CameraPass& pass : passes) guarded([&] { pass.drawToScreen(screen); });
        },
        &overlay);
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

RenderTexture& drawnWhole() {
    DrawList::forgetOutlines();
    std::vector<std::pair<Ref<Camera>, Camera::Memory>> kept;
    for (const auto& camera : screenCameras()) kept.emplace_back(camera, std::exchange(camera->memory, {}));
    state->fingerprint = 0;
    RenderTexture& screen = upToDate();
    for (auto& [camera, memory] : kept) {
        if (!camera) continue;
        destroy(camera->memory.picture);
        camera->memory = std::move(memory);
    }
    return screen;
}

void drawOnTop(Camera& camera) {
    const bool wasDrawing = std::exchange(state->drawing, true);
    const ScopeExit done([&] { state->drawing = wasDrawing; });
    CameraPass(camera).drawToScreen(texture());
    CameraPass::callHooks(camera);
    state->fingerprint = 0;
}

}  // namespace mavu::ScreenPicture
