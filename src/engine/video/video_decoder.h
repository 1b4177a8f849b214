// The pictures of a local video file, one after another. Its sound is not read.
#pragma once

#include <memory>
#include <string>

#include "engine/picture/bitmap.h"

namespace mirelune {

class VideoDecoder {
 public:
  // Stands on the first frame. None, and a log line, unless that frame can be decoded.
  [[nodiscard]] static std::unique_ptr<VideoDecoder> Open(const std::string& path);
  ~VideoDecoder();

  int Width() const { return frame.width; }
  int Height() const { return frame.height; }
  // In seconds; 0 when the file does not say.
  double Duration() const;

  // Moves forwards to the frame that shows at that time. True when Frame() has changed.
  bool AdvanceTo(double seconds);
  // The last frame, or the last before the file's damage, has had its time.
  bool Ended() const { return ended; }
  // Back to the first frame. False when it can no longer be read.
  bool Rewind();

  const Bitmap& Frame() const { return frame; }

 private:
  class Stream;

  explicit VideoDecoder(std::unique_ptr<Stream> stream);
  bool ShowFirstFrame();

  std::unique_ptr<Stream> stream;
  Bitmap frame;
  bool ended = false;
};

}  // namespace mirelune
