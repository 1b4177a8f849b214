#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "drive/player.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/scene/wiring.h"
#include "engine/ui/button.h"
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

// A node's rectangle in the tree, in screen pixels from the top left.
Rect Box(const Json& node) {
  const Json& rect = node["rect"];
  return Rect::At({rect[0].AsFloat(), rect[1].AsFloat()}, {rect[2].AsFloat(), rect[3].AsFloat()});
}

// Whether `inner` lies within `outer`, give or take a pixel.
bool Holds(const Rect& outer, const Rect& inner) {
  const Rect room = outer.Grown(1);
  return inner.min.x >= room.min.x && inner.min.y >= room.min.y && inner.max.x <= room.max.x &&
         inner.max.y <= room.max.y;
}

// The screen's upright box about a rectangle of a node's local space, however the node is turned.
Rect OnScreen(const Node& node, const Rect& local) {
  return (Camera::Main().ToScreen() * node.ToWorld()).Bounds(local);
}

std::string Describe(const Rect& rect) {
  return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", rect.min.x, rect.min.y, rect.Width(),
                     rect.Height());
}

class Samples : public testing::TestWithParam<Vec2> {
 protected:
  ScratchFolder folder;
};

// Every scene and dialog opens on its own, finds every part it is wired with, draws, and looks as
// the interface promises: buttons are big enough to tap, no text spills out of its box and nothing
// that is shown lies off the screen.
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
    // Every part that the templates and rules wired was there, and every part that a template
    // must set was set, whether or not anything read it yet.
    for (const std::string& line : Stage::Current().unwired) ADD_FAILURE() << line;
    for (const std::string& line : UnsetParts(Stage::Current().Root())) ADD_FAILURE() << line;

    // Readable words: fitting a text into its box never takes it below the smallest size, and
    // its lines stay within the box.
    for (const Text* text : Stage::Current().Root().GetAllInChildren<Text>()) {
      if (!text->Owner().IsShown() || text->text.empty()) continue;
      const std::string said = text->Owner().Path() + " \"" + text->text + "\"";
      EXPECT_GE(text->ShownSize(), SmallestText - 0.5f) << "too small to read: " << said;
      const Rect lines = OnScreen(text->Owner(), text->Extent());
      EXPECT_TRUE(Holds(text->Owner().ScreenRect(), lines))
          << "spills out of its box: " << said << ", its lines " << Describe(lines)
          << " in its box " << Describe(text->Owner().ScreenRect());
      // Words on a button stay on it.
      for (const Node* above = text->Owner().Parent(); above; above = above->Parent()) {
        if (!above->Get<Button>()) continue;
        EXPECT_TRUE(Holds(above->ScreenRect(), lines))
            << "spills off its button: " << said << ", its lines " << Describe(lines)
            << " on the button " << above->Path() << " " << Describe(above->ScreenRect());
        break;
      }
    }

    const float scale = std::min(screen.x / 1080, screen.y / 1920);
    const Json tree = player.Tree();
    bool wayOut = false;
    for (const Json& node : tree["nodes"].Items()) wayOut |= node["button"].AsBool();
    if (Templates::Current().Find("Dialogs/" + name) && !WaitsItsTurn(name)) {
      EXPECT_TRUE(wayOut) << "a dialog without a button to leave by";
    }
    // What a list or a mask clips is seen only through it: a row scrolled out of its list is
    // out of sight, and one half scrolled in is judged by its part in view.
    std::vector<std::pair<std::string, Rect>> clips;
    for (const Json& node : tree["nodes"].Items()) {
      for (const Json& component : node["components"].Items()) {
        const std::string kind = component.AsString();
        if (kind == "ScrollView" || kind == "RectMask" || kind == "ShapeMask") {
          clips.emplace_back(node["path"].AsString(), Box(node));
          break;
        }
      }
    }
    const Rect whole{{0, 0}, screen};
    for (const Json& node : tree["nodes"].Items()) {
      const std::string path = node["path"].AsString();
      const Rect rect = Box(node);
      Rect seen = rect;
      for (const auto& [clip, box] : clips) {
        if (path.starts_with(clip + "/")) seen = seen.Intersection(box);
      }
      if (seen.Width() < 0 || seen.Height() < 0) continue;  // Out of its list's view.
      if (node["button"].AsBool()) {
        EXPECT_GE(std::min(rect.Width(), rect.Height()), TapTarget * scale - 1)
            << "too small to tap: " << path << " at " << Describe(rect);
        EXPECT_TRUE(Holds(whole, seen))
            << "a button off the screen: " << path << " at " << Describe(seen);
      }
      if (!node["text"].AsString().empty()) {
        EXPECT_TRUE(Holds(whole, seen))
            << "a text off the screen: " << path << " at " << Describe(seen);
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
  const std::string scene = player.Scene();
  const Dialog<>* top = Dialog<>::Top();  // A first start's reward, or none.
  EXPECT_THROW(player.Show("NoSuchScreen"), std::runtime_error);
  player.Wait(Settling);
  EXPECT_EQ(player.Scene(), scene);
  EXPECT_EQ(Dialog<>::Top(), top);
}

// Every piece that rules build as they go (an effect, a prank, a cell) sets each part that it must,
// built alone on the first screen.
TEST(Pieces, EveryOneSetsEachOfItsParts) {
  ScratchFolder folder;
  Player player({.options = {.data = folder.Path()}, .scale = 0.25f});
  player.Wait(Settling);
  for (const std::string& name : Templates::Current().NamesUnder("Prefabs/")) {
    SCOPED_TRACE(name);
    Node& place = Stage::Current().SceneRoot().AddChild("place").Fill();
    Instantiate(*Templates::Current().Find("Prefabs/" + name), place);
    player.Wait(0.1);  // What wires itself does so as it starts.
    for (const std::string& line : UnsetParts(place)) ADD_FAILURE() << line;
    place.Destroy();
  }
}

}  // namespace
}  // namespace mirelune
