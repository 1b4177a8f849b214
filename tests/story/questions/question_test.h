// The story question screen on a fresh game, entered at one of its four levels, with what its
// tests watch: the seconds its clock reports, the result dialog and the taps on its pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_navigator.h"
#include "story/questions/new_mode_dialogs.h"
#include "story/story_test.h"

namespace mirelune {

class QuestionTest : public StoryTest {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static constexpr int Parlour = 1, Market = 2, Workshop = 3, Pier = 4;  // The levels' places.

  void SetUp() override { Start(); }

  // Goes to the screen with the stored pointer at `order` and steps to the moment the scene
  // change hands over, when the sub-mode starts its play.
  void Enter(int order) {
    player->Set("new_mode_current_lvl", Json(order));
    player->Restart();
    player->Wait(Settling);
    TakeReward();
    counted.clear();
    started = false;
    GameEvents& events = GameEvents::Current();
    events.GameStartEvent.Add(watcher, [this] { started = true; });
    events.GameCountDownEvent.Add(watcher, [this](int left) { counted.push_back(left); });
    SceneNavigator::GotoHiddenLevel();
    WaitUntil([this] { return started; }, 5);
  }

  void WaitUntil(const std::function<bool()>& holds, double seconds) {
    for (double waited = 0; waited < seconds && !holds(); waited += Frame) player->Wait(Frame);
  }

  void TapNode(const Node& node, double thenWait = 0.1) {
    const Vec2 at = node.ScreenRect().Center();
    player->Tap({at.x, Camera::Main().ScreenPixels().y - at.y});
    player->Wait(thenWait);
  }
  // A point of a picture, measured from its centre in the picture's own units.
  void TapPicture(const Node& picture, Vec2 point, double thenWait = 0.1) {
    const Vec2 at =
        picture.LocalToScreen(point - (picture.pivot - anchor::Center) * picture.Size());
    player->Tap({at.x, Camera::Main().ScreenPixels().y - at.y});
    player->Wait(thenWait);
  }
  Node& Named(std::string_view name) {
    Node* node = Stage::Current().SceneRoot().FindBelow(name);
    if (!node) throw std::runtime_error("nothing called " + std::string(name));
    return *node;
  }

  NewModeResultDialog* Result() { return dynamic_cast<NewModeResultDialog*>(Dialog<>::Top()); }
  // The result dialog's buttons that are shown and take taps, by their handlers' names.
  std::vector<std::string> ResultButtons() {
    std::vector<std::string> shown;
    for (const Json& node : player->Tree()["nodes"].Items()) {
      const std::string path = node["path"].AsString();
      if (node["button"].AsBool() && path.find("/Dialog/") != std::string::npos) {
        shown.push_back(path.substr(path.rfind('/') + 1));
      }
    }
    return shown;
  }

  Object watcher;
  std::vector<int> counted;  // The seconds left, as the sub-mode's clock reported them.
  bool started = false;
};

}  // namespace mirelune
