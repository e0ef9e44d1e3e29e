#include <gif_lib.h>
#include <algorithm>

#include "engine/io/Gif.h"

namespace mavu {
namespace {

constexpr size_t mostDecodedBytes = size_t{512} << 20;
constexpr std::uint64_t mostPixelsPerByte = 2731;  // a 12-bit code stands for at most 4096 pixels
constexpr GraphicsControlBlock noControl{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};

/// The rows of an image in the order in which the file holds them, counted from the top.
std::vector<int> rowOrder(const GifImageDesc& image) {
    struct Pass {
        int first, step;
    };
    const auto passes = image.Interlace ? std::vector<Pass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<Pass>{{0, 1}};
    std::vector<int> rows;
    for (const Pass pass : passes)
        for (int row = pass.first; row < image.Height; row += pass.step) rows.push_back(row);
    return rows;
}

class Decoder {
public:
    explicit Decoder(ByteView bytes) : _fileSize(bytes.size()), _unread(bytes) {
        int error = 0;
        _gif.reset(DGifOpen(this, read, &error));
        if (!_gif) refuse(GifErrorString(error));
        checkSize(_gif->SWidth, _gif->SHeight);
        _canvas = Bitmap(_gif->SWidth, _gif->SHeight);
    }

    std::vector<GifFrame> frames(size_t maxFrames) {
        std::vector<GifFrame> frames;
        for (GifRecordType record{}; record != TERMINATE_RECORD_TYPE && frames.size() < maxFrames;) {
            check(DGifGetRecordType(_gif.get(), &record));
            if (record == EXTENSION_RECORD_TYPE) readExtension();
            if (record != IMAGE_DESC_RECORD_TYPE) continue;
            if ((frames.size() + 1) * _canvas.pixels.size() > mostDecodedBytes) refuse("too large to hold");
            frames.push_back(readFrame());
        }
        if (frames.empty()) refuse("no frame");
        return frames;
    }

private:
    struct Close {
        void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
    };

    static int read(GifFileType* gif, GifByteType* out, int wanted) {
        ByteView& unread = static_cast<Decoder*>(gif->UserData)->_unread;
        const size_t count = std::min(unread.size(), static_cast<size_t>(wanted));
        std::copy_n(unread.begin(), count, out);
        unread = unread.subspan(count);
        return static_cast<int>(count);
    }

    [[noreturn]] static void refuse(const char* reason) {
        throw IoError(std::string("Bad GIF: ") + (reason ? reason : "unreadable"));
    }

    void check(int result) const {
        if (result != GIF_OK) refuse(GifErrorString(_gif->Error));
    }

    void checkSize(int width, int height) const {
        if (width <= 0 || height <= 0 || std::uint64_t(width) * height > _fileSize * mostPixelsPerByte)
            refuse("too short for its size");
    }

    void readExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        check(DGifGetExtension(_gif.get(), &code, &block));
        if (code == GRAPHICS_EXT_FUNC_CODE && block) DGifExtensionToGCB(block[0], block + 1, &_control);
        while (block) check(DGifGetExtensionNext(_gif.get(), &block));
    }

    GifFrame readFrame() {
        check(DGifGetImageDesc(_gif.get()));
        const GifImageDesc& image = _gif->Image;
        checkSize(image.Width, image.Height);
        Bitmap before = _control.DisposalMode == DISPOSE_PREVIOUS ? _canvas : Bitmap();
        draw(image);

        // As everywhere, a frame that asks for no time at all gets a tenth of a second.
        GifFrame frame{_canvas, _control.DelayTime > 0 ? float(_control.DelayTime) / 100 : 0.1f};
        if (_control.DisposalMode == DISPOSE_PREVIOUS) _canvas = std::move(before);
        if (_control.DisposalMode == DISPOSE_BACKGROUND) erase(image);
        _control = noControl;
        return frame;
    }

    /// The canvas pixel under a pixel of the image, or none where the image sticks out.
    std::uint8_t* under(const GifImageDesc& image, int column, int row) {
        const int x = image.Left + column, y = _canvas.height - 1 - (image.Top + row);
        return x < _canvas.width && y >= 0 ? _canvas.at(x, y) : nullptr;
    }

    void draw(const GifImageDesc& image) {
        const ColorMapObject* map = image.ColorMap ? image.ColorMap : _gif->SColorMap;
        if (!map) refuse("no palette");
        Bytes line(static_cast<size_t>(image.Width));
        for (const int row : rowOrder(image)) {
            check(DGifGetLine(_gif.get(), line.data(), image.Width));
            for (int column = 0; column < image.Width; ++column) {
                const int index = line[column];
                std::uint8_t* pixel = under(image, column, row);
                if (!pixel || index == _control.TransparentColor || index >= map->ColorCount) continue;
                const GifColorType color = map->Colors[index];
                const std::uint8_t opaque[] = {color.Red, color.Green, color.Blue, 255};
                std::copy_n(opaque, 4, pixel);
            }
        }
    }

    void erase(const GifImageDesc& image) {
        for (int row = 0; row < image.Height; ++row)
            for (int column = 0; column < image.Width; ++column)
                if (std::uint8_t* pixel = under(image, column, row)) std::fill_n(pixel, 4, 0);
    }

    size_t _fileSize;
    ByteView _unread;
    std::unique_ptr<GifFileType, Close> _gif;
    GraphicsControlBlock _control = noControl;
    Bitmap _canvas;
};

}  // namespace

std::vector<GifFrame> decodeGif(ByteView bytes, int maxFrames) {
    return Decoder(bytes).frames(static_cast<size_t>(std::max(maxFrames, 1)));
}

}  // namespace mavu
