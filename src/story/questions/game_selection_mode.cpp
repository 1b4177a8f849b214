/*
 * Plays the selection sub-mode from the level's session to the moment when the player may pick.
 * StartNewGameSession creates the picture and gives it the answer; OnStart then either walks
 * through the options or, without captions, only waits briefly before it unblocks the picture. The
 * walk is a chain: IntroOptions opens one option, its callback starts a timer, and the timer calls
 * IntroOptions with the next index.
 */
#include "story/questions/game_selection_mode.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "foundation/time/timer.h"
#include "story/questions/selection_mode_game_area.h"

namespace mirelune {

// Points into the session, so the result is null until a session is set and callers test it.
const NewModeLevelInfo* GameSelectionMode::Level() const {
  return GameSession() ? &GameSession()->RawLevel.LevelInfo : nullptr;
}

void GameSelectionMode::StartNewGameSession(NewModeGameSession& session) {
  GameBaseMode::StartNewGameSession(session);
  const NewModeGameLevel& level = session.RawLevel;
  if (level.PicturePrefab) {
    selectionModeGameArea =
        InstantiateAt<SelectionModeGameArea>(level.PicturePrefab->path, Owner());
  }
  if (SelectionModeGameArea* area = selectionModeGameArea) {
    area->SetAnswer(level.LevelInfo.Answer);
    area->SetPrefabs(correctPrefab, wrongPrefab);
  }
  if (Text* line = description) line->text = level.LevelInfo.Question.value_or("");
}

void GameSelectionMode::OnStart() {
  const NewModeLevelInfo* level = Level();
  if (level && !level->Options.empty()) {
    Timer::Schedule(
        IntroDelay, [this] { IntroOptions(0); }, *this);
    return;
  }
  Timer::Schedule(
      NoIntroDelay,
      [this] {
        // The area is looked up when the timer fires, since a level without a picture has none.
        if (SelectionModeGameArea* area = selectionModeGameArea) area->SetBlock(false);
      },
      *this);
}

void GameSelectionMode::IntroOptions(int index) {
  const NewModeLevelInfo* level = Level();
  SelectionModeGameArea* area = selectionModeGameArea;
  if (!level || !area) return;
  // A caption without an option to open ends the introduction, so that the options are never
  // left blocked.
  const int shown =
      std::min(static_cast<int>(level->Options.size()), static_cast<int>(area->options.size()));
  // With four captions and three options, shown is 3: indexes 0 to 2 open an option and index 3
  // goes on to the ending below.
  if (index < shown) {
    SetDescription(level->Options[index]);
    area->IntroOption(index, Guard([this, index] {
                        Timer::Schedule(
                            CaptionSeconds, [this, index] { IntroOptions(index + 1); }, *this);
                      }));
    return;
  }
  isIntroFinish = true;
  // Taps and the question wait for the covers to close, so no pick is made while an option is
  // still open.
  area->CloseAll(Guard([this] {
    if (SelectionModeGameArea* shownArea = selectionModeGameArea) shownArea->SetBlock(false);
    if (const NewModeLevelInfo* played = Level()) SetDescription(played->Question.value_or(""));
  }));
}

// Swaps the text between the two fades, while it is invisible. The 1.5 seconds this takes fit
// within CaptionSeconds, so one caption's fades end before the next begin.
void GameSelectionMode::SetDescription(const std::string& option) {
  Text* line = description;
  if (!line) return;
  Ref<Text> text = line;
  Sequence& change = NewSequence(*this);
  change.Append(DoFade(*line, 0, FadeOutSeconds));
  change.AppendCallback([text, option] {
    if (text) text->text = option;
  });
  change.Append(DoFade(*line, 1, FadeInSeconds));
}

}  // namespace mirelune
