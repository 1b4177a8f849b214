/*
 * Exercises the busy overlays and the one-button message dialog through their static entry points.
 * The fixture registers a small template for each, since showing a dialog builds it from the
 * template of its name. The tests then step frames and read the result from the dialog stack or
 * from the nodes under the scene root. Both overlays are held to one instance at a time, however
 * often loading is started.
 */
#include "foundation/dialogs/busy_dialogs.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/message_dialogs.h"
#include "foundation/widgets/animated_button.h"
#include "foundation_fixture.h"

namespace mirelune {
namespace {

class BusyDialogs : public FoundationTest {
 protected:
  BusyDialogs() {
    AddDialogTemplate<LoadingDialog>("LoadingPanel");
    // Built by hand because the shared helper gives only a background, a panel and a button, while
    // this dialog needs a title and a moving bar.
    Templates::Current().Add("Dialogs/LevelTransitionDialog", [](Node& parent) -> Node& {
      Node& root = parent.AddChild("LevelTransitionDialog");
      root.Add<Canvas>();
      auto& dialog = root.Add<LevelTransitionDialog>();
      dialog.panel = root.AddChild("panel").Sized({900, 400});
      dialog.title = dialog.panel->AddChild("title").Sized({800, 80}).Add<Text>("", 50);
      dialog.progressBar = dialog.panel->AddChild("progressBar").Sized({600, 30});
      dialog.progress = dialog.progressBar->AddChild("progress").Sized({100, 30});
      return root;
    });
    Templates::Current().Add("Dialogs/GeneralDialog", [](Node& parent) -> Node& {
      Node& root = parent.AddChild("GeneralDialog");
      root.Add<Canvas>();
      auto& dialog = root.Add<GeneralDialog>();
      dialog.panel = root.AddChild("panel").Sized({900, 600});
      dialog.title = dialog.panel->AddChild("title").Sized({800, 80}).Add<Text>("", 50);
      dialog.okBtn = dialog.panel->AddChild("okBtn").Sized({300, 120}).Add<AnimatedButton>();
      return root;
    });
    Templates::Current().Add("Scenes/Game",
                             [](Node& parent) -> Node& { return parent.AddChild("Game"); });
  }
};

TEST_F(BusyDialogs, OneBusyOverlayAtATimeThatTheBackKeyCannotClose) {
  LoadingDialog::StartLoading();
  LoadingDialog::StartLoading();
  Step();
  EXPECT_EQ(Stage::Current().SceneRoot().GetAllInChildren<LoadingDialog>().size(), 1u);
  PressBack();
  ASSERT_NE(Dialog<>::Top(), nullptr);

  LoadingDialog::EndLoading(true);
  Step();
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  LoadingDialog::EndLoading(false);  // Nothing left to end.
}

TEST_F(BusyDialogs, TheTitledOneIsRememberedUntilItsSceneEnds) {
  LevelTransitionDialog::StartLoading("Loading Level\u2026");
  // A second start while one is up is ignored together with its title, so the first text must
  // still be there below.
  LevelTransitionDialog::StartLoading("again");
  Step();
  auto dialogs = Stage::Current().SceneRoot().GetAllInChildren<LevelTransitionDialog>();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->title->text, "Loading Level\u2026");
  const float start = dialogs[0]->progress->anchoredPosition.x;
  Step(0.1);
  // A tenth of a second moves the bar 50 units, which is 500 units per second.
  EXPECT_NEAR(dialogs[0]->progress->anchoredPosition.x - start, 50, 1);

  // The scene goes without the overlay being closed. Were the old overlay still remembered, the
  // next start would be ignored.
  Scenes::Current().LoadNow("Game");
  LevelTransitionDialog::StartLoading("after the change");
  Step();
  dialogs = Stage::Current().SceneRoot().GetAllInChildren<LevelTransitionDialog>();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->title->text, "after the change");
}

TEST_F(BusyDialogs, TheGeneralDialogClosesFromItsOkButton) {
  GeneralDialog::ShowDialog("Saved");
  // Lets the entry finish, so that the tap lands where the button comes to rest.
  Wait(1);
  auto* dialog = static_cast<GeneralDialog*>(Dialog<>::Top());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title->text, "Saved");
  TapNode(dialog->okBtn->Owner());
  EXPECT_EQ(Dialog<>::Top(), nullptr);
}

}  // namespace
}  // namespace mirelune
