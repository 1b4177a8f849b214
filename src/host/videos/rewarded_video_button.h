// The loading state of a video button: a spinner while the video is not ready, else its icon.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {

class VideoButtonState : public Component {
 public:
  Wired<Image> loading{"loading"};

  void ShowLoading(bool isLoading);
  // The button on the same object.
  AnimatedButton* Button() const { return Owner().Need<AnimatedButton>(); }

 protected:
  virtual Image* Icon() const = 0;
};

// The video button of the time-out and challenge dialogs.
class RewardedVideoButton final : public VideoButtonState {
 public:
  Wired<Image> videoImg{"videoImg"};

 private:
  Image* Icon() const override { return videoImg; }
};

// The video button of the win pages and the lives dialog.
class RewardedAdButton final : public VideoButtonState {
 public:
  Wired<Image> videoImage{"videoImage"};

 private:
  Image* Icon() const override { return videoImage; }
};

}  // namespace mirelune
