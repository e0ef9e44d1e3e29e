#include "drawing/document/CanvasConfig.h"

#include <fmt/chrono.h>

#include <ctime>

#include "drawing/document/FrameFiles.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "foundation/files/FileTrouble.h"
#include "foundation/files/SystemIOEx.h"
#include "foundation/textures/TextureEx.h"
#include "scene/bridge/QmApp.h"

namespace mavu::Lumbrix::Canvas::Configs {

std::string CanvasConfig::rootPath() { return SystemIOEx::autoCreatePath(QmApp::persistentDataPath() + "/paint"); }

std::string CanvasConfig::folderPath() const { return SystemIOEx::autoCreatePath(rootPath() + "/" + fileName); }

std::string CanvasConfig::configPath() const { return folderPath() + "/config.json"; }

std::string CanvasConfig::iconPath() const { return folderPath() + "/icon" + IconFileType; }

std::string CanvasConfig::getFramePath(int index, const std::string& fileType) const {
    return concat(folderPath(), "/", FrameName, index, fileType);
}

std::string CanvasConfig::getFramePath(const Ref<Texture>& t) const {
    return folderPath() + "/" + t->name() + ImageFileType;
}

std::string CanvasConfig::baseDoSnapshotPath() { return SystemIOEx::autoCreatePath(Paths::cache() + "/do_snapshots"); }

std::string CanvasConfig::newDoSnapshotPath(const Ref<RenderTexture>& target) {
    return concat(baseDoSnapshotPath(), "/", target->name(), "_", (*doSnapshotIndex)++, ImageFileType);
}

int CanvasConfig::newFileIndex() {
    const Ref<QmApp> app = QmApp::singleton();
    const std::string key = (app ? app->actorId : "") + ".paint";
    const int index = Preferences::getInt(key);
    Preferences::setInt(key, index + 1);
    return index;
}

void CanvasConfig::initFileName() {
    const int index = newFileIndex();
    fileName = concat(MAVU, toLower(enumName(type)), "_", size.x, "x", size.y, "_", index, "_",
                      fmt::format("{:%Y_%m_%d_%H_%M_%S}", fmt::localtime(std::time(nullptr))));
    name = concat("未命名_", index);
}

bool CanvasConfig::isPaperSize(Vector2 size) {
    return size.x >= 1 && size.y >= 1 && size.x <= Texture::maxSize && size.y <= Texture::maxSize &&
           double(size.x) * size.y <= Bitmap::maxPixels;
}

void CanvasConfig::nextSpeed() { speed = SpeedEnum((int(speed) + 1) % int(SpeedEnum::MAX)); }

void CanvasConfig::save() const {
    const std::string path = configPath();
    try {
        Files::writeText(path, toJson(*this));
    } catch (const IoError& error) {
        FileTrouble::writeFailed(path, error.what());
        throw;
    }
    FileTrouble::writeWorked(path);
}

void CanvasConfig::read() {
    const bool wasRead = guarded([this] {
        const Data record = Data::parseJson(Files::readText(configPath()));
        if (!record.isMap()) throw DataError("no record  path=" + configPath());
        readData(*this, record);
    });
    if (!wasRead)
        name.clear();
    else if (name.empty())
        name = fileName;
    speed = SpeedEnum(clampInt(int(speed), 0, int(SpeedEnum::X5)));
}

bool CanvasConfig::insertFrameFile(int fromIndex, int toIndex, int frameCount, const std::string& fileType) const {
    return guarded([&] { FrameFiles::change(*this, FrameOrder(frameCount).move(fromIndex, toIndex), {fileType}); });
}

Ref<RenderTexture> CanvasConfig::newFrameTexture(int index) const {
    const Ref<RenderTexture> frame = make<RenderTexture>(width(), height(), FrameRTDepth, FrameRTFormat);
    frame->setName(concat(FrameName, index));
    frame->setFilterMode(TextureFilter);
    frame->setWrapMode(TextureWrap);
    return frame;
}

void CanvasConfig::readFramePicture(const Ref<RenderTexture>& frame) const {
    const std::string path = getFramePath(frame);
    if (!Files::exists(path)) return FrameFiles::replaceLost(path, Bitmap(frame->width(), frame->height()).pixels);
    const uint64_t length = Files::size(path), expected = uint64_t(frame->width()) * frame->height() * 4;
    if (!FAILED_IF(length != expected, length, expected, path)) TextureEx::load(frame, path);
}

void CanvasConfig::describe(Class<CanvasConfig>& c) {
    c.field("name", &CanvasConfig::name);
    c.field("tag", &CanvasConfig::tag);
    c.field("type", &CanvasConfig::type);
    c.field("size", &CanvasConfig::size);
    c.field("scale", &CanvasConfig::scale);
    c.field("frameIndex", &CanvasConfig::frameIndex);
    c.field("frameAlphas", &CanvasConfig::frameAlphas);
    c.field("frameEnables", &CanvasConfig::frameEnables);
    c.field("speed", &CanvasConfig::speed);
    c.field("bgColor", &CanvasConfig::bgColor);
    c.field("scrollPosition", &CanvasConfig::scrollPosition);
}

}  // namespace mavu::Lumbrix::Canvas::Configs
