#pragma once

#include "engine/core/Routine.h"
#include "engine/io/Bytes.h"
#include "engine/render/RenderTexture.h"

namespace mavu {

/// Picture files and read-backs. A path that holds ".jpg", ".jpeg", ".JPG" or ".JPEG" names a JPEG, else one that
/// holds ".png" or ".PNG" a PNG, and any other the raw pixels, which load only into a texture of their size.
/// File errors reach the caller. Whoever is given a new texture destroys it.
struct TextureEx {
    static constexpr int defaultJpgQuality = 75;

    static void clear(const Ref<RenderTexture>& renderTexture, Color color);
    static void clearDepth(const Ref<RenderTexture>& renderTexture);
    static Ref<Texture2D> newTempTexture2D(int width, int height);

    /// False, with a logged error and the texture as it was, for a missing or undecodable file.
    static bool load(const Ref<Texture2D>& texture, const std::string& path);
    /// A picture of another size is stretched.
    static bool load(const Ref<RenderTexture>& renderTexture, const std::string& path);
    static bool setData(const Ref<Texture2D>& texture, const std::string& path, ByteView bytes);

    static Bytes getData(const Ref<Texture2D>& texture, const std::string& path, int jpgQuality = defaultJpgQuality);
    static void save(const Ref<Texture2D>& texture, const std::string& path, int jpgQuality = defaultJpgQuality);
    /// Reads the picture at the end of the frame and writes it on a worker thread.
    /// Its last value is true if the file was written: `(co_await TextureEx::save(...)).valueOr(false)`.
    static Routine save(Ref<RenderTexture> renderTexture, std::string path, int jpgQuality = defaultJpgQuality);

    /// A new texture of the same name.
    static Ref<Texture2D> getTexture2D(const Ref<RenderTexture>& renderTexture);
    /// Into the bottom left corner of `texture`.
    static Ref<Texture2D> getTexture2D(const Ref<RenderTexture>& renderTexture, const Ref<Texture2D>& texture);
    static std::vector<Color> getPixels(const Ref<RenderTexture>& renderTexture);
    static std::vector<Color32> getPixels32(const Ref<RenderTexture>& renderTexture);
    static Bytes encodeToJPG(const Ref<RenderTexture>& renderTexture, int quality = defaultJpgQuality);
    static void setPixels(const Ref<RenderTexture>& renderTexture, std::span<const Color> colors);
};

}  // namespace mavu
