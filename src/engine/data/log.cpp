#include "engine/data/log.h"

#include <algorithm>
#include <cstdio>

namespace mirelune {

void LogLine(std::string line) {
  // Server replies are logged too, and must neither forge lines nor steer the terminal.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace mirelune
