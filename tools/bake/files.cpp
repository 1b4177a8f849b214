/*
 * Reads and writes whole files as raw bytes, lists folders in a fixed order, and digests text into
 * fingerprints. Failures to open or write a file are thrown as Problems that name the path.
 */
#include "bake/files.h"

#include <md5.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/problem.h"

namespace mirelune::bake {

std::string ReadFile(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Problem(path, "cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Renamed into place, so that a running game never reads half a picture.
  const Path part = path.string() + ".part";
  std::ofstream file(part, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so a full disk shows in the stream's state before the
  // rename replaces the old file.
  file.close();
  if (!file) throw Problem(path, "cannot be written");
  std::filesystem::rename(part, path);
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry);
  }
  // Directory iteration has no set order; sorting makes each run plan its jobs alike.
  std::ranges::sort(files);
  return files;
}

std::string PlaceInText(const std::string& name, std::string_view text, size_t offset) {
  return name + ":" + std::to_string(1 + std::ranges::count(text.substr(0, offset), '\n'));
}

std::string Fingerprint(std::initializer_list<std::string_view> parts) {
  MD5_CTX context;
  MD5Init(&context);
  const uint8_t separator = 0;
  for (std::string_view part : parts) {
    MD5Update(&context, reinterpret_cast<const uint8_t*>(part.data()), part.size());
    // A zero byte closes each part, so that {"ab", "c"} and {"a", "bc"} do not give the same
    // digest.
    MD5Update(&context, &separator, 1);
  }
  char hex[MD5_DIGEST_STRING_LENGTH];
  return MD5End(&context, hex);
}

}  // namespace mirelune::bake
