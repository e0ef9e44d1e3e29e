#include "drawing/engine/FillRegion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>

namespace mavu::Lumbrix::Tools {
namespace {

/// What an erased pixel's colour once was does not count.
bool looksLike(const uint8_t* a, const uint8_t* b) {
    if (std::memcmp(a, b, 4) == 0) return true;
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(a[channel] * a[3] - b[channel] * b[3]) > FillRegion::tolerance * 255) return false;
    return std::abs(a[3] - b[3]) <= FillRegion::tolerance;
}

/// Colour times alpha, and alpha, from 0 to 1.
struct Premultiplied {
    explicit Premultiplied(const uint8_t* p) : alpha(float(p[3]) / 255) {
        for (int c = 0; c < 3; ++c) channels[c] = float(p[c]) / 255 * alpha;
        channels[3] = alpha;
    }
    Premultiplied(Color color, float alpha) : alpha(alpha) {
        for (int c = 0; c < 3; ++c) channels[c] = color[c] * alpha;
        channels[3] = alpha;
    }

    std::array<float, 4> channels;
    float alpha;
};

/// By the measure of `looksLike`, from 0 to 1.
float distanceBetween(const uint8_t* a, const uint8_t* b) {
    const Premultiplied pa(a), pb(b);
    float largest = 0;
    for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(pa.channels[c] - pb.channels[c]));
    return largest;
}

uint8_t toByte(float value) { return uint8_t(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

}  // namespace

FillRegion::FillRegion(Bitmap given) : picture(std::move(given)), reached(size_t(picture.width) * picture.height) {}

bool FillRegion::spreadFrom(int seedX, int seedY) {
    const int width = picture.width, height = picture.height;
    if (seedX < 0 || seedX >= width || seedY < 0 || seedY >= height) return false;
    const uint8_t* seed = picture.at(seedX, seedY);
    const auto isOpen = [&](int x, int y) {
        return !reached[size_t(y) * width + x] && looksLike(picture.at(x, y), seed);
    };
    const auto addRunsIn = [&](int y, int from, int to) {
        for (int x = from; x <= to; ++x) {
            if (!isOpen(x, y)) continue;
            int left = x;
            while (left > 0 && isOpen(left - 1, y)) --left;
            while (x + 1 < width && isOpen(x + 1, y)) ++x;
            std::fill_n(&reached[size_t(y) * width + left], x - left + 1, 1);
            runs.push_back({y, left, x, seedX, seedY});
        }
    };

    const size_t before = runs.size();
    addRunsIn(seedY, seedX, seedX);
    for (size_t i = before; i < runs.size(); ++i) {
        const Run run = runs[i];
        if (run.y > 0) addRunsIn(run.y - 1, run.left, run.right);
        if (run.y + 1 < height) addRunsIn(run.y + 1, run.left, run.right);
    }
    return runs.size() > before;
}

void FillRegion::paint(std::span<uint8_t> stroke, Color fill) const {
    const int width = picture.width, height = picture.height;
    std::ranges::fill(stroke, 0);
    const uint8_t straightFill[4]{toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};

    // The soft edge is where the picture climbs away from the seed, from the region up to what stops it.
    struct Step {
        int x, y, depth;
        const uint8_t* seed;
    };
    std::deque<Step> edge;
    std::vector<uint8_t> onEdge(reached.size());
    const auto climb = [&](int x, int y, int depth, const uint8_t* seed) {
        std::optional<float> here;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || nx >= width || ny < 0 || ny >= height) continue;
            const size_t index = size_t(ny) * width + nx;
            if (reached[index] || onEdge[index]) continue;
            if (!here) here = distanceBetween(picture.at(x, y), seed);
            if (distanceBetween(picture.at(nx, ny), seed) <= *here) continue;
            onEdge[index] = 1;
            edge.push_back({nx, ny, depth + 1, seed});
        }
    };

    // A pixel of the region that is not quite the seed's colour may hold a trace of the edge next to it.
    const auto isNearEdge = [&](int x, int y) {
        for (int ny = std::max(y - 2, 0); ny <= std::min(y + 2, height - 1); ++ny)
            for (int nx = std::max(x - 2, 0); nx <= std::min(x + 2, width - 1); ++nx)
                if (!reached[size_t(ny) * width + nx]) return true;
        return false;
    };
    for (const Run& run : runs) {
        const uint8_t* seed = picture.at(run.seedX, run.seedY);
        for (int x = run.left; x <= run.right; ++x) {
            if (std::memcmp(picture.at(x, run.y), seed, 4) == 0 || !isNearEdge(x, run.y))
                std::memcpy(&stroke[(size_t(run.y) * width + x) * 4], straightFill, 4);
            else
                paintUnder(stroke, x, run.y, seed, fill);
            climb(x, run.y, 0, seed);
        }
    }
    while (!edge.empty()) {
        const Step step = edge.front();
        edge.pop_front();
        paintUnder(stroke, step.x, step.y, step.seed, fill);
        if (step.depth < softEdge) climb(step.x, step.y, step.depth, step.seed);
    }
}

