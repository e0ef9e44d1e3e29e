/*
 * Times the GIF encoder and measures how much of the picture it loses. The frames are either drawn
 * by shade or read from a raw file, and both ways go through framesOf, so they end up as equally
 * sized opaque bitmaps. The encoded bytes are then decoded again and compared with those same
 * frames.
 */
#include "engine/io/Gif.h"

#include "engine/io/Files.h"
#include "engine/math/Math.h"
#include "tools/bench/Bench.h"

namespace mavu::bench {
namespace {

constexpr int side = 512, frameCount = 24;

/// Three glossy balls under a key and a fill light, circling in front of a graded sky.
Color shade(Vector2 at, float turn) {
    constexpr Color albedos[] = {{0.86f, 0.62f, 0.48f}, {0.35f, 0.7f, 0.4f}, {0.3f, 0.45f, 0.9f}};
    const Vector3 key = Vector3(-0.4f, 0.5f, 0.75f).normalized(), fill = Vector3(0.8f, -0.1f, 0.4f).normalized();

    Color color = lerp(Color(0.3f, 0.32f, 0.36f), Color(0.6f, 0.68f, 0.8f), 0.85f * at.y + 0.15f * at.x);
    for (int ball = 0; ball < 3; ++ball) {
        const float phase = 2 * Pi * (turn + float(ball) / 3);
        // The offset is in units of the ball's radius of 0.2, so a length of 1 or more misses the
        // ball.
        const Vector2 offset = (at - Vector2(0.5f + std::cos(phase) / 4, 0.5f + std::sin(phase) / 4)) / 0.2f;
        if (offset.sqrLength() >= 1) continue;
        // The point lies on a unit sphere facing the viewer, so x and y alone give the depth, and
        // the normal already has length 1. The test above keeps the root's argument positive.
        const Vector3 normal(offset, std::sqrt(1 - offset.sqrLength()));
        const float lit = clamp01(dot(normal, key));
        color = albedos[ball] * (0.15f + 0.8f * lit) + Color(0.06f, 0.1f, 0.18f) * clamp01(dot(normal, fill)) +
                Color::white * (0.3f * std::pow(lit, 30.f));
    }
    return color;
}

template <class PixelAt>
std::vector<Bitmap> framesOf(PixelAt pixelAt) {
    std::vector<Bitmap> frames(frameCount, Bitmap(side, side));
    for (int frame = 0; frame < frameCount; ++frame) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Color32 color = pixelAt(frame, x, y);
                std::ranges::copy(std::array<std::uint8_t, 4>{color.r, color.g, color.b, 255}, frames[frame].at(x, y));
            }
        }
    }
    return frames;
}

std::vector<Bitmap> shadedFrames() {
    return framesOf([](int frame, int x, int y) {
        return shade(Vector2(float(x), float(y)) / side, float(frame) / frameCount).bytes();
    });
}

/// Raw RGB, top row first.
std::vector<Bitmap> readFrames(const std::string& path) {
    const Bytes rgb = Files::readBytes(path);
    // The file has no header to tell its size, so its length must be exactly 24 * 512 * 512 * 3 =
    // 18874368 bytes. This also keeps the indexing below within bounds.
    if (rgb.size() != size_t{frameCount} * side * side * 3)
        throw IoError(fmt::format("{} is not {} frames of {} x {} RGB pixels", path, frameCount, side, side));
    return framesOf([&rgb](int frame, int x, int y) {
        // Bitmap rows count from the bottom and the file's from the top, so y is flipped within
        // its frame: y = 0 of frame 1 reads row 512 + 511 = 1023 of the file.
        const std::uint8_t* pixel = &rgb[((frame * side + side - 1 - y) * side + x) * 3];
        return Color32{pixel[0], pixel[1], pixel[2]};
    });
}

Bytes encode(const std::vector<Bitmap>& frames) {
    GifEncoder encoder;
    // Integer division makes this 41.
    encoder.setDelay(1000 / frameCount);
    encoder.buildPalette(frames);
    for (const Bitmap& frame : frames) encoder.addFrame(frame);
    return encoder.finish();
}

double peakSignalToNoise(const std::vector<Bitmap>& frames, const std::vector<GifFrame>& decoded) {
    double squaredError = 0;
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        for (size_t i = 0; i < frames[frame].pixels.size(); ++i) {
            const int error = frames[frame].pixels[i] - decoded.at(frame).picture.pixels[i];
            squaredError += error * error;
        }
    }
    // The mean is taken over three channels, since the source's alpha is 255 everywhere and adds
    // no error if the decoded one is too. The floor of 1 keeps identical frames finite, at about
    // 121 dB.
    return 10 * std::log10(255.0 * 255 * frameCount * side * side * 3 / std::max(squaredError, 1.0));
}

}  // namespace

void measureGif(Arguments arguments) {
    if (!arguments.empty() && arguments.size() != 2)
        throw std::invalid_argument("gif takes IN.rgb OUT.gif, or nothing");
    const std::vector<Bitmap> frames = arguments.empty() ? shadedFrames() : readFrames(arguments[0]);
    Bytes gif;
    // Each run overwrites the result, so the last encoding is the one compared and written below.
    report("gif.encode_s", medianSeconds(5, [&] { gif = encode(frames); }));
    report("gif.psnr_db", peakSignalToNoise(frames, decodeGif(gif)));
    if (!arguments.empty()) Files::writeBytes(arguments[1], gif);
}

}  // namespace mavu::bench
