/*
 * Colours stay multiplied by alpha while pictures are combined, so laying one over another needs
 * no division. Drawing changes the picture in place; saving undoes the multiplication in a copy
 * made of bytes and hands that to the PNG encoder. A contact sheet is an opaque picture with the
 * others drawn into its cells.
 */
#include "sculpt/Picture.h"

#include "sculpt/Files.h"

#include <spng.h>
#include <memory>

namespace mavu::sculpt {

void Picture::draw(const Picture& other, int left, int top) {
    for (int y = 0; y < other.height; ++y)
        for (int x = 0; x < other.width; ++x) {
            const vec4 over = other.pixels[size_t(y) * other.width + x];
            // Nothing is clipped: `other` must fit wholly inside at this offset, as `at` does not
            // check its index.
            at(left + x, top + y) = over + at(left + x, top + y) * (1 - over.a);
        }
}

void Picture::savePng(const std::filesystem::path& file) const {
    std::vector<glm::u8vec4> bytes;
    for (vec4 pixel : pixels) {
        // Clear pixels are given a mid tone, so that filtering draws no dark fringe round an icon.
        const vec4 straight(pixel.a > 0 ? vec3(pixel) / pixel.a : vec3(0.5f), pixel.a);
        // Conversion to bytes truncates, so the added half rounds: 0.5 becomes 127.5 + 0.5 = 128.
        bytes.emplace_back(glm::clamp(straight, 0.f, 1.f) * 255.f + 0.5f);
    }
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{uint32_t(width), uint32_t(height), 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 0, 0, 0};
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, 3);
    spng_set_ihdr(encoder.get(), &header);
    int error = spng_encode_image(encoder.get(), bytes.data(), bytes.size() * 4, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error) throw std::runtime_error(file.string() + ": " + spng_strerror(error));
    size_t size = 0;
    const std::unique_ptr<void, decltype(&std::free)> png(spng_get_png_buffer(encoder.get(), &size, &error), std::free);
    writeFile(file, {static_cast<const char*>(png.get()), size});
}

Picture contactSheet(const std::vector<Picture>& pictures, int columns) {
    // An empty list throws here; otherwise the first picture sets the size of every cell.
    const int width = pictures.at(0).width, height = pictures[0].height, count = int(pictures.size());
    // Rows round up: 7 pictures in 3 columns need (7 + 2) / 3 = 3.
    Picture sheet(columns * width, (count + columns - 1) / columns * height, {0.5f, 0.52f, 0.55f, 1});
    for (int i = 0; i < count; ++i) sheet.draw(pictures[i], i % columns * width, i / columns * height);
    return sheet;
}

}  // namespace mavu::sculpt
