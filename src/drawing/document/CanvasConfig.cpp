/*
 * Keeps the record of a drawing document in its folder and derives from the folder the paths of
 * record, icon and frames. initFileName names a new folder, save writes the record as JSON and
 * read loads it. When the record proves damaged, read calls rebuildFromFolder, which infers kind,
 * size and frame count from the folder's name and files. That makes the naming of folders and
 * frames part of the stored format: changing it also affects what can be rebuilt.
 */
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
#include "engine/platform/Screen.h"
#include "foundation/files/FileTrouble.h"
#include "foundation/files/SystemIOEx.h"
#include "foundation/textures/TextureEx.h"
#include "scene/bridge/QmApp.h"

namespace mavu::Lumbrix::Canvas::Configs {

std::string CanvasConfig::rootPath() { return SystemIOEx::autoCreatePath(QmApp::persistentDataPath() + "/paint"); }

// The paths of record, icon and frames build on this one, so fileName must be set first; when it
// is empty they lead into the root that holds all documents.
std::string CanvasConfig::folderPath() const { return SystemIOEx::autoCreatePath(rootPath() + "/" + fileName); }

std::string CanvasConfig::configPath() const { return folderPath() + "/config.json"; }

std::string CanvasConfig::iconPath() const { return folderPath() + "/icon" + IconFileType; }

// Index and file type follow the name directly: index 0 with "_bg.png" ends in "0_bg.png".
std::string CanvasConfig::getFramePath(int index, const std::string& fileType) const {
    return concat(folderPath(), "/", FrameName, index, fileType);
}

// Goes by the texture's name. newFrameTexture names a frame so that this gives the same file as
// the overload above with its index and ImageFileType; a renamed texture would lead to another
// file.
std::string CanvasConfig::getFramePath(const Ref<Texture>& t) const {
    return folderPath() + "/" + t->name() + ImageFileType;
}

std::string CanvasConfig::baseDoSnapshotPath() { return SystemIOEx::autoCreatePath(Paths::cache() + "/do_snapshots"); }

std::string CanvasConfig::newDoSnapshotPath(const Ref<RenderTexture>& target) {
    // The counter rises with each call, so successive snapshots of one texture get different
    // names.
    return concat(baseDoSnapshotPath(), "/", target->name(), "_", (*doSnapshotIndex)++, ImageFileType);
}

// Counts separately for each actorId, and under ".paint" when there is no app or no actor. The
// number is used up at once, so a document that then fails to save leaves a gap.
int CanvasConfig::newFileIndex() {
    const Ref<QmApp> app = QmApp::singleton();
    const std::string key = (app ? app->actorId : "") + ".paint";
    const int index = Preferences::getInt(key);
    Preferences::setInt(key, index + 1);
    return index;
}

// Needs type and size to be set. rebuildFromFolder later reads the kind from the second part
// between underscores and the size from a part such as "1280x720", so this pattern must keep both.
void CanvasConfig::initFileName() {
    const int index = newFileIndex();
    fileName = concat(MAVU, toLower(enumName(type)), "_", size.x, "x", size.y, "_", index, "_",
                      fmt::format("{:%Y_%m_%d_%H_%M_%S}", fmt::localtime(std::time(nullptr))));
    name = concat("未命名_", index);
}

bool CanvasConfig::isPaperSize(Vector2 size) {
    // A side that is not a number fails the first comparisons. The product is taken in double,
    // since a float could round it near the limit.
    return size.x >= 1 && size.y >= 1 && size.x <= Texture::maxSize && size.y <= Texture::maxSize &&
           double(size.x) * size.y <= Bitmap::maxPixels;
}

void CanvasConfig::nextSpeed() { speed = SpeedEnum((int(speed) + 1) % int(SpeedEnum::MAX)); }

// Reports a failed write to FileTrouble and throws it on, so callers that must survive it wrap the
// call in guarded. A later success is reported for the same path.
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

// Fills this record from the folder named by fileName. Afterwards an empty name marks a record
// that could be neither read nor rebuilt.
void CanvasConfig::read() {
    rebuilt = false;
    // Only a file that could be read and proved damaged is rebuilt; one that cannot be read just now is left alone.
    std::optional<std::string> text;
    const bool wasRead = guarded([&] {
        // A missing record beside existing frames gives empty text, which then fails as a damaged
        // record and is rebuilt. With no frames either, readText is tried on the missing file,
        // text stays unset and nothing is rebuilt.
        if (Files::exists(configPath()) || !FrameFiles::count(*this, {ImageFileType, ".json", ".png"}))
            text = Files::readText(configPath());
        else
            text = "";
        const Data record = Data::parseJson(*text);
        // Text such as "[]" can be valid JSON and still be no record; throwing sends it the same
        // way as broken JSON.
        if (!record.isMap()) throw DataError("no record  path=" + configPath());
        readData(*this, record);
    });
    // The flag is set after the call because rebuildFromFolder replaces the whole object, this
    // flag included.
    if (!wasRead && text && rebuildFromFolder(*text)) rebuilt = true;
    if (!wasRead && !rebuilt)
        name.clear();
    else if (name.empty())
        name = fileName;
    // The file may hold a number outside the enum; it is brought into the range from 0 to X5.
    speed = SpeedEnum(clampInt(int(speed), 0, int(SpeedEnum::X5)));
}

namespace {

// Takes the length of each character from its first byte and requires the following bytes to start
// with the bits 10. The bytes E7 94 BB pass as one character of three; the same without BB fails,
// as it runs past the end.
bool isUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = uint8_t(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((uint8_t(text[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

/// What a damaged record still says of a text field, such as "name".
std::string salvaged(const std::string& damaged, const std::string& key) {
    // Looks for the key, colon and quote without spaces between them. In {"name":"Cat","ta the
    // name is found as Cat, while the tag gives an empty text.
    const std::string opening = "\"" + key + "\":\"";
    const size_t start = damaged.find(opening);
    if (start == std::string::npos) return "";
    std::string value;
    for (size_t i = start + opening.size(); i < damaged.size(); ++i) {
        if (damaged[i] == '"') return isUtf8(value) ? value : "";
        // An escape or control character gives up the whole value, as escapes are not decoded
        // here. Text that ends before the closing quote is dropped too, so half a name is never
        // taken.
        if (damaged[i] == '\\' || uint8_t(damaged[i]) < 0x20) return "";
        value += damaged[i];
    }
    return "";
}

/// The width and height in a folder's name, as new documents are named: "mavu_kind_1280x720_...".
std::optional<Vector2> sizeInName(const std::string& fileName) {
    for (const std::string& part : split(fileName, '_')) {
        const std::vector<std::string> sides = split(part, 'x');
        // Parts without exactly two sides, such as the index or the date, are passed over, and the
        // first that fits wins.
        if (sides.size() != 2) continue;
        const auto w = parseFloat(sides[0]), h = parseFloat(sides[1]);
        if (w && h && *w >= 1 && *h >= 1) return Vector2(*w, *h);
    }
    return std::nullopt;
}

/// The paper of that many pixels whose shape is nearest to the screen's.
Vector2 paperOf(uint64_t pixels) {
    const double aspect = double(Screen::width()) / std::max(Screen::height(), 1);
    Vector2 best(float(pixels), 1);
    double bestMiss = 1e300;
    // Tries each height that divides the pixels evenly, up to four times the width. For 921600
    // pixels on a 16:9 screen, 720 leaves a width of 1280 and a miss of 0. With 0 pixels the loop
    // does not run and the result is 0x1, which isPaperSize refuses.
    for (uint64_t h = 1; h * h <= pixels * 4 && h <= uint64_t(Texture::maxSize); ++h) {
        if (pixels % h != 0) continue;
        // The logarithm weighs twice too wide and twice too narrow alike.
        const double miss = std::abs(std::log(double(pixels / h) / double(h) / aspect));
        if (miss < bestMiss) std::tie(best, bestMiss) = std::pair(Vector2(float(pixels / h), float(h)), miss);
    }
    return best;
}

}  // namespace

// Gives false and changes nothing when the first frame has neither picture nor scene, for then the
// folder does not tell the kind.
bool CanvasConfig::rebuildFromFolder(const std::string& damaged) {
    const auto has = [&](const std::string& fileType) { return Files::exists(getFramePath(0, fileType)); };
    const bool pictures = has(ImageFileType), scenes = has(".json");
    if (!pictures && !scenes) return false;
    const std::string kindWord = split(fileName, '_').size() > 1 ? split(fileName, '_')[1] : "";

    CanvasConfig record;
    record.fileName = fileName;
    // Scenes alone mean a comic, scenes with pictures a 3D animation. Pictures alone fit two
    // kinds, so there the folder's name decides, with a painting as the fallback.
    if (scenes && !pictures)
        record.type = Type::StripComics;
    else if (scenes)
        record.type = Type::Animation3dPaint;
    else if (kindWord == toLower(enumName(Type::Animation2dPaint)))
        record.type = Type::Animation2dPaint;
    else
        record.type = Type::MultiFramePaint;

    const std::optional<Vector2> named = sizeInName(fileName);
    if (pictures) {
        // A picture holds 4 bytes for each pixel: 3686400 bytes are 921600 pixels. The size in the
        // name is believed only if it multiplies to the same number, as 1280x720 does; otherwise
        // the shape is estimated.
        const uint64_t pixels = Files::size(getFramePath(0, ImageFileType)) / 4;
        record.size = named && uint64_t(named->x) * uint64_t(named->y) == pixels ? *named : paperOf(pixels);
    } else {
        // Without a picture there is nothing to check the name against. A longer side of 1280
        // gives the scale 128 / 1280 = 0.1.
        record.size = named.value_or(Screen::size());
        // As the size buttons of a comic have it.
        record.scale = 128 / std::max(record.size.x, record.size.y);
    }

    const int length = record.type == Type::Animation2dPaint ? 2 : 1;
    std::vector<std::string> fileTypes{ImageFileType};
    if (record.type == Type::Animation3dPaint) fileTypes = {ImageFileType, ".json", "_bg.png"};
    if (record.type == Type::StripComics) fileTypes = {".json", ".png"};
    if (record.multiFrame()) {
        // Only the number of frames can be learned from the files, so each comes back fully opaque
        // and enabled.
        const int count = FrameFiles::count(record, fileTypes, length);
        record.frameAlphas.assign(size_t(count), 1);
        record.frameEnables.assign(size_t(count), true);
    }
    // If nothing could be salvaged the name is empty here, and read puts the folder's name in its
    // place.
    record.name = salvaged(damaged, "name");
    record.tag = salvaged(damaged, "tag");
    Log::warning("a damaged record is made anew from its folder  path=", configPath(), "  type=", record.type,
                 "  size=", record.size);

    // The damaged file is moved aside before the new one is written; if the move throws, save is
    // skipped and the old text is not overwritten. Either failure leaves the rebuilt record in use
    // in memory.
    guarded([&] {
        if (Files::exists(configPath())) Files::move(configPath(), configPath() + ".damaged");
        record.save();
    });
    *this = std::move(record);
    return true;
}

// Handles one file type per call, so a frame made of several files needs a call for each. False
// means the change failed.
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
    // A frame without a file is handed to replaceLost with the pixels of a new bitmap of its size.
    if (!Files::exists(path)) return FrameFiles::replaceLost(path, Bitmap(frame->width(), frame->height()).pixels);
    // The file is raw pixels without a header, so its length must match exactly: 3686400 bytes for
    // 1280x720. Any other length is logged and the frame is not loaded. Widening before the
    // product keeps it from overflowing 32 bits.
    const uint64_t length = Files::size(path), expected = uint64_t(frame->width()) * frame->height() * 4;
    if (!FAILED_IF(length != expected, length, expected, path)) TextureEx::load(frame, path);
}

// The names are those stored in the record, and salvaged looks for "name" and "tag" by the same
// spelling. fileName is not listed, so it has to be set from the folder before read.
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
