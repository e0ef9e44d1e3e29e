/*
 * Finds the orientation in a JPEG's Exif data and applies it to a decoded bitmap. The segments are
 * walked to the TIFF structure, whose first directory is searched for the tag. Reads past the end
 * give 0, which ends the walk or matches no tag, so damaged data falls back to 1.
 */
#include "engine/io/Orientation.h"

#include <cstring>

namespace mavu {
namespace {

/// Numbers beyond the end read as 0.
struct NumberReader {
    ByteView bytes;
    bool isBigEndian = true;

    size_t at(size_t offset, size_t length) const {
        // Compares by subtraction, since offset + length could wrap around.
        if (offset > bytes.size() || length > bytes.size() - offset) return 0;
        size_t number = 0;
        for (size_t i = 0; i < length; ++i) number = number << 8 | bytes[offset + (isBigEndian ? i : length - 1 - i)];
        return number;
    }
};

/// The TIFF structure in the first Exif segment; empty without one.
ByteView exifOf(ByteView jpeg) {
    constexpr size_t padding = 0xFFFF, application1 = 0xFFE1, startOfScan = 0xFFDA;
    constexpr std::string_view signature("Exif\0\0", 6);

    const NumberReader file{jpeg};
    // Starts after the two bytes of the start-of-image marker.
    for (size_t offset = 2;;) {
        while (file.at(offset, 2) == padding) ++offset;
        // The length counts its own two bytes but not the marker, hence the 2 added here and the 2
        // taken off for the content.
        const size_t marker = file.at(offset, 2), length = file.at(offset + 2, 2), end = offset + 2 + length;
        if (marker >> 8 != 0xFF || marker == startOfScan || length < 2 || end > jpeg.size()) return {};
        const ByteView content = jpeg.subspan(offset + 4, length - 2);
        if (marker == application1 && asText(content).starts_with(signature)) return content.subspan(signature.size());
        offset = end;
    }
}

}  // namespace

int jpegOrientation(ByteView jpeg) {
    constexpr size_t orientationTag = 0x0112, entrySize = 12, valueOffset = 8;

    const ByteView exif = exifOf(jpeg);
    // "MM" marks big-endian numbers; anything else is read as little-endian.
    const NumberReader tiff{exif, asText(exif).starts_with("MM")};
    const size_t directory = tiff.at(4, 4);
    for (size_t i = 0, count = tiff.at(directory, 2); i < count; ++i) {
        const size_t entry = directory + 2 + i * entrySize, value = tiff.at(entry + valueOffset, 2);
        if (tiff.at(entry, 2) == orientationTag && value >= 1 && value <= 8) return static_cast<int>(value);
    }
    return 1;
}

Bitmap upright(Bitmap stored, int orientation) {
    if (orientation < 2 || orientation > 8) return stored;
    // Our rows run upwards, so these are not the flips of Exif's own table for the pictures on their side.
    const bool swapsAxes = orientation >= 5;
    const bool flipsX = orientation == 2 || orientation == 3 || orientation == 5 || orientation == 6;
    const bool flipsY = orientation == 3 || orientation == 4 || orientation == 5 || orientation == 8;

    Bitmap seen = swapsAxes ? Bitmap(stored.height, stored.width) : Bitmap(stored.width, stored.height);
    for (int y = 0; y < stored.height; ++y) {
        for (int x = 0; x < stored.width; ++x) {
            const int u = flipsX ? stored.width - 1 - x : x, v = flipsY ? stored.height - 1 - y : y;
            // For orientation 6, a stored 4 x 3 picture becomes 3 x 4, and its bottom left pixel
            // (0, 0) has u = 3, v = 0 and lands at (0, 3), the top left.
            std::memcpy(swapsAxes ? seen.at(v, u) : seen.at(u, v), stored.at(x, y), 4);
        }
    }
    return seen;
}

}  // namespace mavu
