#pragma once

#include <array>
#include <string>
#include <vector>

#include "drawing/Lumbrix.h"
#include "engine/core/Class.h"
#include "engine/core/Global.h"
#include "engine/render/RenderTexture.h"

namespace mavu::Lumbrix::Canvas::Configs {

/// One drawing document of any kind: its record "config.json", and the names of the files in its folder.
/// Whoever opens a document shares it as a `std::shared_ptr`.
class CanvasConfig {
public:
    enum class Type { OneFramePaint, MultiFramePaint, Animation2dPaint, Animation3dPaint, StripComics };
    enum class SpeedEnum { X1, X2, X3, X4, X5, MAX };

    static constexpr RenderTextureFormat FrameRTFormat = RenderTextureFormat::ARGB32;
    static constexpr int FrameRTDepth = 0;
    static constexpr TextureFormat FrameTextureFormat = TextureFormat::RGBA32;
    static constexpr bool Mipmap = false;
    static constexpr FilterMode TextureFilter = FilterMode::Bilinear;
    static constexpr WrapMode TextureWrap = WrapMode::Clamp;
    static constexpr const char* MAVU = "mavu_";
    /// Raw pixels without a header.
    static constexpr const char* ImageFileType = ".bmp";
    static constexpr int JpgQuality = 100;
    static constexpr const char* FrameName = "f";
    static constexpr const char* IconFileType = ".jpg";
    static constexpr int iconMaxSize = 160;
    /// By `SpeedEnum`.
    static constexpr std::array<float, 5> frameTimes{1 / 3.f, 1 / 6.f, 1 / 12.f, 1 / 18.f, 1 / 24.f};
    static constexpr std::array<int, 5> frameRates{3, 6, 12, 18, 24};

    /// The running number of the undo snapshots.
    static inline Global<int> doSnapshotIndex;

    /// The name of the folder. It is not part of the record.
    std::string fileName;
    /// Empty after a failed `read`.
    std::string name;
    std::string tag;
    Type type = Type::OneFramePaint;
    /// Of the paper, in pixels.
    Vector2 size;
    /// How large a strip comic is shown.
    float scale = 0;
    int frameIndex = 0;
    std::vector<float> frameAlphas;
    std::vector<bool> frameEnables;
    SpeedEnum speed = SpeedEnum::X2;
    Color bgColor = Color::gray;
    float scrollPosition = 0;
    /// Not stored: the last `read` found the record damaged and made it anew from the folder.
    bool rebuilt = false;

    // Asking for a path creates its folder.
    static std::string rootPath();
    std::string folderPath() const;
    std::string configPath() const;
    std::string iconPath() const;
    /// `fileType` has its dot.
    std::string getFramePath(int index, const std::string& fileType) const;
    /// A frame's texture is named like its file.
    std::string getFramePath(const Ref<Texture>& t) const;
    static std::string baseDoSnapshotPath();
    static std::string newDoSnapshotPath(const Ref<RenderTexture>& target);

    /// Counts the documents made with the present actor.
    static int newFileIndex();
    /// Names a new document and its folder after `type` and `size`.
    void initFileName();

    bool multiFrame() const { return type == Type::MultiFramePaint || type == Type::Animation2dPaint; }
    int width() const { return int(size.x); }
    int height() const { return int(size.y); }
    /// Whether a paper of this size can be painted on: at least a pixel, and no more than GL takes.
    static bool isPaperSize(Vector2 size);
    float frameTime() const { return frameTimes.at(size_t(speed)); }
    void nextSpeed();
    bool error() const { return name.empty(); }

    /// Raises an `IoError`, and leaves the earlier file whole, when it fails. The user is told.
    void save() const;
    /// Logs a failure, after which `error` holds. A record that is damaged, in a folder that holds frames, is made anew
    /// from them and stored, with the damaged file kept beside it as "config.json.damaged"; `rebuilt` tells of that.
    void read();
    /// Moves a frame's file to another place among the frames, once pending writes are done. False, logged and with
    /// every file in its old place, when that fails.
    bool insertFrameFile(int fromIndex, int toIndex, int frameCount, const std::string& fileType) const;

    /// A transparent texture of the paper's size, named after that frame.
    Ref<RenderTexture> newFrameTexture(int index) const;
    /// Reads a frame's raw picture into its texture. A lost file is replaced by a transparent one; a file of another
    /// length is logged and leaves the texture as it is. Other file errors reach the caller.
    void readFramePicture(const Ref<RenderTexture>& frame) const;

    static void describe(Class<CanvasConfig>& c);

private:
    /// The kind from the frame files present, the size from a frame or the folder's name, the frames counted as
    /// loading counts them. False when the folder holds no frame.
    bool rebuildFromFolder(const std::string& damaged);
};

}  // namespace mavu::Lumbrix::Canvas::Configs
