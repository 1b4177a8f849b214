// The folder that a run keeps its files in, held against a second copy for as long as this lives.
#pragma once

#include <stdexcept>
#include <string>

namespace mirelune {

class DataFolder {
 public:
  // The folder is another copy's.
  struct Held : std::runtime_error {
    Held(const std::string& line, std::string path) : runtime_error(line), path(std::move(path)) {}
    std::string path;  // absolute
  };

  // Makes the folder. Throws std::runtime_error, with a line fit to show the player, when it
  // cannot be written, and Held when another copy holds it.
  explicit DataFolder(const std::string& folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // $XDG_DATA_HOME/mirelune, or ~/.local/share/mirelune.
  static std::string DefaultPath();

  // Absolute, with no slash at its end.
  const std::string& Path() const { return path; }

 private:
  std::string path;
  int lock = -1;
};

}  // namespace mirelune
