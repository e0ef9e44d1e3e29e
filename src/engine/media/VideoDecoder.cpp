/*
 * Decodes a video file picture by picture with FFmpeg, whose functions come from libraries loaded
 * at the first use. The constructor opens the file and already reads the first picture, so size
 * and pixels are there at once. next() feeds packets to the codec until a picture comes out,
 * endTime() gives the summed time of the pictures so far, and pixels() converts the current one.
 * The FFmpeg objects belong to Stream, which also frees them when the constructor throws halfway.
 */
#include "engine/media/VideoDecoder.h"

#include "engine/platform/Library.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace mavu {
namespace {

constexpr std::int64_t mostPixels = 4096 * 4096;

/// FFmpeg pulls in about a hundred libraries. Linked, they would delay every start for the sake of a help video.
class FFmpeg {
    Library format_{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};  // brings the codecs along
    Library scale_{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

public:
    MAVU_IMPORT(format_, av_log_set_level);
    MAVU_IMPORT(format_, avformat_open_input);
    MAVU_IMPORT(format_, avformat_close_input);
    MAVU_IMPORT(format_, av_find_best_stream);
    MAVU_IMPORT(format_, av_read_frame);
    MAVU_IMPORT(format_, av_seek_frame);
    MAVU_IMPORT(format_, avcodec_alloc_context3);
    MAVU_IMPORT(format_, avcodec_free_context);
    MAVU_IMPORT(format_, avcodec_parameters_to_context);
    MAVU_IMPORT(format_, avcodec_open2);
    MAVU_IMPORT(format_, avcodec_send_packet);
    MAVU_IMPORT(format_, avcodec_receive_frame);
    MAVU_IMPORT(format_, avcodec_flush_buffers);
    MAVU_IMPORT(format_, av_packet_alloc);
    MAVU_IMPORT(format_, av_packet_unref);
    MAVU_IMPORT(format_, av_packet_free);
    MAVU_IMPORT(format_, av_frame_alloc);
    MAVU_IMPORT(format_, av_frame_move_ref);
    MAVU_IMPORT(format_, av_frame_unref);
    MAVU_IMPORT(format_, av_frame_free);
    MAVU_IMPORT(scale_, sws_getCachedContext);
    MAVU_IMPORT(scale_, sws_scale);
    MAVU_IMPORT(scale_, sws_freeContext);
};

const FFmpeg& ffmpeg() {
    static const FFmpeg functions;
    return functions;
}

}  // namespace

struct VideoDecoder::Stream {
    // The free functions accept null, so a half-opened stream can be torn down too.
    ~Stream() {
        av.sws_freeContext(converter);
        av.av_frame_free(&picture);
        av.av_frame_free(&incoming);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&file);
    }

    // Stands first because the initializers below call through it.
    const FFmpeg& av = ffmpeg();
    AVFormatContext* file = nullptr;
    AVStream* video = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av.av_packet_alloc();
    AVFrame* picture = av.av_frame_alloc();
    AVFrame* incoming = av.av_frame_alloc();
    SwsContext* converter = nullptr;
    std::vector<std::uint8_t> rgba;
    double endTime = 0;
};

VideoDecoder::VideoDecoder(const std::string& path) : stream_(std::make_unique<Stream>()) {
    Stream& s = *stream_;
    auto need = [&](bool condition, const char* problem) {
        if (!condition) throw std::runtime_error(fmt::format("cannot play {}: {}", path, problem));
    };
    s.av.av_log_set_level(AV_LOG_QUIET);
    // The prefix makes FFmpeg take the rest as a plain path, even one with a colon in it, which
    // could otherwise be read as a protocol.
    need(s.av.avformat_open_input(&s.file, ("file:" + path).c_str(), nullptr, nullptr) == 0, "missing, or not a video");

    const AVCodec* decoder = nullptr;
    const int index = s.av.av_find_best_stream(s.file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    need(index >= 0, "no pictures in a known format");
    s.video = s.file->streams[index];
    s.codec = s.av.avcodec_alloc_context3(decoder);
    need(s.codec && s.av.avcodec_parameters_to_context(s.codec, s.video->codecpar) >= 0, "bad picture format");
    // Has to be set before decoding starts, so that the codec refuses pictures of more than
    // 16777216 pixels.
    s.codec->max_pixels = mostPixels;
    need(s.av.avcodec_open2(s.codec, decoder, nullptr) == 0 && next(), "the first picture cannot be read");
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::next() {
    Stream& s = *stream_;
    int status = 0;
    // EAGAIN means the codec needs more input. Any other status, be it a picture, the end or an
    // error, leaves the loop.
    while ((status = s.av.avcodec_receive_frame(s.codec, s.incoming)) == AVERROR(EAGAIN)) {
        if (s.av.av_read_frame(s.file, s.packet) < 0) {
            if (s.av.avcodec_send_packet(s.codec, nullptr) < 0) return false;  // Asks for the pictures held back.
        } else if (s.packet->stream_index == s.video->index) {
            s.av.avcodec_send_packet(s.codec, s.packet);  // A damaged packet is skipped.
        }
        s.av.av_packet_unref(s.packet);
    }
    if (status < 0) return false;

    // The old picture is let go only once a new one is there, so after the end the last picture
    // can still be shown.
    s.av.av_frame_unref(s.picture);
    s.av.av_frame_move_ref(s.picture, s.incoming);
    const AVRational rate = s.video->avg_frame_rate;
    // At 25 pictures a second each adds 0.04 seconds, which is also assumed where the file gives
    // no rate.
    s.endTime += rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : 1.0 / 25;
    return true;
}

void VideoDecoder::rewind() {
    Stream& s = *stream_;
    s.av.av_seek_frame(s.file, s.video->index, 0, AVSEEK_FLAG_BACKWARD);
    // Drops the pictures the codec still holds and ends its draining state, without which next()
    // would give nothing more after the end.
    s.av.avcodec_flush_buffers(s.codec);
    s.endTime = 0;
    next();
}

double VideoDecoder::endTime() const { return stream_->endTime; }
int VideoDecoder::width() const { return stream_->picture->width; }
int VideoDecoder::height() const { return stream_->picture->height; }

std::span<const std::uint8_t> VideoDecoder::pixels() {
    Stream& s = *stream_;
    s.converter = s.av.sws_getCachedContext(
        s.converter, width(), height(), AVPixelFormat(s.picture->format), width(), height(), AV_PIX_FMT_RGBA,
        SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
    if (!s.converter) throw std::runtime_error("the video's pictures cannot be converted");
    const int rowBytes = width() * 4;
    s.rgba.resize(std::size_t(rowBytes) * height());
    // A start at the last row and a negative step turn the picture over: of two rows of 8 bytes,
    // the first goes to byte 8 and the second to byte 0.
    std::uint8_t* const topRow[4] = {s.rgba.data() + s.rgba.size() - rowBytes};
    const int downwards[4] = {-rowBytes};
    s.av.sws_scale(s.converter, s.picture->data, s.picture->linesize, 0, height(), topRow, downwards);
    return s.rgba;
}

}  // namespace mavu
