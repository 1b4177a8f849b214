// A machine without some libraries: loaded into a program before the C library, it makes the
// loader refuse every library whose name begins with one of the given words, as it refuses one
// that is not installed. Libraries that the program links are loaded before it and are not
// refused: this stands for a system without what the program opens by itself while it runs.
//
//   MIRELUNE_MISSING_LIBRARIES  the beginnings of the names refused, separated by commas
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool Missing(const char* path) {
  const char* listed = getenv("MIRELUNE_MISSING_LIBRARIES");
  if (!path || !listed) return false;
  const char* slash = strrchr(path, '/');
  const std::string_view name = slash ? slash + 1 : path;
  for (std::string_view rest = listed; !rest.empty();) {
    const std::size_t comma = rest.find(',');
    const std::string_view word = rest.substr(0, comma);
    if (!word.empty() && name.starts_with(word)) return true;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return false;
}

}  // namespace

extern "C" {

// A refused name is looked for in a folder that does not exist, so that dlerror says what it says
// of a library that is not installed, with the library's name.
void* dlopen(const char* path, int flags) {
  using Open = void* (*)(const char*, int);
  static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
  if (!Missing(path)) return next(path, flags);
  const std::string nowhere = std::string("/nonexistent/") + path;
  return next(nowhere.c_str(), flags);
}

}  // extern "C"
