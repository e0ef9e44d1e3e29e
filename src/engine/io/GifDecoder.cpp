#include <algorithm>
#include <array>
#include <optional>

#include "engine/io/Gif.h"

// The file is read here rather than by the GIF library, which refuses codes of more than 8 bits to begin with: files
// that start at 12 bits, and so keep their table full from the start, are as valid as any.
namespace mavu {
namespace {

constexpr size_t mostDecodedBytes = size_t{512} << 20;
constexpr std::uint64_t mostPixelsPerByte = 2731;  // a 12-bit code stands for at most 4096 pixels

enum class Disposal { Keep, Background, Previous };

/// What a graphic control block says of the next image.
struct Control {
    Disposal disposal = Disposal::Keep;
    int delay = 0;  ///< Hundredths of a second.
    int transparent = -1;
};

struct ImageBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
};

[[noreturn]] void refuse(const char* reason) { throw IoError(std::string("Bad GIF: ") + reason); }

/// The rows of an image in the order in which the file holds them, counted from the top.
std::vector<int> rowOrder(const ImageBox& image) {
    struct Pass {
        int first, step;
    };
    const auto passes =
        image.interlaced ? std::vector<Pass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<Pass>{{0, 1}};
    std::vector<int> rows;
    for (const Pass pass : passes)
        for (int row = pass.first; row < image.height; row += pass.step) rows.push_back(row);
    return rows;
}

/// The bytes of the file in order. Running past its end refuses it.
class Cursor {
public:
    explicit Cursor(ByteView bytes) : _unread(bytes) {}

    bool atEnd() const { return _unread.empty(); }
    int byte() { return take(1)[0]; }
    int word() {
        const ByteView two = take(2);
        return two[0] | two[1] << 8;
    }
    ByteView take(size_t count) {
        if (count > _unread.size()) refuse("the file is cut off");
        const ByteView taken = _unread.first(count);
        _unread = _unread.subspan(count);
        return taken;
    }
    /// The next data sub-block, empty at the end of them.
    ByteView block() { return take(size_t(byte())); }

private:
    ByteView _unread;
};

/// The colour indexes that LZW codes stand for. A full table of codes stays as it is until a clear code comes, if
/// one comes at all: codes keep their width and add nothing.
class Lzw {
public:
    explicit Lzw(int rootBits) : _clear(1 << rootBits), _rootBits(rootBits) { reset(); }

    /// Takes the next block of the image's data. False once the end code has come.
    bool read(ByteView block, Bytes& out) {
        for (const std::uint8_t byte : block) {
            _bits |= std::uint32_t(byte) << _bitCount;
            _bitCount += 8;
            while (_bitCount >= _width) {
                const int code = int(_bits & ((1u << _width) - 1));
                _bits >>= _width;
                _bitCount -= _width;
                if (!take(code, out)) return false;
            }
        }
        return true;
    }

private:
    static constexpr int mostCodes = 4096;

    void reset() {
        _width = _rootBits + 1;
        _next = _clear + 2;
        _previous = -1;
    }

    bool take(int code, Bytes& out) {
        if (code == _clear) {
            reset();
            return true;
        }
        if (code == _clear + 1) return false;
        if (code < _clear && _previous < 0) {
            out.push_back(std::uint8_t(code));
            _previous = code;
            return true;
        }
        if (_previous < 0 || code > _next || (code == _next && _next == mostCodes))
            refuse("a code that its table does not hold");
        const int first = code < _next ? firstOf(code) : firstOf(_previous);
        if (_next < mostCodes) {
            _prefix[_next] = std::uint16_t(_previous);
            _suffix[_next] = std::uint8_t(first);
            _first[_next] = std::uint8_t(firstOf(_previous));
            _length[_next] = std::uint16_t(lengthOf(_previous) + 1);
            ++_next;
        }
        write(code, out);
        if (_next == 1 << _width && _width < 12) ++_width;
        _previous = code;
        return true;
    }

    int firstOf(int code) const { return code < _clear ? code : _first[code]; }
    int lengthOf(int code) const { return code < _clear ? 1 : _length[code]; }

    void write(int code, Bytes& out) const {
        const size_t start = out.size();
        out.resize(start + size_t(lengthOf(code)));
        for (size_t i = out.size(); i-- > start; code = _prefix[code])
            out[i] = code < _clear ? std::uint8_t(code) : _suffix[code];
    }

    int _clear, _rootBits, _width = 0, _next = 0, _previous = -1, _bitCount = 0;
    std::uint32_t _bits = 0;
    std::array<std::uint16_t, mostCodes> _prefix{}, _length{};
    std::array<std::uint8_t, mostCodes> _suffix{}, _first{};
};

class Decoder {
public:
    explicit Decoder(ByteView bytes) : _fileSize(bytes.size()), _file(bytes) {
        const std::string_view signature = asText(_file.take(6));
        if (!signature.starts_with("GIF8")) refuse("not a GIF");
        const int width = _file.word(), height = _file.word(), flags = _file.byte();
        _file.take(2);
        checkSize(width, height);
        _canvas = Bitmap(width, height);
        if (flags & 0x80) _palette = palette(flags);
    }

