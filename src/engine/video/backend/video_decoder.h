#pragma once

#include <filesystem>
#include <memory>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <glm/glm.hpp>

namespace engine {

class Texture;

/// Reads the pictures of a video file in order. It throws `std::runtime_error` for a file that cannot be
/// opened, is damaged, or stops short of the length that it declares.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);

    glm::ivec2 Size() const { return {codec->width, codec->height}; }

    /// Moves on to the picture that is due so many seconds in, and tells whether that is a new one.
    bool AdvanceTo(double seconds);
    /// Whether the last picture has had its time by then.
    bool IsOverAt(double seconds) const { return !nextDue && seconds >= readUpTo; }
    /// The picture reached last, scaled to the texture.
    void CopyPicture(Texture& texture);

private:
    struct Release {
        void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
        void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
        void operator()(AVPacket* packet) const { av_packet_free(&packet); }
        void operator()(AVFrame* frame) const { av_frame_free(&frame); }
        void operator()(SwsContext* context) const { sws_freeContext(context); }
    };
    template <class T>
    using Owned = std::unique_ptr<T, Release>;

    void OpenFile(const std::filesystem::path& file);
    void OpenCodec();
    void DecodeNext();
    void FeedCodec();
    double SecondsOf(std::int64_t timestamp, int streamIndex) const;

    Owned<AVFormatContext> format;
    Owned<AVCodecContext> codec;
    Owned<SwsContext> scaler;
    Owned<AVFrame> current{av_frame_alloc()};
    Owned<AVFrame> next{av_frame_alloc()};
    int stream = 0;
    std::optional<double> nextDue;  ///< Seconds; none after the last picture.
    double readUpTo = 0.0;          ///< Seconds of the file that have been read, of any stream.
};

}  // namespace engine
