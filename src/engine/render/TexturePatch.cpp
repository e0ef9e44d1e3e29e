/*
 * Saves a rectangle of a render texture in a temporary one of equal size and blits it back on
 * request. `keep` first restores the earlier rectangle, so one patch is held at a time, and
 * `finish` also hands the temporary back.
 */
#include "engine/render/TexturePatch.h"

#include "engine/render/gl/Gl.h"

namespace mavu {
namespace {

void copy(RenderTexture& from, RenderTexture& to, Rect area) {
    const GLuint source = from.framebuffer(), destination = to.framebuffer();
    const int x0 = int(area.x), y0 = int(area.y), x1 = int(area.xMax()), y1 = int(area.yMax());
    // A blit is clipped by the scissor box, which could leave part of the area uncopied.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    to.markChanged(area);
}

}  // namespace

void TexturePatch::keep(const Ref<RenderTexture>& texture, Rect area) {
    putBack();
    // Rounds outwards to whole texels: x from 2.3 to 5.1 is kept as 2 to 6.
    area_ = Rect::between({std::floor(area.x), std::floor(area.y)}, {std::ceil(area.xMax()), std::ceil(area.yMax())})
                .intersection({{0, 0}, texture->size()});
    if (area_.empty()) return;
    texture_ = texture;
    // As large as the texture, so that it serves for any area that comes next.
    if (kept_ && kept_->size() != texture->size()) RenderTexture::releaseTemporary(std::exchange(kept_, nullptr));
    if (!kept_) kept_ = RenderTexture::getTemporary(texture->width(), texture->height());
    copy(*texture_, *kept_, area_);
}

void TexturePatch::putBack() {
    if (texture_ && kept_) copy(*kept_, *texture_, area_);
    // `kept_` stays for the next `keep`.
    texture_ = nullptr;
}

void TexturePatch::finish() {
    putBack();
    RenderTexture::releaseTemporary(std::exchange(kept_, nullptr));
}

}  // namespace mavu
