#include <gtest/gtest.h>
#include <cmath>

#include "engine/io/Gif.h"
#include "engine/io/ImageCodec.h"

namespace mavu {
namespace {

using Pixel = std::array<int, 4>;

template <class Paint>
Bitmap painted(int width, int height, Paint paint) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) std::ranges::copy(Pixel(paint(x, y)), picture.at(x, y));
    return picture;
}

Bitmap noise() {
    return painted(48, 32, [](int x, int y) { return Pixel{x * y * 37 % 256, x * 91 % 256, y * 53 % 256, x * 5}; });
}

Bytes gifOf(const std::vector<Bitmap>& frames, int delay = 100) {
    GifEncoder encoder;
    encoder.setDelay(delay);
    encoder.buildPalette(frames);
    for (const Bitmap& frame : frames) encoder.addFrame(frame);
    return encoder.finish();
}

Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

Pixel pixelAt(const Bitmap& picture, int x, int y) {
    const std::uint8_t* p = picture.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(Codecs, PngKeepsEveryByteAndReadsBottomRowFirst) {
    EXPECT_EQ(decodeImage(encodePng(noise())), noise());

    const Bitmap redOverBlue =
        decodeImage(fromHex("89504e470d0a1a0a0000000d494844520000000100000002080200000016e321700000000d49444154789c63f8"
                            "cf0002ff01080001ffd990bb350000000049454e44ae426082"));
    EXPECT_EQ(pixelAt(redOverBlue, 0, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(redOverBlue, 0, 0), (Pixel{0, 0, 255, 255}));
}

TEST(Codecs, JpegComesBackUprightAndOpaque) {
    const Bitmap ramp = painted(32, 32, [](int x, int y) { return Pixel{y * 8, x * 8, 40, 100}; });
    const Bitmap read = decodeImage(encodeJpeg(ramp, 95));
    EXPECT_NEAR(pixelAt(read, 4, 28)[0], 224, 4);
    EXPECT_NEAR(pixelAt(read, 4, 28)[1], 32, 4);
    EXPECT_EQ(pixelAt(read, 4, 28)[3], 255);
}

/// A picture of 32 x 16 whose quarters count 0 to 3 in reading order, after a segment of that content.
Bytes photograph(const Bytes& exif) {
    Bytes jpeg = encodeJpeg(painted(32, 16,
                                    [](int x, int y) {
                                        return Pixel{(x / 16 + (y < 8) * 2) * 80, 0, 0, 255};
                                    }),
                            95);
    Bytes segment{0xFF, 0xE1, 0, std::uint8_t(exif.size() + 2)};
    segment.insert(segment.end(), exif.begin(), exif.end());
    jpeg.insert(jpeg.begin() + 2 + 18, segment.begin(), segment.end());
    return jpeg;
}

std::string quartersOf(const Bitmap& picture) {
    std::string seen = picture.width > picture.height ? "wide " : "tall ";
    for (const int y : {picture.height - 4, 4})
        for (const int x : {4, picture.width - 4}) seen += char('0' + (pixelAt(picture, x, y)[0] + 40) / 80);
    return seen;
}

TEST(Codecs, APhotographIsTurnedAsItsCameraSays) {
    // A directory of two entries, the second of which is the orientation, in both byte orders.
    const auto bigEndian = [](int n) {
        return fromHex("4578696600004d4d002a0000000800020100000300000001002000000112000300000001000" +
                       std::to_string(n) + "0000");
    };
    const auto littleEndian = [](int n) {
        return fromHex("45786966000049492a0008000000020000010300010000002000000012010300010000000" + std::to_string(n) +
                       "000000");
    };
    const char* seen[] = {"wide 0123", "wide 0123", "wide 1032", "wide 3210", "wide 2301",
                          "tall 0213", "tall 2031", "tall 3120", "tall 1302", "wide 0123"};
    for (int n = 0; n <= 9; ++n)
        for (const Bytes& exif : {bigEndian(n), littleEndian(n)})
            EXPECT_EQ(quartersOf(decodeImage(photograph(exif))), seen[n]) << n;

    // A block that is cut off, or points beyond itself, costs only the turn.
    Bytes damaged = bigEndian(6);
    damaged[10] = 0xFF;
    EXPECT_EQ(quartersOf(decodeImage(photograph(damaged))), seen[1]);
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
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(orange[c], (Pixel{200, 100, 40, 255})[c], 3);
}

TEST(Codecs, CutOffFilesAreRefused) {
    for (const Bytes& file : {encodePng(noise()), encodeJpeg(noise(), 90), gifOf({noise()})})
        for (size_t length = 0; length < file.size() - 20; length += 7)
            EXPECT_THROW(decodeImage(ByteView(file).first(length)), IoError) << int(file[0]) << " at " << length;
}

TEST(Codecs, FilesThatLieAboutTheirSizeAreRefusedByTheirHeader) {
    Bytes jpeg = encodeJpeg(noise());
    const size_t frameHeader = asText(jpeg).find("\xFF\xC0");
    jpeg[frameHeader + 5] = jpeg[frameHeader + 7] = 0x27;
    Bytes gif = gifOf({noise()});
    gif[7] = gif[9] = 0x27;

    for (const Bytes& file : {fromHex("89504e470d0a1a0a0000000d4948445200002710000027100802000000352cf5700000000d494441"
                                      "54789c63f8cf0002ff01080001ffd990bb350000000049454e44ae426082"),
                              jpeg, gif}) {
        try {
            decodeImage(file);
            ADD_FAILURE() << "accepted";
        } catch (const IoError& error) {
            EXPECT_NE(std::string(error.what()).find("too short for its size"), std::string::npos) << error.what();
        }
    }
}

TEST(Gif, FewColoursAreKeptExactlyAndTheAnimationKeepsItsSpeed) {
    std::vector<Bitmap> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(painted(9, 5, [i](int x, int y) { return Pixel{i * 25, x == i ? 255 : 0, y, 255}; }));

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
    for (int y = 0; y < 9; ++y) EXPECT_NEAR(pixelAt(ramp, 0, y)[0], 240 - y * 30, 1);
}

TEST(Gif, ThePaletteServesColoursThatOnlyALaterFrameHas) {
    const Bitmap reds = painted(128, 128, [](int x, int y) { return Pixel{x * 2, y / 2, 0, 255}; });
    const Bitmap blues = painted(128, 128, [](int x, int y) { return Pixel{0, y / 2, x * 2, 255}; });
    const Bitmap read = decodeGif(gifOf({reds, blues})).back().picture;
    for (size_t i = 0; i < read.pixels.size(); ++i) ASSERT_NEAR(read.pixels[i], blues.pixels[i], 14);
}

TEST(Gif, TransparentPixelsLieOnWhiteAndFramesMustAgreeInSize) {
    EXPECT_EQ(pixelAt(decodeImage(gifOf({Bitmap(2, 2)})), 0, 0), (Pixel{255, 255, 255, 255}));
    EXPECT_THROW(gifOf({Bitmap(2, 2), Bitmap(3, 2)}), IoError);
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
    EXPECT_EQ(frames[2].picture.pixels, (Bytes{0, 0, 0, 0, 0, 255, 0, 255}));
}

}  // namespace
}  // namespace mavu
