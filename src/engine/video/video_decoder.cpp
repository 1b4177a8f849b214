#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

#include "engine/data/log.h"

namespace mirelune {
namespace {

// Playlists and scripts are left out: a downloaded file must not name other files to open.
constexpr const char* Containers = "mov,mp4,matroska,webm,avi,ogg";
constexpr int MaxPixels = 4096 * 2304;
constexpr double UsualFrameSeconds = 1.0 / 30;

}  // namespace

// Decodes one frame ahead of the one shown, since only the next frame says when this one is over.
class VideoDecoder::Stream {
 public:
  ~Stream() {
    sws_freeContext(converter);
    for (AVFrame** frame : {&shown, &next, &converted}) av_frame_free(frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&file);
  }

  bool Open(const std::string& path) {
    av_log_set_level(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", Containers, 0);
    const int opened = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return false;

    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0) return false;
    track = file->streams[index];
    codec = avcodec_alloc_context3(decoder);
    codec->max_pixels = MaxPixels;
    return avcodec_parameters_to_context(codec, track->codecpar) >= 0 &&
           avcodec_open2(codec, decoder, nullptr) >= 0;
  }

  double Duration() const {
    if (track->duration > 0) return Seconds(track->duration);
    return file->duration > 0 ? 1.0 * file->duration / AV_TIME_BASE : 0;
  }

  bool Start() {
    hasNext = Decode();
    if (!hasNext) return false;
    firstStamp = next->best_effort_timestamp;
    nextTime = 0;
    Step();
    return true;
  }

  bool SeekToStart() {
    avcodec_flush_buffers(codec);
    const std::int64_t stamp = firstStamp == AV_NOPTS_VALUE ? 0 : firstStamp;
    return av_seek_frame(file, track->index, stamp, AVSEEK_FLAG_BACKWARD) >= 0;
  }

  bool HasNext() const { return hasNext; }
  // When the shown frame is over.
  double NextTime() const { return nextTime; }

  void Step() {
    std::swap(shown, next);
    hasNext = Decode();
    const std::int64_t stamp = hasNext ? next->best_effort_timestamp : AV_NOPTS_VALUE;
    if (stamp != AV_NOPTS_VALUE && firstStamp != AV_NOPTS_VALUE) {
      const double time = Seconds(stamp) - Seconds(firstStamp);
      if (time > nextTime) frameSeconds = time - nextTime;
    }
    nextTime += frameSeconds;
  }

  // Scales to the bitmap's size, which the first frame sets. The converter writes past the end of
  // a row, so it is given padded rows of its own.
  bool CopyShown(Bitmap& bitmap) {
    if (bitmap.Empty()) bitmap = Bitmap::Blank(shown->width, shown->height);
    converter = sws_getCachedContext(
        converter, shown->width, shown->height, static_cast<AVPixelFormat>(shown->format),
        bitmap.width, bitmap.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter || sws_scale_frame(converter, converted, shown) < 0) return false;
    for (int y = 0; y < bitmap.height; ++y) {
      std::memcpy(bitmap.At(0, y), converted->data[0] + y * converted->linesize[0],
                  bitmap.width * Bitmap::Channels);
    }
    return true;
  }

 private:
  double Seconds(std::int64_t stamp) const { return stamp * av_q2d(track->time_base); }

  bool Decode() {
    int status = 0;
    while ((status = avcodec_receive_frame(codec, next)) == AVERROR(EAGAIN)) {
      if (!Feed()) return false;
    }
    return status >= 0;
  }

  // At the end of the file, the decoder is told to give up the frames that it holds back.
  bool Feed() {
    if (av_read_frame(file, packet) < 0) return avcodec_send_packet(codec, nullptr) >= 0;
    const bool fed =
        packet->stream_index != track->index || avcodec_send_packet(codec, packet) >= 0;
    av_packet_unref(packet);
    return fed;
  }

  AVFormatContext* file = nullptr;
  AVStream* track = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* converter = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* shown = av_frame_alloc();
  AVFrame* next = av_frame_alloc();
  AVFrame* converted = av_frame_alloc();

  std::int64_t firstStamp = 0;
  double nextTime = 0;
  double frameSeconds = UsualFrameSeconds;
  bool hasNext = false;
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
  if (auto stream = std::make_unique<Stream>(); stream->Open(path)) {
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(std::move(stream)));
    if (decoder->ShowFirstFrame()) return decoder;
  }
  Log("Cannot decode the video {}", path);
  return nullptr;
}

VideoDecoder::VideoDecoder(std::unique_ptr<Stream> stream) : stream(std::move(stream)) {}
VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Duration() const { return stream->Duration(); }

bool VideoDecoder::AdvanceTo(double seconds) {
  bool moved = false;
  for (; stream->HasNext() && stream->NextTime() <= seconds; moved = true) stream->Step();
  ended = stream->NextTime() <= seconds;
  return moved && stream->CopyShown(frame);
}

bool VideoDecoder::Rewind() { return stream->SeekToStart() && ShowFirstFrame(); }

bool VideoDecoder::ShowFirstFrame() {
  ended = !stream->Start() || !stream->CopyShown(frame);
  return !ended;
}

}  // namespace mirelune
