/*
 * Keeps textures as pixels in memory and as GL objects that are brought up to date when they are
 * bound. Edits to single pixels change only the memory; `apply()` marks them for upload and
 * advances the version by which others notice a change. Once uploaded, pixels that can be made
 * again from their source are dropped, and `pixels()` restores them on demand. Any edit goes
 * through `changingPixels()` or clears `remake_`, which ends that arrangement for the texture.
 */
#include "engine/render/Texture.h"

#include "engine/core/Global.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/pipeline/PictureFit.h"
#include "engine/render/pipeline/ScreenPicture.h"

namespace mavu {
namespace {

void requireLength(size_t given, size_t needed) {
    if (given != needed) throw std::invalid_argument(fmt::format("texture needs {} values, not {}", needed, given));
}

/// Textures that were given the file that their pixels came from.
Global<std::vector<Ref<Texture2D>>> packable;

}  // namespace

uint64_t nextVersion() {
    // One counter for all callers, so no two changes share a number; the first is 1.
    static uint64_t last = 0;
    return ++last;
}

Texture::Texture(int width, int height, bool mipmaps) : mipmaps_(mipmaps) { setSize(width, height); }

Texture::~Texture() { releaseGl(); }

void Texture::describe(Class<Texture>& c) {
    c.property("name", &Texture::name, &Texture::setName);
    c.property("width", &Texture::width);
    c.property("height", &Texture::height);
    c.field("filterMode", &Texture::filterMode, &Texture::setFilterMode);
    c.field("wrapMode", &Texture::wrapMode, &Texture::setWrapMode);
}

void Texture::setSize(int width, int height) {
    // Checked before anything is stored, so a refused size leaves the old one. The product is
    // taken in 64 bits, since 65536 x 65536 would overflow an int.
    if (width < 1 || height < 1 || std::max(width, height) > Bitmap::maxSide ||
        int64_t(width) * height > Bitmap::maxPixels)
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {}", width, height));
    width_ = width;
    height_ = height;
}

// `painted_` gathers where anything has been drawn since the last blanking, `changed_` where the
// content differs. An empty area still advances the version.
void Texture::markChanged(Rect area) {
    version_ = nextVersion();
    painted_ = united(painted_, area);
    changed_ = united(changed_, area);
}

// Blanking changes just what had been painted, so that area is reported before it is forgotten.
void Texture::markBlank() { markChanged(painted_), painted_ = {}; }

void Texture::setFilterMode(FilterMode mode) {
    // No pixel changes, hence the empty area, but the new version tells users of the texture that
    // it will look different.
    if (std::exchange(filterMode_, mode) != mode) samplingChanged_ = true, markChanged({});
}

void Texture::setWrapMode(WrapMode mode) {
    if (std::exchange(wrapMode_, mode) != mode) samplingChanged_ = true, markChanged({});
}

void Texture::bind() {
    gl::requireContext();
    if (!glName_) glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    // Has to follow the binding, because uploads and sampling settings go to whichever texture is
    // bound.
    upload();
    if (!std::exchange(samplingChanged_, false)) return;

    const GLint filter = filterMode_ == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    gl::setSampling(mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : filter, filter,
                    wrapMode_ == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::releaseGl() {
    // Without a living context the name means nothing to GL any more and is only forgotten.
    if (glName_ && gl::alive()) glDeleteTextures(1, &glName_);
    glName_ = 0;
    // A new GL texture starts with GL's default sampling, so the modes must be set again.
    samplingChanged_ = true;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height, mipmaps), format_(format) {
    resize(width, height);
}

Texture2D::Texture2D(Bitmap bitmap, bool mipmaps)
    : Texture(bitmap.width, bitmap.height, mipmaps), bytes_(std::move(bitmap.pixels)) {
    markChanged();
}

// The lambda shares ownership of the file's bytes, which therefore live as long as the texture may
// need to decode them. Without a file there is nothing to remake from, and the pixels stay in
// memory.
Texture2D::Texture2D(Bitmap bitmap, std::shared_ptr<const Bytes> file, bool mipmaps)
    : Texture2D(std::move(bitmap), file ? std::function([file] { return decodeImage(*file); }) : nullptr, mipmaps) {}

Texture2D::Texture2D(Bitmap bitmap, std::function<Bitmap()> remake, bool mipmaps)
    : Texture2D(std::move(bitmap), mipmaps) {
    remake_ = std::move(remake);
    if (remake_) packable->push_back(Ref(this));
}

// Returns the member itself, so a later `pack()` or resize also affects a reference still held.
const std::vector<uint8_t>& Texture2D::pixels() const {
    if (packed()) bytes_ = remake_().pixels;
    return bytes_;
}

// Restores the pixels first, while `remake_` still exists, and then drops it: otherwise packing
// would throw the edit away and bring back the file's picture.
std::vector<uint8_t>& Texture2D::changingPixels() {
    pixels();
    remake_ = nullptr;
    return bytes_;
}

void Texture2D::pack() {
    // Swapping with an empty vector gives the memory back, whereas `clear()` would keep the
    // capacity.
    if (remake_) std::vector<uint8_t>().swap(bytes_);
}

void Texture2D::packAll() {
    // Packs and tidies in one pass: textures that are gone, or were edited since, leave the list.
    std::erase_if(*packable, [](const Ref<Texture2D>& texture) {
        if (texture) texture->pack();
        return !texture || !texture->remake_;
    });
}

void Texture2D::describe(Class<Texture2D>& c) { c.base<Texture>(); }

Ref<Texture2D> Texture2D::white() {
    static Global<Ref<Texture2D>> shared;
    if (!*shared) *shared = make<Texture2D>(Bitmap(1, 1, {255, 255, 255, 255}));
    return *shared;
}

void Texture2D::resize(int width, int height) {
    setSize(width, height);
    remake_ = nullptr;
    // A 3 x 2 texture takes 24 bytes, or 6 as Alpha8. All start at zero, which is transparent.
    bytes_.assign(pixelCount() * (format_ == TextureFormat::Alpha8 ? 1 : 4), 0);
    apply();
}

Color32 Texture2D::pixelAt(size_t index) const {
    const std::vector<uint8_t>& bytes = pixels();
    // Alpha8 reads as white with that alpha, just as the swizzle in `upload()` makes shaders see
    // it.
    if (format_ == TextureFormat::Alpha8) return {255, 255, 255, bytes[index]};
    const uint8_t* pixel = &bytes[index * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture2D::setPixelAt(size_t index, Color32 color) {
    std::vector<uint8_t>& bytes = changingPixels();
    if (format_ == TextureFormat::Alpha8)
        bytes[index] = color.a;
    else
        std::memcpy(&bytes[index * 4], &color, 4);
}

Color Texture2D::getPixel(int x, int y) const {
    // Coordinates outside give the nearest edge pixel: in a 4 x 4 texture (9, 1) reads index 1 * 4
    // + 3 = 7. `setPixel()` ignores them instead.
    return Color(pixelAt(size_t(clampInt(y, 0, height() - 1)) * width() + clampInt(x, 0, width() - 1)));
}

void Texture2D::setPixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < width() && y < height()) setPixelAt(size_t(y) * width() + x, color.bytes());
}

std::vector<Color> Texture2D::getPixels() const {
    std::vector<Color> colors(pixelCount());
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = Color(pixelAt(i));
    return colors;
}

std::vector<Color32> Texture2D::getPixels32() const {
    std::vector<Color32> colors(pixelCount());
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = pixelAt(i);
    return colors;
}

void Texture2D::setPixels(std::span<const Color> colors) {
    requireLength(colors.size(), pixelCount());
    for (size_t i = 0; i < colors.size(); ++i) setPixelAt(i, colors[i].bytes());
}

void Texture2D::setPixels32(std::span<const Color32> colors) {
    requireLength(colors.size(), pixelCount());
    for (size_t i = 0; i < colors.size(); ++i) setPixelAt(i, colors[i]);
}

void Texture2D::loadRawData(std::span<const uint8_t> bytes) {
    // Raw data has the texture's own layout, so the length is counted in bytes, not in pixels.
    requireLength(bytes.size(), pixelCount() * (format_ == TextureFormat::Alpha8 ? 1 : 4));
    std::ranges::copy(bytes, changingPixels().begin());
}

bool Texture2D::loadImage(std::span<const uint8_t> bytes) {
    try {
        // Decoding comes first, so a file that fails to decode leaves the texture as it was.
        setBitmap(decodeImage(bytes));
        return true;
    } catch (const IoError&) {
        return false;
    }
}

std::vector<uint8_t> Texture2D::encodeToPNG() const { return encodePng(bitmap()); }

std::vector<uint8_t> Texture2D::encodeToJPG(int quality) const {
    Bitmap picture = bitmap();
    const Color32 under = Rendering::underlay().bytes();
    // JPEG stores no alpha, so the picture is laid over the colour that the window shows beneath
    // it.
    picture.layOver(under.r, under.g, under.b);
    return encodeJpeg(picture, quality);
}

Bitmap Texture2D::bitmap() const {
    if (format_ == TextureFormat::RGBA32) return {width(), height(), pixels()};
    Bitmap picture(width(), height());
    std::memcpy(picture.pixels.data(), getPixels32().data(), picture.pixels.size());
    return picture;
}

void Texture2D::setBitmap(Bitmap bitmap) {
    // The size comes first because it may be refused, before any other member has changed.
    setSize(bitmap.width, bitmap.height);
    format_ = TextureFormat::RGBA32;
    remake_ = nullptr;
    bytes_ = std::move(bitmap.pixels);
    apply();
}

void Texture2D::readPixels(Rect source, int x, int y) {
    // Cut to what fits: 20 pixels wide at x = 90 in a texture of width 100 become 10.
    source.width = std::min(source.width, float(width() - x));
    source.height = std::min(source.height, float(height() - y));
    if (x < 0 || y < 0 || format_ != TextureFormat::RGBA32) throw std::invalid_argument("cannot read pixels to there");
    if (source.width < 1 || source.height < 1) return;

    const Ref<RenderTexture> active = RenderTexture::active();
    // Reads from the active render texture, or from the screen, drawn up to date, when none is
    // active.
    Bitmap picture = (active ? *active : ScreenPicture::upToDate()).read(source);
    std::vector<uint8_t>& bytes = changingPixels();
    // A picture of the texture's full size takes over as the buffer; a smaller one is copied row
    // by row.
    if (picture.pixels.size() == bytes.size()) {
        bytes = std::move(picture.pixels);
        return;
    }
    for (int row = 0; row < picture.height; ++row)
        std::memcpy(&bytes[(size_t(y + row) * width() + x) * 4], picture.at(0, row), picture.rowSize());
}

void Texture2D::apply() {
    uploaded_ = false;
    markChanged();
}

void Texture2D::upload() {
    if (std::exchange(uploaded_, true)) return;

    const bool alphaOnly = format_ == TextureFormat::Alpha8;
    // With a limit of 4096, a texture of 8192 x 4096 has an excess of 2 and is uploaded as 4096 x
    // 2048. Its own size and pixels stay.
    const float excess = float(std::max(width(), height())) / gl::maxTextureSize();
    // Rows are packed tightly. GL's default alignment of 4 would misread Alpha8 rows whose width
    // is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (excess > 1) {
        const Bitmap smaller =
            bitmap().resized(std::max(1, int(width() / excess)), std::max(1, int(height() / excess)));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, smaller.width, smaller.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.pixels.data());
    } else {
        const GLenum layout = alphaOnly ? GL_ALPHA : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, layout, width(), height(), 0, layout, GL_UNSIGNED_BYTE, pixels().data());
    }
    // GL_ALPHA textures sample as black, so the colour channels are forced to one. This is set on
    // each upload because `setBitmap()` can change the format.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alphaOnly ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_ONE : GL_BLUE);
    // Built from the level just uploaded, so it has to come after it.
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    // GL has the pixels now, and the file stands for them here.
    pack();
}

}  // namespace mavu
