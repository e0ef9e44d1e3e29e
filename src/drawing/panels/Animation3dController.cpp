#include "drawing/panels/Animation3dController.h"

#include "drawing/document/CanvasConfig.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "foundation/textures/AutoDelectObject.h"
#include "foundation/textures/Screenshot.h"
#include "scene/archive/QmArchive.h"
#include "scene/camera/QmCameraArchive.h"
#include "scene/camera/QmScreenshotCamera.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu::Lumbrix::Controllers {
namespace {

constexpr const char* imageType = CanvasConfig::ImageFileType;
/// The camera's record keeps its background picture beside the archive.
constexpr const char* backgroundType = "_bg.png";

std::vector<std::string> fileTypes() { return {imageType, Animation3dController::JsonFileType, backgroundType}; }

}  // namespace

bool Animation3dController::open(std::shared_ptr<CanvasConfig> c) {
    if (!guarded([&] { FrameFiles::recover(*c); }, this)) return false;
    _config = std::move(c);
    framePictures.open(_config, false);
    return true;
}

void Animation3dController::close() {
    stopAllRoutines();
    framePictures.close();
    for (auto& frame : std::exchange(frames, {})) frame->destroy();
    guarded([&] { _config->save(); }, this);
}

void Animation3dController::setCurFrameIndex(int value) {
    if (!canBeCurrent(value)) return;
    _config->frameIndex = value;
    framePictures.show("current", {value});
    framePictures.readAhead({value + 1, value - 1});
}

Ref<RenderTexture> Animation3dController::getFrame(int index) const {
    if (!hasFrame(index)) return nullptr;
    // A picture that cannot be read stays empty. Saving the frame takes it again.
    guarded([&] { framePictures.fill(index); }, this);
    return frames[index];
}

Ref<Texture> Animation3dController::getFrameThumbnail(int index) const {
    return hasFrame(index) ? framePictures.small(index) : nullptr;
}

void Animation3dController::showFrames(const std::string& purpose, const std::vector<int>& indices) {
    framePictures.show(purpose, indices);
}

bool Animation3dController::isFrameHeld(int index) {
    framePictures.update();
    return framePictures.isHeld(index);
}

Ref<RenderTexture> Animation3dController::newTexture2D(int index) const { return _config->newFrameTexture(index); }

Routine Animation3dController::loadFrames() {
    if (failedIf(!frames.empty(), "frames.Count > 0"))
        for (auto& frame : std::exchange(frames, {})) frame->destroy();
    // Each is read when it is shown.
    for (const int count = FrameFiles::count(*_config, fileTypes()); frameCount() < count;) {
        frames.push_back(newTexture2D(frameCount()));
        guarded([&] { framePictures.found(frames.back()); }, this);
    }
    co_await nextFrame();
}

void Animation3dController::rearrange(const FrameOrder& order, const std::vector<FrameFiles::Content>& contents,
                                      int current, Ref<RenderTexture> fresh) {
    framePictures.settle();
    CanvasConfig record = *_config;
    record.frameIndex = current >= 0 ? current : order.follow(record.frameIndex);
    FrameFiles::change(record, order, fileTypes(), contents);
    _config->frameIndex = record.frameIndex;

    for (int i = 0; i < frameCount(); ++i)
        if (order.placeOf(i) < 0) frames[i]->destroy();
    order.apply(frames);
    for (int i = 0; i < frameCount(); ++i) {
        if (!frames[i] && fresh) {
            frames[i] = std::exchange(fresh, nullptr);
            framePictures.drawn(frames[i]);
        }
        if (frames[i]) {
            frames[i]->setName(concat(CanvasConfig::FrameName, i));
            continue;
        }
        frames[i] = newTexture2D(i);
        const auto picture = make<Texture2D>(Bitmap(_config->width(), _config->height(), contents.front().bytes));
        const AutoDelectObject scope(picture);
        Graphics::blit(picture, frames[i]);
        framePictures.drawn(frames[i]);
    }
}

int Animation3dController::createFrame(int toIndex) {
    // With an empty picture at first: without a file the frame would be a gap, and hide all that come after it.
    const int n = placeOfAdded(toIndex);
    rearrange(adding(n), {{n, imageType, Bitmap(_config->width(), _config->height()).pixels}}, n);
    startRoutine(saveE(n));
    return n;
}

int Animation3dController::copyFrame(int fromIndex, int toIndex) {
    const int n = placeOfAdded(toIndex);
    if (fromIndex < 0 || fromIndex >= frameCount())
        throw std::out_of_range(concat("no such frame  index=", fromIndex, "  frameCount=", frameCount()));
    std::vector<FrameFiles::Content> contents{{n, imageType, framePictures.picture(fromIndex).pixels}};
    for (const char* fileType : {JsonFileType, backgroundType})
        if (const std::string path = _config->getFramePath(fromIndex, fileType); Files::exists(path))
            contents.push_back({n, fileType, Files::readBytes(path)});
    rearrange(adding(n), contents, n);
    return n;
}

