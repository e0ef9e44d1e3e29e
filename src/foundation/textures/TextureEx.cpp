/*
 * Moves pictures between files, CPU textures and render textures. Text in the path picks the
 * format, for reading and writing alike. Render textures reach files and pixel arrays through a
 * temporary texture: withReadBack copies out of them, fillThroughTexture draws into them, and both
 * drop the temporary at the end. Clearing and reading pixels work on the active render texture, so
 * those methods first make theirs active.
 */
#include "foundation/textures/TextureEx.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "foundation/tasks/Task.h"
#include "foundation/textures/ActiveRenderTexture.h"
#include "foundation/textures/AutoDelectObject.h"

namespace mavu {
namespace {

enum class FileFormat { Jpeg, Png, Raw };

FileFormat formatOf(std::string_view path) {
    // The text may stand anywhere but at the very start: "a.jpg.tmp" is a JPEG, while a file
    // called just ".png" is raw. Case counts too, so "a.Jpg" is raw.
    const auto holds = [path](std::string_view text) {
        return path.find(text) != path.npos && !path.starts_with(text);
    };
    // JPEG is asked first, which makes "a.jpg.png" a JPEG.
    if (holds(".jpg") || holds(".jpeg") || holds(".JPG") || holds(".JPEG")) return FileFormat::Jpeg;
    return holds(".png") || holds(".PNG") ? FileFormat::Png : FileFormat::Raw;
}

bool isMissing(const std::string& path) { return failedIf(!Files::exists(path), "File is not exist!  path=", path); }

/// What `use` makes of a copy of the picture.
template <class Use>
auto withReadBack(const Ref<RenderTexture>& renderTexture, Use use) {
    // The copy lives only until `use` returns, so the result must own its data and not point into
    // the texture.
    const Ref<Texture2D> copy = TextureEx::getTexture2D(renderTexture);
    const AutoDelectObject scope(copy);
    return use(copy);
}

/// Draws a texture of the same size over it, if `fill` gives true for that.
template <class Fill>
bool fillThroughTexture(const Ref<RenderTexture>& renderTexture, Fill fill) {
    const Ref<Texture2D> texture = TextureEx::newTempTexture2D(renderTexture->width(), renderTexture->height());
    const AutoDelectObject scope(texture);
    // Nothing has been drawn yet, so a failed fill leaves the render texture as it was.
    if (!fill(texture)) return false;
    Graphics::blit(texture, renderTexture);
    return true;
}

}  // namespace

void TextureEx::clear(const Ref<RenderTexture>& renderTexture, Color color) {
    if (FAILED_IF(renderTexture == null)) return;
    // Graphics::clear takes no target and works on the active one. The flags choose depth and
    // colour: here the colour is cleared and the depth stays.
    const ActiveRenderTexture active(renderTexture);
    Graphics::clear(false, true, color);
}

void TextureEx::clearDepth(const Ref<RenderTexture>& renderTexture) {
    if (FAILED_IF(renderTexture == null)) return;
    const ActiveRenderTexture active(renderTexture);
    // The reverse of `clear`: depth only, so the colour passed along has no effect.
    Graphics::clear(true, false, Color::clear);
}

Ref<Texture2D> TextureEx::newTempTexture2D(int width, int height) { return make<Texture2D>(width, height); }

bool TextureEx::load(const Ref<Texture2D>& texture, const std::string& path) {
    // Asked before anything touches the texture; a missing file would otherwise surface as a read
    // error and not as false.
    if (isMissing(path)) return false;
    const bool loaded = setData(texture, path, Files::readBytes(path));
    Log::info("texture  w=", texture->width(), "  h=", texture->height());
    return loaded;
}

bool TextureEx::load(const Ref<RenderTexture>& renderTexture, const std::string& path) {
    return !isMissing(path) &&
           fillThroughTexture(renderTexture, [&](const Ref<Texture2D>& texture) { return load(texture, path); });
}

bool TextureEx::setData(const Ref<Texture2D>& texture, const std::string& path, ByteView bytes) {
    // JPEG and PNG both go through loadImage, which can fail on bad bytes. Raw bytes carry no size
    // or format, so the texture has to match them beforehand.
    if (formatOf(path) != FileFormat::Raw) return !failedIf(!texture->loadImage(bytes), "LoadImage fail!  path=", path);
    texture->loadRawData(bytes);
    texture->apply();
    return true;
}

Bytes TextureEx::getData(const Ref<Texture2D>& texture, const std::string& path, int jpgQuality) {
    switch (formatOf(path)) {
        case FileFormat::Jpeg: return texture->encodeToJPG(jpgQuality);
        case FileFormat::Png: return texture->encodeToPNG();
        // Copied out, because the texture may be destroyed as soon as this returns, as it is under
        // withReadBack.
        default: return Bytes(texture->rawData().begin(), texture->rawData().end());
    }
}

void TextureEx::save(const Ref<Texture2D>& texture, const std::string& path, int jpgQuality) {
    Files::writeBytes(path, getData(texture, path, jpgQuality));
}

// The parameters are taken by value, since the routine outlives the call and references could
// dangle while it is suspended.
Routine TextureEx::save(Ref<RenderTexture> renderTexture, std::string path, int jpgQuality) {
    // Waits until the frame has been drawn, so that the file shows a finished picture.
    co_await endOfFrame();
    co_yield atOnce(false);  // what the caller sees if an error ends the routine

    const ActiveRenderTexture active(renderTexture);
    // Reading back and encoding happen here, before the worker starts. The worker gets only the
    // path and finished bytes, so drawing into the render texture later does not change the file.
    Bytes bytes =
        withReadBack(renderTexture, [&](const Ref<Texture2D>& copy) { return getData(copy, path, jpgQuality); });
    Vy::Threading::Task task([path, bytes = std::move(bytes)] { Files::writeBytes(path, bytes); });
    task.startInShareThread();
    while (task.wait()) co_await nextFrame();
    // An error on the worker thread does not throw here. It is logged and becomes a last value of
    // false; success replaces the false given earlier.
    co_yield atOnce(!failedIf(task.isFaulted(), "task.isFaulted  exception=", task.exceptionText()));
}

Ref<Texture2D> TextureEx::getTexture2D(const Ref<RenderTexture>& renderTexture) {
    const Ref<Texture2D> texture = newTempTexture2D(renderTexture->width(), renderTexture->height());
    texture->setName(renderTexture->name());
    return getTexture2D(renderTexture, texture);
}

Ref<Texture2D> TextureEx::getTexture2D(const Ref<RenderTexture>& renderTexture, const Ref<Texture2D>& texture) {
    // readPixels names just a rectangle, so the source is whichever render texture is active.
    const ActiveRenderTexture active(renderTexture);
    texture->readPixels(Rect(Vector2::zero, renderTexture->size()));
    texture->apply();
    // This is the caller's own texture handed back for convenience, not a new one, so its
    // ownership does not change.
    return texture;
}

std::vector<Color> TextureEx::getPixels(const Ref<RenderTexture>& renderTexture) {
    return withReadBack(renderTexture, [](const Ref<Texture2D>& copy) { return copy->getPixels(); });
}

std::vector<Color32> TextureEx::getPixels32(const Ref<RenderTexture>& renderTexture) {
    return withReadBack(renderTexture, [](const Ref<Texture2D>& copy) { return copy->getPixels32(); });
}

Bytes TextureEx::encodeToJPG(const Ref<RenderTexture>& renderTexture, int quality) {
    return withReadBack(renderTexture, [quality](const Ref<Texture2D>& copy) { return copy->encodeToJPG(quality); });
}

void TextureEx::setPixels(const Ref<RenderTexture>& renderTexture, std::span<const Color> colors) {
    // The colours are laid out for a texture of the render texture's size: one of 4x2 takes 8.
    // Filling reports no failure, so the result is dropped.
    fillThroughTexture(renderTexture, [colors](const Ref<Texture2D>& texture) {
        texture->setPixels(colors);
        texture->apply();
        return true;
    });
}

}  // namespace mavu
