// Plays a local video file into a texture, frame by frame on real time, so that it runs on over a
// stopped game. It is opened off the main thread; its sound is not played.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace mirelune {

class VideoDecoder;

class VideoPlayer final : public Component {
 public:
  std::string url;  // The file's path.
  bool isLooping = false;
  // Each frame is scaled into it; a target of another shape shows the frame's middle.
  std::shared_ptr<Texture> targetTexture;

  Action prepareCompleted;
  Action loopPointReached;
  // The file could not be opened or its first frame decoded.
  Action errorReceived;

  // Opens the file and shows its first frame; `prepareCompleted` runs on a later frame.
  void Prepare();
  void Play();
  void Pause() { playing = false; }
  bool IsPrepared() const { return decoder != nullptr; }
  bool IsPlaying() const { return playing; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowFrame();

  std::shared_ptr<VideoDecoder> decoder;
  bool preparing = false;
  bool playing = false;
  double position = 0;
};

}  // namespace mirelune
