/*
 * Runs a find round: the session supplies the picture and texts, StartGame lets the count begin
 * after a delay, and OnUpdate takes off one second at a time until zero raises the fail event. A
 * block stops the count through the base, which clears isCountingDown. The hint walks the answers
 * held by the picture area.
 */
#include "story/questions/game_find_mode.h"

#include "engine/core/time.h"
#include "foundation/events/game_events.h"
#include "foundation/time/timer.h"
#include "play/hints/hint_effects.h"
#include "story/questions/answer_clock.h"
#include "story/questions/picture_find_area.h"

namespace mirelune {

std::string GameFindMode::Question() const {
  return GameSession() ? GameSession()->RawLevel.LevelInfo.Question.value_or("") : "";
}

void GameFindMode::StartNewGameSession(NewModeGameSession& session) {
  const NewModeGameLevel& level = session.RawLevel;
  if (Node* container = pictureContainer; container && level.PicturePrefab) {
    pictureArea = InstantiateAt<PictureFindArea>(level.PicturePrefab->path, *container);
  }
  if (PictureFindArea* area = pictureArea) {
    // The pointer leads into the session, which the base has already stored and so keeps alive;
    // null means that it has no answers.
    area->SetAnswers(level.Id, session.Answers ? &*session.Answers : nullptr);
  }
  if (Text* top = topText) top->text = Question();
  leftTime = ANSWER_TIME;
  if (Text* time = timeText) time->text = std::to_string(leftTime);
}

void GameFindMode::StartGame() {
  Timer::Schedule(
      StartDelay, [this] { BeginCount(); }, *this);
}

void GameFindMode::OnUpdate() {
  if (!isCountingDown) return;
  // Done on the first counted frame only, so a pause neither replays the clock's entrance nor
  // loses the part second gathered.
  if (!isBegin) {
    timeToAdd = 0;
    isBegin = true;
    if (Image* face = clock) AnswerClock::Enter(*face, clockInit, clockStart, *this);
  }
  timeToAdd += Time::Delta();
  if (timeToAdd < 1) return;
  // The rest is carried over: 0.99 + 0.02 leaves 0.01 towards the next second.
  timeToAdd -= 1;
  leftTime -= 1;
  if (Text* time = timeText) time->text = std::to_string(leftTime);
  GameEvents::Current().GameCountDownEvent.Raise(leftTime);
  if (leftTime > 0) return;

  if (Image* face = clock) face->Owner().SetActive(false);
  // Ends the count before the fail event, or the next frames would go on below zero.
  EndCount();
  if (Text* time = timeText) time->text.clear();
  if (Text* top = topText) top->text = Question();
  GameEvents::Current().GameFailEvent.Raise();
}

void GameFindMode::BlockClick(bool isBlock) {
  GameBaseMode::BlockClick(isBlock);
  if (PictureFindArea* area = pictureArea) area->BlockClick(isBlock);
}

std::optional<NewModeAnswerPosition> GameFindMode::ShowHint() {
  PictureFindArea* area = pictureArea;
  if (!area || !area->answers) return std::nullopt;
  for (int number = 1; number <= static_cast<int>(area->answers->size()); ++number) {
    const NewModePictureAnswer& answer = (*area->answers)[number - 1];
    if (answer.Matched) continue;
    HintMagnifier* magnifier = area->ShowHint(answer.Position);
    const Vec2 world =
        magnifier ? magnifier->Owner().WorldPosition() : area->Owner().WorldPosition();
    // Numbers count from 1: with only the first answer matched, index 1 is hinted as number 2.
    return NewModeAnswerPosition(world, number);
  }
  return std::nullopt;
}

void GameFindMode::HideHint() {
  if (PictureFindArea* area = pictureArea) area->HideHintMagnifier();
}

}  // namespace mirelune
