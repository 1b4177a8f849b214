// A new temporary folder that goes with its owner.
#pragma once

#include <cstdlib>

#include "bake/files.h"
#include "bake/problem.h"

namespace mirelune::bake {

// Makes the folder on construction and removes it with its contents on destruction. Copying is
// forbidden because two owners would delete the same folder.
class ScratchFolder {
 public:
  ScratchFolder() : path(std::filesystem::temp_directory_path() / "mirelune-bake-XXXXXX") {
    // mkdtemp replaces the six X's in place, so path holds the real name only after this call.
    if (!mkdtemp(path.data())) throw Problem(path, "cannot be made");
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, as a destructor must
    // not.
    std::filesystem::remove_all(path, ignored);
  }

  Path operator/(const Path& name) const { return path / name; }

 private:
  std::string path;
};

}  // namespace mirelune::bake
