// The selection sub-mode: the covered options are shown one by one with their captions, covered
// again, and then one pick answers the question. There is no clock.
#pragma once

#include <string>

#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "story/questions/game_base_mode.h"

namespace mirelune {

class SelectionModeGameArea;

class GameSelectionMode final : public GameBaseMode {
 public:
  static constexpr float IntroDelay = 2;
  static constexpr float NoIntroDelay = 0.2f;
  static constexpr float CaptionSeconds = 3;  // From a cover's opening to the next caption.
  static constexpr float FadeOutSeconds = 0.5f;
  static constexpr float FadeInSeconds = 1;

  // Set by the template.
  Template wrongPrefab;
  Template correctPrefab;
  Wired<Text> description{"description"};

  // The play.
  Ref<SelectionModeGameArea> selectionModeGameArea;
  bool isIntroFinish = false;

  void StartNewGameSession(NewModeGameSession& session) override;
  void StartGame() override {}
  // Introduces the option at `index`, or ends the introduction after the last caption that has
  // an option to show.
  void IntroOptions(int index);
  void SetDescription(const std::string& option);

 private:
  void OnStart() override;
  const NewModeLevelInfo* Level() const;
};

}  // namespace mirelune
