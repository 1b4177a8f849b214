/*
 * Registers the builders of the run-long objects, guides, overlays and dialogs under their paths,
 * then adds samples that show some of them on demand. Paths come from the classes that use them
 * where those define one, so both sides stay in step. Registration only stores functions: no
 * overlay or dialog opens until its template or sample is asked for.
 */
#include "templates/foundation/foundation_templates.h"

#include "engine/scene/samples.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/dialogs/message_dialogs.h"
#include "foundation/guides/tip_controller.h"
#include "foundation/guides/tutorial_panel.h"
#include "foundation/scenes/dont_destroy_loader.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/widgets/animated_button.h"
#include "templates/foundation/framework_dialogs.h"
#include "templates/foundation/guides.h"
#include "templates/foundation/run_objects.h"
#include "templates/foundation/transitions.h"

namespace mirelune {
namespace {

// A scene change to the scene that is already there, behind the overlay asked for.
void SampleTransition(bool forLevel, const std::string& path) {
  TransitionHelper* helper = TransitionHelper::Instance();
  const std::string& scene = Scenes::Current().ActiveName();
  // A real transition needs both the helper and a scene that can be loaded again. Without either,
  // the bare overlay is placed under the persistent root; only this branch uses `path`, as the
  // helper picks its own overlay.
  if (!helper || !Scenes::Current().Exists(scene)) {
    InstantiateAt(path, Stage::Current().Persistent());
  } else if (forLevel) {
    helper->DoTransitionForLevel(scene);
  } else {
    helper->DoTransition(scene);
  }
}

// The overlay points at the first button of the scene, as a tutorial would.
void SampleTutorial() {
  const auto buttons = Stage::Current().SceneRoot().GetAllInChildren<AnimatedButton>();
  // An empty list has no front(), so a scene without buttons gets the event form at {0, 0}
  // instead.
  if (buttons.empty()) {
    TutorialPanel::EventTutorial({0, 0}, nullptr);
  } else {
    TutorialPanel::ButtonTutorial(buttons.front(), nullptr, false);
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
  templates.Add("Prefabs/WebImageDownloadManager", MakeWebImageDownloadManager);

  templates.Add("Prefabs/TipController", MakeTipController);
  // A temporary controller is made just to read its default path. The template is therefore found
  // only by controllers that keep that default.
  templates.Add(TipController().tipTemplate, MakeTip);
  templates.Add(TutorialPanel::PanelTemplate, MakeTutorialPanel);
  templates.Add(TutorialPanel::ShieldTemplate, MakeTutorialShield);

  // Read for its default overlay paths, and used again for the samples below.
  const TransitionHelper paths;
  templates.Add(paths.plainOverlay, MakePageTransition);
  templates.Add(paths.levelOverlay, MakeLevelTransition);

  // Adds the "Dialogs/" prefix to a bare name. The samples below use the same names without it.
  // The reference to `templates` is fine to capture because the lambda is used only inside this
  // function.
  const auto dialog = [&templates](const std::string& name, Template build) {
    templates.Add("Dialogs/" + name, std::move(build));
  };
  dialog(LoadingDialog::TemplateName, MakeLoadingPanel);
  dialog(LevelTransitionDialog::TemplateName, MakeLevelTransitionDialog);
  dialog(ErrorMsgDialog::TemplateName, MakeErrorMsgDialog);
  dialog(GeneralDialog::TemplateName, MakeGeneralDialog);

  Samples& samples = Samples::Current();
  samples.Add(LoadingDialog::TemplateName, LoadingDialog::StartLoading);
  samples.Add(LevelTransitionDialog::TemplateName,
              [] { LevelTransitionDialog::StartLoading("Loading Level…"); });
  samples.Add(ErrorMsgDialog::TemplateName,
              [] { ErrorMsgDialog::ShowMsg("Login fail, please try again!"); });
  samples.Add("TutorialPanel", SampleTutorial);
  samples.Add("TutorialShield", TutorialPanel::TutorialShield);
  samples.Add("Tip", [] { TipController::ShowTip("Thank you for your feedback!"); });
  samples.Add(GeneralDialog::TemplateName, [] {
    GeneralDialog::ShowDialog("Please mark the differences before saving levels");
  });
  // The path is copied into the lambda because `paths` is gone once this function returns, while
  // the sample runs later.
  samples.Add("PageTransition", [path = paths.plainOverlay] { SampleTransition(false, path); });
  samples.Add("LevelTransition", [path = paths.levelOverlay] { SampleTransition(true, path); });
}

}  // namespace mirelune
