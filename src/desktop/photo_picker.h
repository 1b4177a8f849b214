// Stands in for the phone's photo gallery and camera. The gallery is the desktop's file dialog,
// started beside the game so that the game goes on drawing, and a file dropped on the window
// answers it too. The game is handed a copy inside the data folder, so that the player's own
// folders are never written to; the copies go at the next start. This computer has no camera.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace mirelune {

class DesktopPhotoPicker {
 public:
  using Answer = std::function<void(std::optional<std::string> path)>;

  static constexpr const char* CopyFolder = "Picked";
  static constexpr const char* FileDialog = "zenity";
  static constexpr const char* NoCamera = "There is no camera on this computer.";
  static constexpr const char* NoFileDialog =
      "The file chooser could not be opened. Drop a photo on the window instead.";
  static constexpr const char* Unreadable = "That file could not be read.";

  struct Options {
    std::string dataFolder;
    // A scripted run opens no window of its own and waits for Answer instead.
    bool scripted = true;
    std::function<void(const std::string& message)> toast;
  };

  explicit DesktopPhotoPicker(Options options);
  ~DesktopPhotoPicker();
  DesktopPhotoPicker(const DesktopPhotoPicker&) = delete;
  DesktopPhotoPicker& operator=(const DesktopPhotoPicker&) = delete;

  // Says that there is no camera, and answers none.
  void TakePicture(Answer answer);
  // Opens the file dialog. While it is open, a second call is answered none.
  void PickImage(const std::string& title, Answer answer);
  bool IsOpen() const { return waiting != nullptr; }

  // The picker's next answer, a file or none for a cancel: at once when it is open, else kept for
  // the next PickImage of a scripted run.
  void Pick(std::optional<std::string> file);
  // A file dropped on the window answers the open picker; otherwise it is not wanted.
  void Drop(const std::string& file);

  // Where the copies lie.
  std::string CopyPath() const;

 private:
  void Spawn(const std::string& title);
  // Looks in on the file dialog once a frame; false once it has answered.
  bool Poll();
  void StopDialog();
  void Deliver(std::optional<std::string> file);
  void Hand(std::optional<std::string> path);

  Options options;
  Answer waiting;
  std::optional<std::optional<std::string>> nextAnswer;
  pid_t dialog = -1;
  int output = -1;
  std::string chosen;
  int copies = 0;
  // Owns the picker's tasks and work off the main thread.
  struct Lifetime final : Object {
  } alive;
};

}  // namespace mirelune
