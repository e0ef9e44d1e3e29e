#include "foundation/textures/GifFrames.h"

#include "engine/io/Gif.h"

namespace mavu {
namespace {

/// Equal frames in rows and columns, a pixel apart so that filtering does not mix neighbours.
struct Grid {
    static constexpr int gap = 1;

    Grid(int width, int height, const GifFrames::Config& config) : width(width), height(height) {
        const int side = std::min(config.maxTextureSize, Texture::maxSize), most = config.useAtlas ? side : 1;
        columns = std::min(most, (side + gap) / (width + gap));
        rows = std::min(most, (side + gap) / (height + gap));
    }

    int capacity() const { return columns > 0 && rows > 0 ? columns * rows : 0; }
    Rect cell(int index) const {
        return {float(index % columns * (width + gap)), float(index / columns * (height + gap)), float(width),
                float(height)};
    }
    Bitmap sheetFor(int frames) const {
        return {std::min(frames, columns) * (width + gap) - gap,
                (frames + columns - 1) / columns * (height + gap) - gap};
    }

    int width, height, columns, rows;
};

Grid gridFor(const Bitmap& frame, int count, const GifFrames::Config& config) {
    constexpr float shrinkStep = 0.95f;
    for (float scale = 1;; scale *= shrinkStep) {
        const Grid grid(std::max(1, int(float(frame.width) * scale)), std::max(1, int(float(frame.height) * scale)),
                        config);
        if (int64_t{grid.capacity()} * config.maxTextureCount >= count) return grid;
        if (!config.shrinkToFit || grid.width * grid.height == 1) throw IoError("The frames do not fit their textures");
    }
}

}  // namespace

Rect GifFrames::Frame::uvRect() const {
    const Vector2 size = texture->size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

GifFrames::~GifFrames() {
    for (const Frame& frame : _frames) destroy(frame.texture);
}

void GifFrames::load(Bytes gif, const Config& config, bool inBackground) {
    auto decode = [gif = std::move(gif), config] { return pack(gif, config); };
    if (!inBackground) return finish(decode);
    _state = LoadingState::InProgress;
    _loading.emplace(std::move(decode));
}

GifFrames::LoadingState GifFrames::state() {
    if (_state == LoadingState::InProgress && _loading->isDone()) finish([this] { return _loading->take(); });
    return _state;
}

const GifFrames::Frame& GifFrames::next() {
    const Frame& frame = _frames.at(_next);
    _next = (_next + 1) % _frames.size();
    return frame;
}

GifFrames::Sheets GifFrames::pack(ByteView gif, const Config& config) {
    const std::vector<GifFrame> frames = decodeGif(gif);
    const int count = static_cast<int>(frames.size());
    const Grid grid = gridFor(frames.front().picture, count, config);

    Sheets sheets;
    for (int i = 0; i < count; ++i) {
        const int place = i % grid.capacity();
        if (place == 0) sheets.pictures.push_back(grid.sheetFor(std::min(count - i, grid.capacity())));
        const Rect cell = grid.cell(place);
        sheets.pictures.back().paste(frames[i].picture.resized(grid.width, grid.height), int(cell.x), int(cell.y));
        sheets.places.push_back({sheets.pictures.size() - 1, cell, frames[i].delay});
    }
    return sheets;
}

void GifFrames::finish(const std::function<Sheets()>& produce) {
    try {
        Sheets sheets = produce();
        std::vector<Ref<Texture2D>> textures;
        for (Bitmap& picture : sheets.pictures) textures.push_back(make<Texture2D>(std::move(picture)));
        for (const Sheets::Place& place : sheets.places)
            _frames.push_back({textures[place.sheet], place.rect, place.delay});
        _state = LoadingState::Succeeded;
    } catch (const IoError&) {
        _state = LoadingState::Failed;
    }
}

}  // namespace mavu
