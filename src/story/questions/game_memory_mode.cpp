/*
 * Runs a memory round in two timed phases that share leftTime and timeToAdd: StoryCount while the
 * picture is studied, then AnswerCount for the question about it. isBegin gates the first and the
 * base's isCountingDown the second; between them lies the SwitchSeconds pause, in which neither
 * counts. Running out in the second phase raises the fail event.
 */
#include "story/questions/game_memory_mode.h"

#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "foundation/events/game_events.h"
#include "foundation/time/timer.h"
#include "story/questions/answer_clock.h"
#include "story/questions/new_mode_picture_area.h"

namespace mirelune {

void GameMemoryMode::StartNewGameSession(NewModeGameSession& session) {
  Node* container = upContainer;
  const NewModeGameLevel& level = session.RawLevel;
  if (container && level.PicturePrefab) {
    pictureArea = InstantiateAt<NewModePictureArea>(level.PicturePrefab->path, *container);
  }
  if (NewModePictureArea* area = pictureArea) {
    area->SetAnswers(level.Id, session.Answers ? &*session.Answers : nullptr,
                     level.LevelInfo.Answer);
  }
  if (Text* top = topText) top->text = level.LevelInfo.Question.value_or("");
  leftTime = level.LevelInfo.StoryDuration;
  ShowTime();
}

void GameMemoryMode::OnStart() {
  GameEvents::Current().ImageScaleEvent.Add(*this, &GameMemoryMode::HandleImageScaleChange);
}

void GameMemoryMode::OnDestroy() { GameEvents::Current().ImageScaleEvent.Remove(*this); }

void GameMemoryMode::StartGame() {
  // Starts the story count alone; the base's count begins later, after the switch to the question.
  Timer::Schedule(
      StartDelay, [this] { isBegin = true; }, *this);
}

void GameMemoryMode::OnUpdate() {
  if (isBegin) StoryCount();
  if (isCountingDown) AnswerCount();
}

// The seconds are gathered from the frames, so that a long frame takes at most one of them.
void GameMemoryMode::StoryCount() {
  timeToAdd += Time::Delta();
  if (timeToAdd < 1) return;
  timeToAdd -= 1;
  leftTime -= 1;
  ShowTime();
  if (leftTime > 0) return;

  // Stops the first phase; without it each further second would switch to the question again and
  // set another timer.
  isBegin = false;
  // Written directly, since leftTime has run out here and is refilled only on the first
  // AnswerCount frame.
  if (Text* time = timeText) time->text = std::to_string(ANSWER_TIME);
  if (Text* top = topText)
    top->text = GameSession() ? GameSession()->RawLevel.LevelInfo.Question.value_or("") : "";
  if (NewModePictureArea* area = pictureArea) area->SwitchToQuestion();
  Timer::Schedule(
      SwitchSeconds,
      [this] {
        // Only marks the refill: if play is blocked at this moment the count waits, and the first
        // frame after the block does the reset.
        first = true;
        BeginCount();
      },
      *this);
}

void GameMemoryMode::AnswerCount() {
  if (first) {
    leftTime = ANSWER_TIME;
    // Drops the part second left by the story count, so the answer time starts full.
    timeToAdd = 0;
    first = false;
    if (Image* face = clock) AnswerClock::Enter(*face, clockInit, clockStart, *this);
  }
  timeToAdd += Time::Delta();
  if (timeToAdd < 1) return;
  timeToAdd -= 1;
  leftTime -= 1;
  ShowTime();
  GameEvents::Current().GameCountDownEvent.Raise(leftTime);
  if (leftTime > 0) return;
  // Also forgets that the count had begun, so blocking and unblocking play afterwards cannot start
  // it again.
  EndCount();
  GameEvents::Current().GameFailEvent.Raise();
}

void GameMemoryMode::ShowTime() {
  if (Text* time = timeText) time->text = std::to_string(leftTime);
}

void GameMemoryMode::BlockClick(bool isBlock) {
  GameBaseMode::BlockClick(isBlock);
  if (NewModePictureArea* area = pictureArea) area->BlockClick(isBlock);
}

std::optional<NewModeAnswerPosition> GameMemoryMode::ShowHint() {
  NewModePictureArea* area = pictureArea;
  if (!area || !area->answers) return std::nullopt;
  for (int number = 1; number <= static_cast<int>(area->answers->size()); ++number) {
    const NewModePictureAnswer& answer = (*area->answers)[number - 1];
    if (answer.Matched) continue;
    // The position returned comes from ZoomIn, not from the magnifier as in the find sub-mode.
    const Vec2 world = area->ZoomIn(answer.Position);
    area->ShowHint(answer.Position);
    return NewModeAnswerPosition(world, number);
  }
  return std::nullopt;
}

void GameMemoryMode::HideHint() {
  if (NewModePictureArea* area = pictureArea) area->HideHintMagnifier();
}

void GameMemoryMode::ResetPictureZoom() {
  if (NewModePictureArea* area = pictureArea) area->ZoomOut();
}

}  // namespace mirelune
