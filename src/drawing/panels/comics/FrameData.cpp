/*
 * Keeps a comic panel's stored record and its object on the page in step. setFrameRect() attaches
 * the object, loads the picture and then pushes the record out through updateToFrameRect(). After
 * the object has been moved, resized or cut, updateFromFrameRect() brings its geometry back into
 * the record. The shape returned by on() leads: the fill and the outline take their corners from
 * it. The panel owns its picture and its object, and destroy() gives up both.
 */
#include "drawing/panels/comics/FrameData.h"

#include "drawing/document/CanvasConfig.h"
#include "drawing/panels/comics/Text2.h"
#include "engine/io/Files.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "foundation/NodusEx.h"
#include "foundation/textures/TextureEx.h"
#include "ui/widgets/shapes/Trapezoidal.h"

namespace mavu {

bool ComicPanelRecord::valid() const {
    constexpr float farthest = 1e7f;
    // The casts let one comparison check both ends of a range: -1 turns into 4294967295 and fails
    // like a value that is too large. A NaN in the position or the size makes its length NaN,
    // which is not below the limit, so it is refused too.
    return unsigned(fontStyle) <= unsigned(FontStyle::BoldAndItalic) &&
           unsigned(alignment) <= unsigned(TextAnchor::LowerRight) && position.length() < farthest &&
           size.length() < farthest;
}

void ComicPanelRecord::describe(Class<ComicPanelRecord>& c) {
    using Record = ComicPanelRecord;
    using Corners = Polygon::Corners;
    c.field("position", &Record::position);
    c.field("size", &Record::size);
    // A record without corners is written as an empty list, and reading one gives a list that is
    // empty but not null. updateToFrameRect() treats both as the whole rectangle.
    c.field(
        "points", [](Record& record) { return record.points ? *record.points : Corners(); },
        [](Record& record, const Corners& corners) { record.points = std::make_shared<Corners>(corners); });
    c.field("frameColor", &Record::frameColor);
    c.field("outlineColor", &Record::outlineColor);
    c.field("imagePosition", &Record::imagePosition);
    c.field("imageSize", &Record::imageSize);
    c.field("imageRotation", &Record::imageRotation);
    c.field("text", &Record::text);
    c.field("textColor", &Record::textColor);
    c.field("fontSize", &Record::fontSize);
    c.field("fontStyle", &Record::fontStyle);
    c.field("verticalRow", &Record::verticalRow);
    c.field("alignment", &Record::alignment);
}

}  // namespace mavu

namespace mavu::Lumbrix::Controllers {

using FrameData = StripComicsController::FrameData;

void FrameData::ResetButtonColor::onPointerDown(PointerEvent&) {
    if (const Ref<Graphic> highlight = get<Button>()->targetGraphic)
        highlight->setColor(highlight->color().withAlpha(1));
}

void FrameData::ResetButtonColor::updateRect() {
    // Changes the shapes alone. The record keeps its old corners until updateFromFrameRect() reads
    // them back.
    for (auto& shape : getAllInChildren<Trapezoidal>()) shape->BuildRectangle();
}

FrameData::FrameData(int i, const ComicPanelRecord& f) : ComicPanelRecord(f), _index(i) {
    // Copying the record copies just the pointer, so without this a cut in one panel could alter
    // the corners of the record it was made from.
    if (points) points = std::make_shared<Polygon::Corners>(*points);
}

void FrameData::setIndex(int index) {
    _index = index;
    frameRect->setName(concat(index));
    frameRect->setSiblingIndex(index);
}

Ref<Transform> FrameData::part(const std::string& name) const {
    const Ref<Transform> found = frameRect->find("mask/" + name);
    // The parts of a panel lie under either "mask" or "maskP", and the first is tried first.
    return found ? found : frameRect->find("maskP/" + name);
}

Ref<Text2> FrameData::textT() const { return part("text")->get<Text2>(); }

Ref<Trapezoidal> FrameData::on() const { return frameRect->find<Trapezoidal>("on"); }

void FrameData::setFrameRect(Ref<RectTransform> fr, const Ref<StripComicsController>& scc, const CanvasConfig& config) {
    frameRect = fr;
    // Needs frameRect, which is why that is set just before.
    setIndex(_index);
    const auto button = fr->get<Button>();
    button->onClick.add(scc.get(), [=] {
        // The place is looked up at the click and not captured as a number, so the button still
        // selects the right panel after setIndex() has moved it.
        if (button->enabled()) scc->onSelectFrame(fr->siblingIndex());
    });
    fr->add<ResetButtonColor>();
    // Has to come before updateToFrameRect(), which hands `image` to the widget.
    loadImage(config);
    updateToFrameRect();
}

Ref<Texture2D> FrameData::newTexture2D() { return make<Texture2D>(); }

void FrameData::loadImage(const CanvasConfig& config) {
    // The field is emptied as the old texture goes, so the early return below leaves null and not
    // a destroyed texture.
    mavu::destroy(std::exchange(image, nullptr));
    const std::string path = config.getFramePath(_index, ImageFileType);
    if (!Files::exists(path)) return;
    image = newTexture2D();
    bool loaded = false;
    guarded([&] { loaded = TextureEx::load(image, path); });
    // `loaded` stays false both when the load reports failure and when the guarded call breaks
    // off, and a half-filled texture is dropped in either case.
    if (!loaded) mavu::destroy(std::exchange(image, nullptr));
}

void FrameData::updateToFrameRect() const {
    frameRect->setPlacement(position, size);
    frameRect->find<Trapezoidal>("mask")->setColor(frameColor);
    frameRect->find<Trapezoidal>("outline")->setColor(outlineColor);
    if (points && !points->empty())
        on()->Build(points);
    else
        on()->BuildRectangle();
    // Only after `on` has been built, since its corners are what gets copied.
    updateTrapezoidal(on());

    const Ref<RectTransform> picture = imageRT();
    picture->get<RawImage>()->setTexture(image);
    // Without a picture the widget is switched off, so that it doesn't draw a blank rectangle.
    picture->get<RawImage>()->setEnabled(bool(image));
    picture->setPlacement(imagePosition, imageSize);
    picture->setLocalEulerAngles({0, 0, imageRotation});

    const Ref<Text2> words = textT();
    words->setText(text);
    words->setFontSize(fontSize);
    words->setFontStyle(fontStyle);
    words->setVerticalRow(verticalRow);
    words->setAlignment(alignment);
    words->setColor(textColor);
}

void FrameData::updateFromFrameRect() {
    position = frameRect->anchoredPosition();
    size = frameRect->sizeDelta();
    // The record now shares the shape's list of corners. Colours and text are not read back, as
    // updateToFrameRect() only ever copies them outwards.
    points = on()->points;
    imagePosition = imageRT()->anchoredPosition();
    imageSize = imageRT()->sizeDelta();
    imageRotation = imageRT()->localEulerAngles().z;
}

void FrameData::updateTrapezoidal(const Ref<Trapezoidal>& on) {
    // The shapes are found as siblings of `on`, so a caller needs the shape alone and not its
    // FrameData.
    for (const char* name : {"mask", "outline"}) on->transform()->parent()->find<Trapezoidal>(name)->Build(on->points);
}

void FrameData::destroy() {
    mavu::destroy(std::exchange(image, nullptr));
    NodusEx::destroyGO(std::exchange(frameRect, nullptr));
}

}  // namespace mavu::Lumbrix::Controllers
