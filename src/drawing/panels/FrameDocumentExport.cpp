/*
 * Turns the open document into pictures: what framesBlit draws becomes an icon or a single image,
 * and a whole series of frames becomes an animated GIF. Still pictures pass through compose, which
 * draws into a render target and reads it back, and savePicture, which encodes and writes them.
 * The GIF goes over its frames twice, first to choose the palette and then to encode. on_export
 * gives the export panel a handle to exportAs, which picks the routine for a type.
 */
#include <chrono>

#include "drawing/panels/QmTBaseMultiFramePanel.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Gif.h"
#include "foundation/textures/AutoDelectObject.h"
#include "foundation/textures/RenderTarget.h"
#include "foundation/textures/Screenshot.h"

namespace mavu {
namespace {

constexpr int gifQuality = 100, loopForEver = 0;
/// The palette is chosen from about this many pixels, however long the animation is.
constexpr size_t paletteSamples = 4 << 20;

/// Work on the palette goes on within one frame for about this long.
constexpr double sampleSeconds = 0.012;

double clockSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Every `stride`th pixel. The offset within a stride wanders, so that no column of the picture is passed over.
Bitmap sampleOf(Bitmap picture, size_t stride) {
    if (stride <= 1) return picture;
    constexpr int rowLength = 64;
    const std::span<const uint8_t> pixels = picture.pixels;
    const size_t count = pixels.size() / 4;
    // Rounded up to whole rows: 1000 pixels at a stride of 5 give 200 / 64 + 1 = 4 rows, or 256
    // samples. The surplus wraps round to the first pixels through the `% count` below.
    Bitmap sample(rowLength, int(count / stride / rowLength) + 1);
    // With a stride of 5, samples 0, 1 and 2 come from pixels 0, 5 + 3 and 10 + 2.
    for (size_t i = 0; i < sample.pixels.size() / 4; ++i)
        std::copy_n(&pixels[(i * stride + i * 7919 / 5 % stride) % count * 4], 4, &sample.pixels[i * 4]);
    return sample;
}

/// The format counts hundredths of a second, and every frame is to last as long as the others.
int gifDelay(const CanvasConfig& config) { return (int(config.frameTime() * 1000) + 5) / 10 * 10; }

}  // namespace

// Without a current picture nothing is drawn, and compose gives the plain clear colour.
void FrameDocumentPanel::framesBlit(const RenderTarget& rt) {
    if (const Ref<Texture> picture = curFrameTexture()) rt.blit(picture, 1);
}

Ref<Texture2D> FrameDocumentPanel::compose(Vector2 size, Color clearColor, const std::string& name) {
    const RenderTarget rt(int(size.x), int(size.y), clearColor, CanvasConfig::FrameRTFormat);
    framesBlit(rt);
    const Ref<Texture2D> picture = rt.getTexture2D();
    picture->setName(name);
    return picture;
}

Vector2 FrameDocumentPanel::iconSize() const {
    // A very long, narrow canvas still gets an icon at least one pixel wide and high.
    const Vector2 size = Screenshot::calculateSize(CanvasConfig::iconMaxSize, config()->size);
    // A side that should be whole may come out a hair short.
    return {std::max(1.f, std::floor(size.x + 0.001f)), std::max(1.f, std::floor(size.y + 0.001f))};
}

Ref<Texture2D> FrameDocumentPanel::composeIcon(Color clearColor) {
    // Drawn straight at the icon's size, thin lines would fall between its pixels.
    const Ref<Texture2D> icon = compose(config()->size, clearColor, "icon");
    icon->setBitmap(icon->bitmap().resized(int(iconSize().x), int(iconSize().y)));
    return icon;
}

Routine FrameDocumentPanel::newIcon() { co_yield atOnce(composeIcon(Color::white)); }

Routine FrameDocumentPanel::screenshot(Color clearColor) {
    co_yield atOnce(compose(config()->size, clearColor, "screenshot"));
}

Routine FrameDocumentPanel::saveIcon() {
    // The path is also the routine's result when no icon could be made, so a result does not prove
    // that a file was written.
    const std::string iconPath = config()->iconPath();
    if (const auto icon = (co_await newIcon()).valueOr(Ref<Texture2D>())) {
        const AutoDelectObject scope(icon);
        savePicture(icon, iconPath, MediaType::Jpg);
        Log::info("saveFile  iconPath=", iconPath);
    }
    co_yield atOnce(iconPath);
}

// Every type but Png is encoded as JPG.
void FrameDocumentPanel::savePicture(const Ref<Texture2D>& picture, const std::string& path, MediaType type) {
    Files::writeBytes(path,
                      type == MediaType::Png ? picture->encodeToPNG() : picture->encodeToJPG(CanvasConfig::JpgQuality));
}

std::string FrameDocumentPanel::extensionOf(MediaType type) { return "." + toLower(enumName(type)); }

Routine FrameDocumentPanel::exportImage(MediaType type) {
    // PNG can keep the empty parts transparent. JPG has no transparency, so it gets a white
    // ground.
    const Value shot = co_await screenshot(type == MediaType::Png ? Color::clear : Color::white);
    const auto picture = shot.valueOr(Ref<Texture2D>());
    if (FAILED_IF(picture == null)) co_return;
    const AutoDelectObject scope(picture);
    const std::string path = QmExportPanel::getExportPath(config()->name, extensionOf(type));
    savePicture(picture, path, type);
    co_await nextFrame();
    co_yield atOnce(ExportDate{path, config()->iconPath(), path});
}

Routine FrameDocumentPanel::exportGif(std::shared_ptr<CanvasConfig> config, std::vector<Ref<Texture2D>> frameTextures) {
    // Counted before the call, because the vector is moved into the callback and the order in
    // which arguments are evaluated is not fixed.
    const int count = int(frameTextures.size());
    return exportGif(std::move(config), count,
                     [pictures = std::move(frameTextures)](int index) { return pictures.at(index)->bitmap(); });
}

// Asks `picture` for each index twice, so it must give the same frame both times. Only the samples
// are kept between the passes, not the full pictures, unless the stride is 1 and the samples are
// the pictures themselves.
Routine FrameDocumentPanel::exportGif(std::shared_ptr<CanvasConfig> config, int count,
                                      std::function<Bitmap(int index)> picture) {
    const std::string filePath = QmExportPanel::getExportPath(config->name, ".gif");
    Log::info("filePath = ", filePath);
    GifEncoder encoder(loopForEver, gifQuality);
    encoder.setDelay(gifDelay(*config));
    {
        // 100 frames of 1920 x 1080 are 207,360,000 pixels, which gives a stride of 49 + 1 = 50.
        // The count is widened first, or a long animation would overflow an int.
        const size_t stride = size_t(count) * config->width() * config->height() / paletteSamples + 1;
        // Freed at the end of this block, before the encoding starts.
        std::vector<Bitmap> samples;
        for (double since = clockSeconds(); int(samples.size()) < count;) {
            samples.push_back(sampleOf(picture(int(samples.size())), stride));
            if (clockSeconds() - since < sampleSeconds) continue;
            co_await nextFrame();
            // Started anew after the wait, or the time spent waiting would use up the next share
            // of work.
            since = clockSeconds();
        }
        co_await nextFrame();
        encoder.buildPalette(samples);
    }
    // One picture is encoded per screen frame, so that the program keeps responding between them.
    for (int index = 0; index < count; ++index) {
        co_await nextFrame();
        encoder.addFrame(picture(index));
    }
    co_await nextFrame();
    encoder.finish(filePath);
    co_yield atOnce(ExportDate{filePath, config->iconPath(), ""});
}

Routine FrameDocumentPanel::exportMp4(std::shared_ptr<CanvasConfig>, std::vector<Ref<Texture2D>>) {
    co_await nextFrame();
}

Routine FrameDocumentPanel::exportAs(MediaType type) {
    if (type == MediaType::Gif) return exportGif();
    if (type == MediaType::Jpg || type == MediaType::Png) return exportImage(type);
    Log::error("type=", type);
    return nullptr;
}

void FrameDocumentPanel::initExportPanel() {
    const auto panel = QmExportPanel::singleton();
    panel->exportTypes = exportTypes();
    // Replaces the handle set before, so exports go to the document that opened the panel last.
    panel->exportHandle = [self = Ref(this)](MediaType type) { return self->exportAs(type); };
    startRoutine(saveIcon());
}

Routine FrameDocumentPanel::on_export() {
    // Must come first: it may stop all routines, and with them the icon saving that
    // initExportPanel starts.
    stopPlaying();
    initExportPanel();
    return QmExportPanel::singleton()->forceFadeIn();
}

}  // namespace mavu
