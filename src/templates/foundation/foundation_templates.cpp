#include "templates/foundation/foundation_templates.h"

#include "engine/scene/samples.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "foundation/scenes/dont_destroy_loader.h"
#include "foundation/scenes/transition_helper.h"
#include "templates/foundation/run_objects.h"
#include "templates/foundation/transitions.h"

namespace mirelune {
namespace {

// A scene change to the scene that is already there, behind the overlay asked for.
void SampleTransition(bool forLevel, const std::string& path) {
  TransitionHelper* helper = TransitionHelper::Instance();
  const std::string& scene = Scenes::Current().ActiveName();
  if (!helper || !Scenes::Current().Exists(scene)) {
    InstantiateAt(path, Stage::Current().Persistent());
  } else if (forLevel) {
    helper->DoTransitionForLevel(scene);
  } else {
    helper->DoTransition(scene);
  }
}

}  // namespace

void RegisterFoundationTemplates() {
  Templates& templates = Templates::Current();
  templates.Add(StartUp::LoaderTemplate, MakeDontDestroyLoader);
  templates.Add("Prefabs/TransitionHelper", MakeTransitionHelper);
  templates.Add("Prefabs/SoundManager", MakeSoundManager);
  templates.Add("Prefabs/SyncTime", MakeSyncTime);
  templates.Add("Prefabs/CountDownCenter", MakeCountDownCenter);

  const TransitionHelper paths;
  templates.Add(paths.plainOverlay, MakePageTransition);
  templates.Add(paths.levelOverlay, MakeLevelTransition);

  Samples& samples = Samples::Current();
  samples.Add("PageTransition", [path = paths.plainOverlay] { SampleTransition(false, path); });
  samples.Add("LevelTransition", [path = paths.levelOverlay] { SampleTransition(true, path); });
}

}  // namespace mirelune
