/*
 * Moves a video along with the real-time clock and copies the current picture into a texture.
 * play() only sets the state; onFrame() then calls advance(), which opens the file on its first
 * run and later decodes up to the picture that is due. stop() drops the decoder but not the
 * texture.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/World.h"
#include "engine/io/Url.h"
#include "engine/media/VideoDecoder.h"
#include "engine/render/Texture.h"

namespace mavu {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play() {
    // stop() drops the decoder, so that advance() opens the file anew.
    if (hasEnded_ || url != openUrl_) stop();
    isPlaying_ = true;
}

void VideoPlayer::stop() {
    decoder_.reset();
    isPlaying_ = hasEnded_ = false;
    time_ = 0;
}

Ref<Texture> VideoPlayer::texture() const { return texture_; }
void VideoPlayer::onDestroy() { mavu::destroy(texture_); }

void VideoPlayer::onFrame() {
    if (isPlaying_ && !guarded([this] { advance(); }, this)) stop();
    if (isPlaying_) World::wantFrameIn(0);
}

void VideoPlayer::advance() {
    if (!decoder_) {
        decoder_ = std::make_unique<VideoDecoder>(Url::localPath(url).value_or(url));
        openUrl_ = url;
        return showPicture();
    }
    time_ += Time::realDelta();
    // Pictures whose time has passed are decoded but not shown: after a slow frame, only the last
    // one reaches the texture.
    if (time_ < decoder_->endTime()) return;
    while (time_ >= decoder_->endTime() && !hasEnded_) hasEnded_ = !decoder_->next();
    if (hasEnded_ && loop) {
        decoder_->rewind();
        time_ = 0;
        hasEnded_ = false;
    }
    isPlaying_ = !hasEnded_;
    showPicture();
}

void VideoPlayer::showPicture() {
    const int width = decoder_->width(), height = decoder_->height();
    if (!texture_) texture_ = make<Texture2D>();
    if (texture_->width() != width || texture_->height() != height) texture_->resize(width, height);
    texture_->loadRawData(decoder_->pixels());
    texture_->apply();
}

void VideoPlayer::describe(Class<VideoPlayer>& c) {
    c.field("url", &VideoPlayer::url);
    c.field("loop", &VideoPlayer::loop);
    c.property("isPlaying", &VideoPlayer::isPlaying);
    c.property("isPrepared", &VideoPlayer::isPrepared);
}

}  // namespace mavu