void FillRegion::paintUnder(std::span<uint8_t> stroke, int x, int y, const uint8_t* seed, Color fill) const {
    // The pixel is taken for a share of a colour nearby, the edge's core, laid over the seed's colour: the core and
    // the share that explain it best. The fill takes the seed's place under that share.
    const uint8_t* pixel = picture.at(x, y);
    const Premultiplied p(pixel), s(seed);
    // However much its colour says, it is at least as much as its alpha says.
    float cover = s.alpha < 1 ? std::clamp((p.alpha - s.alpha) / (1 - s.alpha), 0.f, 1.f) : 0;
    // A pixel of the region is only taken for a trace of an edge beside it; one of the edge may be its own core.
    const bool inRegion = reached[size_t(y) * picture.width + x];
    const float ownDistance = distanceBetween(pixel, seed);
    // The rounding of a byte, squared, in a few channels.
    constexpr float closeEnough = 4e-4f;
    float leastMiss = std::numeric_limits<float>::max(), bestCover = 0, coreDistance = 0;
    for (int ny = std::max(y - 2, 0); ny <= std::min(y + 2, picture.height - 1); ++ny) {
        for (int nx = std::max(x - 2, 0); nx <= std::min(x + 2, picture.width - 1); ++nx) {
            const uint8_t* core = picture.at(nx, ny);
            const float d = distanceBetween(core, seed);
            if (inRegion ? d <= ownDistance : d < ownDistance) continue;
            const Premultiplied k(Color(core[0] / 255.f, core[1] / 255.f, core[2] / 255.f), 1);
            float along = 0, length = 0;
            for (int c = 0; c < 4; ++c) {
                along += (p.channels[c] - s.channels[c]) * (k.channels[c] - s.channels[c]);
                length += (k.channels[c] - s.channels[c]) * (k.channels[c] - s.channels[c]);
            }
            if (length < 1e-6f) continue;
            const float share = std::clamp(along / length, 0.f, 1.f);
            float miss = 0;
            for (int c = 0; c < 4; ++c) {
                const float off = p.channels[c] - s.channels[c] - share * (k.channels[c] - s.channels[c]);
                miss += off * off;
            }
            // Of cores that explain it as well, the farthest is the most of the edge: any mixture of it and the seed's
            // colour would do too.
            if (miss < leastMiss - closeEnough || (miss < leastMiss + closeEnough && d > coreDistance))
                leastMiss = std::min(leastMiss, miss), bestCover = share, coreDistance = d;
        }
    }
    cover = std::max(cover, bestCover);

    // What the pixel should become, colour times alpha; then what laid over the pixel gives that.
    const Premultiplied f(fill, 1);
    std::array<float, 4> wanted;
    for (int c = 0; c < 4; ++c) wanted[c] = p.channels[c] + (1 - cover) * fill.a * (f.channels[c] - s.channels[c]);
    wanted[3] = std::clamp(wanted[3], 0.f, 1.f);
    for (int c = 0; c < 3; ++c) wanted[c] = std::clamp(wanted[c], 0.f, wanted[3]);

    uint8_t* out = &stroke[(size_t(y) * picture.width + x) * 4];
    const float laid = p.alpha >= 1 ? 1 : (wanted[3] - p.alpha) / (1 - p.alpha);
    if (laid <= 0.5f / 255) return;
    for (int c = 0; c < 3; ++c) out[c] = toByte((wanted[c] - (1 - laid) * p.channels[c]) / laid);
    out[3] = toByte(laid);
}

}  // namespace mavu::Lumbrix::Tools
