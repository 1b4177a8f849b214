// Writes a small video for tests with the video library's own encoder: a square of one colour,
// then another, each for half the video. Made afresh by each test, so no video file is kept.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/color.h"

namespace mirelune {

// Whether the file was written.
inline bool WriteTestVideo(const std::string& path, Color first, Color second, int side = 64,
                           int frames = 20, int framesPerSecond = 10) {
  AVFormatContext* file = nullptr;
  if (avformat_alloc_output_context2(&file, nullptr, "matroska", path.c_str()) < 0) return false;
  const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  AVCodecContext* codec = encoder ? avcodec_alloc_context3(encoder) : nullptr;
  AVStream* stream = avformat_new_stream(file, nullptr);
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  bool written = codec && stream && frame && packet;
  if (written) {
    codec->width = codec->height = side;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, framesPerSecond};
    codec->framerate = {framesPerSecond, 1};
    codec->gop_size = 1;
    if (file->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // A hint: the container may choose its own time base as it writes its header.
    stream->time_base = codec->time_base;
    written = avcodec_open2(codec, encoder, nullptr) >= 0 &&
              avcodec_parameters_from_context(stream->codecpar, codec) >= 0 &&
              avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
              avformat_write_header(file, nullptr) >= 0;
  }
  const auto drain = [&](AVFrame* given) {
    if (avcodec_send_frame(codec, given) < 0) return false;
    while (avcodec_receive_packet(codec, packet) >= 0) {
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(file, packet) < 0) return false;
    }
    return true;
  };
  if (written) {
    frame->format = codec->pix_fmt;
    frame->width = frame->height = side;
    written = av_frame_get_buffer(frame, 0) >= 0;
  }
  for (int index = 0; written && index < frames; ++index) {
    // Full-range BT.601, which is near enough for a test's plain colours.
    const Color c = index < frames / 2 ? first : second;
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    const std::uint8_t y = channel(16 + 219 * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
    const std::uint8_t u = channel(128 + 224 * (-0.169f * c.r - 0.331f * c.g + 0.5f * c.b));
    const std::uint8_t v = channel(128 + 224 * (0.5f * c.r - 0.419f * c.g - 0.081f * c.b));
    written = av_frame_make_writable(frame) >= 0;
    for (int row = 0; written && row < side; ++row) {
      std::fill_n(frame->data[0] + row * frame->linesize[0], side, y);
      if (row < side / 2) {
        std::fill_n(frame->data[1] + row * frame->linesize[1], side / 2, u);
        std::fill_n(frame->data[2] + row * frame->linesize[2], side / 2, v);
      }
    }
    frame->pts = index;
    written = written && drain(frame);
  }
  written = written && drain(nullptr) && av_write_trailer(file) >= 0;
  if (file && file->pb) avio_closep(&file->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&codec);
  avformat_free_context(file);
  return written;
}

}  // namespace mirelune
