#pragma once

#include "engine/core/Entity.h"
#include "engine/io/Bitmap.h"
#include "engine/math/Math.h"
#include "engine/render/Fingerprint.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace mavu {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

/// Alpha8 holds one byte a pixel and is drawn as white with that alpha.
enum class TextureFormat { RGBA32, Alpha8 };

/// Anything a material can show. Pixels are R, G, B, A with straight alpha, bottom row first.
class Texture : public Entity {
public:
    /// The longest side that GL can be expected to take.
    static constexpr int maxSize = 16384;

    ~Texture() override;
    static void describe(Class<Texture>& c);

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {float(width_), float(height_)}; }

    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode);
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode);

    /// Changes whenever the texture would look different.
    uint64_t version() const { return version_; }
    /// Records that something was drawn in those texels, or anywhere.
    void markChanged(Rect area);
    void markChanged() { markChanged({{0, 0}, size()}); }
    /// Records that every texel is (0, 0, 0, 0) now.
    void markBlank();
    /// Outside this area every texel is (0, 0, 0, 0).
    Rect paintedArea() const { return painted_; }
    /// What has changed since the last call.
    Rect takeChangedArea() { return std::exchange(changed_, {}); }

    /// For the engine's own drawing code: binds to the active texture unit, uploading first if need be.
    void bind();

protected:
    Texture(int width, int height, bool mipmaps);
    void setSize(int width, int height);
    void releaseGl();

    /// Brings the bound GL texture up to date.
    virtual void upload() = 0;

    unsigned glName_ = 0;
    const bool mipmaps_;

private:
    int width_ = 0, height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
    WrapMode wrapMode_ = WrapMode::Clamp;
    bool samplingChanged_ = true;
    Rect painted_, changed_;
    uint64_t version_ = nextVersion();
};

/// A picture held in memory. Changes to its pixels show after `apply()`. Needs no GL context until it is drawn.
class Texture2D : public Texture {
public:
    /// Starts transparent.
    explicit Texture2D(int width = 1, int height = 1, TextureFormat format = TextureFormat::RGBA32,
                       bool mipmaps = false);
    explicit Texture2D(Bitmap bitmap, bool mipmaps = false);
    /// `file` is what `bitmap` was decoded from. While the pixels stay as they were, the texture may hold that file in
    /// their place, which takes a tenth of the memory or less: see `pack`.
    Texture2D(Bitmap bitmap, std::shared_ptr<const Bytes> file, bool mipmaps = false);
    /// `remake` makes `bitmap` again, as a computed picture can be: the texture may let go of its pixels as it does of
    /// those of a file.
    Texture2D(Bitmap bitmap, std::function<Bitmap()> remake, bool mipmaps = false);
    static void describe(Class<Texture2D>& c);

    /// A shared one-pixel texture.
    static Ref<Texture2D> white();

    TextureFormat format() const { return format_; }

    /// Gives the texture a new size; its pixels become transparent.
    void resize(int width, int height);

    /// Coordinates outside the texture read the nearest pixel and write nothing.
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    std::vector<Color> getPixels() const;
    std::vector<Color32> getPixels32() const;
    void setPixels(std::span<const Color> colors);
    void setPixels32(std::span<const Color32> colors);

    std::span<uint8_t> rawData() { return changingPixels(); }
    std::span<const uint8_t> rawData() const { return pixels(); }
    /// Raises an error unless the length is exactly that of the pixels.
    void loadRawData(std::span<const uint8_t> bytes);

    /// Decodes PNG, JPEG or GIF by content and takes its size. False leaves the texture as it was.
    bool loadImage(std::span<const uint8_t> bytes);
    std::vector<uint8_t> encodeToPNG() const;
    /// A JPEG keeps no alpha: what is not opaque lies over the window's underlay (`Rendering::underlay`), as a view
    /// that clears to a clear colour does on the screen.
    std::vector<uint8_t> encodeToJPG(int quality = 75) const;

    Bitmap bitmap() const;
    void setBitmap(Bitmap bitmap);

    /// Copies `source` of the active render texture, or of the screen when there is none, to (x, y).
    void readPixels(Rect source, int x = 0, int y = 0);

    void apply();

    /// Lets go of the decoded pixels of a texture that still holds the file they came from, or knows how they were
    /// made. They are decoded or made again when they are next asked for; what was uploaded stays. An upload packs
    /// such a texture too.
    void pack();
    /// True while it holds the file, or the way to make the pixels, and not the pixels.
    bool packed() const { return remake_ && bytes_.empty(); }
    /// Packs every texture that can be, as when the pictures that a start decoded are no longer wanted as pixels.
    static void packAll();

private:
    void upload() override;
    /// Decoded again if need be.
    const std::vector<uint8_t>& pixels() const;
    /// For a write: the file no longer tells the pixels.
    std::vector<uint8_t>& changingPixels();
    size_t pixelCount() const { return size_t(width()) * height(); }
    Color32 pixelAt(size_t index) const;
    void setPixelAt(size_t index, Color32 color);

    TextureFormat format_ = TextureFormat::RGBA32;
    /// Empty while packed.
    mutable std::vector<uint8_t> bytes_;
    /// Gives the pixels again while they stay as they were: decodes the file that they came from, say.
    std::function<Bitmap()> remake_;
    bool uploaded_ = false;
};

}  // namespace mavu
