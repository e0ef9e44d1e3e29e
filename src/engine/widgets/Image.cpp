/*
 * Builds the mesh of a box, a sprite or an icon. `fillMesh` has `addWhole` make the complete
 * shape, directly into the mesh when all of it shows, otherwise into a temporary one that
 * `addFilled` cuts down to the filled share. Icons take their pixels from the shared atlas, other
 * sprites from their own texture.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/IconSprite.h"
#include "engine/widgets/drawing/Slices.h"
#include "engine/widgets/drawing/UiAtlas.h"

namespace mavu {

void Image::setSprite(Ref<Sprite> sprite) {
    if (_sprite.id() == sprite.id()) return;
    _sprite = sprite;
    setVerticesDirty();
    setLayoutDirty();
}

std::string Image::icon() const { return _sprite.as<IconSprite>() ? _sprite->name() : ""; }

void Image::setIcon(const std::string& name) { setSprite(IconSprite::named(name)); }

Ref<Texture> Image::mainTexture() const {
    // An icon is drawn from the atlas, so its own texture is not asked for here.
    return _sprite && !_sprite.as<IconSprite>() ? _sprite->texture() : Graphic::mainTexture();
}

Vector2 Image::nativeSize() const {
    constexpr float iconSize = 32;
    if (_sprite.as<IconSprite>()) return {iconSize, iconSize};
    return _sprite ? _sprite->rect().size() : Vector2::zero;
}

LayoutSizes Image::layoutSizes(int axis) {
    // Adds the borders at both ends of the axis: x and z across, y and w upwards. Borders of 8
    // left and 8 right prefer a width of 16, whatever the size of the sprite.
    const float borders = _sprite ? _sprite->border[axis] + _sprite->border[axis + 2] : 0;
    return {.min = 0, .preferred = borders > 0 ? borders : nativeSize()[axis]};
}

void Image::fillMesh(UiMesh& mesh) {
    if (rect().empty() || _fillAmount <= 0) return;
    if (_fillAmount >= 1) return addWhole(mesh);
    UiMesh whole;
    addWhole(whole);
    addFilled(mesh, whole);
}

void Image::addWhole(UiMesh& mesh) const {
    const float scale = pixelsPerUnit();
    if (auto symbol = _sprite.as<IconSprite>()) {
        const AtlasQuad quad = UiAtlas::shared().icon(symbol->icon(), rect(), scale);
        return mesh.addQuad(quadCorners(quad.rect, color(), {0, 0, 1, 1}, quad.uv));
    }

    const Rect area = _preserveAspect ? fitInside(rect(), nativeSize()) : rect();
    if (_shadow > 0) {
        // The shadow comes first so that the box covers it. It is left hollow only under an opaque
        // box without a sprite, since anything else could let its middle show through.
        addBox(mesh, {area.min() - Vector2{0, _shadow / 4}, area.size()},
               {.radius = _radius, .blur = _shadow, .hollow = color().a >= 1 && !_sprite}, scale, _shadowColor);
        // Marks where the shadow ends, which lets `Gradient` leave it uncoloured.
        mesh.shadowIndices = mesh.indices.size();
    }
    if (_sprite && _sprite->border != Vector4())
        addSlicedSprite(mesh, area);
    else
        addBox(mesh, area, {.radius = _radius}, scale, color(), _sprite ? _sprite->uvRect() : Rect{0, 0, 1, 1});
    // Added last, so the outline lies on top of the sprite or colour.
    if (_border > 0) addBox(mesh, area, {.radius = _radius, .border = _border}, scale, _borderColor);
}

// Splits the area and the sprite's `uv` at matching borders. Only the borders on the area shrink
// when space is short, so corners are squeezed, not cropped.
void Image::addSlicedSprite(UiMesh& mesh, const Rect& area) const {
    const Vector4 border = _sprite->border;
    const Vector2 low{border.x, border.y}, high{border.z, border.w}, pixels = max(nativeSize(), Vector2::one);
    // Borders that do not fit shrink together.
    auto room = [&](int axis) { return std::min(1.f, area.size()[axis] / std::max(low[axis] + high[axis], Tiny)); };
    const Vector2 toUnits{room(0), room(1)};
    const Rect uv = _sprite->uvRect();
    const Vector2 toUv{uv.width / pixels.x, uv.height / pixels.y};
    addSliced(mesh, area, Rect::between(area.min() + low * toUnits, area.max() - high * toUnits), color(), uv,
              Rect::between(uv.min() + low * toUv, uv.max() - high * toUv));
}

void Image::addFilled(UiMesh& mesh, const UiMesh& whole) const {
    const Rect area = rect();
    const float way = _fillReversed ? -1 : 1;
    auto through = [](Vector2 point, Vector2 normal) { return HalfPlane{normal, dot(normal, point)}; };
    if (_fillMethod != FillMethod::Radial) {
        const Vector2 along = (_fillMethod == FillMethod::Horizontal ? Vector2::right : Vector2::up) * way;
        // Keeps the side of the line that faces the start. For a width of 200 centred on 0 and an
        // amount of 0.25, the line is at x = -50 and what lies left of it stays; reversed, it is
        // at 50 and the right part stays.
        const HalfPlane kept[] = {through(area.center() + along * area.size() * (_fillAmount - 0.5f), -along)};
        return mesh.addClipped(whole, kept);
    }

    // Two lines can only cut out half a turn, so the sweep is made of two wedges.
    auto ahead = [&](float turn) { return Vector2{std::cos(turn * 2 * Pi) * way, -std::sin(turn * 2 * Pi)}; };
    for (float start : {0.f, 0.5f}) {
        if (_fillAmount <= start) break;
        // Keeps what is past the start and before the end. An amount of 0.75 gives the right half
        // from the first wedge and the lower left quarter from the second.
        const HalfPlane wedge[] = {through(area.center(), ahead(start)),
                                   through(area.center(), -ahead(std::min(_fillAmount, start + 0.5f)))};
        mesh.addClipped(whole, wedge);
    }
}

// Fields are written through their setters, so loaded values also mark the mesh stale and
// `fillAmount` is held to 0..1. `icon` has no storage of its own: it reads and replaces `sprite`.
void Image::describe(Class<Image>& c) {
    c.base<Graphic>();
    c.field("sprite", &Image::sprite, &Image::setSprite);
    c.property("icon", &Image::icon, &Image::setIcon);
    c.field("preserveAspect", &Image::preserveAspect, &Image::setPreserveAspect);
    c.field("radius", &Image::radius, &Image::setRadius);
    c.field("border", &Image::border, &Image::setBorder);
    c.field("borderColor", &Image::borderColor, &Image::setBorderColor);
    c.field("shadow", &Image::shadow, &Image::setShadow);
    c.field("shadowColor", &Image::shadowColor, &Image::setShadowColor);
    c.field("fillAmount", &Image::fillAmount, &Image::setFillAmount);
    c.field("fillMethod", &Image::fillMethod, &Image::setFillMethod);
    c.field("fillReversed", &Image::fillReversed, &Image::setFillReversed);
}

}  // namespace mavu
