#include "foundation/scenes/dont_destroy_loader.h"

#include "engine/core/services.h"
#include "engine/data/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/time/count_down_center.h"
#include "foundation/time/sync_time.h"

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

// The services that have no look of their own are made bare when the content's list lacks them,
// so that scenes change and time runs whatever the content holds.
template <class Service>
void Ensure(const char* name, bool exists) {
  if (!exists) Stage::Current().Persistent().AddChild(name).Add<Service>();
}

void StartUp::Begin() {
  if (Templates::Current().Find(LoaderTemplate)) {
    InstantiateAt(LoaderTemplate, Stage::Current().Persistent());
  } else {
    Log("There is no template \"{}\"; the run starts with its bare services", LoaderTemplate);
  }
  Ensure<TransitionHelper>("TransitionHelper", TransitionHelper::Instance());
  Ensure<SyncTime>("SyncTime", SyncTime::Instance());
  Ensure<CountDownCenter>("CountDownCenter", CountDownCenter::DefaultCenter());
  // The first scene opens as soon as its pictures are decoded: there is nothing yet to fade from.
  Scenes::Current().Load(SceneNavigator::Home);
}

}  // namespace mirelune
