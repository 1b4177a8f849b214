/*
 * Writes each event to the end of the file, then measures the file and has it trimmed when it is
 * too large.
 */
#include "desktop/analytics_log.h"

#include <filesystem>
#include <fstream>

#include "engine/data/files.h"
#include "engine/data/log.h"

namespace mirelune {

void AnalyticsLog::Append(const Json& event) {
  std::error_code failed;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failed);
  {
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << event.ToString() << '\n';
    if (!file) {
      Log("Cannot write the analytics to {}.", path);
      return;
    }
  }
  // The stream is closed by now, so the size counts the new line. A failed measurement returns a
  // huge size, hence the test of the error as well.
  if (std::filesystem::file_size(path, failed) > capBytes && !failed) Trim();
}

// Drops the oldest lines until the file is back to half its cap, on a line's boundary.
void AnalyticsLog::Trim() {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return;
  std::size_t from = text->size() > capBytes / 2 ? text->size() - capBytes / 2 : 0;
  if (from > 0) {
    // Starting one character early keeps a line that begins exactly at the cut: with the cut at 70
    // and a line end at 69, nothing more is dropped.
    const std::size_t lineEnd = text->find('\n', from - 1);
    from = lineEnd == std::string::npos ? text->size() : lineEnd + 1;
  }
  WriteFileDurably(path, std::string_view(*text).substr(from));
}

}  // namespace mirelune
