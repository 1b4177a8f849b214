// The desktop's stand-in for a rewarded video: a full-screen card that counts down and then
// closes by itself as a watched video; closed early, it is a video left unfinished.
#pragma once

#include "engine/ui/text.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

class VideoCard final : public Component {
 public:
  static constexpr float VideoSeconds = 3;

  Ref<Text> countdown;
  Wired<AnimatedButton> closeButton{"closeButton"};
  Action onWatched;
  Action onClosedEarly;

  int SecondsLeft() const;
  void CloseEarly();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void End(const Action& outcome);

  double startedAt = 0;
  bool ended = false;
};

// Makes the card over everything on the screen.
VideoCard& MakeVideoCard(Node& parent);

// A short message over the game's lower part, which fades away by itself.
class Toast final : public Component {
 public:
  static constexpr float ShownSeconds = 2.5f;
  static constexpr float FadeSeconds = 0.3f;

  Ref<Text> message;

 protected:
  void OnStart() override;
};

Toast& MakeToast(Node& parent, const std::string& message);

}  // namespace mirelune
