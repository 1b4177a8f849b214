// The developer's capture of level pictures. Only its running flag is read by the game, which
// skips the chapter opening while a capture runs.
#pragma once

#include "engine/scene/component.h"

namespace mirelune {

struct CaptureScreenshotInfo {
  int chapter = 0;
  int index = 0;
  int level = 0;
};

class CaptureScreenshotSimple final : public Component {
 public:
  static bool IsRunning();
  static void SetRunning(bool running);
};

}  // namespace mirelune
