// What the level editor needs from the phone around it: the camera and the photo gallery. The app
// plugs them in; while the port is empty neither answers, as on a device that has neither.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mirelune {

class PhotoPickerPort {
 public:
  // The path of the chosen picture, or none when the player cancelled. Always on the main thread,
  // and never inside the call that asked.
  using Answer = std::function<void(std::optional<std::string> path)>;
  // A size limit of 0 or less asks for the picture as it is.
  static constexpr int NoSizeLimit = -1;

  virtual ~PhotoPickerPort() = default;
  virtual void TakePicture(int maxSize, Answer answer) = 0;
  virtual void PickImage(const std::string& title, const std::string& mimeType, int maxSize,
                         Answer answer) = 0;
};

}  // namespace mirelune
