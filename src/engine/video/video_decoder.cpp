#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/data/log.h"
#include "engine/platform/shared_library.h"

namespace mirelune {
namespace {

// Playlists and scripts are left out: a downloaded file must not name other files to open.
constexpr const char* Containers = "mov,mp4,matroska,webm,avi,ogg";
constexpr int MaxPixels = 4096 * 2304;
constexpr double UsualFrameSeconds = 1.0 / 30;

// The decoder's libraries, each by the major version of the headers we are built with, and the
// calls that we make into each.
#define MIRELUNE_SONAME(name, major) "lib" #name ".so." AV_STRINGIFY(major)
#define MIRELUNE_VIDEO_CALLS(X)           \
  X(util, av_log_set_level)               \
  X(util, av_dict_set)                    \
  X(util, av_dict_free)                   \
  X(util, av_frame_alloc)                 \
  X(util, av_frame_free)                  \
  X(format, avformat_open_input)          \
  X(format, avformat_close_input)         \
  X(format, av_find_best_stream)          \
  X(format, av_read_frame)                \
  X(format, av_seek_frame)                \
  X(codec, avcodec_alloc_context3)        \
  X(codec, avcodec_free_context)          \
  X(codec, avcodec_parameters_to_context) \
  X(codec, avcodec_open2)                 \
  X(codec, avcodec_flush_buffers)         \
  X(codec, avcodec_send_packet)           \
  X(codec, avcodec_receive_frame)         \
  X(codec, av_packet_alloc)               \
  X(codec, av_packet_free)                \
  X(codec, av_packet_unref)               \
  X(scale, sws_getCachedContext)          \
  X(scale, sws_scale_frame)               \
  X(scale, sws_freeContext)

struct VideoCalls {
  MIRELUNE_VIDEO_CALLS(MIRELUNE_DECLARE_CALL)
};

// Loaded when the first video is opened, since their dependencies would double the libraries that
// a launch loads. None, and one log line for the run, when they are not all on the system.
std::optional<VideoCalls> LoadVideoCalls() {
  const auto util = SharedLibrary::Open(MIRELUNE_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR));
  const auto format =
      util ? SharedLibrary::Open(MIRELUNE_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR))
           : std::nullopt;
  const auto codec = format
                         ? SharedLibrary::Open(MIRELUNE_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR))
                         : std::nullopt;
  const auto scale = codec ? SharedLibrary::Open(MIRELUNE_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR))
                           : std::nullopt;
  VideoCalls calls;
  bool bound = scale.has_value();
  MIRELUNE_VIDEO_CALLS(MIRELUNE_BIND_CALL)
  if (!bound) {
    Log("Videos cannot be played: {}", SharedLibrary::Failure());
    return std::nullopt;
  }
  return calls;
}

const VideoCalls* Video() {
  static const std::optional<VideoCalls> calls = LoadVideoCalls();
  return calls ? &*calls : nullptr;
}

}  // namespace

// Decodes one frame ahead of the one shown, since only the next frame says when this one is over.
class VideoDecoder::Stream {
 public:
  explicit Stream(const VideoCalls& av) : av(av) {}

  ~Stream() {
    av.sws_freeContext(converter);
    for (AVFrame** frame : {&shown, &next, &converted}) av.av_frame_free(frame);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&codec);
    av.avformat_close_input(&file);
  }

  bool Open(const std::string& path) {
    av.av_log_set_level(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    av.av_dict_set(&options, "format_whitelist", Containers, 0);
    const int opened = av.avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
    av.av_dict_free(&options);
    if (opened < 0) return false;

    const AVCodec* decoder = nullptr;
    const int index = av.av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0) return false;
    track = file->streams[index];
    codec = av.avcodec_alloc_context3(decoder);
    codec->max_pixels = MaxPixels;
    return av.avcodec_parameters_to_context(codec, track->codecpar) >= 0 &&
           av.avcodec_open2(codec, decoder, nullptr) >= 0;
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
    av.avcodec_flush_buffers(codec);
    const std::int64_t stamp = firstStamp == AV_NOPTS_VALUE ? 0 : firstStamp;
    return av.av_seek_frame(file, track->index, stamp, AVSEEK_FLAG_BACKWARD) >= 0;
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
    converter = av.sws_getCachedContext(
        converter, shown->width, shown->height, static_cast<AVPixelFormat>(shown->format),
        bitmap.width, bitmap.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter || av.sws_scale_frame(converter, converted, shown) < 0) return false;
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
    while ((status = av.avcodec_receive_frame(codec, next)) == AVERROR(EAGAIN)) {
      if (!Feed()) return false;
    }
    return status >= 0;
  }

  // At the end of the file, the decoder is told to give up the frames that it holds back.
  bool Feed() {
    if (av.av_read_frame(file, packet) < 0) return av.avcodec_send_packet(codec, nullptr) >= 0;
    const bool fed =
        packet->stream_index != track->index || av.avcodec_send_packet(codec, packet) >= 0;
    av.av_packet_unref(packet);
    return fed;
  }

  const VideoCalls& av;
  AVFormatContext* file = nullptr;
  AVStream* track = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* converter = nullptr;
  AVPacket* packet = av.av_packet_alloc();
  AVFrame* shown = av.av_frame_alloc();
  AVFrame* next = av.av_frame_alloc();
  AVFrame* converted = av.av_frame_alloc();

  std::int64_t firstStamp = 0;
  double nextTime = 0;
  double frameSeconds = UsualFrameSeconds;
  bool hasNext = false;
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
  // Without the libraries nothing plays, which has been said once for the run.
  const VideoCalls* calls = Video();
  if (!calls) return nullptr;
  if (auto stream = std::make_unique<Stream>(*calls); stream->Open(path)) {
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
