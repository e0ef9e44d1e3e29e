/*
 * Chooses up to 256 colours for a set of pictures and maps pixels to the nearest of them. Pixels
 * are laid on white and counted in cells of a colour cube, which are made coarser until the
 * histogram is small enough. Few enough cells become the palette directly; otherwise libimagequant
 * picks the colours and several rounds of refinement move them. Refinement and mapping share a
 * lookup that caches, for each coarse cell, the entries that can be nearest. That cache depends on
 * the colours and must be emptied whenever they change.
 */
#include "engine/io/Palette.h"

#include <libimagequant.h>
#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

namespace mavu {

/// Pixels of (nearly) one colour.
struct Palette::Share {
    std::array<std::uint64_t, 3> sum{};
    std::uint64_t count = 0;

    void add(Rgb color, std::uint64_t pixels) {
        for (int c = 0; c < 3; ++c) sum[c] += color[c] * pixels;
        count += pixels;
    }

    Rgb mean() const {
        // Rounded to the nearest: a sum of 5 over 2 pixels gives 3. The count must not be 0.
        const auto channel = [this](int c) { return static_cast<std::uint8_t>((sum[c] + count / 2) / count); };
        return {channel(0), channel(1), channel(2)};
    }
};

namespace {

using Rgb = Palette::Rgb;
using Share = Palette::Share;

constexpr size_t maxColors = 256;
constexpr int cellBits = 5;
constexpr int cellSide = 256 >> cellBits;

Rgb onWhite(const std::uint8_t* pixel) {
    if (pixel[3] == 255) return {pixel[0], pixel[1], pixel[2]};
    const auto channel = [pixel](int c) {
        // Black with an alpha of 128 becomes 255 - (32640 + 127) / 255 = 127, and a fully
        // transparent pixel becomes white.
        return static_cast<std::uint8_t>(255 - ((255 - pixel[c]) * pixel[3] + 127) / 255);
    };
    return {channel(0), channel(1), channel(2)};
}

/// The place of a colour in a cube of 2^bits cells a side.
std::uint32_t cellOf(Rgb color, int bits) {
    const int drop = 8 - bits;
    // With 5 bits, {255, 8, 0} lies in cell (31 * 32 + 1) * 32 + 0 = 31776. With 8 bits the cell
    // is the exact colour.
    return static_cast<std::uint32_t>((color[0] >> drop << bits | color[1] >> drop) << bits | color[2] >> drop);
}

/// Counts the pixels in cells of the colour cube, or gives up when they fill more than `limit` cells.
std::optional<std::vector<Share>> countColors(std::span<const Bitmap> pictures, int bits, size_t limit) {
    constexpr int slotBits = 17;
    // No cell has this number, as even 8 bits a channel end at 2^24 - 1.
    constexpr std::uint32_t unused = UINT32_MAX;
    struct Slot {
        std::uint32_t cell = unused;
        std::uint32_t share = 0;
    };

    std::vector<Slot> slots(1 << slotBits);
    std::vector<Share> shares;
    for (const Bitmap& picture : pictures) {
        for (size_t offset = 0; offset < picture.pixels.size(); offset += 4) {
            const Rgb color = onWhite(&picture.pixels[offset]);
            const std::uint32_t cell = cellOf(color, bits);
            // A multiplicative hash that keeps the top 17 bits; the overflow is intended.
            // Collisions move on to the next slot, and the search ends because the caller's limit
            // of 32768 shares leaves most of the 131072 slots unused.
            std::uint32_t slot = cell * 2654435761u >> (32 - slotBits);
            while (slots[slot].cell != cell && slots[slot].cell != unused) slot = (slot + 1) % (1 << slotBits);
            if (slots[slot].cell == unused) {
                if (shares.size() == limit) return std::nullopt;
                slots[slot] = {cell, static_cast<std::uint32_t>(shares.size())};
                shares.emplace_back();
            }
            shares[slots[slot].share].add(color, 1);
        }
    }
    return shares;
}

/// As fine a histogram as is quick to quantize.
std::vector<Share> histogramOf(std::span<const Bitmap> pictures) {
    constexpr size_t limit = size_t{1} << 3 * cellBits;
    for (const int bits : {8, 6})
        if (auto shares = countColors(pictures, bits, limit)) return std::move(*shares);
    // Cannot give up: a cube of 5 bits a channel has exactly 32768 cells, which is the limit.
    return *countColors(pictures, cellBits, limit);
}

std::vector<Rgb> quantize(const std::vector<liq_histogram_entry>& entries, int quality) {
    constexpr int speed = 8;  // of 10: the result is refined afterwards
    const std::unique_ptr<liq_attr, decltype(&liq_attr_destroy)> options(liq_attr_create(), liq_attr_destroy);
    liq_set_speed(options.get(), speed);
    // A minimum of 0 keeps the library from rejecting a palette as too poor, so `quality` only
    // sets the target.
    liq_set_quality(options.get(), 0, std::clamp(quality, 1, 100));
    const std::unique_ptr<liq_histogram, decltype(&liq_histogram_destroy)> histogram(
        liq_histogram_create(options.get()), liq_histogram_destroy);
    liq_result* made = nullptr;
    if (liq_histogram_add_colors(histogram.get(), options.get(), entries.data(), int(entries.size()), 0) != LIQ_OK ||
        liq_histogram_quantize(histogram.get(), options.get(), &made) != LIQ_OK)
        throw IoError("Could not choose a palette");
    const std::unique_ptr<liq_result, decltype(&liq_result_destroy)> result(made, liq_result_destroy);

    std::vector<Rgb> colors;
    // The palette belongs to `result`, so its colours are copied out before that is freed.
    const liq_palette* palette = liq_get_palette(result.get());
    for (const liq_color& color : std::span(palette->entries, palette->count))
        colors.push_back({color.r, color.g, color.b});
    return colors;
}

int square(int value) { return value * value; }

}  // namespace

Palette::Palette(std::span<const Bitmap> pictures, int quality) : _candidates(1 << 3 * cellBits) {
    const std::vector<Share> shares = histogramOf(pictures);
    if (shares.empty()) throw IoError("A palette needs a picture");
    if (shares.size() <= maxColors) {
        for (const Share& share : shares) _colors.push_back(share.mean());
        return;
    }

    std::vector<liq_histogram_entry> entries;
    for (const Share& share : shares) {
        const Rgb color = share.mean();
        entries.push_back(
            {{color[0], color[1], color[2], 255}, unsigned(std::min<std::uint64_t>(share.count, INT_MAX))});
    }
    _colors = quantize(entries, quality);
    constexpr int refinements = 4;
    for (int round = 0; round < refinements; ++round) refine(shares);
}

/// Moves each entry to the mean of the pixels that it stands for.
void Palette::refine(const std::vector<Share>& shares) {
    std::vector<Share> members(_colors.size());
    for (const Share& share : shares) members[nearest(share.mean())].add(share.mean(), share.count);
    // An entry that no share chose keeps its colour, since a mean of no pixels would divide by
    // zero.
    for (size_t i = 0; i < _colors.size(); ++i)
        if (members[i].count > 0) _colors[i] = members[i].mean();
    // The lists were worked out for the old colours. Clearing them after the last round too lets
    // mapping start afresh.
    for (Bytes& candidates : _candidates) candidates.clear();
}

void Palette::mapRow(const Bitmap& picture, int y, std::uint8_t* indices) {
    Rgb previous{};
    for (int x = 0; x < picture.width; ++x) {
        const Rgb color = onWhite(picture.at(x, y));
        // Runs of one colour reuse the index to their left and skip the search.
        indices[x] = x > 0 && cellOf(color, 8) == cellOf(previous, 8) ? indices[x - 1] : nearest(color);
        previous = color;
    }
}

std::uint8_t Palette::nearest(Rgb color) {
    // A distance of 50 at index 7 is 50 * 256 + 7 = 12807, whose low byte is the index. Equal
    // distances go to the lower index. The largest distance, 3 * 255 * 255, still fits an int
    // after the shift.
    int best = INT_MAX;  // the distance above the index, so that one minimum finds both
    for (const std::uint8_t index : candidatesFor(color)) {
        const Rgb& entry = _colors[index];
        const int distance = square(entry[0] - color[0]) + square(entry[1] - color[1]) + square(entry[2] - color[2]);
        best = std::min(best, distance << 8 | index);
    }
    return static_cast<std::uint8_t>(best);
}

const Bytes& Palette::candidatesFor(Rgb color) {
    Bytes& candidates = _candidates[cellOf(color, cellBits)];
    // Empty means not worked out yet: a finished list holds at least the entry that set the bound.
    // It serves every colour of the cell, whichever came first.
    if (!candidates.empty()) return candidates;

    // An entry can win only if the cell's nearest corner is no farther from it than the whole cell is from another.
    std::array<int, maxColors> least{};
    int bound = INT_MAX;
    for (size_t i = 0; i < _colors.size(); ++i) {
        int most = 0;
        for (int c = 0; c < 3; ++c) {
            // In one channel, colour 13 lies in the cell from 8 to 15. An entry at 20 is at least
            // 5 and at most 12 away, so 25 and 144 are added. An entry at 40 is at least 25 away,
            // and its 625 exceeds 144, so that channel alone would rule it out.
            const int low = color[c] / cellSide * cellSide, high = low + cellSide - 1, value = _colors[i][c];
            least[i] += square(value - std::clamp(value, low, high));
            most += square(std::max(value - low, high - value));
        }
        bound = std::min(bound, most);
    }
    for (size_t i = 0; i < _colors.size(); ++i)
        if (least[i] <= bound) candidates.push_back(static_cast<std::uint8_t>(i));
    return candidates;
}

}  // namespace mavu