    std::vector<GifFrame> frames(size_t maxFrames) {
        std::vector<GifFrame> frames;
        // A file that ends after a whole image without its closing byte is still shown.
        while (frames.size() < maxFrames && !_file.atEnd()) {
            const int record = _file.byte();
            if (record == 0x3b) break;
            if (record == 0x21) {
                readExtension();
            } else if (record == 0x2c) {
                if ((frames.size() + 1) * _canvas.pixels.size() > mostDecodedBytes) refuse("too large to hold");
                if (std::optional<GifFrame> frame = readImage()) frames.push_back(std::move(*frame));
            } else {
                refuse("a block of an unknown kind");
            }
        }
        // As everywhere, a frame that asks for no time at all gets a tenth of a second.
        if (_pending && frames.size() < maxFrames) frames.push_back({std::move(*_pending), 0.1f});
        if (frames.empty()) refuse("no frame");
        return frames;
    }

private:
    void checkSize(int width, int height) const {
        if (width <= 0 || height <= 0 || std::uint64_t(width) * height > _fileSize * mostPixelsPerByte)
            refuse("too short for its size");
    }

    std::vector<std::array<std::uint8_t, 3>> palette(int flags) {
        const ByteView bytes = _file.take(size_t(3) << ((flags & 7) + 1));
        std::vector<std::array<std::uint8_t, 3>> colours(bytes.size() / 3);
        for (size_t i = 0; i < colours.size(); ++i) colours[i] = {bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2]};
        return colours;
    }

    void readExtension() {
        constexpr int graphicControl = 0xf9;
        const int label = _file.byte();
        ByteView block = _file.block();
        if (label == graphicControl && block.size() >= 4) {
            const int disposal = block[0] >> 2 & 7;
            _control.disposal = disposal == 2   ? Disposal::Background
                                : disposal == 3 ? Disposal::Previous
                                                : Disposal::Keep;
            _control.delay = block[1] | block[2] << 8;
            _control.transparent = block[0] & 1 ? block[3] : -1;
        }
        while (!block.empty()) block = _file.block();
    }

    /// The frame that the image ends. An image without a delay ends none: the next is drawn at once, as pictures
    /// of more than 256 colours are built of blocks.
    std::optional<GifFrame> readImage() {
        ImageBox image;
        image.left = _file.word();
        image.top = _file.word();
        image.width = _file.word();
        image.height = _file.word();
        const int flags = _file.byte();
        image.interlaced = flags & 0x40;
        checkSize(image.width, image.height);
        const auto own = flags & 0x80 ? palette(flags) : std::vector<std::array<std::uint8_t, 3>>();
        const auto& colours = flags & 0x80 ? own : _palette;
        if (colours.empty()) refuse("no palette");

        Bitmap before = _control.disposal == Disposal::Previous ? _canvas : Bitmap();
        draw(image, colours, indexes(image));
        std::optional<GifFrame> frame;
        if (_control.delay > 0) {
            frame = GifFrame{_canvas, float(_control.delay) / 100};
            _pending.reset();
        } else {
            _pending = _canvas;
        }
        if (_control.disposal == Disposal::Previous) _canvas = std::move(before);
        if (_control.disposal == Disposal::Background) erase(image);
        _control = {};
        return frame;
    }

    /// The image's colour indexes in the order in which the file holds its rows.
    Bytes indexes(const ImageBox& image) {
        const size_t count = size_t(image.width) * size_t(image.height);
        const int rootBits = _file.byte();
        if (rootBits < 1 || rootBits > 11) refuse("a bad code size");
        Lzw lzw(rootBits);
        Bytes out;
        out.reserve(count);
        bool open = true;
        for (ByteView block = _file.block(); !block.empty(); block = _file.block())
            if (open && out.size() < count) open = lzw.read(block, out);
        if (out.size() < count) refuse("an image is cut off");
        return out;
    }

    /// The canvas pixel under a pixel of the image, or none where the image sticks out.
    std::uint8_t* under(const ImageBox& image, int column, int row) {
        const int x = image.left + column, y = _canvas.height - 1 - (image.top + row);
        return x < _canvas.width && y >= 0 ? _canvas.at(x, y) : nullptr;
    }

    void draw(const ImageBox& image, const std::vector<std::array<std::uint8_t, 3>>& colours, const Bytes& all) {
        const std::vector<int> rows = rowOrder(image);
        for (size_t n = 0; n < rows.size(); ++n) {
            for (int column = 0; column < image.width; ++column) {
                const int index = all[n * size_t(image.width) + size_t(column)];
                std::uint8_t* pixel = under(image, column, rows[n]);
                if (!pixel || index == _control.transparent || size_t(index) >= colours.size()) continue;
                const auto& colour = colours[size_t(index)];
                const std::uint8_t opaque[] = {colour[0], colour[1], colour[2], 255};
                std::copy_n(opaque, 4, pixel);
            }
        }
    }

    void erase(const ImageBox& image) {
        for (int row = 0; row < image.height; ++row)
            for (int column = 0; column < image.width; ++column)
                if (std::uint8_t* pixel = under(image, column, row)) std::fill_n(pixel, 4, 0);
    }

    size_t _fileSize;
    Cursor _file;
    std::vector<std::array<std::uint8_t, 3>> _palette;
    Control _control;
    Bitmap _canvas;
    /// The picture of images drawn since the last frame, all without a delay.
    std::optional<Bitmap> _pending;
};

}  // namespace

std::vector<GifFrame> decodeGif(ByteView bytes, int maxFrames) {
    return Decoder(bytes).frames(static_cast<size_t>(std::max(maxFrames, 1)));
}

}  // namespace mavu
