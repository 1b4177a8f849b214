/*
 * Opens a video on a worker, then steps it along by real time and copies its frames into a
 * texture. Play has no effect until Prepare has finished; from then on OnUpdate does the work
 * until the end or the next loop.
 */
#include "host/promotion/video_player.h"

#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/picture/resample.h"
#include "engine/video/video_decoder.h"

namespace mirelune {

void VideoPlayer::Prepare() {
  if (preparing || decoder) return;
  preparing = true;
  // The worker gets its own copy of the path, so it does not read url while the main thread may
  // change it.
  Workers::Start(
      *this, [path = url] { return std::shared_ptr<VideoDecoder>(VideoDecoder::Open(path)); },
      [this](std::shared_ptr<VideoDecoder> opened) {
        preparing = false;
        if (!opened) {
          Run(errorReceived);
          return;
        }
        decoder = std::move(opened);
        position = 0;
        ShowFrame();
        Run(prepareCompleted);
      });
}

void VideoPlayer::Play() {
  if (decoder) playing = true;
}

void VideoPlayer::OnUpdate() {
  if (!playing || !decoder) return;
  position += Time::Delta(TimeKind::Real);
  if (decoder->AdvanceTo(position)) ShowFrame();
  if (!decoder->Ended()) return;
  if (!isLooping || !decoder->Rewind()) {
    playing = false;
    return;
  }
  // Otherwise the rewound video would be asked for a time past its end.
  position = 0;
  ShowFrame();
  Run(loopPointReached);
}

void VideoPlayer::OnDestroy() { prepareCompleted = loopPointReached = errorReceived = nullptr; }

void VideoPlayer::ShowFrame() {
  if (!targetTexture) return;
  const Vec2 size = targetTexture->Size();
  targetTexture->Edit() =
      CentreCut(decoder->Frame(), static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace mirelune
