/*
 * Loads libraries with dlopen, looks up their symbols with dlsym, and reads failures through
 * dlerror.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>

namespace mirelune {

std::optional<SharedLibrary> SharedLibrary::Open(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) return std::nullopt;
  return SharedLibrary(handle);
}

void* SharedLibrary::Symbol(const char* name) const {
  // Clears any older error, so that Failure speaks of this lookup.
  dlerror();
  return dlsym(handle, name);
}

std::string SharedLibrary::Failure() {
  // Reading the error also clears it, so asking twice gives "not found".
  const char* said = dlerror();
  return said ? said : "not found";
}

}  // namespace mirelune
