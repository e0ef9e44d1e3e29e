/*
 * Pictures are sent through the PNG, JPEG and GIF encoders and back, and files assembled here byte
 * by byte cover forms such as 16-bit channels, camera orientation and full LZW tables. Bitmaps
 * count y from the bottom while the files store rows from the top, so the helpers that write files
 * or state expectations turn the rows over. Lossless paths are compared exactly, lossy ones within
 * a tolerance. Files that are cut short or claim a false size must end in an IoError.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <map>

#include "engine/io/Gif.h"
#include "engine/io/ImageCodec.h"

namespace mavu {
namespace {

using Pixel = std::array<int, 4>;

// Calls paint with y counted from the bottom. The ints are narrowed to bytes on copying, so paint
// must keep each channel within 0 to 255.
template <class Paint>
Bitmap painted(int width, int height, Paint paint) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) std::ranges::copy(Pixel(paint(x, y)), picture.at(x, y));
    return picture;
}

Bitmap noise() {
    // The alpha varies too, from 0 to 235, so an exact round trip also proves that colours under
    // transparent pixels survive.
    return painted(48, 32, [](int x, int y) { return Pixel{x * y * 37 % 256, x * 91 % 256, y * 53 % 256, x * 5}; });
}

Bytes gifOf(const std::vector<Bitmap>& frames, int delay = 100) {
    GifEncoder encoder;
    encoder.setDelay(delay);
    // The palette must be built from all frames before the first is added, since they share it.
    // The delay is in milliseconds.
    encoder.buildPalette(frames);
    for (const Bitmap& frame : frames) encoder.addFrame(frame);
    return encoder.finish();
}

Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    // Two digits make a byte; a single digit left at the end would count as a byte of its own and
    // shift nothing before it.
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Widens the bytes to int, so that channels can be compared with a tolerance and print as numbers.
Pixel pixelAt(const Bitmap& picture, int x, int y) {
    const std::uint8_t* p = picture.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(Codecs, PngKeepsEveryByteAndReadsBottomRowFirst) {
    EXPECT_EQ(decodeImage(encodePng(noise())), noise());

    const Bitmap redOverBlue =
        decodeImage(fromHex("89504e470d0a1a0a0000000d494844520000000100000002080200000016e321700000000d49444154789c63f8"
                            "cf0002ff01080001ffd990bb350000000049454e44ae426082"));
    // The file's top row is the last row of the bitmap, hence red at y = 1.
    EXPECT_EQ(pixelAt(redOverBlue, 0, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(redOverBlue, 0, 0), (Pixel{0, 0, 255, 255}));
}

/// A PNG of one row of 16-bit RGBA pixels, its data stored without compression.
Bytes png16(const std::vector<std::array<std::uint16_t, 4>>& row) {
    Bytes file = fromHex("89504e470d0a1a0a");
    const auto bigEndian = [](Bytes& out, std::uint32_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(std::uint8_t(v >> (8 * i)));
    };
    const auto chunk = [&](std::string_view type, const Bytes& data) {
        // The length counts the data alone, whereas the checksum after it covers the type and the
        // data.
        bigEndian(file, std::uint32_t(data.size()), 4);
        Bytes body(type.begin(), type.end());
        body.insert(body.end(), data.begin(), data.end());
        // CRC-32 taken bit by bit: it starts with all ones and is inverted when written.
        std::uint32_t c = 0xffffffff;
        for (std::uint8_t b : body) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >> 1) : c >> 1;
        }
        file.insert(file.end(), body.begin(), body.end());
        bigEndian(file, ~c, 4);
    };
    Bytes header;
    bigEndian(header, std::uint32_t(row.size()), 4);
    bigEndian(header, 1, 4);
    // 16 bits a channel, colour type 6 for RGBA, then the standard compression, the standard
    // filtering and no interlacing.
    header.insert(header.end(), {16, 6, 0, 0, 0});
    chunk("IHDR", header);

    // Each PNG row starts with its filter type; 0 means that the bytes stand as they are.
    Bytes line{0};
    for (const auto& pixel : row)
        for (std::uint16_t channel : pixel) bigEndian(line, channel, 2);
    // Adler-32 of the uncompressed bytes, which closes the zlib stream.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : line) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // A zlib header, then one final stored block with its length and the complement of it, low
    // byte first. The length has 16 bits, so a row may have at most 8191 pixels: 1 + 8 * 8191 =
    // 65529.
    Bytes stored{0x78,
                 0x01,
                 1,
                 std::uint8_t(line.size()),
                 std::uint8_t(line.size() >> 8),
                 std::uint8_t(~line.size()),
                 std::uint8_t(~line.size() >> 8)};
    stored.insert(stored.end(), line.begin(), line.end());
    bigEndian(stored, b << 16 | a, 4);
    chunk("IDAT", stored);
    chunk("IEND", {});
    return file;
}

TEST(Codecs, SixteenBitChannelsAreRoundedToEight) {
    // Dividing by 257 and rounding differs from taking the high byte: 0x00ff gives 1 instead of 0,
    // 0x01c0 gives 2 instead of 1, and 0xff00 gives 254 instead of 255.
    const Bitmap read = decodeImage(png16({{0x00ff, 0x01c0, 0xff00, 0xffff}, {0x8080, 0x7f7f, 0, 0xfe80}}));
    EXPECT_EQ(pixelAt(read, 0, 0), (Pixel{1, 2, 254, 255}));
    EXPECT_EQ(pixelAt(read, 1, 0), (Pixel{128, 127, 0, 254}));
}

TEST(Codecs, JpegComesBackUprightAndOpaque) {
    const Bitmap ramp = painted(32, 32, [](int x, int y) { return Pixel{y * 8, x * 8, 40, 100}; });
    const Bitmap read = decodeImage(encodeJpeg(ramp, 95));
    // An upside-down result would show y = 3 here, thus a red of 24 instead of 28 * 8 = 224. The
    // alpha of 100 is lost, as JPEG has none.
    EXPECT_NEAR(pixelAt(read, 4, 28)[0], 224, 4);
    EXPECT_NEAR(pixelAt(read, 4, 28)[1], 32, 4);
    EXPECT_EQ(pixelAt(read, 4, 28)[3], 255);
}

/// A picture of 32 x 16 whose quarters count 0 to 3 in reading order, after a segment of that content.
Bytes photograph(const Bytes& exif) {
    Bytes jpeg = encodeJpeg(painted(32, 16,
                                    [](int x, int y) {
                                        // The upper half has y >= 8, so the reds are 0 and 80
                                        // above, 160 and 240 below.
                                        return Pixel{(x / 16 + (y < 8) * 2) * 80, 0, 0, 255};
                                    }),
                            95);
    // The length of a JPEG segment includes its own two bytes. Its high byte is fixed at 0, so the
    // content may have at most 253 bytes.
    Bytes segment{0xFF, 0xE1, 0, std::uint8_t(exif.size() + 2)};
    segment.insert(segment.end(), exif.begin(), exif.end());
    // Goes in behind the 2-byte start marker and the 18-byte JFIF segment, which the encoder has
    // to write first for this offset to hold.
    jpeg.insert(jpeg.begin() + 2 + 18, segment.begin(), segment.end());
    return jpeg;
}

std::string quartersOf(const Bitmap& picture) {
    std::string seen = picture.width > picture.height ? "wide " : "tall ";
    // Samples 4 pixels in from each corner, top row first. Adding 40 rounds to the nearest
    // multiple of 80, so a red of 157 still reads as quarter 2 despite the losses of JPEG.
    for (const int y : {picture.height - 4, 4})
        for (const int x : {4, picture.width - 4}) seen += char('0' + (pixelAt(picture, x, y)[0] + 40) / 80);
    return seen;
}

TEST(Codecs, APhotographIsTurnedAsItsCameraSays) {
    // A directory of two entries, the second of which is the orientation, in both byte orders.
    const auto bigEndian = [](int n) {
        // The number fills the second digit of a byte, so it must be a single digit; two would
        // shift all that follows.
        return fromHex("4578696600004d4d002a0000000800020100000300000001002000000112000300000001000" +
                       std::to_string(n) + "0000");
    };
    const auto littleEndian = [](int n) {
        return fromHex("45786966000049492a0008000000020000010300010000002000000012010300010000000" + std::to_string(n) +
                       "000000");
    };
    // Indexed by the orientation. 0 and 9 lie outside the defined 1 to 8 and change nothing; 5 to
    // 8 swap the sides. For 6, a quarter turn clockwise, the left column read upwards becomes the
    // top row: 2, 0.
    const char* seen[] = {"wide 0123", "wide 0123", "wide 1032", "wide 3210", "wide 2301",
                          "tall 0213", "tall 2031", "tall 3120", "tall 1302", "wide 0123"};
    for (int n = 0; n <= 9; ++n)
        for (const Bytes& exif : {bigEndian(n), littleEndian(n)})
            EXPECT_EQ(quartersOf(decodeImage(photograph(exif))), seen[n]) << n;

    // A block that is cut off, or points beyond itself, costs only the turn.
    Bytes damaged = bigEndian(6);
    // The high byte of the directory's offset, after 6 bytes of Exif prefix and 4 of byte order
    // and magic number; the offset now points far outside the block.
    damaged[10] = 0xFF;
    EXPECT_EQ(quartersOf(decodeImage(photograph(damaged))), seen[1]);
    // The block has 40 bytes with the orientation in byte 37, so the first cut takes just that
    // away, and each further round takes one byte more.
    for (damaged = bigEndian(6), damaged.resize(37); !damaged.empty(); damaged.pop_back())
        EXPECT_EQ(quartersOf(decodeImage(photograph(damaged))), seen[1]);
}

TEST(Codecs, AJpegForPrintComesBackInItsColours) {
    const Pixel orange = pixelAt(
        decodeImage(fromHex(
            "ffd8ffee000e41646f626500640000000002ffdb004300020101010101020101010202020202040302020202050404030406"
            "0506060605060606070908060709070606080b08090a0a0a0a0a06080b0c0b0a0c090a0a0affdb0043010202020202020503"
            "03050a0706070a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"
            "0a0a0a0a0a0affc00014080008000804011100021101031101041100ffc40015000101000000000000000000000000000007"
            "09ffc40014100100000000000000000000000000000000ffc4001501010100000000000000000000000000000809ffc40014"
            "110100000000000000000000000000000000ffda000e040100021103110400003f00073c139d481fffd9")),
        4, 4);
    // Red, green and blue lie far apart, so swapped or inverted channels could not pass within the
    // tolerance.
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(orange[c], (Pixel{200, 100, 40, 255})[c], 3);
}

TEST(Codecs, CutOffFilesAreRefused) {
    // Starts with an empty file. The last 20 bytes are spared, since a cut there need not cost any
    // pixels: a PNG ends with a 12-byte IEND chunk. The first byte tells the format in a failure:
    // 137, 255 or 71.
    for (const Bytes& file : {encodePng(noise()), encodeJpeg(noise(), 90), gifOf({noise()})})
        for (size_t length = 0; length < file.size() - 20; length += 7)
            EXPECT_THROW(decodeImage(ByteView(file).first(length)), IoError) << int(file[0]) << " at " << length;
}

TEST(Codecs, FilesThatLieAboutTheirSizeAreRefusedByTheirHeader) {
    Bytes jpeg = encodeJpeg(noise());
    const size_t frameHeader = asText(jpeg).find("\xFF\xC0");
    // Height and width follow the marker, the segment length and the precision, each high byte
    // first. Setting the high bytes adds 0x2700, so 48 pixels become 10032.
    jpeg[frameHeader + 5] = jpeg[frameHeader + 7] = 0x27;
    Bytes gif = gifOf({noise()});
    // GIF stores the low byte first, so 7 and 9 are the high bytes of the width and height.
    gif[7] = gif[9] = 0x27;

    for (const Bytes& file : {fromHex("89504e470d0a1a0a0000000d4948445200002710000027100802000000352cf5700000000d494441"
                                      "54789c63f8cf0002ff01080001ffd990bb350000000049454e44ae426082"),
                              jpeg, gif}) {
        try {
            decodeImage(file);
            ADD_FAILURE() << "accepted";
        } catch (const IoError& error) {
            // The message matters: any other IoError would mean that the file was refused for
            // something else than its claimed size.
            EXPECT_NE(std::string(error.what()).find("too short for its size"), std::string::npos) << error.what();
        }
    }
}

TEST(Gif, FewColoursAreKeptExactlyAndTheAnimationKeepsItsSpeed) {
    std::vector<Bitmap> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(painted(9, 5, [i](int x, int y) { return Pixel{i * 25, x == i ? 255 : 0, y, 255}; }));

    // The ten frames hold 95 colours together, so one palette keeps them exactly. GIF counts
    // hundredths of a second and cannot store 55 ms, so only the sum of the delays is checked.
    const std::vector<GifFrame> read = decodeGif(gifOf(frames, 55));
    ASSERT_EQ(read.size(), frames.size());
    float length = 0;
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].picture, frames[i]);
        length += read[i].delay;
    }
    EXPECT_NEAR(length, 0.55f, 1e-4f);
}

TEST(Gif, InterlacedRowsAreSortedOut) {
    const Bitmap ramp = decodeImage(
        fromHex("47494638396101000900f300000000001e1e1e3c3c3c5a5a5a787878969696b4b4b4d2d2d2f0f0f000000000000000000000"
                "000000000000000000000021f904000000000021ff0b496d6167654d616769636b0e67616d6d613d302e343534353435002c"
                "00000000010009004004071020224c18e544003b"));
    // GIF interlacing stores nine rows in the order 0, 8, 4, 2, 6, 1, 3, 5, 7. Neighbouring rows
    // differ by 30, so a row left in the wrong place is noticed.
    for (int y = 0; y < 9; ++y) EXPECT_NEAR(pixelAt(ramp, 0, y)[0], 240 - y * 30, 1);
}

TEST(Gif, ThePaletteServesColoursThatOnlyALaterFrameHas) {
    const Bitmap reds = painted(128, 128, [](int x, int y) { return Pixel{x * 2, y / 2, 0, 255}; });
    const Bitmap blues = painted(128, 128, [](int x, int y) { return Pixel{0, y / 2, x * 2, 255}; });
    const Bitmap read = decodeGif(gifOf({reds, blues})).back().picture;
    // Each frame has 128 * 64 colours, far more than the 256 of a palette, hence the tolerance. A
    // palette taken from the reds alone would miss by up to 254. ASSERT stops at the first of
    // 65536 bytes.
    for (size_t i = 0; i < read.pixels.size(); ++i) ASSERT_NEAR(read.pixels[i], blues.pixels[i], 14);
}

TEST(Gif, TransparentPixelsLieOnWhiteAndFramesMustAgreeInSize) {
    EXPECT_EQ(pixelAt(decodeImage(gifOf({Bitmap(2, 2)})), 0, 0), (Pixel{255, 255, 255, 255}));
    EXPECT_THROW(gifOf({Bitmap(2, 2), Bitmap(3, 2)}), IoError);
    // No frames at all is an error too, not an empty file.
    EXPECT_THROW(gifOf({}), IoError);
}

TEST(Gif, PartialFramesAreLaidOverWhatTheirDisposalLeft) {
    // 2 x 1: all red and kept; blue on the left and then erased; green on the right.
    const auto frames =
        decodeGif(fromHex("47494638396102000100810000ff00000000ff00ff00000000"
                          "21f904040a0000002c0000000002000100000202040a00"
                          "21f904080a0000002c00000000010001000002024c0100"
                          "21f904040a0000002c0100000001000100000202540100"
                          "3b"));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].picture.pixels, (Bytes{0, 0, 255, 255, 255, 0, 0, 255}));
    // The erased left pixel becomes transparent; the red that lay under the blue does not return.
    EXPECT_EQ(frames[2].picture.pixels, (Bytes{0, 0, 0, 0, 0, 255, 0, 255}));
}

using Rgb = std::array<std::uint8_t, 3>;

/// One image of a GIF, as a small encoder of our own writes it.
struct GifImage {
    // As in the file, top counts down from the upper edge, unlike the y of a Bitmap.
    int left, top, width, height;
    std::vector<Rgb> palette;           ///< 256 colours.
    std::vector<std::uint8_t> indexes;  ///< Rows from the top.
    int delay = -1;                     ///< Hundredths of a second; -1 writes no control block.
};

/// LZW codes of 8-bit indexes, with roots of `rootBits`. Without `clearWhenFull` a full table stays as it is, which
/// the format allows.
Bytes lzw(const std::vector<std::uint8_t>& indexes, int rootBits, bool clearWhenFull) {
    // With 8 root bits, clear is 256, end is 257 and the first entry 258. The indexes must not be
    // empty, as the first is read before the loop.
    const int clear = 1 << rootBits, end = clear + 1;
    Bytes out;
    std::uint32_t bits = 0;
    int count = 0, width = rootBits + 1, next = end + 1;
    const auto emit = [&](int code) {
        // Codes are packed from the lowest bit up. At most 7 bits are left over before a code of
        // up to 12 is added, so 32 bits suffice.
        bits |= std::uint32_t(code) << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8) out.push_back(std::uint8_t(bits));
    };
    // The reader adds an entry for every code but the first, one code later than the writer.
    const auto grow = [&] {
        // At width 9 the step to 512 changes nothing; only 513 widens the codes to 10 bits, which
        // is the reader's lag of one code. The width stops at 12.
        if (next < 4096 && ++next > 1 << width && width < 12) ++width;
    };
    // Maps a code and the index after it to the code for both together. Single indexes need no
    // entry, being their own codes.
    std::map<std::pair<int, int>, int> table;
    emit(clear);
    int prefix = indexes[0];
    for (size_t i = 1; i < indexes.size(); ++i) {
        const int k = indexes[i];
        if (const auto found = table.find({prefix, k}); found != table.end()) {
            prefix = found->second;
            continue;
        }
        emit(prefix);
        if (next < 4096) {
            table[{prefix, k}] = next;
            grow();
        } else if (clearWhenFull) {
            // The clear code still goes out in the old width, so it comes before the reset. Table,
            // width and next must start over together, or codes would refer to entries that the
            // reader has dropped.
            emit(clear);
            table.clear();
            width = rootBits + 1;
            next = end + 1;
        }
        prefix = k;
    }
    emit(prefix);
    // The reader makes an entry for the last prefix as well, so the end code may already need the
    // greater width.
    grow();
    emit(end);
    if (count > 0) out.push_back(std::uint8_t(bits));
    return out;
}

Bytes gifFile(int width, int height, const std::vector<GifImage>& images, int rootBits = 8, bool clearWhenFull = true) {
    Bytes file{'G', 'I', 'F', '8', '9', 'a'};
    const auto word = [&](int value) { file.insert(file.end(), {std::uint8_t(value), std::uint8_t(value >> 8)}); };
    word(width);
    word(height);
    // No palette for the whole file; each image brings its own.
    file.insert(file.end(), {0, 0, 0});
    for (const GifImage& image : images) {
        // A delay of 0 still writes a control block, unlike -1. The 1 << 2 in it lets the image
        // stay, so that later ones are laid over it.
        if (image.delay >= 0) {
            file.insert(file.end(), {0x21, 0xf9, 4, 1 << 2});
            word(image.delay);
            file.insert(file.end(), {0, 0});
        }
        file.push_back(0x2c);
        for (int value : {image.left, image.top, image.width, image.height}) word(value);
        // Announces a palette of 2^(7 + 1) = 256 colours, so each image must bring exactly that
        // many, or the bytes after it would be misread.
        file.push_back(0x87);
        for (const Rgb& colour : image.palette) file.insert(file.end(), colour.begin(), colour.end());
        file.push_back(std::uint8_t(rootBits));
        const Bytes codes = lzw(image.indexes, rootBits, clearWhenFull);
        // GIF data comes in blocks of at most 255 bytes, each after its length: 600 bytes make
        // 255, 255 and 90. The 0 behind them ends the image.
        for (size_t at = 0; at < codes.size(); at += 255) {
            const size_t length = std::min<size_t>(255, codes.size() - at);
            file.push_back(std::uint8_t(length));
            file.insert(file.end(), codes.begin() + long(at), codes.begin() + long(at + length));
        }
        file.push_back(0);
    }
    file.push_back(0x3b);
    return file;
}

/// 512 colours, one for each pixel of 32 x 16.
Pixel tileColour(int x, int y) {
    // Red and green together identify i, so no colour occurs twice and a single palette of 256
    // cannot serve the picture. For i = 300 the colour is 44, 200, 132.
    const int i = x + 32 * y;
    return {i % 256, i / 256 * 200, i * 3 % 256, 255};
}

/// The 16 x 16 block of the picture at that column, with a palette of its own.
GifImage tile(int left, int delay) {
    GifImage image{left, 0, 16, 16, {}, {}, delay};
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            // Rows of the file run from the top, so row 0 takes its colours from y = 15.
            const Pixel colour = tileColour(left + column, 15 - row);
            // The size before the push is the index of the colour that follows, so the indexes run
            // from 0 to 255.
            image.indexes.push_back(std::uint8_t(image.palette.size()));
            image.palette.push_back({std::uint8_t(colour[0]), std::uint8_t(colour[1]), std::uint8_t(colour[2])});
        }
    }
    return image;
}

GifImage patch(int left, int top, Rgb colour) {
    std::vector<Rgb> palette(256, colour);
    return {left, top, 4, 4, palette, std::vector<std::uint8_t>(16, 0), 0};
}

TEST(Gif, ImagesWithoutADelayBetweenThemMakeOneFrame) {
    const Bitmap whole = painted(32, 16, tileColour);
    const Bytes tiled = gifFile(32, 16, {tile(0, -1), tile(16, -1)});
    // Even the single picture must hold both tiles, not just the first image in the file.
    EXPECT_EQ(decodeImage(tiled), whole);
    const std::vector<GifFrame> still = decodeGif(tiled);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].picture, whole);

    // Two blocks shown for 0.3 s, then two patches laid over them, which end the file without a delay.
    const std::vector<GifFrame> frames =
        decodeGif(gifFile(32, 16, {tile(0, 0), tile(16, 30), patch(0, 0, {10, 20, 30}), patch(28, 12, {40, 50, 60})}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].picture, whole);
    EXPECT_FLOAT_EQ(frames[0].delay, 0.3f);
    const Bitmap patched = painted(32, 16, [](int x, int y) {
        // A patch 4 high at top 0 covers y 12 to 15, and one at top 12 covers y 0 to 3.
        if (x < 4 && y >= 12) return Pixel{10, 20, 30, 255};
        if (x >= 28 && y < 4) return Pixel{40, 50, 60, 255};
        return tileColour(x, y);
    });
    EXPECT_EQ(frames[1].picture, patched);
    // The file ends with a delay of 0, and the reader gives this last frame 0.1 s.
    EXPECT_FLOAT_EQ(frames[1].delay, 0.1f);
}

TEST(Gif, ACodeTableMayStayFull) {
    std::vector<Rgb> palette;
    for (int i = 0; i < 256; ++i) palette.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
    GifImage image{0, 0, 128, 128, palette, {}, 10};
    // The seed is fixed and wraps at 32 bits, so every run gets the same noise. Runs seldom repeat
    // in it, which makes the code table fill up quickly.
    for (std::uint32_t seed = 7; image.indexes.size() < 128 * 128;) {
        seed = seed * 1664525 + 1013904223;
        image.indexes.push_back(std::uint8_t(seed >> 24));
    }
    const Bitmap expected = painted(128, 128, [&](int x, int y) {
        const Rgb colour = palette[image.indexes[size_t(127 - y) * 128 + size_t(x)]];
        return Pixel{colour[0], colour[1], colour[2], 255};
    });
    // Codes of 12 bits from the start leave room for 2046 entries, and the table stays full from then on.
    for (const auto& [rootBits, clearWhenFull] : {std::pair{8, true}, {8, false}, {11, false}}) {
        const std::vector<GifFrame> frames = decodeGif(gifFile(128, 128, {image}, rootBits, clearWhenFull));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].picture, expected) << rootBits << (clearWhenFull ? " cleared" : " kept full");
    }
}

}  // namespace
}  // namespace mavu
