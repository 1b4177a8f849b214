// Makes the objects that live for the whole run, once: the transition helper, the sound manager,
// the server clock, the countdowns and the other services that the content lists.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelune {

class DontDestroyLoader final : public Component {
 public:
  // Content paths of the templates to make, in order.
  std::vector<std::string> templates;

  // Whether the run's persistent objects have been made.
  static bool IsLoaded();

 protected:
  void OnCreate() override;
};

// How a run begins: the persistent objects, then the home screen, which opens without a scene
// change's overlay.
class StartUp {
 public:
  static constexpr const char* LoaderTemplate = "Prefabs/DontDestroyLoader";

  static void Begin();
};

}  // namespace mirelune
