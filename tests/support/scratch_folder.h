// A temporary folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace mirelune {

class ScratchFolder {
 public:
  ScratchFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string operator/(const std::string& name) const { return path + "/" + name; }

  // Writes a file of the folder, and gives its path.
  std::string Write(const std::string& name, const std::string& text) const {
    std::string file = *this / name;
    if (!(std::ofstream(file) << text)) throw std::runtime_error("Cannot write " + file);
    return file;
  }

 private:
  std::string path = std::filesystem::temp_directory_path() / "mirelune-XXXXXX";
};

}  // namespace mirelune
