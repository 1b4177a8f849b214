#include "bake/sound/ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

#include "bake/problem.h"

namespace mirelune::bake {

void WriteOgg(const Path& path, const Track& track) {
  SF_INFO format{
      .samplerate = SampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
  if (!file) throw Problem(path, sf_strerror(nullptr));

  // The encoder keeps what it is handed on the stack, so it gets a little at a time.
  constexpr sf_count_t BlockFrames = 4096;
  for (sf_count_t at = 0; at < std::ssize(track); at += BlockFrames) {
    const sf_count_t frames = std::min(BlockFrames, std::ssize(track) - at);
    if (sf_writef_float(file.get(), &track[at].left, frames) != frames) {
      throw Problem(path, sf_strerror(file.get()));
    }
  }
}

}  // namespace mirelune::bake
