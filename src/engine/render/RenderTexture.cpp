/*
 * Gives a texture a GL framebuffer to draw into, and moves pixels between it and bitmaps. Storage
 * is made late: the first bind leads to `upload`, which creates texture storage and framebuffer
 * together, and `framebuffer` adds depth on request. Sizes beyond GL's limit live in the
 * `oversized` bitmap instead, so reading and writing each have two paths. A shared pool hands
 * released textures out again and destroys the longest unused ones when it holds too many pixels.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/gl/Gl.h"

namespace mavu {
namespace {

/// What the pool may keep while nobody uses it.
constexpr int64_t pooledPixels = 2048 * 2048 + 1280 * 720;

Global<std::vector<Ref<RenderTexture>>> pool;
Global<Ref<RenderTexture>> activeTexture;

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat)
    : Texture(width, height, false), depthBits_(depthBits) {}

RenderTexture::~RenderTexture() { RenderTexture::release(); }

void RenderTexture::describe(Class<RenderTexture>& c) { c.base<Texture>(); }

Ref<RenderTexture> RenderTexture::getTemporary(int width, int height, int depthBits, RenderTextureFormat format) {
    // The format is not compared, since it makes no difference to the storage.
    const auto fitting = std::ranges::find_if(*pool, [&](const Ref<RenderTexture>& texture) {
        return texture && !texture->doomed() && texture->width() == width && texture->height() == height &&
               texture->depthBits() == depthBits;
    });
    if (fitting == pool->end()) return make<RenderTexture>(width, height, depthBits, format);

    // Copied out first, because erasing invalidates the iterator.
    const Ref<RenderTexture> texture = *fitting;
    pool->erase(fitting);
    texture->markChanged();
    texture->setName("");
    texture->setFilterMode(FilterMode::Bilinear);
    texture->setWrapMode(WrapMode::Clamp);
    return texture;
}

void RenderTexture::releaseTemporary(Ref<RenderTexture> texture) {
    // Releasing the same texture twice must not list it twice, or two later users would be given
    // the same one.
    std::erase_if(*pool, [&](const auto& pooled) { return !pooled || pooled == texture; });
    if (!texture) return;
    // The newest goes first, so the walk below runs over the limit at those that have waited
    // longest.
    pool->insert(pool->begin(), texture);

    int64_t pixels = 0;
    for (const auto& pooled : *pool) {
        // Small textures count as 65,536 pixels, which also limits their number: 5,115,904 /
        // 65,536 allows 78.
        pixels += std::max(pooled->width() * pooled->height(), 256 * 256);
        if (pixels > pooledPixels) pooled->destroy();
    }
}

Ref<RenderTexture> RenderTexture::active() { return *activeTexture; }

void RenderTexture::setActive(Ref<RenderTexture> texture) { *activeTexture = texture; }

void RenderTexture::release() {
    // Without a living context there is nothing left to delete. The names are zeroed either way,
    // so the next use makes new ones.
    if (gl::alive()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depthBuffer_);
    }
    framebuffer_ = depthBuffer_ = 0;
    oversized = {};
    releaseGl();
    markBlank();
}

bool RenderTexture::fitsGl() const { return std::max(width(), height()) <= gl::maxTextureSize(); }

Bitmap RenderTexture::read() { return read({{0, 0}, size()}); }

Bitmap RenderTexture::read(Rect area) {
    const int left = floorToInt(area.x), bottom = floorToInt(area.y);
    Bitmap picture(int(area.width), int(area.height));
    // The result keeps the requested size and just the overlap is filled. For an area from x =
    // -10, 30 wide, on a texture 100 wide, x is 0 and columns is 20, written from column 10 of the
    // picture.
    const int x = std::max(left, 0), y = std::max(bottom, 0);
    const int columns = std::min(left + picture.width, width()) - x;
    const int rows = std::min(bottom + picture.height, height()) - y;
    if (columns <= 0 || rows <= 0) return picture;

    // With neither bitmap nor framebuffer nothing has been drawn yet, and the picture stays as it
    // was made.
    if (!oversized.empty()) {
        for (int row = y; row < y + rows; ++row)
            std::memcpy(picture.at(x - left, row - bottom), oversized.at(x, row), size_t(columns) * 4);
    } else if (framebuffer_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        // Makes GL step by whole rows of the picture although it may fill just a part of each.
        // This is global GL state, so it is reset afterwards.
        glPixelStorei(GL_PACK_ROW_LENGTH, picture.width);
        glReadPixels(x, y, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, picture.at(x - left, y - bottom));
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    }
    return picture;
}

void RenderTexture::write(const Bitmap& picture) {
    if (picture.width != width() || picture.height != height())
        throw std::invalid_argument(
            fmt::format("a picture of {} x {} cannot fill {} x {}", picture.width, picture.height, width(), height()));
    markChanged();
    if (!fitsGl()) {
        oversized = picture;
        return;
    }
    // Tells `upload`, which bind may run, to skip its clear. The flag is dropped at once so that
    // storage made later for drawing is cleared again.
    filling_ = true;
    bind();
    filling_ = false;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
}

unsigned RenderTexture::framebuffer(bool withDepth) {
    gl::requireContext();
    if (!fitsGl()) throw std::runtime_error(fmt::format("cannot draw into {} x {} pixels", width(), height()));
    // Binding runs `upload`, which sets framebuffer_.
    if (!framebuffer_) bind();
    if (withDepth && !depthBuffer_) {
        const gl::KeepFramebuffer keep;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        depthBuffer_ = gl::attachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width(), height(), 0);
        gl::clearDepth();
    }
    return framebuffer_;
}

void RenderTexture::upload() {
    // The storage made below is immutable and must not be specified a second time.
    if (framebuffer_) return;

    if (!fitsGl()) {
        // It can still be shown and copied from, only less sharp.
        const int w = std::min(width(), gl::maxTextureSize()), h = std::min(height(), gl::maxTextureSize());
        // No framebuffer exists here, so this reads from `oversized`. Each side is limited by
        // itself: with a limit of 16,384, a picture of 20,000 x 1,000 becomes 16,384 x 1,000, and
        // texture coordinates from 0 to 1 still cover all of it.
        const Bitmap smaller = read().resized(w, h);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, smaller.pixels.data());
        return;
    }
    const gl::KeepFramebuffer keep;
    glGenFramebuffers(1, &framebuffer_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width(), height());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName_, 0);
    // Fresh storage has undefined contents.
    if (!filling_) gl::clearColor(Color::clear);
}

}  // namespace mavu
