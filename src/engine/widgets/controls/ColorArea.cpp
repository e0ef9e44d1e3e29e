#include "engine/widgets/controls/ColorArea.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/PointerIn.h"

namespace mavu {
namespace {

/// A multiple of six, so that the corners of the hue circle fall on vertices.
constexpr int cellsPerChannel = 12;
constexpr int checkerRows = 3;
constexpr Color checkerColors[]{{0.42f, 0.42f, 0.42f}, {0.62f, 0.62f, 0.62f}};

}  // namespace

PickedColor ColorArea::pickAt(PickedColor base, Vector2 place) const {
    for (int axis : {0, 1})
        if (auto channel = channelOf(axis)) base.setChannel(*channel, place[axis]);
    return base;
}

PickedColor ColorArea::backdrop() const {
    PickedColor base = _picker ? _picker->picked() : PickedColor();
    base.setChannel(ColorChannel::Alpha, 1);
    if (shows(ColorChannel::Hue))
        for (auto channel : {ColorChannel::Saturation, ColorChannel::Value}) base.setChannel(channel, 1);
    return base;
}

void ColorArea::fillMesh(UiMesh& mesh) {
    const Rect area = rectTransform().rect();
    if (area.empty()) return;
    UiMesh shape;
    Image::fillMesh(shape);

    const PickedColor base = backdrop();
    const float checkerSize = std::min(area.width, area.height) / checkerRows;
    auto cellsAlong = [&](int axis) {
        if (shows(ColorChannel::Alpha)) return clampInt(roundToInt(area.size()[axis] / checkerSize), 1, 200);
        return channelOf(axis) ? cellsPerChannel : 1;
    };
    const int columns = cellsAlong(0), rows = cellsAlong(1);
    const Vector2 cell{area.width / float(columns), area.height / float(rows)};
    for (int i = 0; i < columns * rows; ++i) {
        const int column = i % columns, row = i / columns;
        const Vector2 low = area.min() + cell * Vector2(float(column), float(row)), high = low + cell;
        const HalfPlane sides[]{{{1, 0}, low.x}, {{0, 1}, low.y}, {{-1, 0}, -high.x}, {{0, -1}, -high.y}};
        const size_t first = mesh.vertices.size();
        mesh.addClipped(shape, sides);
        for (UiVertex& vertex : std::span(mesh.vertices).subspan(first)) {
            const Vector2 from = vertex.position - area.min();
            const Color color = pickAt(base, {from.x / area.width, from.y / area.height}).color();
            vertex.color = lerp(checkerColors[(column + row) % 2], color, color.a).withAlpha(vertex.color.a);
        }
    }
}

void ColorArea::onLateFrame() {
    if (!_picker) _picker = getInParent<ColorPicker>();
    if (!_picker) return;
    // The far corner tells all that the picture depends on.
    if (const Color corner = pickAt(backdrop(), Vector2::one).color(); std::exchange(_drawnFor, corner) != corner)
        setVerticesDirty();
    if (!knob) return;

    Vector2 place{0.5f, 0.5f};
    for (int axis : {0, 1})
        if (auto channel = channelOf(axis)) place[axis] = clamp01(_picker->picked().channel(*channel));
    knob->rectTransform().setAnchors(place, place);
    knob->setColor(pickAt(backdrop(), place).color().withAlpha(1));
}

void ColorArea::onPointerDown(PointerEvent& event) {
    if (!event.isLeft() || _pointer || !_picker || !CanvasGroup::allowsInteraction(*this)) return;
    _pointer = event.pointerId;
    _picker->beginEdit();
    onDrag(event);
}

void ColorArea::onDrag(PointerEvent& event) {
    if (!event.isLeft() || _pointer != event.pointerId) return;
    const Rect area = rectTransform().rect();
    const Vector2 at = pointerIn(event, rectTransform());
    _picker->setPicked(
        pickAt(_picker->picked(), {inverseLerp(area.x, area.xMax(), at.x), inverseLerp(area.y, area.yMax(), at.y)}));
}

void ColorArea::onPointerUp(PointerEvent& event) {
    if (event.isLeft() && _pointer == event.pointerId) endEdit();
}

void ColorArea::onDisable() {
    Image::onDisable();
    endEdit();
}

void ColorArea::endEdit() {
    if (std::exchange(_pointer, std::nullopt) && _picker) _picker->endEdit();
}

void ColorArea::describe(Class<ColorArea>& c) {
    c.base<Image>();
    c.field("horizontal", &ColorArea::horizontal);
    c.field("vertical", &ColorArea::vertical);
    c.field("knob", &ColorArea::knob);
}

}  // namespace mavu
