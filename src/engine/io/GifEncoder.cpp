/*
 * Turns frames of one size into an animated GIF held in memory. A state on the heap carries the
 * palette, the library's file handle and the bytes that the handle's callback appends. The first
 * frame opens the file, after building a palette from itself if none was built before, and each
 * frame then writes its delay, its descriptor and its rows. Finishing closes the handle before it
 * moves the bytes out. The palette goes into the head of the file, so it must be settled before
 * the first frame.
 */
#include <gif_lib.h>
#include <algorithm>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Gif.h"
#include "engine/io/Palette.h"

namespace mavu {

struct GifEncoder::State {
    int repeat;
    int quality;
    int delay = 0;
    /// Milliseconds that earlier frames were shown too briefly or too long.
    int delayOwed = 0;
    std::optional<Palette> palette = {};
    Bytes bytes = {};
    GifFileType* file = nullptr;

    // This body runs before the members are destroyed, so `bytes` still exists when closing the
    // file appends the end of the GIF to it.
    ~State() { close(); }

    void check(int result) const {
        if (result != GIF_OK) throw IoError("Could not encode the GIF: error " + std::to_string(file->Error));
    }

    void open(int width, int height) {
        const OutputFunc append = [](GifFileType* gif, const GifByteType* data, int length) {
            auto& out = *static_cast<Bytes*>(gif->UserData);
            out.insert(out.end(), data, data + length);
            return length;
        };
        file = EGifOpen(&bytes, append, nullptr);
        if (!file) throw IoError("Could not start the GIF");

        GifColorType colors[256] = {};
        std::ranges::transform(palette->colors(), colors, [](Palette::Rgb c) {
            return GifColorType{c[0], c[1], c[2]};
        });
        const ColorMapObject map{256, 8, false, colors};
        EGifSetGifVersion(file, true);
        check(EGifPutScreenDesc(file, width, height, 8, 0, &map));
        // Zero is written too; a negative number leaves the looping block out.
        if (repeat >= 0) writeRepeat();
    }

    void writeRepeat() {
        constexpr std::string_view loopingExtension = "NETSCAPE2.0";
        // Low byte first: 300 is written as 1, 44, 1.
        const GifByteType count[] = {1, GifByteType(repeat), GifByteType(repeat >> 8)};
        check(EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE));
        check(EGifPutExtensionBlock(file, int(loopingExtension.size()), loopingExtension.data()));
        check(EGifPutExtensionBlock(file, sizeof count, count));
        check(EGifPutExtensionTrailer(file));
    }

    void writeDelay() {
        // Rounds to the nearest hundredth and carries the rest to the next frame. A steady 16 ms
        // gives 2, 1 and 2 hundredths, with -4, 2 and -2 ms owed after them.
        const int hundredths = (delayOwed + delay + 5) / 10;
        delayOwed += delay - hundredths * 10;
        const GraphicsControlBlock control{DISPOSE_DO_NOT, false, hundredths, NO_TRANSPARENT_COLOR};
        GifByteType block[4];
        check(EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, int(EGifGCBToExtension(&control, block)), block));
    }

    void close() {
        if (file) EGifCloseFile(file, nullptr);
        file = nullptr;
    }
};

GifEncoder::GifEncoder(int repeat, int quality) : _state(new State{repeat, quality}) {}

GifEncoder::~GifEncoder() = default;

void GifEncoder::setDelay(int milliseconds) {
    // Keeps the hundredths within the 16 bits that a GIF has for them, which end at 65535.
    constexpr int longest = 655'000;
    _state->delay = std::clamp(milliseconds, 0, longest);
}

void GifEncoder::buildPalette(std::span<const Bitmap> frames) {
    if (_state->file) throw IoError("The palette of a GIF comes before its frames");
    _state->palette.emplace(frames, _state->quality);
}

void GifEncoder::addFrame(const Bitmap& frame) {
    State& state = *_state;
    if (frame.empty()) throw IoError("A frame of a GIF cannot be empty");
    if (!state.palette) buildPalette({&frame, 1});
    if (!state.file) state.open(frame.width, frame.height);
    if (frame.width != state.file->SWidth || frame.height != state.file->SHeight)
        throw IoError("The frames of a GIF differ in size");

    state.writeDelay();
    state.check(EGifPutImageDesc(state.file, 0, 0, frame.width, frame.height, false, nullptr));
    Bytes row(static_cast<size_t>(frame.width));
    // A GIF starts with the top row, which is the last one in a Bitmap.
    for (int y = frame.height - 1; y >= 0; --y) {
        state.palette->mapRow(frame, y, row.data());
        state.check(EGifPutLine(state.file, row.data(), frame.width));
    }
}

Bytes GifEncoder::finish() {
    if (!_state->file) throw IoError("A GIF needs a frame");
    _state->close();
    return std::move(_state->bytes);
}

void GifEncoder::finish(const std::string& path) { Files::writeBytes(path, finish()); }

}  // namespace mavu
