/*
 * Runs the page of a strip comic: its frames, the objects that show them, and their record and
 * picture files. open applies the configuration and has to precede loadFrames, which adds the
 * panels one by one. Changes to the frames go through store, which writes the files before the
 * configuration in memory is replaced, so a failed write leaves the earlier state in force. A
 * frame's place in the vector, its index and its file number must agree, which is why append and
 * reorder renumber the frames after storing.
 */
#include "drawing/panels/comics/StripComicsController.h"

#include "drawing/document/CanvasConfig.h"
#include "drawing/panels/comics/FrameData.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/LayoutGroupBase.h"
#include "foundation/NodusEx.h"
#include "tween/TimeEquation.h"
#include "ui/events/UIScreenEvent.h"

namespace mavu::Lumbrix::Controllers {
namespace {

using Frame = StripComicsController::Frame;

constexpr float zoomTime = 0.5f, flashTime = 1;
/// World units that the longer side of a page spans when its record has no scale.
constexpr float usualPageSpan = 128;

FrameFiles::Content recordFile(int index, const std::string& json) {
    return {index, StripComicsController::JsonFileType, Bytes(json.begin(), json.end())};
}

}  // namespace

Ref<Camera> StripComicsController::scCamera() const { return transform()->parent()->find<Camera>("stripComicsCamera"); }
Ref<Camera> StripComicsController::exportCamera() const { return transform()->parent()->find<Camera>("exportCamera"); }
Ref<ScrollView> StripComicsController::scroll() const { return find<ScrollView>("scroll"); }

Color StripComicsController::bgColor() const { return _config->bgColor; }

void StripComicsController::setBgColor(Color color) {
    // Changes memory and page only; saveAll brings the colour to disk.
    _config->bgColor = color;
    contentFrames()->get<Image>()->setColor(color);
}

void StripComicsController::initCamera() {
    // Runs once, because the steps below add to the present values and a second pass would shift
    // the camera and the zoom sizes again.
    if (std::exchange(cameraIsPrepared, true)) return;
    const Ref<Camera> camera = scCamera();
    if (UIScreenEvent::singleton()->resolution == UIScreenEvent::Resolution::_3x4) {
        camera->setOrthographicSize(75);
        camera->transform()->setLocalPosition(camera->transform()->localPosition() + Vector3::up * 12);
        const auto layout = scroll()->content->get<LayoutGroupBase>();
        RectOffset padding = layout->padding();
        padding.bottom *= 2;
        layout->setPadding(padding);
    }
    // Turns offsets into full sizes, so it has to follow the change for 3x4 screens: with the
    // camera at 75, an offset of 10 becomes 85.
    for (float& size : zoomSizes) size += camera->orthographicSize();
}

bool StripComicsController::open(std::shared_ptr<CanvasConfig> c) {
    // A failed recovery returns before the configuration or the camera has been touched.
    if (!guarded([&] { FrameFiles::recover(*c); }, this)) return false;
    initCamera();
    _config = std::move(c);
    // The negated comparison also catches a scale that is not a number.
    const bool unseen = failedIf(!(_config->scale > 0), "config.scale <= 0  scale=", _config->scale);
    // A 1024x2048 page without a scale gets 128 / 2048 = 0.0625.
    const float scale = unseen ? usualPageSpan / std::max(_config->size.x, _config->size.y) : _config->scale;
    transform()->setLocalScale(Vector3::one * scale);
    RectTransform::of(*this)->setSizeDelta(_config->size);
    scCamera()->setOrthographicSize(zoomSizes.at(0));
    setBgColor(_config->bgColor);
    updateContentHeight();
    scroll()->setVerticalNormalizedPosition(1);
    return true;
}

void StripComicsController::close() {
    // Saving needs the frames and the scroll position, so it comes before the panels are
    // destroyed.
    saveAll();
    for (auto& frame : std::exchange(frames, {})) frame->destroy();
    destroyLeftovers();
}

// Foreign children would also shift the sibling indices by which panels are matched to frames.
void StripComicsController::destroyLeftovers() {
    const Ref<RectTransform> content = contentFrames();
    if (failedIf(content->childCount() > 0, "content.childCount > 0  in ", content))
        NodusEx::destroyChildrenGO(content);
}

Routine StripComicsController::loadFrames() {
    if (failedIf(!frames.empty(), "frames.Count > 0  in ", this)) frames.clear();
    destroyLeftovers();
    // Read before the first pause, since a save during loading would replace the stored value with
    // the present scroll position.
    const float scrollPosition = clamp(_config->scrollPosition, 0, 1);
    // The number of panels loaded so far is also the index of the next one to read.
    for (const int count = FrameFiles::count(*_config, {JsonFileType, ImageFileType}); frameCount() < count;) {
        addToPage(readFrame(frameCount()));
        // Spreads the loading over several engine frames, one panel in each.
        co_await nextFrame();
    }
    // The height must be final before the scroll position, a share of that height, is applied.
    updateContentHeight();
    scroll()->setVerticalNormalizedPosition(scrollPosition);
}

Frame StripComicsController::readFrame(int index) const {
    const std::string path = _config->getFramePath(index, JsonFileType);
    if (!Files::exists(path)) {
        const Frame standIn = newFrame();
        FrameFiles::replaceLost(path, recordFile(index, standIn->json()).bytes);
        return standIn;
    }
    // A file that merely cannot be read now ends the opening, since an edit of a stand-in would replace it.
    const std::string json = Files::readText(path);
    try {
        const auto record = fromJson<ComicPanelRecord>(json);
        // A record can parse and still hold unusable values; it is then treated like one that does
        // not parse.
        if (record.valid()) return std::make_shared<FrameData>(index, record);
        Log::error("damaged panel  path=", path);
    } catch (const DataError& error) {
        Log::error("damaged panel  path=", path, "  ", error.what());
    }
    return newFrame();
}

void StripComicsController::setCurFrameIndex(int value) {
    if (canBeCurrent(value)) _config->frameIndex = value;
}

Frame StripComicsController::getFrame(int index) const { return hasFrame(index) ? frames[index] : nullptr; }

Ref<Texture> StripComicsController::getFrameTexture(int index) const {
    const Frame frame = getFrame(index);
    return frame ? frame->image : nullptr;
}

void StripComicsController::onSelectFrame(int index) {
    // Saves pending edits while the former frame is still current. The new index reaches the disk
    // with the next save.
    saveCurFrame();
    setCurFrameIndex(index);
    uiHandler->send("onNoticeFrameSelect", index, Receiver::Required);
}

float StripComicsController::nextPositionY(float height) const {
    // y runs downwards from 0 at the top. With a gap of 10 and heights of 300, the first centre
    // lies at -150 - 10 = -160 and the next at -160 - 300 - 10 = -470, which leaves 10 between the
    // panels.
    return (frames.empty() ? -height / 2 : frames.back()->position.y - frames.back()->size.y) - alignSize;
}

Frame StripComicsController::newFrame() const {
    const Frame frame = std::make_shared<FrameData>(frameCount());
    frame->position.y = nextPositionY(frame->size.y);
    // Leaves a margin of alignSize on both sides.
    frame->size.x = _config->size.x - 2 * alignSize;
    return frame;
}

int StripComicsController::createFrame(int toIndex) { return append(newFrame(), {}, toIndex); }

int StripComicsController::copyFrame(int fromIndex, int toIndex) {
    const Frame copy = std::make_shared<FrameData>(frameCount(), *frames.at(fromIndex));
    copy->position.y = nextPositionY(copy->size.y);
    const std::string picturePath = _config->getFramePath(fromIndex, ImageFileType);
    if (!Files::exists(picturePath)) return append(copy, {}, toIndex);
    // The picture is handed over under the copy's final place, so it is stored in the same change
    // as the record.
    return append(copy, {{placeOfAdded(toIndex), ImageFileType, Files::readBytes(picturePath)}}, toIndex);
}

int StripComicsController::append(const Frame& frame, std::vector<FrameFiles::Content> files, int toIndex) {
    const int place = placeOfAdded(toIndex);
    files.push_back(recordFile(place, frame->json()));
    // Comes before the page is touched, so a write that throws adds no panel.
    store(adding(place), std::move(files), place);
    addToPage(frame);
    // Moves the new last frame to its place and keeps the order of the rest: with place 1, A B C N
    // becomes A N B C.
    std::rotate(frames.begin() + place, frames.end() - 1, frames.end());
    for (int i = 0; i < frameCount(); ++i) frames[i]->setIndex(i);
    updateContentHeight();
    return place;
}

void StripComicsController::addToPage(const Frame& frame) {
    // The record has just been read or written, so the frame does not count as edited.
    frame->markStored();
    frames.push_back(frame);
    frame->setFrameRect(NodusEx::instantiateEx<RectTransform>(frameRectMold, contentFrames(), false), this, *_config);
}

void StripComicsController::deleteFrame(int frameIndex) {
    IFramesController::deleteFrame(frameIndex);
    updateContentHeight();
}

void StripComicsController::reorder(const FrameOrder& order) {
    // The order refers to the old indices, so storing has to come before the renumbering at the
    // end.
    store(order);
    for (auto& frame : frames)
        if (order.placeOf(frame->index()) < 0) frame->destroy();
    order.apply(frames);
    for (int i = 0; i < frameCount(); ++i) frames[i]->setIndex(i);
}

void StripComicsController::store(const FrameOrder& order, std::vector<FrameFiles::Content> files, int current) {
    // Only edited frames that stay are written again, each under its new place. An added frame is
    // not in the vector yet and comes in through files.
    for (auto& frame : frames)
        if (const int place = order.placeOf(frame->index()); place >= 0 && frame->edited())
            files.push_back(recordFile(place, frame->json()));
    // The change is prepared on a copy, so _config keeps its values if writing throws.
    CanvasConfig record = *_config;
    // Without an explicit choice, the index follows the current frame to its new place.
    record.frameIndex = current >= 0 ? current : order.follow(record.frameIndex);
    record.scrollPosition = scroll()->verticalNormalizedPosition();
    FrameFiles::change(record, order, {JsonFileType, ImageFileType}, files);
    *_config = std::move(record);
    // Reached only after a successful write; after a failure the frames stay edited and the next
    // save tries again.
    for (auto& frame : frames) frame->markStored();
}

Ref<Texture2D> StripComicsController::insertImage(const Ref<Texture2D>& texture) {
    const Frame frame = curFrame();
    if (texture) {
        // Set before storing, so that the record written along with the picture already holds the
        // new size, half that of the texture.
        const Vector2 formerSize = std::exchange(frame->imageSize, texture->size() / 2);
        // Restores the former size if storing throws; dismiss cancels this once the files are
        // written.
        ScopeExit takeBack([&] { frame->imageSize = formerSize; });
        store(FrameOrder(frameCount()), {{frame->index(), ImageFileType, texture->encodeToPNG()}});
        takeBack.dismiss();
    } else {
        Files::remove(_config->getFramePath(frame->index(), ImageFileType));
        frame->imageSize = frame->imagePosition = Vector2::zero;
        saveCurFrame();
    }
    frame->loadImage(*_config);
    frame->updateToFrameRect();
    return frame->image;
}

void StripComicsController::saveCurFrame() {
    // The store covers each edited frame, not just the current one, and is skipped when there is
    // none.
    if (hasUnsavedEdits()) guarded([this] { store(FrameOrder(frameCount())); }, this);
}

bool StripComicsController::hasUnsavedEdits() const { return std::ranges::any_of(frames, &FrameData::edited); }

void StripComicsController::saveAll() {
    saveCurFrame();
    // An empty page has no meaningful scroll position, so the stored one is kept.
    if (!frames.empty()) _config->scrollPosition = scroll()->verticalNormalizedPosition();
    guarded([this] { _config->save(); }, this);
}

// A null frame stands for the current one.
void StripComicsController::resetToFrameRect(const Frame& f) { (f ? f : curFrame())->updateToFrameRect(); }

void StripComicsController::resetAllToFrameRect() {
    for (auto& frame : frames) frame->updateToFrameRect();
}

void StripComicsController::saveFromFrameRect(const std::vector<Frame>& changed) {
    for (auto& frame : changed) frame->updateFromFrameRect();
    saveCurFrame();
}

float StripComicsController::getButtomPosition(const Ref<RectTransform>& rt) const {
    // Distance from the page's top to the panel's lower edge, plus the gap: y = -160, height 300
    // and pivot 0.5 give 160 + 150 + 10 = 320. Using the pivot keeps this right while a resize has
    // moved it.
    return std::abs(rt->anchoredPosition().y) + rt->sizeDelta().y * rt->pivot().y + alignSize;
}

Frame StripComicsController::updateContentHeight() {
    // The page is at least as high as it is wide. If no panel reaches below that, the result is
    // null.
    float height = float(_config->width());
    Frame lowest;
    for (auto& frame : frames) {
        if (const float bottom = getButtomPosition(frame->frameRect); bottom > height) {
            height = bottom;
            lowest = frame;
        }
    }
    contentFrames()->setSizeWithCurrentAnchors(1, height);
    // A document opens while the page is switched off, where no layout would run.
    const Ref<RectTransform> content = scroll()->content;
    content->setSizeWithCurrentAnchors(1, height + content->get<LayoutGroupBase>()->padding().bottom);
    return lowest;
}

void StripComicsController::scrollToBottom() { scroll()->setVerticalNormalizedPosition(0); }

void StripComicsController::cameraZoom(int index) {
    // Ends a zoom still in progress, so that two routines do not set the camera's size in turn.
    stopAllRoutines();
    startRoutine(cameraZoomE(zoomSizes.at(index)));
}

Routine StripComicsController::cameraZoomE(float size) {
    // Starts from the present size, so a zoom that replaces another one continues without a jump.
    const float from = scCamera()->orthographicSize();
    for (float t : TimeEquation().outCubic().play(zoomTime)) {
        scCamera()->setOrthographicSize(lerp(from, size, t));
        co_await nextFrame();
    }
}

void StripComicsController::playSelectFx() {
    // Finished flashes are dropped here, which keeps the list from growing with each selection.
    std::erase_if(flashes, [](const Routine& flash) { return !flash.running(); });
    flashes.push_back(startRoutine(playSelectFxE(curFrame()->frameRect->get<Button>())));
}

void StripComicsController::stopSelectFx() {
    for (auto& flash : flashes) flash.stop();
}

Routine StripComicsController::playSelectFxE(Ref<Button> button) {
    // Without its target graphic the button cannot tint the highlight during the flash. A second
    // flash of the same button finds null here and ends at once.
    const Ref<Graphic> highlight = std::exchange(button->targetGraphic, nullptr);
    if (!highlight) co_return;
    // Gives the graphic back on each way out after this point; the button may have been destroyed
    // in the meantime.
    const ScopeExit giveBack([&] {
        if (!button) return;
        button->targetGraphic = highlight;
        highlight->setTint(button->tints.normal);
    });
    highlight->setTint(Color::white);
    for (float t : TimeEquation().outCubic().play(flashTime)) {
        // The panel can disappear between two engine frames, so the graphic is checked again at
        // each step.
        if (!highlight) co_return;
        highlight->setColor(highlight->color().withAlpha(1 - t));
        co_await nextFrame();
    }
}

void StripComicsController::describe(Class<StripComicsController>& c) {
    c.base<TSingleton>();
    c.field("frameRectMold", &StripComicsController::frameRectMold);
    c.field("alignSize", &StripComicsController::alignSize);
    c.field("zoomSizes", &StripComicsController::zoomSizes);
    c.property("frameCount", &StripComicsController::frameCount);
    c.property("curFrameIndex", &StripComicsController::curFrameIndex);
}

}  // namespace mavu::Lumbrix::Controllers
