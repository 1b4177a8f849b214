#include "foundation/scenes/dont_destroy_loader.h"

#include "engine/core/services.h"
#include "engine/data/log.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "foundation/scenes/scene_navigator.h"

namespace mirelune {
namespace {

struct LoadedFlag {
  bool isLoaded = false;
};

}  // namespace

bool DontDestroyLoader::IsLoaded() { return PerRun<LoadedFlag>().isLoaded; }

void DontDestroyLoader::OnCreate() {
  bool& isLoaded = PerRun<LoadedFlag>().isLoaded;
  if (isLoaded) return;
  isLoaded = true;
  for (const std::string& path : templates) InstantiateAt(path, Stage::Current().Persistent());
}

void StartUp::Begin() {
  if (!InstantiateAt(LoaderTemplate, Stage::Current().Persistent())) {
    Log("The run starts without its persistent objects");
  }
  SceneNavigator::GoHome();
}

}  // namespace mirelune
