/*
 * Clears and fills render textures, queues meshes and keeps debug lines. Clears and blits act on
 * their target at once, whereas meshes wait in `Submissions`; a clear or a plain copy therefore
 * first drops what is queued for its target. Debug lines wait too, until `beginFrame` makes them
 * visible.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/pipeline/Submissions.h"

namespace mavu::Graphics {
namespace {

struct DebugLines {
    bool shown = false;
    std::vector<DebugLine> waiting, visible;
};

Global<DebugLines> debug;

void cover(RenderTexture& target, const MaterialState& material, const Ref<Texture>& source) {
    Painter({target.framebuffer(), {{0, 0}, target.size()}, &target}).cover(material, source);
}

}  // namespace

void clear(bool depth, bool color, Color background) {
    const Ref<RenderTexture> target = RenderTexture::active();
    if (FAILED_IF(target == null)) return;
    if (color) clear(target, background);
    if (!depth || !gl::alive()) return;
    // The colour clear binds the framebuffer only if it gets as far as GL, so it is bound here in
    // any case.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target->framebuffer());
    gl::clearDepth();
}

void clear(Ref<RenderTexture> target, Color color) {
    Submissions::queued().dropFor(*target);
    const bool blank = color.bytes() == Color32();
    // A blank target need only be wiped where it was painted, and not at all if that area is
    // empty. The area has to be read before the target is marked.
    const Rect area = blank ? target->paintedArea() : Rect({0, 0}, target->size());
    blank ? target->markBlank() : target->markChanged();
    if (area.empty() || !gl::alive()) return;
    if (!target->fitsGl()) {
        // A target too large for GL lives in memory as a bitmap, four bytes to a pixel, and is
        // filled there.
        target->oversized = Bitmap(target->width(), target->height());
        const Color32 bytes = color.bytes();
        for (size_t i = 0; i < target->oversized.pixels.size(); i += 4)
            std::memcpy(&target->oversized.pixels[i], &bytes, 4);
        return;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target->framebuffer());
    // Going through bytes gives the same rounded colour as the bitmap gets above.
    gl::clearColor(Color(color.bytes()), area);
}

void blit(Ref<Texture> source, Ref<RenderTexture> target, Vector2 scale, Vector2 offset) {
    if (FAILED_IF(source == null) || FAILED_IF(source == target)) return;
    Submissions::queued().dropFor(*target);

    Material& copy = stockMaterial("effects/copy");
    // Set at each call, because the stock material would otherwise bring along the values of an
    // earlier copy.
    copy.setMainTextureScale(scale);
    copy.setMainTextureOffset(offset);
    cover(*target, copy.state(), source);
}

void blit(Ref<Texture> source, Ref<RenderTexture> target, Ref<Material> material) {
    if (FAILED_IF(source == target)) return;
    cover(*target, material->state(), source);
}

void drawMesh(const Ref<Mesh>& mesh, const Matrix4& toWorld, const Ref<Material>& material, int layer,
              const Ref<Camera>& camera) {
    Submissions::queued().add(mesh, toWorld, material->state(), layer, camera);
}

void drawQueuedNow(Camera& camera) {
    Submissions::beginFrame();
    if (camera.targetTexture()) camera.render();
}

void drawLine(Vector3 from, Vector3 to, Color color, float seconds) {
    // Lines drawn while hidden are dropped, so they neither pile up nor appear later.
    if (debug->shown) debug->waiting.push_back({from, to, color, seconds});
}

// Replaces the whole state, so both lists are emptied as well, even when lines were already shown.
void showDebugLines(bool show) { *debug = {show}; }

const std::vector<DebugLine>& debugLines() { return debug->visible; }

void beginFrame() {
    Submissions::beginFrame();
    auto& [shown, waiting, visible] = *debug;
    // Old lines age before new ones join, so even a line of 0 seconds shows for one frame. One of
    // 0.05 seconds, at 0.02 a frame, shows for three: 0.05, 0.03 and 0.01 left, then it goes.
    std::erase_if(visible, [](DebugLine& line) { return (line.secondsLeft -= Time::delta()) <= 0; });
    visible.insert(visible.end(), waiting.begin(), waiting.end());
    waiting.clear();
}

}  // namespace mavu::Graphics
