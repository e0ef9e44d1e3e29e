#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace mavu {

/// Reads the pictures of a video file in order. Raises an error when the file cannot be played.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();

    /// Goes on to the next picture; false at the end.
    bool next();
    void rewind();

    /// When the current picture gives way to the next, in seconds from the first.
    double endTime() const;
    int width() const;
    int height() const;
    /// The current picture as RGBA, bottom row first.
    std::span<const std::uint8_t> pixels();

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace mavu
