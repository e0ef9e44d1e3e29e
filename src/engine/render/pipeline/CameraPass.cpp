/*
 * Draws what one camera sees, to the screen or to its target texture, and avoids work whose
 * outcome is already there. The constructor gathers the draw list, backdrop and effects and
 * condenses them into fingerprints. A screen camera keeps its picture between frames, redraws all
 * of it or only the changed parts, and copies it out; a target is skipped while neither the
 * camera's print nor the target's version has changed. Cameras that do not clear colour draw
 * straight over what is there. Shadows and reflections are prepared before the list is drawn.
 */
#include "engine/render/pipeline/CameraPass.h"

#include "engine/render/Rendering.h"
#include "engine/render/effects/Bloom.h"
#include "engine/render/effects/Blur.h"
#include "engine/render/effects/LensProjection.h"
#include "engine/render/pipeline/CubeViews.h"
#include "engine/render/pipeline/PictureFit.h"

namespace mavu {
namespace {

/// Larger pictures are taken in tiles, which bounds the memory that multisampling takes.
constexpr float largestWholePicture = 2560 * 2560;
constexpr int tileSize = 1024;

template <class T>
Ref<T> ifEnabled(Ref<T> effect) {
    // A disabled effect becomes null, so the rest of the pass need only test the pointer.
    return effect && effect->enabled() ? effect : nullptr;
}

/// A bit for each face of the cube that the lens shows some of.
unsigned facesSeen(const LensProjection& lens, float aspect) {
    constexpr int steps = 24;
    unsigned faces = 0;
    for (int i = 0; i < (steps + 1) * (steps + 1); ++i) {
        // Walks a grid of 25 by 25 points, edges included: the remainder is the column, the whole
        // quotient the row.
        const auto direction = lens.direction(Vector2(i % (steps + 1), i / (steps + 1)) / steps, aspect);
        for (int face = 0; direction && face < 6; ++face)
            if ((*direction)[face / 2] * (face % 2 ? -1 : 1) > 0.45f) faces |= 1u << face;  // a corner has 0.58
    }
    return faces;
}

}  // namespace

CameraPass::CameraPass(Camera& camera)
    : camera_(camera),
      view_(camera.view()),
      area_(camera.wholePixelRect()),
      list_(view_),
      backdrop_(view_, camera.clearFlags() == ClearFlags::Skybox, camera.backgroundColor(), !camera.targetTexture()),
      flares_(view_),
      bloom_(ifEnabled(camera.get<Bloom>())),
      blur_(ifEnabled(camera.get<Blur>())),
      lens_(ifEnabled(camera.getInChildren<LensProjection>())),
      multisampled_(camera.allowMSAA() && camera.renderingPath() == RenderingPath::Forward) {
    // All that shapes the picture besides the draw list goes in here. It is kept as a separate
    // value because the comparison of sketches needs it too.
    Fingerprint around;
    around.add(area_, camera.clearFlags(), multisampled_, list_.mirrors() ? Surroundings::fingerprint() : 0);
    // A camera that draws over others uses no backdrop, flares or effects, so these must not count
    // as changes.
    if (clearsColor(camera)) {
        backdrop_.fingerprint(around);
        flares_.fingerprint(around);
        if (bloom_) around.add(bloom_->threshold, bloom_->intensity, bloom_->radius);
        if (blur_) around.add(blur_->radius);
        if (lens_) around.add(lens_->kind, lens_->fieldOfView);
    }
    around_ = around.value();
    print_.add(list_.fingerprint(), around_);
}

bool CameraPass::hasHooks(const Camera& camera) { return bool(camera.get<ICameraHook>()); }

void CameraPass::callHooks(Camera& camera) {
    for (const auto& hook : camera.getAll<ICameraHook>())
        if (hook && hook.as<Component>()->enabled()) guarded([&] { hook->onCameraRendered(camera); }, &camera);
}

void CameraPass::drawToScreen(RenderTexture& screen, std::optional<Rect>* changed) {
    // No value means that no smaller part than the camera's area is known; an empty rectangle, set
    // below, means that nothing changed.
    if (changed) changed->reset();
    if (area_.empty()) return;
    if (!clearsColor(camera_)) return drawOver(screen, false);
    if (isPlainColor()) return fill(screen);

    // The picture is kept, so that a change in the controls above it costs only a copy.
    auto& [picture, fingerprint, kept] = camera_.memory;
    bool wasKept = true;
    if (!picture || picture->size() != area_.size()) {
        destroy(std::exchange(picture, make<RenderTexture>(view_.width, view_.height)));
        // The new picture holds nothing yet: dropping the print has it drawn, and wasKept rules
        // out drawing only parts of it.
        fingerprint = 0;
        wasKept = false;
    }
    std::optional<Rect> drawn = Rect();
    // The new print is stored even as the old one is compared. If they agree, drawn keeps its
    // empty rectangle and the kept picture is used as it is.
    if (std::exchange(fingerprint, print_.value()) != print_.value()) drawn = drawKeptPicture(*picture, wasKept);
    if (changed && drawn) {
        if (!drawn->empty()) gl::copyArea(picture->framebuffer(), screen.framebuffer(), *drawn, area_.min());
        *changed = Rect(area_.min() + drawn->min(), drawn->size());
        return;
    }
    gl::copy(picture->framebuffer(), screen.framebuffer(), area_);
}

std::optional<Rect> CameraPass::drawKeptPicture(RenderTexture& picture, bool wasKept) {
    prepare();
    // What blurs or bends the picture, and flares that lie over it, take it whole.
    const bool inParts = multisampled_ && !lens_ && !bloom_ && !blur_ && flares_.empty() && !list_.empty();
    if (!inParts) {
        // The sketch would no longer describe the picture, so it is dropped, and the next picture
        // that could be drawn in parts starts whole.
        camera_.memory.parts.reset();
        drawPicture(view_, picture);
        flares_.draw(picture);
        return std::nullopt;
    }

    auto& kept = camera_.memory.parts;
    if (!kept) kept = std::make_shared<KeptPicture>();
    DrawList::Sketch sketch = list_.sketch(view_);
    // Mixing in the surroundings makes a new backdrop, size or setting show in the sketch as well.
    sketch.whole = Fingerprint().add(sketch.whole, around_).value();
    // Compared before the new sketch replaces the old one. No value means that the whole picture
    // has to be drawn.
    std::optional<std::vector<Rect>> parts =
        wasKept && kept->sketch ? DrawList::changes(*kept->sketch, sketch) : std::nullopt;
    kept->sketch = std::move(sketch);
    if (!parts) {
        Photograph{list_, backdrop_, true}.take(view_, picture);
        return std::nullopt;
    }
    Rect around;
    // Parts may reach past the picture's edge, so each is trimmed before it is joined to the
    // rectangle around them. If none has anything left, the change lies out of sight.
    for (Rect& part : *parts) around = united(around, part = part.intersection({{0, 0}, area_.size()}));
    std::erase_if(*parts, [](const Rect& part) { return part.empty(); });
    if (parts->empty()) return Rect();
    ++Rendering::statistics().partPictures;
    Rendering::statistics().partRectangles += parts->size();
    Photograph{list_, backdrop_, true}.take(view_, picture, *parts);
    // The screen takes the rectangle round them, where the picture is as it now is.
    return around;
}

void CameraPass::drawToTarget() {
    RenderTexture& target = *camera_.targetTexture();
    if (area_.empty()) return;
    if (!clearsColor(camera_)) return drawOver(target, true);
    // The target's version is part of the print, so drawing by anyone else brings this camera
    // back. It is taken again after markChanged, or the camera's own drawing would count as such a
    // change.
    const auto outcome = [&] { return Fingerprint(print_).add(target.version()).value(); };
    if (camera_.memory.fingerprint == outcome()) return;

    prepare();
    // A picture of 4096 by 2048 has 8.4 million pixels, over the limit of 6.6 million, and becomes
    // 4 by 2 tiles. Lens, bloom and blur need the whole picture, so they prevent tiling unless GL
    // cannot hold the target; then they are dropped.
    const bool tiled =
        !target.fitsGl() || (area_.width * area_.height > largestWholePicture && !lens_ && !bloom_ && !blur_);
    if (tiled) lens_ = nullptr, bloom_ = nullptr, blur_ = nullptr;
    const Vector2 step = tiled ? Vector2(tileSize, tileSize) : area_.size();
    for (float y = 0; y < area_.height; y += step.y)
        for (float x = 0; x < area_.width; x += step.x)
            drawTile(Rect({x, y}, step).intersection({{0, 0}, area_.size()}), target);
    target.markChanged();
    camera_.memory.fingerprint = outcome();
}

void CameraPass::drawTile(Rect tile, RenderTexture& target) {
    const View view = view_.part(tile);
    const Borrowed picture(view.width, view.height);
    drawPicture(view, *picture);
    // Flares take the tile as fractions of the whole picture: x 1024 of 4096 is 0.25.
    flares_.draw(*picture,
                 {tile.x / area_.width, tile.y / area_.height, tile.width / area_.width, tile.height / area_.height});

    std::optional<Borrowed> straight;
    // The tile is premultiplied, so its colour is straightened before it reaches the target,
    // unless the backdrop fills the colour.
    if (!backdrop_.fillsColor()) {
        Material& straighten = stockMaterial("effects/straighten");
        straighten.setColor(camera_.backgroundColor());
        Painter(Surface::premultiplied(*straight.emplace(view.width, view.height)))
            .cover(straighten.state(), picture.ref());
    }
    RenderTexture& finished = straight ? **straight : *picture;
    const Rect place(area_.min() + tile.min(), tile.size());
    if (target.fitsGl()) return gl::copy(finished.framebuffer(), target.framebuffer(), place);
    // A target too large for GL is put together in main memory, in a bitmap made with the first
    // tile.
    if (target.oversized.empty()) target.oversized = Bitmap(target.width(), target.height());
    target.oversized.paste(finished.read(), int(place.x), int(place.y));
}

bool CameraPass::isPlainColor() const { return list_.empty() && backdrop_.isPlain() && flares_.empty(); }

void CameraPass::fill(RenderTexture& surface) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer());
    gl::clearColor(backdrop_.clearColor(), area_);
}

