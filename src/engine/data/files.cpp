/*
 * Reads whole files and replaces them by writing a neighbour and renaming it over the old one.
 * Failures come back as false or none. The writing path leaves its reason in errno, so LastError
 * has to be called before anything else can change it.
 */
#include "engine/data/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/data/log.h"

namespace mirelune {
namespace {

namespace fs = std::filesystem;

std::string LastError() { return std::generic_category().message(errno); }

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    // A write may take just part of the bytes, so the loop goes on with the rest; one interrupted
    // by a signal is tried again.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

bool WriteAndFlush(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return false;
  const bool flushed = WriteAll(file, bytes) && fsync(file) == 0;
  // The close comes first so that it happens even after a failed flush, and its own failure counts
  // as well.
  return close(file) == 0 && flushed;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that has become shorter since its size was taken fails here. An empty file reads as an
  // empty text, not as none.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFileDurably(const std::string& path, std::string_view bytes) {
  // Ignored, because without the folder the open that follows fails and gives the reason.
  std::error_code reportedByTheWrite;
  fs::create_directories(fs::path(path).parent_path(), reportedByTheWrite);

  // In the same folder, so the rename stays on one file system and replaces the old file in a
  // single step.
  const std::string temporary = path + ".new";
  if (WriteAndFlush(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) {
    return true;
  }
  // Logged before the unlink, which may overwrite errno.
  Log("Cannot write {}: {}", path, LastError());
  unlink(temporary.c_str());
  return false;
}

void SetAside(const std::string& path) {
  // An earlier .bad file of the same name is replaced.
  if (std::rename(path.c_str(), (path + ".bad").c_str()) == 0) {
    Log("Cannot read {0}; it is kept as {0}.bad", path);
  } else if (errno != ENOENT) {
    Log("Cannot read {} nor set it aside: {}", path, LastError());
  }
}

}  // namespace mirelune
