#pragma once

#include "engine/core/Component.h"

#include <string>

namespace mavu {

class Texture;
class Texture2D;
class VideoDecoder;

/// Plays the pictures of a video file into a texture, in real time.
class VideoPlayer : public Component {
public:
    std::string url;  ///< A path or a "file://" URL.
    bool loop = false;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Goes on after a pause; starts afresh after a stop, at the end, or when `url` has changed.
    void play();
    void pause() { isPlaying_ = false; }
    void stop();
    bool isPlaying() const { return isPlaying_; }
    /// True once `texture` holds the first picture. A file that cannot be played logs an error and never is.
    bool isPrepared() const { return bool(decoder_); }
    Ref<Texture> texture() const;

    static void describe(Class<VideoPlayer>& c);

protected:
    void onFrame() override;
    void onDisable() override { stop(); }
    void onDestroy() override;

private:
    void advance();
    void showPicture();

    std::unique_ptr<VideoDecoder> decoder_;
    Ref<Texture2D> texture_;
    std::string openUrl_;
    double time_ = 0;
    bool isPlaying_ = false, hasEnded_ = false;
};

}  // namespace mavu
