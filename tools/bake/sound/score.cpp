#include "bake/sound/score.h"

#include <glib.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "bake/problem.h"

namespace mirelune::bake {

void TranslateScore(const Path& abc, const Path& midi) {
  const Path source = absolute(abc);
  const char* command[] = {"abc2midi", source.c_str(), "-o", midi.c_str(), nullptr};
  char* printed = nullptr;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the spawner takes it and does not write
  if (!g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                    nullptr, &printed, nullptr, nullptr, nullptr)) {
    throw Problem(abc, "abc2midi cannot be run");
  }
  const std::unique_ptr<char, decltype(&g_free)> owned(printed, g_free);

  // It succeeds whatever it finds, and prints "Error in line-char 7-12 : what is wrong".
  std::istringstream remarks(printed);
  for (std::string remark; std::getline(remarks, remark);) {
    int line = 0;
    int textStart = 0;
    std::sscanf(remark.c_str(), "%*s in line-char %d-%*d : %n", &line, &textStart);
    if (textStart > 0) {
      throw Problem(abc.string() + ":" + std::to_string(line), remark.substr(textStart));
    }
  }
  if (!exists(midi)) throw Problem(abc, "holds no tune");
}

}  // namespace mirelune::bake
