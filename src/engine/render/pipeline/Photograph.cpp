/*
 * Draws a list and then the backdrop beneath it into a picture, whole or in parts, through a
 * multisample buffer if asked. `takeCube` repeats this for the faces of a cube and copies each
 * into its tile. `Surroundings` uses it to keep one set of cube views, redrawn only when the
 * fingerprint of the first probe and the backdrop changes. The multisample buffers stay between
 * calls until newer ones push them out or `forgetBuffers` drops them.
 */
#include "engine/render/pipeline/Photograph.h"

#include "engine/platform/Screen.h"
#include "engine/render/effects/ReflectionProbe.h"
#include "engine/render/pipeline/CubeViews.h"
#include "engine/render/pipeline/PictureFit.h"
#include "engine/render/pipeline/Rosters.h"

namespace mavu {
namespace {

using BufferHandle = std::shared_ptr<gl::MultisampleBuffer>;

/// The most recently used first.
Global<std::vector<BufferHandle>> keptBuffers;

/// They are large, so only a few are kept, and none that is larger than the screen.
BufferHandle multisampleBuffer(int width, int height) {
    BufferHandle buffer;
    // The predicate also takes hold of the match as it is removed, so inserting it again below
    // moves it to the front. A buffer too large to keep lives only as long as the caller's handle.
    std::erase_if(*keptBuffers, [&](const BufferHandle& kept) {
        return kept->width == width && kept->height == height && (buffer = kept);
    });
    if (!buffer) buffer = std::make_shared<gl::MultisampleBuffer>(width, height);
    if (width * height <= Screen::width() * Screen::height()) keptBuffers->insert(keptBuffers->begin(), buffer);
    if (keptBuffers->size() > 2) keptBuffers->pop_back();
    return buffer;
}

struct Probe {
    Probe() {
        const auto& probes = rosters->probes.members();
        // Without a probe the view stands at `Vector3::up` with an empty culling mask, so only the
        // backdrop is left to see.
        view = View::looking(probes.empty() ? Vector3::up : probes[0]->transform()->position(), {}, {});
        view.orthographic = false;
        view.cullingMask = probes.empty() ? LayerMask(0) : probes[0]->cullingMask;
        print.add(probes.empty() ? 0 : probes[0]->version());
        backdrop.fingerprint(print);
    }

    View view;
    Backdrop backdrop{view, true, Color::gray, false};
    Fingerprint print;
};

struct ProbePicture {
    Ref<RenderTexture> cubeViews;
    uint64_t fingerprint = 0;
};

}  // namespace

void Photograph::take(const View& view, RenderTexture& picture, std::span<const Rect> parts) const {
    const BufferHandle samples = multisampled && !list.empty() ? multisampleBuffer(view.width, view.height) : nullptr;
    const Surface surface{samples ? samples->framebuffer : picture.framebuffer(list.needsDepth()),
                          {{0, 0}, picture.size()}};
    const std::span<const Rect> areas = parts.empty() ? std::span(&surface.area, 1) : parts;
    // The driver's scissor is not exact with samples: what lies round each part is drawn again too, but only the
    // parts are taken, which leaves the samples round them to be drawn again whenever they are next taken. Between
    // the parts things are drawn over samples that are not cleared, and never taken.
    std::optional<gl::TopRowsFirst> turned;
    if (samples) {
        samples->topRowsFirst = samples->colorTexture && gl::canDrawTopRowsFirst();
        if (samples->topRowsFirst) turned.emplace(samples->framebuffer, samples->height);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer);
    Rect around;
    for (const Rect area : areas) {
        // A part from 10 to 20 is drawn from 8 to 22, cut at the picture's edge.
        const Rect drawn =
            !parts.empty() && samples
                ? Rect::between(area.min() - Vector2::one * 2, area.max() + Vector2::one * 2).intersection(surface.area)
                : area;
        gl::clearColor(backdrop.clearColor(), drawn);
        gl::clearDepth(drawn);
        around = united(around, drawn);
    }
    // The list takes a single clip, so several parts are drawn within the one rectangle round them
    // all.
    list.draw(surface, view, parts.empty() ? std::nullopt : std::optional(around));
    // The turned row order must end before the samples are resolved into the picture.
    turned.reset();
    if (samples)
        for (const Rect area : areas) gl::resolve(*samples, picture.framebuffer(), area);
    // This goes part by part, without the margin: the backdrop is laid under what is there, so a
    // pixel met twice would get it twice.
    for (const Rect area : areas) backdrop.drawUnder(picture, view, parts.empty() ? std::nullopt : std::optional(area));
}

void Photograph::takeCube(const View& center, float near, float far, unsigned faces, RenderTexture& cubeViews) const {
    const int size = cubeViews.height() / CubeViews::up;
    const Borrowed picture(size, size);
    for (int face = 0; face < 6; ++face) {
        // Bit n stands for face n: a mask of 5 draws faces 0 and 2 and leaves the other tiles as
        // they were.
        if (!(faces >> face & 1)) continue;
        View view = CubeViews::face(face, size, center.position, Quaternion::lookRotation(center.forward, center.up),
                                    near, far);
        view.camera = center.camera;
        view.cullingMask = center.cullingMask;
        // The same borrowed picture serves each face, so it is copied out before the next is
        // taken.
        take(view, *picture);
        gl::copy(picture->framebuffer(), cubeViews.framebuffer(), CubeViews::tile(face, size));
    }
}

void Photograph::forgetBuffers() { keptBuffers->clear(); }

uint64_t Surroundings::fingerprint() { return Probe().print.value(); }

Ref<Texture> Surroundings::cubeViews() {
    constexpr int faceSize = 64;
    static Global<ProbePicture> last;
    const Probe probe;
    // New views start with a fingerprint of 0, which forgets that of any earlier ones.
    if (!last->cubeViews) *last = {make<RenderTexture>(faceSize * CubeViews::across, faceSize * CubeViews::up)};
    // The new fingerprint is stored as the old one is compared, so an unchanged scene costs no
    // draw list.
    if (std::exchange(last->fingerprint, probe.print.value()) != probe.print.value()) {
        DrawList list(probe.view);
        Photograph{list, probe.backdrop}.takeCube(probe.view, 0.1f, 1000, ~0u, *last->cubeViews);
    }
    return last->cubeViews;
}

}  // namespace mavu
