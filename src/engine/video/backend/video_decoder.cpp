#include "engine/video/backend/video_decoder.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// Seconds by which a whole file may fall short of its declared length, which is often rounded.
constexpr double kLengthTolerance = 0.5;

int Check(int result, std::string_view what) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("cannot {}: {}", what, reason));
}

}  // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_QUIET);
    OpenFile(file);
    OpenCodec();
    DecodeNext();
    if (!nextDue) throw std::runtime_error("it holds no picture");
}

bool VideoDecoder::AdvanceTo(double seconds) {
    bool advanced = false;
    while (nextDue && *nextDue <= seconds) {
        std::swap(current, next);
        advanced = true;
        DecodeNext();
    }
    return advanced;
}

void VideoDecoder::CopyPicture(Texture& texture) {
    scaler.reset(sws_getCachedContext(scaler.release(), current->width, current->height,
                                      AVPixelFormat(current->format), texture.Width(), texture.Height(),
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The scaler writes whole blocks of pixels, so it needs a frame's padded rows.
    const Owned<AVFrame> rgba(av_frame_alloc());
    Check(scaler ? sws_scale_frame(scaler.get(), rgba.get(), current.get()) : AVERROR(EINVAL),
          "convert a picture");

    const int width = texture.Width();
    for (int row = 0; row < texture.Height(); ++row) {
        const auto* fromTop = reinterpret_cast<const Color32*>(rgba->data[0] + row * rgba->linesize[0]);
        std::copy_n(fromTop, width, texture.Pixels().end() - (row + 1) * width);
    }
    texture.Upload();
}

void VideoDecoder::OpenFile(const std::filesystem::path& file) {
    // Neither the name nor a play list inside the file may lead onto the network.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    const int result = avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    Check(result, "open it");
    format.reset(opened);
    Check(avformat_find_stream_info(format.get(), nullptr), "read its streams");
}

void VideoDecoder::OpenCodec() {
    const AVCodec* decoder = nullptr;
    stream = Check(av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0),
                   "find its pictures");
    codec.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar),
          "set up its decoder");
    Check(avcodec_open2(codec.get(), decoder, nullptr), "start its decoder");
}

void VideoDecoder::DecodeNext() {
    int result = 0;
    while ((result = avcodec_receive_frame(codec.get(), next.get())) == AVERROR(EAGAIN)) FeedCodec();
    if (result != AVERROR_EOF) {
        Check(result, "decode a picture");
        const std::int64_t timestamp = next->best_effort_timestamp;
        nextDue = timestamp == AV_NOPTS_VALUE ? readUpTo : SecondsOf(timestamp, stream);
        return;
    }
    nextDue.reset();
    if (readUpTo + kLengthTolerance < double(format->duration) / AV_TIME_BASE) {
        throw std::runtime_error("it is cut short");
    }
}

void VideoDecoder::FeedCodec() {
    const Owned<AVPacket> packet(av_packet_alloc());
    const int result = av_read_frame(format.get(), packet.get());
    if (result == AVERROR_EOF) {
        Check(avcodec_send_packet(codec.get(), nullptr), "finish decoding");
        return;
    }
    Check(result, "read on");
    const std::int64_t start = packet->pts == AV_NOPTS_VALUE ? packet->dts : packet->pts;
    if (start != AV_NOPTS_VALUE)
        readUpTo = std::max(readUpTo, SecondsOf(start + packet->duration, packet->stream_index));
    if (packet->stream_index == stream)
        Check(avcodec_send_packet(codec.get(), packet.get()), "decode a picture");
}

double VideoDecoder::SecondsOf(std::int64_t timestamp, int streamIndex) const {
    const double start =
        format->start_time == AV_NOPTS_VALUE ? 0.0 : double(format->start_time) / AV_TIME_BASE;
    return double(timestamp) * av_q2d(format->streams[streamIndex]->time_base) - start;
}

}  // namespace engine
