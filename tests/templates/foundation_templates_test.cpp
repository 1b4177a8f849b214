/*
 * Drives a running game through its overlays, message boxes, loading dialogs, tutorial and tip,
 * and checks both what they hold and how they leave. Every test starts from the fixture's home
 * screen with a game and data folder of its own, so no test depends on another. Most then follow
 * one rhythm: show something, wait out its slide, look at the open dialogs or the node tree, act,
 * wait again and look once more. Looking before the wait is over would catch a dialog still on its
 * way in or out.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "drive/player.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/guides/tip_controller.h"
#include "foundation/scenes/transition_helper.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr double Slide = 1;  // A dialog's slide in or out, with room to spare.

class FoundationTemplates : public testing::Test {
 protected:
  // The home screen is up, with the day's reward of a first start taken.
  FoundationTemplates() {
    player.Wait(2);
    player.Back();
    player.Wait(3);
  }

  // Must stay declared before the player: the player is built from this folder's path, and members
  // are destroyed in reverse order, so the game ends before its folder is removed.
  ScratchFolder folder;
  Player player{{.options = {.data = folder.Path()}, .scale = 0.25f}};
};

TEST_F(FoundationTemplates, OverlaysHoldEveryPieceTheirRulesMove) {
  const TransitionHelper paths;
  Node* plain = InstantiateAt(paths.plainOverlay, Stage::Current().Persistent());
  ASSERT_TRUE(plain && plain->Get<BaseTransition>());
  EXPECT_TRUE(plain->Get<BaseTransition>()->fadeGroup);

  auto* level = InstantiateAt<LevelTransition>(paths.levelOverlay, Stage::Current().Persistent());
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->fadeGroup && level->title && level->subTitle && level->missionTitle &&
              level->missionIcon && level->missionGroup && level->progress);
  // An ASSERT, since the lines after it dereference the bar and a failed EXPECT would carry on
  // into them.
  ASSERT_TRUE(level->progressBar);
  EXPECT_TRUE(level->progressBar->Get<FadeGroup>());  // The bar fades as the overlay leaves.
  EXPECT_TRUE(level->progress->IsWithin(*level->progressBar));

  LevelTransitionDialog::StartLoading("Loading Level…");
  player.Wait(Slide);
  auto* busy = Stage::Current().SceneRoot().GetInChildren<LevelTransitionDialog>();
  ASSERT_TRUE(busy);
  EXPECT_EQ(busy->title->text, "Loading Level…");
  ASSERT_TRUE(busy->progressBar && busy->progress);
  EXPECT_TRUE(busy->progressBar->Get<FadeGroup>());
  EXPECT_TRUE(busy->progress->IsWithin(*busy->progressBar));
}

TEST_F(FoundationTemplates, MessagesShowTheirWordsAndCloseByEveryWayOut) {
  const struct {
    std::string dialog, words, wayOut;
  } cases[] = {
      {"ErrorMsgDialog", "Login fail, please try again!", "OnOk"},
      {"ErrorMsgDialog", "Login fail, please try again!", "closeBtn"},
      {"GeneralDialog", "Please mark the differences before saving levels", "okBtn"},
      {"GeneralDialog", "Please mark the differences before saving levels", "closeBtn"},
  };
  for (const auto& [dialog, words, wayOut] : cases) {
    SCOPED_TRACE(fmt::format("{} by {}", dialog, wayOut));
    player.Show(dialog);
    player.Wait(Slide);
    ASSERT_EQ(player.Dialogs(), std::vector{dialog});
    const Json tree = player.Tree();
    bool shown = false;
    // One node anywhere with exactly these words is enough; a longer text that merely contains
    // them does not count.
    for (const Json& node : tree["nodes"].Items()) shown |= node["text"].AsString() == words;
    EXPECT_TRUE(shown);

    player.Tap(wayOut);
    player.Wait(Slide);
    EXPECT_TRUE(player.Dialogs().empty());
    // The button looked for follows the dialog, not the way out: GeneralDialog closed by closeBtn
    // is still checked for okBtn.
    EXPECT_FALSE(player.Sees(dialog == "GeneralDialog" ? "okBtn" : "OnOk"));
  }
}

TEST_F(FoundationTemplates, BusyDialogsStayUpUntilTheWaitIsOver) {
  for (const std::string busy : {"LoadingPanel", "LevelTransitionDialog"}) {
    SCOPED_TRACE(busy);
    player.Show(busy);
    player.Wait(Slide);
    player.Tap(Vec2(540, 1620));  // Where the home screen's Play lies, under the shade.
    player.Wait(Slide);
    EXPECT_EQ(player.Dialogs(), std::vector{busy});
    EXPECT_FALSE(player.HasQuit());

    // Each dialog is ended through its own class, and the one shown as LoadingPanel belongs to
    // LoadingDialog.
    busy == "LoadingPanel" ? LoadingDialog::EndLoading(false)
                           : LevelTransitionDialog::EndLoading(false);
    player.Wait(Slide);
    EXPECT_TRUE(player.Dialogs().empty());
  }
}

TEST_F(FoundationTemplates, TheTutorialPassesATapOnItsRingToTheButtonBelow) {
  player.Show("TutorialPanel");  // It points at the home screen's way out.
  player.Wait(Slide);
  ASSERT_TRUE(player.Sees("clickBtn"));
  player.Tap(Vec2(540, 1000));  // Elsewhere, the dimming takes the tap.
  player.Wait(Slide);
  // The tutorial is not listed among the dialogs even while it is up, so the empty list says that
  // the tap opened nothing, and clickBtn tells that the tutorial remains.
  EXPECT_TRUE(player.Dialogs().empty());
  EXPECT_TRUE(player.Sees("clickBtn"));

  player.Tap("clickBtn");
  player.Wait(Slide);
  EXPECT_EQ(player.Dialogs(), std::vector<std::string>{"QuitDialog"});
  EXPECT_FALSE(player.Sees("clickBtn"));
}

TEST_F(FoundationTemplates, ATipShowsItsWordsAndGoes) {
  TipController::ShowTip("Thank you for your feedback!");
  player.Wait(0.5);
  const Json tree = player.Tree();
  bool shown = false;
  for (const Json& node : tree["nodes"].Items()) {
    shown |= node["text"].AsString() == "Thank you for your feedback!";
  }
  EXPECT_TRUE(shown);
  player.Wait(2);
  EXPECT_FALSE(player.Sees("Tip"));
}

}  // namespace
}  // namespace mirelune
