/*
 * Makes the folder, resolves its path and holds an flock on a file inside it until destruction.
 * The lock belongs to the open descriptor, so it also ends when the process dies, and a leftover
 * lock file blocks nobody.
 */
#include "engine/data/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace mirelune {

DataFolder::DataFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The path must exist before it can be made canonical.
  if (!error) path = std::filesystem::canonical(folder, error);
  if (!error) {
    if (access(path.c_str(), W_OK) == 0) {
      lock = open((path + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    // A refused access leaves `lock` at -1 too, so errno is from whichever of the two calls
    // failed.
    if (lock < 0) error.assign(errno, std::generic_category());
  }
  if (error) {
    throw std::runtime_error(
        fmt::format("Cannot write to the data folder {}: {}", folder, error.message()));
  }

  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    close(lock);
    throw Held(fmt::format("Another copy is already using the data folder {}", path), path);
  }
}

DataFolder::~DataFolder() { close(lock); }

std::string DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over, as the XDG rules ask.
  if (dataHome && dataHome[0] == '/') return fmt::format("{}/mirelune", dataHome);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/mirelune", home ? home : ".");
}

}  // namespace mirelune
