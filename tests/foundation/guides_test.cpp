/*
 * Tests the two guiding aids: an overlay that points at one button, and short tips that fade in
 * and out. The fixture registers tiny templates for both and makes buttons that record their name
 * when clicked. The overlay test follows a single tap from the overlay to the button beneath, then
 * to the callback. The tip test follows two tips through the same container.
 */
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/guides/tip_controller.h"
#include "foundation/guides/tutorial_panel.h"
#include "foundation/widgets/animated_button.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class Guides : public EngineTest {
 protected:
  Guides() {
    Templates::Current().Add(TutorialPanel::PanelTemplate, [](Node& parent) -> Node& {
      Node& root = parent.AddChild("TutorialPanel");
      root.Add<Canvas>();
      auto& panel = root.Add<TutorialPanel>();
      panel.background = root.AddChild("background").Fill().Add<Image>();
      panel.mask = root.AddChild("mask").Sized({100, 100}).Add<Image>();
      panel.hand = root.AddChild("hand").Sized({80, 80});
      // A child of the mask, so it moves with the mask when that is placed over the target.
      Node& click = panel.mask->Owner().AddChild("clickBtn").Sized({100, 100});
      panel.clickBtn = click.Add<Button>();
      return root;
    });
    Templates::Current().Add("Prefabs/Tutorial/Tip", [](Node& parent) -> Node& {
      Node& tip = parent.AddChild("Tip").Sized({600, 80});
      tip.Add<FadeGroup>();
      tip.AddChild("text").Fill().Add<Text>("", 40);
      return tip;
    });
  }

  AnimatedButton& MakeButton(const char* name, Vec2 at) {
    Node& node = canvas->AddChild(name).At(at).Sized({200, 120});
    node.Add<Image>();
    auto& button = node.Add<AnimatedButton>();
    button.onClick.Add(*canvas, [this, name] { clicks.emplace_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
};

TEST_F(Guides, TheOverlayPassesOneTapToItsTargetThenLeavesAndCallsBack) {
  AnimatedButton& first = MakeButton("first", {-300, 0});
  AnimatedButton& second = MakeButton("second", {300, 200});
  Step();
  // Replaced by the next call, so just one overlay is left after the step.
  TutorialPanel::ButtonTutorial(&first, nullptr, true);
  Ref<TutorialPanel> panel;
  // The callback looks at panel by reference when it runs. The Ref is already empty if the overlay
  // has gone first, and the recorded text tells which was the case.
  panel = TutorialPanel::ButtonTutorial(
      &second, [&] { clicks.emplace_back(panel ? "callback with the overlay up" : "callback"); },
      true);
  Step();
  EXPECT_EQ(Stage::Current().SceneRoot().GetAllInChildren<TutorialPanel>().size(), 1u);
  ASSERT_TRUE(panel);
  // The hand stands on the target and the click area takes its size, here 200 by 120, not the 100
  // by 100 of the template.
  EXPECT_EQ(panel->hand->WorldPosition(), second.Owner().WorldPosition());
  EXPECT_EQ(panel->clickBtn->Owner().Size(), second.Owner().Size());

  Tap(second.Owner().ScreenRect().Center());
  // The order matters: the target button hears the tap before the callback does.
  EXPECT_EQ(clicks, (std::vector<std::string>{"second", "callback"}));
  EXPECT_FALSE(panel);
  EXPECT_EQ(TutorialPanel::ButtonTutorial(nullptr, nullptr, false), nullptr);
}

TEST_F(Guides, ANewTipCutsTheShownOneShort) {
  Node& line = canvas->AddChild("TipLine").Sized({800, 100});
  auto& tips = line.Add<TipController>();
  tips.tipContainer = line;
  Step();

  TipController::ShowTip("Look closer at the lamps");
  // Long enough for the fade in to be complete.
  Wait(0.5);
  ASSERT_EQ(line.ChildCount(), 1);
  EXPECT_NEAR(line.Child(0).Get<FadeGroup>()->alpha, 1, 1e-4);
  Ref<Node> first = line.Child(0);

  TipController::ShowTip("Two left to find");
  // The first tip is destroyed within the call itself, before another frame runs.
  EXPECT_FALSE(first);
  Step();
  ASSERT_EQ(line.Children().back()->GetInChildren<Text>()->text, "Two left to find");
  // The second tip has faded out and removed itself by now without any further call.
  Wait(1.8);
  EXPECT_EQ(line.ChildCount(), 0);
}

}  // namespace
}  // namespace mirelune