std::vector<FrameFiles::Content> Animation3dController::sceneContents() {
    // With the camera's background picture, which the archive writes beside itself.
    const std::string staged = Path::combine(Paths::cache(), "frame.json");
    const std::string stagedBackground = QmCameraArchive::picturePath(staged);
    Files::remove(stagedBackground);
    std::vector<FrameFiles::Content> contents(1);
    {
        const std::string formerPath = std::exchange(*QmArchive::curPath, staged);
        const ScopeExit restore([&] { *QmArchive::curPath = formerPath; });
        QmArchive::enables->clear();
        std::ostringstream writer;
        QmArchive::save(writer);
        const std::string archive = writer.str();
        const ByteView bytes = asBytes(archive);
        contents.push_back({0, JsonFileType, Bytes(bytes.begin(), bytes.end())});
    }
    if (Files::exists(stagedBackground)) {
        contents.push_back({0, backgroundType, Files::readBytes(stagedBackground)});
        Files::remove(stagedBackground);
    }
    return contents;
}

Routine Animation3dController::addFrameE(int toIndex) {
    const int n = placeOfAdded(toIndex);
    std::vector<FrameFiles::Content> contents = sceneContents();
    const Ref<RenderTexture> picture = newTexture2D(n);
    ScopeExit discard([&] { picture->destroy(); });
    co_await captureE(picture);
    // The frames may have changed meanwhile.
    const int place = std::min(n, frameCount());
    for (auto& content : contents) content.index = place;
    contents.front() = {place, imageType, picture->read().pixels};
    rearrange(adding(place), contents, place, picture);
    discard.dismiss();
    co_yield atOnce(place);
}

Routine Animation3dController::saveE(int index) {
    if (!hasFrame(index)) co_return;
    std::vector<FrameFiles::Content> contents = sceneContents();
    const Ref<RenderTexture> frame = frames[index];
    const Ref<RenderTexture> picture = newTexture2D(index);
    const AutoDelectObject discard(picture);
    co_await captureE(picture);
    // The frame may have been moved meanwhile, or deleted.
    const auto found = std::ranges::find(frames, frame);
    if (found == frames.end()) co_return;
    const int place = int(found - frames.begin());
    for (auto& content : contents) content.index = place;
    contents.front() = {place, imageType, picture->read().pixels};
    // In place of all the frame's files, so that a background picture that the scene no longer has goes with them.
    FrameOrder order(frameCount());
    order.erase(place).append();
    if (place != frameCount() - 1) order.move(frameCount() - 1, place);
    framePictures.settle();
    FrameFiles::change(*_config, order, fileTypes(), contents);
    Graphics::blit(picture, frame);
    framePictures.drawn(frame);
}

Routine Animation3dController::captureE(Ref<RenderTexture> texture) {
    awaitingPicture.push_back(texture);
    const ScopeExit done([&] {
        awaitingPicture.erase(std::ranges::find(awaitingPicture, texture));
        if (const auto scene = QmSceneRoot::singleton()) scene->tempSetSubCtrlVisible(true, nullptr);
    });
    // Another picture may be under way, such as that of an automatic save.
    co_await until([] { return !QmScreenshotCamera::singletonGO()->activeSelf(); });
    QmSceneRoot::singleton()->tempSetSubCtrlVisible(false, nullptr);
    const QmScreenshotCamera::Using scope(false, 1);
    Screenshot shot(_config->width(), _config->height(), scope.camera());
    co_await until([&] { return shot.done; });
    if (!texture->doomed()) Graphics::blit(shot.renderTexture, texture);
}

std::string Animation3dController::load(int index) {
    const std::string path = _config->getFramePath(index, JsonFileType);
    if (!Files::exists(path)) return "请先保存动作到当前帧!";
    const std::string error = QmArchive::load(path);
    // Only now, since the load may have been told to leave the selected handle's node alone.
    if (const auto scene = QmSceneRoot::singleton(); scene->selectObject()) scene->setSelectObject(nullptr);
    return error;
}

void Animation3dController::describe(Class<Animation3dController>& c) {
    c.property("frameCount", &Animation3dController::frameCount);
    c.property("curFrameIndex", &Animation3dController::curFrameIndex);
    c.property("heldCount", &Animation3dController::heldCount);
    c.property("saving", &Animation3dController::saving);
}

}  // namespace mavu::Lumbrix::Controllers
