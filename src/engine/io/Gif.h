#pragma once

#include <climits>
#include <memory>
#include <string>

#include "engine/io/Bitmap.h"

namespace mavu {

struct GifFrame {
    /// The whole animation as it looks at this frame.
    Bitmap picture;
    /// Seconds.
    float delay = 0;
};

/// At least one frame. Raises an `IoError` for a file that is cut off, lies about its size or is too large to hold.
std::vector<GifFrame> decodeGif(ByteView bytes, int maxFrames = INT_MAX);

/// Writes an animation in steps, so that the caller can let a frame pass between them:
/// `buildPalette`, `addFrame` for each picture, `finish`. Steps raise an `IoError` when they cannot be done.
class GifEncoder {
public:
    /// A `repeat` of 0 loops for ever, -1 plays once. `quality` is 1 to 100.
    explicit GifEncoder(int repeat = 0, int quality = 100);
    ~GifEncoder();

    /// For the frames added from now on. The format counts hundredths of a second: the remainders are carried over,
    /// so that the animation as a whole keeps its speed.
    void setDelay(int milliseconds);
    /// One palette for all frames, so that nothing flickers. Without this step the first frame alone chooses it.
    void buildPalette(std::span<const Bitmap> frames);
    /// Every frame has the size of the first. Transparent pixels lie on white.
    void addFrame(const Bitmap& frame);
    Bytes finish();
    /// The file appears whole or not at all.
    void finish(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace mavu
