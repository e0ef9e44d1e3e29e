#include "engine/widgets/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/widgets/drawing/Slices.h"

namespace mavu {

void RawImage::setTexture(Ref<Texture> texture) {
    _texture = texture;
    setVerticesDirty();
}

Vector2 RawImage::nativeSize() const {
    const Ref<Texture> shown = mainTexture();
    return shown ? shown->size() * Vector2{std::abs(_uvRect.width), std::abs(_uvRect.height)} : Vector2::zero;
}

void RawImage::setNativeSize() {
    if (!mainTexture()) return;
    for (int axis : {0, 1}) rectTransform().setSizeWithCurrentAnchors(axis, nativeSize()[axis]);
}

void RawImage::fillMesh(UiMesh& mesh) {
    const Rect area = _preserveAspect ? fitInside(rect(), nativeSize()) : rect();
    addBox(mesh, area, {.radius = _radius}, pixelsPerUnit(), color(), _uvRect);
}

void RawImage::describe(Class<RawImage>& c) {
    c.base<Graphic>();
    c.field("texture", &RawImage::texture, &RawImage::setTexture);
    c.field("uvRect", &RawImage::uvRect, &RawImage::setUvRect);
    c.field("radius", &RawImage::radius, &RawImage::setRadius);
    c.field("preserveAspect", &RawImage::preserveAspect, &RawImage::setPreserveAspect);
}

}  // namespace mavu
