// The memory sub-mode: a story picture shown for the level's story seconds, then the question
// picture and thirty seconds to tap the place that the question asks for.
#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/questions/game_base_mode.h"

namespace mirelune {

class NewModePictureArea;

class GameMemoryMode final : public GameBaseMode {
 public:
  static constexpr int ANSWER_TIME = 30;
  static constexpr float StartDelay = 0.5f;
  // The switch to the question picture, until the answer count starts.
  static constexpr float SwitchSeconds = 4;

  // Set by the template.
  Wired<Text> timeText{"timeText"};
  Wired<Text> topText{"topText"};
  Wired<Node> upContainer{"upContainer"};
  Wired<Image> clock{"clock"};
  Sprite clockInit, clockStart;

  // The play.
  Ref<NewModePictureArea> pictureArea;
  float timeToAdd = 0;
  int leftTime = 0;
  bool isBegin = false;
  bool first = false;

  void StartNewGameSession(NewModeGameSession& session) override;
  void StartGame() override;
  void BlockClick(bool isBlock) override;
  std::optional<NewModeAnswerPosition> ShowHint() override;
  void HideHint() override;
  void ResetPictureZoom();
  void HandleImageScaleChange(float) {}

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void StoryCount();
  void AnswerCount();
  void ShowTime();
};

}  // namespace mirelune
