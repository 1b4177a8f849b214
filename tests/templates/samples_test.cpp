#include <gtest/gtest.h>

#include <algorithm>

#include "drive/player.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr float TapTarget = 120;    // Screen pixels at the reference shape, which are canvas units.
constexpr float SmallestText = 36;  // In canvas units.
constexpr double Settling = 2.5;    // Long enough for a dialog to slide in and a level to begin.

// The busy dialogs have no way out of their own: what they wait for ends them.
bool WaitsItsTurn(const std::string& dialog) {
  return dialog == "LoadingPanel" || dialog == "LevelTransitionDialog";
}

std::string Describe(const Json& node) {
  return node["path"].AsString() + " at " + node["rect"].ToString();
}

class Samples : public testing::TestWithParam<Vec2> {
 protected:
  ScratchFolder folder;
};

// Every scene and dialog opens on its own, draws, and looks as the interface promises: buttons are
// big enough to tap and nothing that is shown lies off the screen.
TEST_P(Samples, EveryOneOpensAndStaysOnTheScreen) {
  const Vec2 screen = GetParam();
  Player player({.options = {.data = folder.Path(), .screen = screen}, .scale = 0.25f});
  const std::vector<std::string> names = player.List();
  ASSERT_FALSE(names.empty());

  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    player.Restart();
    player.Wait(Settling);
    ASSERT_NO_THROW(player.Show(name));
    // An effect whose template lies among the dialogs shows itself under its own name.
    const bool isEffect = Stage::Current().Root().FindBelow(name) && !Dialog<>::Top();
    player.Wait(Settling);
    if (Templates::Current().Find("Dialogs/" + name) && !isEffect) {
      EXPECT_NE(Dialog<>::Top(), nullptr) << "no dialog opened";
    }
    ASSERT_NO_THROW(player.Shot(folder / "shot.png"));

    // Readable words: fitting a text into its box never takes it below the smallest size.
    for (const Text* text : Stage::Current().Root().GetAllInChildren<Text>()) {
      if (text->Owner().IsShown() && !text->text.empty()) {
        EXPECT_GE(text->ShownSize(), SmallestText - 0.5f)
            << "too small to read: " << text->Owner().Path() << " \"" << text->text << "\"";
      }
    }

    const float scale = std::min(screen.x / 1080, screen.y / 1920);
    const Json tree = player.Tree();
    bool wayOut = false;
    for (const Json& node : tree["nodes"].Items()) wayOut |= node["button"].AsBool();
    if (Templates::Current().Find("Dialogs/" + name) && !WaitsItsTurn(name)) {
      EXPECT_TRUE(wayOut) << "a dialog without a button to leave by";
    }
    // What a list holds scrolls into view and out of it.
    std::vector<std::string> lists;
    const auto inList = [&lists](const std::string& path) {
      return std::ranges::any_of(
          lists, [&](const std::string& list) { return path.starts_with(list + "/"); });
    };
    for (const Json& node : tree["nodes"].Items()) {
      for (const Json& component : node["components"].Items()) {
        if (component.AsString() == "ScrollView") lists.push_back(node["path"].AsString());
      }
    }
    for (const Json& node : tree["nodes"].Items()) {
      if (inList(node["path"].AsString())) continue;
      const Json& rect = node["rect"];
      const float x = rect[0].AsFloat(), y = rect[1].AsFloat();
      const float w = rect[2].AsFloat(), h = rect[3].AsFloat();
      const bool onScreen = x >= -1 && y >= -1 && x + w <= screen.x + 1 && y + h <= screen.y + 1;
      if (node["button"].AsBool()) {
        EXPECT_GE(std::min(w, h), TapTarget * scale - 1) << "too small to tap: " << Describe(node);
        EXPECT_TRUE(onScreen) << "a button off the screen: " << Describe(node);
      }
      if (!node["text"].AsString().empty()) {
        EXPECT_TRUE(onScreen) << "a text off the screen: " << Describe(node);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Samples,
                         testing::Values(Vec2(1080, 1920), Vec2(1080, 2340), Vec2(1536, 2048)));

TEST(UnknownNames, AreRefusedAndLeaveTheGameWhereItWas) {
  ScratchFolder folder;
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  player.Wait(Settling);
  const std::string scene = player.Tree()["scene"].AsString();
  const Dialog<>* top = Dialog<>::Top();  // A first start's reward, or none.
  EXPECT_THROW(player.Show("NoSuchScreen"), std::runtime_error);
  player.Wait(Settling);
  EXPECT_EQ(player.Tree()["scene"].AsString(), scene);
  EXPECT_EQ(Dialog<>::Top(), top);
}

}  // namespace
}  // namespace mirelune
