#include "desktop/video_card.h"

#include <cmath>

#include "engine/core/tasks.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace mirelune {

void VideoCard::OnCreate() {
  if (AnimatedButton* button = closeButton) button->onClick.Add(*this, &VideoCard::CloseEarly);
}

void VideoCard::OnStart() {
  startedAt = Time::Now(TimeKind::Real);
  // As over a phone's own video, the back key closes the video and never reaches the game.
  Input::Current().HoldBack(*this, [this] { CloseEarly(); });
  // The game stands still while a video plays, so the card keeps real time.
  Tasks::After(
      *this, VideoSeconds, [this] { End(onWatched); }, TimeKind::Real);
}

void VideoCard::OnUpdate() {
  if (Text* text = countdown) text->text = std::to_string(SecondsLeft());
}

int VideoCard::SecondsLeft() const {
  const double left = VideoSeconds - (Time::Now(TimeKind::Real) - startedAt);
  return std::max(0, static_cast<int>(std::ceil(left - Time::Tolerance)));
}

void VideoCard::CloseEarly() { End(onClosedEarly); }

void VideoCard::End(const Action& outcome) {
  if (ended) return;
  ended = true;
  Run(Action(outcome));
  Owner().Destroy();
}

void Toast::OnStart() {
  FadeGroup& group = Owner().GetOrAdd<FadeGroup>();
  group.takesHits = false;
  Tasks::After(
      *this, ShownSeconds,
      [this, &group] {
        DoFade(group, 0, FadeSeconds).SetRealtime().OnComplete([this] { Owner().Destroy(); });
      },
      TimeKind::Real);
}

}  // namespace mirelune