void CameraPass::drawOverPart(RenderTexture& screen, Rect part) {
    part = part.intersection(area_);
    if (!area_.empty() && !part.empty()) drawOver(screen, false, part);
}

void CameraPass::drawOver(RenderTexture& surface, bool straight, std::optional<Rect> part) {
    if (list_.empty()) return;
    prepare();
    const GLuint framebuffer = surface.framebuffer(list_.needsDepth());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Cameras that clear their colour keep their depth to themselves, so the screen's is always stale.
    if (camera_.clearFlags() == ClearFlags::Depth || !straight) gl::clearDepth(part.value_or(Rect()));
    list_.draw({framebuffer, area_, straight ? &surface : nullptr}, view_, part);
}

void CameraPass::prepare() {
    if (list_.mirrors()) list_.setSurroundings(Surroundings::cubeViews());
    list_.prepareShadows();
}

void CameraPass::drawPicture(const View& view, RenderTexture& picture) {
    if (lens_)
        drawThroughLens(picture);
    else
        Photograph{list_, backdrop_, multisampled_}.take(view, picture);
    // Bloom comes first, so its glow is blurred with the rest.
    if (bloom_) addBloom(picture, *bloom_);
    if (blur_) defocus(picture, *blur_);
}

void CameraPass::drawThroughLens(RenderTexture& picture) {
    const float aspect = area_.width / area_.height;
    const Vector2 extent = lens_->halfExtent(aspect);
    // Pixels per projection unit set the size of a face, with a quarter to spare, in steps of 64.
    // For 1080 rows and a half height of 2, 1080 / 2 * 1.25 = 675 becomes 704.
    const int size = clampInt(roundToInt(area_.height / extent.y * 1.25f / 64) * 64, 256, 1536);
    const Borrowed cube(size * CubeViews::across, size * CubeViews::up);
    // Only the faces that the lens shows are asked for, and the near plane is kept above zero, as
    // a perspective view needs.
    Photograph{list_, backdrop_, multisampled_}.takeCube(view_, std::max(camera_.nearClipPlane(), 1e-3f),
                                                         camera_.farClipPlane(), facesSeen(*lens_, aspect), *cube);

    Material& lens = stockMaterial("effects/lens");
    lens.setInt("_Kind", int(lens_->kind));
    lens.setVector("_Extent", {extent.x, extent.y, 0, 0});
    const bool opaque = camera_.clearFlags() == ClearFlags::Skybox || camera_.backgroundColor().a > 0;
    // The colour handed to the lens material is transparent only over a fully transparent
    // background, and black otherwise.
    lens.setColor(opaque ? Color::black : Color::clear);
    Painter(Surface::premultiplied(picture)).cover(lens.state(), cube.ref());
}

}  // namespace mavu
