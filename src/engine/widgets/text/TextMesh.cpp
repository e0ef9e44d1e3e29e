/*
 * Shows a text as one quad with a picture of the whole text on it. Setters and the late frame step
 * both end in refresh, which works only while the text is stale and the renderer enabled. It
 * measures the text, picks a resolution, lets a TextGenerator paint the picture and fits the quad
 * to it. Colour stays out of the picture and lives in the vertices.
 */
#include "engine/widgets/text/TextMesh.h"

#include <limits>

#include "engine/render/MeshRenderer.h"
#include "engine/widgets/text/TextGenerator.h"

namespace mavu {

void TextMesh::onCreate() {
    _quad = make<Mesh>();
    _picture = make<Texture2D>(1, 1, TextureFormat::Alpha8, /*mipmaps=*/true);
    getOrAdd<MeshFilter>()->setSharedMesh(_quad);
    _renderer = getOrAdd<MeshRenderer>();
    _renderer->castShadows = false;
    if (!_renderer->sharedMaterial()) {
        // One default material is made on first need and shared by the texts that come without
        // one.
        static Global<Ref<Material>> plain;
        if (!*plain) *plain = Material::create("transparent");
        _renderer->setSharedMaterial(*plain);
    }
    _renderer->material()->setMainTexture(_picture);
    // Setters called earlier found no renderer and left the text stale, so it is first painted
    // here.
    refresh();
}

void TextMesh::onDestroy() {
    mavu::destroy(_quad);
    mavu::destroy(_picture);
}

void TextMesh::setColor(Color color) {
    _color = color;
    // Needs no repaint. Before onCreate there is no quad, and the colour is just kept for refresh.
    if (_quad) _quad->setColors(std::vector(_quad->vertices().size(), color));
}

void TextMesh::refresh() {
    constexpr float pixelsToTheEm = 64, longestSide = 2048;
    // Returns before the flag is cleared, so a change made while the renderer is off is painted by
    // a later frame once it is on.
    if (!_isStale || !_renderer || !_renderer->enabled()) return;
    _isStale = false;

    TextSettings settings{.fontSize = float(_fontSize),
                          .fontStyle = _fontStyle,
                          .anchor = _anchor,
                          .lineAlignment = _alignment,
                          .lineSpacing = _lineSpacing,
                          .richText = _richText,
                          .overflow = TextOverflow::Overflow};
    TextGenerator generator;
    const Vector2 size = generator.measure(_text, settings, std::numeric_limits<float>::infinity());
    // With nothing to show the old picture stays but no quad uses it. This also keeps the division
    // below from meeting a zero size.
    if (size.x <= 0) return _quad->clear();
    // At font size 13, a text 100 wide gets 64 / 13 = 4.92 pixels per unit; one 1000 wide is held
    // to 2.048.
    settings.pixelsPerUnit = std::min(pixelsToTheEm / settings.fontSize, longestSide / std::max(size.x, size.y));
    const Coverage painted = generator.paint(_text, settings);
    _picture->resize(painted.width, painted.height);
    _picture->loadRawData(painted.pixels);
    _picture->apply();

    // Turns pixels into scene units: at characterSize 1, an em of 64 pixels at font size 13
    // becomes 1.3 units.
    const float unit = _characterSize / 10 / settings.pixelsPerUnit;
    // The box has no size, so the anchor is the picture's origin, and left and bottom keep it on
    // the object.
    const Rect area(Vector2(float(painted.left), float(painted.bottom)) * unit, _picture->size() * unit);
    std::vector<Vector3> corners;
    std::vector<Vector2> uv;
    for (const UiVertex& corner : quadCorners(area, _color)) {
        corners.emplace_back(corner.position);
        uv.push_back(corner.uv);
    }
    _quad->setVertices(std::move(corners));
    _quad->setUv(std::move(uv));
    _quad->setTriangles({0, 1, 2, 0, 2, 3});
    // Comes after setVertices, since it makes one colour per vertex.
    setColor(_color);
}

void TextMesh::describe(Class<TextMesh>& c) {
    // Fields go through the setters, so writing one also marks the text stale.
    c.field("text", &TextMesh::text, &TextMesh::setText);
    c.field("color", &TextMesh::color, &TextMesh::setColor);
    c.field("anchor", &TextMesh::anchor, &TextMesh::setAnchor);
    c.field("alignment", &TextMesh::alignment, &TextMesh::setAlignment);
    c.field("characterSize", &TextMesh::characterSize, &TextMesh::setCharacterSize);
    c.field("fontSize", &TextMesh::fontSize, &TextMesh::setFontSize);
    c.field("fontStyle", &TextMesh::fontStyle, &TextMesh::setFontStyle);
    c.field("lineSpacing", &TextMesh::lineSpacing, &TextMesh::setLineSpacing);
    c.field("richText", &TextMesh::richText, &TextMesh::setRichText);
}

}  // namespace mavu
