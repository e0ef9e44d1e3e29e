#pragma once

#include "engine/io/Bitmap.h"
#include "engine/io/ThreadPool.h"
#include "engine/render/Texture.h"

namespace mavu {

/// The frames of a GIF as rectangles of textures, which go with it.
class GifFrames {
public:
    enum class LoadingState { Failed, Succeeded, Idle, InProgress };

    /// An animation that does not fit within these limits fails to load.
    struct Config {
        /// Several frames to a texture.
        bool useAtlas = true;
        bool shrinkToFit = false;
        int maxTextureCount = 1;
        /// Pixels a side.
        int maxTextureSize = 2048;
    };

    struct Frame {
        Ref<Texture2D> texture;
        /// In pixels of the texture.
        Rect rect;
        /// Seconds.
        float delay = 0;

        Rect uvRect() const;
    };

    GifFrames() = default;
    GifFrames(const GifFrames&) = delete;
    GifFrames& operator=(const GifFrames&) = delete;
    ~GifFrames();

    /// Once.
    void load(Bytes gif, const Config& config, bool inBackground);
    /// Polls a load in the background.
    LoadingState state();

    int count() const { return static_cast<int>(_frames.size()); }
    /// Cycles through the frames of a set that has loaded.
    const Frame& next();

private:
    struct Sheets {
        struct Place {
            size_t sheet;
            Rect rect;
            float delay;
        };
        std::vector<Bitmap> pictures;
        std::vector<Place> places;
    };

    static Sheets pack(ByteView gif, const Config& config);
    void finish(const std::function<Sheets()>& produce);

    LoadingState _state = LoadingState::Idle;
    std::optional<Background<Sheets>> _loading;
    std::vector<Frame> _frames;
    size_t _next = 0;
};

}  // namespace mavu
