// The find sub-mode: one picture, several items marked in it, and thirty seconds to tap them all.
#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/questions/game_base_mode.h"

namespace mirelune {

class PictureFindArea;

class GameFindMode final : public GameBaseMode {
 public:
  static constexpr int ANSWER_TIME = 30;
  static constexpr float StartDelay = 0.5f;

  // Set by the template.
  Wired<Text> timeText{"timeText"};
  Wired<Text> topText{"topText"};
  Wired<Node> pictureContainer{"pictureContainer"};
  Wired<Image> clock{"clock"};
  Sprite clockInit, clockStart;

  // The play.
  Ref<PictureFindArea> pictureArea;
  float timeToAdd = 0;
  int leftTime = 0;
  bool isBegin = false;

  void StartNewGameSession(NewModeGameSession& session) override;
  void StartGame() override;
  void BlockClick(bool isBlock) override;
  std::optional<NewModeAnswerPosition> ShowHint() override;
  void HideHint() override;

 private:
  void OnUpdate() override;
  std::string Question() const;
};

}  // namespace mirelune
