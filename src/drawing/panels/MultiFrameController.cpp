/*
 * Keeps a painted document's frames as textures and brings them and their files through changes
 * together. open prepares the record and the canvas, loadFrames fills the list, and
 * setCurFrameIndex points the canvas at one frame. Adding, moving and deleting first finish the
 * stroke, then write the files through store, and touch the list in memory last, so a failed write
 * leaves it as it was. In a drawn animation a listed texture may be without its pixels, so
 * getFrame has them filled in before it hands the texture out.
 */
#include "drawing/panels/MultiFrameController.h"

#include "drawing/document/CanvasConfig.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "engine/platform/Memory.h"
#include "engine/render/Graphics.h"

namespace mavu::Lumbrix::Controllers {
namespace {

constexpr const char* imageType = CanvasConfig::ImageFileType;

/// A stroke belongs to the frame, and to the file name, that it was begun on.
void finishStroke() { ScreenCameraController::singleton()->finishStroke(); }

}  // namespace

// Neither _config nor the undo manager's record is replaced until recovery and the canvas have
// both succeeded. The list stays empty here; loadFrames has to follow.
bool MultiFrameController::open(std::shared_ptr<CanvasConfig> c) {
    if (!guarded([&] { FrameFiles::recover(*c); }, this)) return false;
    if (!CanvasController::singleton()->open(c->width(), c->height())) return false;
    ScreenCameraController::singleton()->undoManager()->config = _config = std::move(c);
    // The layers of a painting are all on the screen.
    framePictures.open(_config, _config->type != CanvasConfig::Type::Animation2dPaint);
    return true;
}

void MultiFrameController::close() {
    finishStroke();
    framePictures.close();
    // The exchange empties the list before the loop runs, so `frames` does not hold destroyed
    // textures in the meantime.
    for (auto& frame : std::exchange(frames, {})) frame->destroy();
    CanvasController::singleton()->close();
    guarded([&] { _config->save(); }, this);
}

// An index that canBeCurrent refuses changes nothing, not even the stroke under way.
void MultiFrameController::setCurFrameIndex(int value) {
    if (!canBeCurrent(value)) return;
    finishStroke();
    _config->frameIndex = value;
    const bool inPairs = _config->type == CanvasConfig::Type::Animation2dPaint;
    framePictures.show("current", inPairs ? std::vector{value, value + 1} : std::vector{value});
    // The neighbours, so that a step either way is at once.
    const int step = inPairs ? 2 : 1;
    // For the pair at 4 this asks for 6, 7, 2 and 3. At the ends it includes indices without a
    // frame, such as -2 and -1 for the pair at 0, and passes them on unfiltered.
    framePictures.readAhead({value + step, value + step + 1, value - step, value - step + 1});
    CanvasController::singleton()->setCanvasTexture(curFrame());
    CanvasController::singleton()->oneDrawLayerData().setAlpha(curFrameAlpha());
}

Ref<RenderTexture> MultiFrameController::getFrame(int index) const {
    if (!hasFrame(index)) return nullptr;
    framePictures.fill(index);
    return frames[index];
}

Ref<Texture> MultiFrameController::getFrameThumbnail(int index) const {
    return hasFrame(index) ? framePictures.small(index) : nullptr;
}

void MultiFrameController::showFrames(const std::string& purpose, const std::vector<int>& indices) {
    framePictures.show(purpose, indices);
}

// Unlike isHeld, this brings framePictures up to date before it asks.
bool MultiFrameController::isFrameHeld(int index) {
    framePictures.update();
    return framePictures.isHeld(index);
}

const std::vector<float>& MultiFrameController::frameAlphas() const { return _config->frameAlphas; }
const std::vector<bool>& MultiFrameController::frameEnables() const { return _config->frameEnables; }
// `at` throws if the record has no entry for the index, which can be so until loadFrames has
// resized both lists.
void MultiFrameController::setCurFrameAlpha(float alpha) { _config->frameAlphas.at(curFrameIndex()) = alpha; }
void MultiFrameController::setCurFrameEnable(bool enable) { _config->frameEnables.at(curFrameIndex()) = enable; }

Ref<RenderTexture> MultiFrameController::newRenderTexture(int index) const { return _config->newFrameTexture(index); }

Ref<RenderTexture> MultiFrameController::loadFrame(int index) const {
    const Ref<RenderTexture> frame = newRenderTexture(index);
    // Destroys the new texture if reading throws; after the dismissal the caller owns it.
    ScopeExit discard([&] { frame->destroy(); });
    // A damaged file costs only its own frame. One that merely cannot be read now ends the opening with an error,
    // since the first stroke on an empty stand-in would replace it.
    _config->readFramePicture(frame);
    discard.dismiss();
    return frame;
}

Routine MultiFrameController::loadFrames() {
    const bool inPairs = _config->type == CanvasConfig::Type::Animation2dPaint;
    // The count is taken once, while frameCount() grows with each texture added, so it serves as
    // the index of the next one.
    for (const int count = FrameFiles::count(*_config, {imageType}, inPairs ? 2 : 1); frameCount() < count;) {
        if (inPairs) {
            // Read when it is shown.
            frames.push_back(newRenderTexture(frameCount()));
            framePictures.found(frames.back());
            continue;
        }
        frames.push_back(loadFrame(frameCount()));
        framePictures.drawn(frames.back());
        // Reading it took and freed memory as large as the frame itself.
        Memory::giveBackFreed();
        co_await nextFrame();
    }
    if (inPairs) co_await nextFrame();
    // Missing entries become opaque and enabled, and those beyond the last frame are cut off.
    _config->frameAlphas.resize(frames.size(), 1);
    _config->frameEnables.resize(frames.size(), true);
}

// Reads the pixels back from the texture, but writes nothing; store passes the result on to the
// files.
FrameFiles::Content MultiFrameController::saveFrame(const Ref<RenderTexture>& f, int index) {
    return {index, imageType, f->read().pixels};
}

void MultiFrameController::store(const FrameOrder& order, const std::vector<FrameFiles::Content>& contents,
                                 int current) {
    framePictures.settle();
    // The changes are made to a copy, so an error from FrameFiles::change leaves the record alone.
    // The result is then assigned through the pointer, because the undo manager shares the same
    // record.
    CanvasConfig record = *_config;
    order.apply(record.frameAlphas, 1.f);
    order.apply(record.frameEnables, true);
    record.frameIndex = current >= 0 ? current : order.follow(record.frameIndex);
    FrameFiles::change(record, order, {imageType}, contents);
    *_config = std::move(record);
}

int MultiFrameController::addFrames(const std::vector<Ref<RenderTexture>>& pictures, int toIndex) {
    finishStroke();
    const int first = placeOfAdded(toIndex);
    std::vector<Ref<RenderTexture>> added;
    std::vector<FrameFiles::Content> contents;
    // Until the files are written the new textures belong to this call, which destroys them if
    // anything throws.
    ScopeExit discard([&] {
        for (auto& frame : added) frame->destroy();
    });
    for (auto& picture : pictures) {
        const int index = first + int(added.size());
        added.push_back(newRenderTexture(index));
        if (picture)
            Graphics::blit(picture, added.back());
        else
            CanvasController::singleton()->clearCanvas(added.back());
        framePictures.drawn(added.back());
        contents.push_back(saveFrame(added.back(), index));
    }
    store(adding(first, int(added.size())), contents, first);
    discard.dismiss();
    frames.insert(frames.begin() + first, added.begin(), added.end());
    // Frames behind the inserted ones have moved up, so their names are given anew. With two added
    // at 4, the old frame 4 is now called 6.
    for (int i = 0; i < frameCount(); ++i) frames[i]->setName(concat(CanvasConfig::FrameName, i));
    return first;
}

void MultiFrameController::rearrange(const FrameOrder& order, const Ref<RenderTexture>& changed) {
    finishStroke();
    std::vector<FrameFiles::Content> contents;
    // The pixels are filed under the index that the frame will have afterwards. Without `changed`
    // nothing matches, and only the order is stored.
    for (int i = 0; i < frameCount(); ++i)
        if (frames[i] == changed) contents.push_back(saveFrame(changed, order.placeOf(i)));
    store(order, contents);

    // Runs after the files have changed, since a destroyed texture could not be brought back if
    // writing failed. The canvas lets go of its target first, so that it does not paint on a
    // destroyed one.
    for (int i = 0; i < frameCount(); ++i) {
        if (order.placeOf(i) >= 0) continue;
        CanvasController::singleton()->setCanvasTexture(nullptr);
        frames[i]->destroy();
    }
    order.apply(frames);
    for (int i = 0; i < frameCount(); ++i) frames[i]->setName(concat(CanvasConfig::FrameName, i));
}

void MultiFrameController::describe(Class<MultiFrameController>& c) {
    c.base<TSingleton>();
    c.property("frameCount", &MultiFrameController::frameCount);
    c.property("curFrameIndex", &MultiFrameController::curFrameIndex);
    c.property("heldCount", &MultiFrameController::heldCount);
}

}  // namespace mavu::Lumbrix::Controllers
