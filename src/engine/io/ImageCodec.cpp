/*
 * Converts between compressed pictures and RGBA bitmaps whose rows run from the bottom up.
 * Decoding picks a format by the first bytes, and the PNG and JPEG paths read the header and
 * compare its size with the length of the file before they allocate any pixels. A JPEG is also
 * turned upright by its Exif data. Encoding writes PNG row by row through a callback, and JPEG in
 * one call. Library failures become an IoError, and the contexts are freed on every path.
 */
#include "engine/io/ImageCodec.h"

#include <spng.h>
#include <turbojpeg.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Gif.h"
#include "engine/io/Orientation.h"

namespace mavu {
namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

void checkPng(int result) {
    if (result != SPNG_OK) throw IoError(std::string("Bad PNG: ") + spng_strerror(result));
}

Bitmap decodePng(ByteView bytes) {
    constexpr size_t largestChunk = 16 << 20;
    constexpr std::uint64_t bestDeflateRatio = 1032;

    const PngContext png(spng_ctx_new(0), spng_ctx_free);
    checkPng(spng_set_image_limits(png.get(), Bitmap::maxSide, Bitmap::maxSide));
    checkPng(spng_set_chunk_limits(png.get(), largestChunk, 2 * largestChunk));
    checkPng(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
    spng_ihdr header{};
    checkPng(spng_get_ihdr(png.get(), &header));
    // Counts one channel per pixel, so the bound holds for every colour type. A file of 1000 bytes
    // can unpack to at most 1,032,000 bytes, and a header that claims more is refused before
    // memory is taken for it.
    if (std::uint64_t{header.width} * header.height * header.bit_depth / 8 > bytes.size() * bestDeflateRatio)
        throw IoError("Bad PNG: too short for its size");

    Bitmap picture(static_cast<int>(header.width), static_cast<int>(header.height));
    if (header.bit_depth == 16) {
        // Rounded to the nearest 8-bit value, where the decoder's own conversion would cut the low byte off.
        std::vector<std::uint16_t> wide(picture.pixels.size());
        checkPng(spng_decode_image(png.get(), wide.data(), wide.size() * 2, SPNG_FMT_RGBA16, SPNG_DECODE_TRNS));
        // 255 becomes (65025 + 32767) / 65535 = 1, while its high byte alone would give 0.
        std::ranges::transform(wide, picture.pixels.begin(),
                               [](std::uint32_t v) { return static_cast<std::uint8_t>((v * 255 + 32767) / 65535); });
    } else {
        checkPng(spng_decode_image(png.get(), picture.pixels.data(), picture.pixels.size(), SPNG_FMT_RGBA8,
                                   SPNG_DECODE_TRNS));
    }
    // The decoder writes the top row first, and a Bitmap starts with the bottom one.
    picture.flipRows();
    return picture;
}

void checkJpeg(int result, const JpegContext& jpeg) {
    // The library reports warnings as failures too, so data that ends early is refused even though
    // the decoder filled in the rest.
    if (result == 0) return;
    const std::string reason = tjGetErrorStr2(jpeg.get());
    // Many cameras pad their files, which harms no pixel. Every other warning means that some are missing.
    const bool isPadding = tjGetErrorCode(jpeg.get()) == TJERR_WARNING && reason.find("extraneous") != reason.npos;
    if (!isPadding) throw IoError("Bad JPEG: " + reason);
}

/// Files for print store each ink inverted, so that 255 is none.
void inksToColors(Bitmap& picture) {
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
        std::uint8_t* pixel = &picture.pixels[i];
        // With inverted inks a product darkens: 200 under a black of 128 gives (25600 + 127) / 255
        // = 100, and a black of 255 leaves the colour as it is.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
        pixel[3] = 255;
    }
}

/// Upright, however the camera was held.
Bitmap decodeJpeg(ByteView bytes) {
    constexpr std::uint64_t mostPixelsPerByte = 8 * 64;  // one bit for each block of 8 x 8

    const JpegContext jpeg(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    checkJpeg(tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &width, &height, &sampling, &colorSpace),
              jpeg);
    if (width <= 0 || height <= 0 || std::uint64_t(width) * height > bytes.size() * mostPixelsPerByte)
        throw IoError("Bad JPEG: too short for its size");

    const bool holdsInks = colorSpace == TJCS_CMYK || colorSpace == TJCS_YCCK;
    Bitmap picture(width, height);
    // The library does not convert inks to RGB, so they are fetched raw. Both formats take four
    // bytes a pixel and fit the same buffer. The flags store the bottom row first and refuse a
    // progressive file with an excessive number of scans.
    checkJpeg(tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), picture.pixels.data(), width, 0, height,
                            holdsInks ? TJPF_CMYK : TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS),
              jpeg);
    if (holdsInks) inksToColors(picture);
    return upright(std::move(picture), jpegOrientation(bytes));
}

int appendTo(spng_ctx*, void* bytes, void* data, size_t length) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    static_cast<Bytes*>(bytes)->insert(static_cast<Bytes*>(bytes)->end(), first, first + length);
    return SPNG_OK;
}

}  // namespace

Bitmap decodeImage(ByteView bytes) {
    const std::string_view content = asText(bytes);
    if (content.starts_with("\x89PNG")) return decodePng(bytes);
    if (content.starts_with("\xFF\xD8")) return decodeJpeg(bytes);
    // There is a front frame to take, because the decoder throws when it finds none.
    if (content.starts_with("GIF8")) return std::move(decodeGif(bytes, 1).front().picture);
    throw IoError("Not a PNG, JPEG or GIF picture");
}

Bytes encodePng(const Bitmap& picture) {
    constexpr int quickCompression = 3;

    Bytes bytes;
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(picture.width);
    header.height = static_cast<std::uint32_t>(picture.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    checkPng(spng_set_png_stream(png.get(), appendTo, &bytes));
    checkPng(spng_set_ihdr(png.get(), &header));
    checkPng(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, quickCompression));
    checkPng(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    // Without a picture here, the rows are expected one at a time below. The finalize flag ends
    // the file after the last of them, so no further call is needed.
    checkPng(spng_encode_image(png.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
    for (int y = picture.height - 1; y >= 0; --y) {
        const int result = spng_encode_row(png.get(), picture.at(0, y), picture.rowSize());
        // The last row returns SPNG_EOI, which means that the picture is complete and not that it
        // failed.
        if (result != SPNG_EOI) checkPng(result);
    }
    return bytes;
}

Bytes encodeJpeg(const Bitmap& picture, int quality) {
    const JpegContext jpeg(tjInitCompress(), tjDestroy);
    unsigned char* data = nullptr;
    unsigned long length = 0;
    // From quality 90 on, colour keeps its full resolution; below that it is halved both ways. A
    // null `data` makes the library allocate the output.
    const int result =
        tjCompress2(jpeg.get(), picture.pixels.data(), picture.width, 0, picture.height, TJPF_RGBA, &data, &length,
                    quality >= 90 ? TJSAMP_444 : TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP);
    // Takes the buffer before the check below can throw, or a failure would leak it.
    const std::unique_ptr<unsigned char, decltype(&tjFree)> owner(data, tjFree);
    checkJpeg(result, jpeg);
    return Bytes(data, data + length);
}

}  // namespace mavu
