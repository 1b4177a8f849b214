/*
 * Runs a play in two stages: the story node shows first, SwitchToQuestion fades it out, puts up
 * the ready-go overlay and fades the question node in, and a tap there then decides the result.
 * OnPointerClick filters the tap and converts it to picture units, MatchAnswer compares it with
 * the choices, and the win or fail event follows. The correct mark is placed by OnAnswerMatched,
 * which takes a choice number; isSelfClicked ties the two together. The answer list is borrowed,
 * so it has to outlive its use here.
 */
#include "story/questions/new_mode_picture_area.h"

#include "engine/scene/templates.h"
#include "engine/tween/animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/events/game_events.h"
#include "play/pictures/picture_events.h"
#include "play/pictures/picture_zoom.h"
#include "play/play_records.h"
#include "story/questions/question_pictures.h"

namespace mirelune {

void NewModePictureArea::SetAnswers(int, std::vector<NewModePictureAnswer>* list, int answer) {
  answers = list;
  answerOrder = answer;
}

void NewModePictureArea::OnStart() {
  if (Node* story = storyTransform) story->SetActive(true);
  if (Node* question = answerTransform) question->SetActive(false);
  ListenToPictureEvents(*this);
  // The guide is added only if nothing under the story carries an Animation yet.
  if (Node* story = storyTransform;
      story && magnifyingGuidePrefab && story->GetAllInChildren<Animation>().empty()) {
    Instantiate(magnifyingGuidePrefab, *story);
  }
}

void NewModePictureArea::OnDestroy() {
  if (Tween* running = storySeq) running->Kill();
  StopListeningToPictureEvents(*this);
}

void NewModePictureArea::SwitchToQuestion() {
  // A second call must not leave the earlier callbacks running against the same nodes.
  if (Tween* running = storySeq) running->Kill();
  Sequence& sequence = NewSequence(*this);
  storySeq = sequence;
  if (Node* story = storyTransform) {
    if (Tween* fade = QuestionPictures::Fade(*story, 0, StoryFadeSeconds)) sequence.Append(*fade);
  }
  // The steps run in order: with a 1 s story fade, the overlay appears at 1 s, the question at 4
  // s, and the question is opaque at 5 s. Its alpha is set to 0 while it is still inactive,
  // otherwise it would flash up opaque before its fade.
  sequence.AppendCallback([this] {
    if (Node* story = storyTransform) story->SetActive(false);
    if (Node* question = answerTransform) QuestionPictures::SetAlpha(*question, 0);
    readyGo = InstantiateAt(ReadyGoPath, Owner());
  });
  sequence.AppendInterval(ReadyGoSeconds);
  sequence.AppendCallback([this] {
    if (Node* question = answerTransform) question->SetActive(true);
    if (Node* shown = readyGo) shown->Destroy();
  });
  if (Node* question = answerTransform) {
    if (Tween* fade = QuestionPictures::Fade(*question, 1, QuestionFadeSeconds)) {
      sequence.Append(*fade);
    }
  }
}

void NewModePictureArea::OnPointerClick(const PointerEvent& eventData) {
  Node* question = answerTransform;
  if (blocksClick || gameOver || !question || !question->IsShown()) return;
  if (!QuestionPictures::IsTap(eventData, TapSlop)) return;
  const Vec2 point = QuestionPictures::ToPicture(*question, eventData.position);
  switch (MatchAnswer(point)) {
    case NewModeMatchResult::Wrong:
      QuestionPictures::PlaceMark(wrongMarkPrefab, *question, point);
      // Set before the event is raised, so it already holds while listeners run. A tap outside the
      // choices leaves it false, and the player may tap again.
      gameOver = true;
      GameEvents::Current().GameFailEvent.Raise();
      break;
    case NewModeMatchResult::Correct:
      gameOver = true;
      GameEvents::Current().GameWinEvent.Raise();
      break;
    default:
      break;
  }
}

NewModeMatchResult NewModePictureArea::MatchAnswer(Vec2 position) {
  if (!answers) return NewModeMatchResult::OutOfBounds;
  // Choices are numbered from 1 and the first box hit decides. With answerOrder 2, a point inside
  // both box 1 and box 2 is Wrong.
  for (int number = 1; number <= static_cast<int>(answers->size()); ++number) {
    const NewModePictureAnswer& answer = (*answers)[number - 1];
    if (!QuestionPictures::Hits(answer, position)) continue;
    if (number != answerOrder) return NewModeMatchResult::Wrong;
    // Has to precede the event, so that an OnAnswerMatched run by it finds the flag set.
    isSelfClicked = true;
    GameEvents::Current().ClickMatchedEvent.Raise(number);
    return NewModeMatchResult::Correct;
  }
  return NewModeMatchResult::OutOfBounds;
}

void NewModePictureArea::OnAnswerMatched(int matchedOrder) {
  HideHintMagnifier();
  Node* question = answerTransform;
  if (!answers || !question || matchedOrder < 1 || matchedOrder > static_cast<int>(answers->size()))
    return;
  Node* mark = QuestionPictures::PlaceMark(correctMarkPrefab, *question,
                                           (*answers)[matchedOrder - 1].Position);
  // A match that was not tapped here gets its mark but raises no position event. Clearing the flag
  // makes it count for one match.
  if (!isSelfClicked) return;
  isSelfClicked = false;
  const Vec2 world = mark ? mark->WorldPosition() : question->WorldPosition();
  GameEvents::Current().ClickMatchedPositionEvent.Raise(AnswerPosition(world, matchedOrder));
}

Vec2 NewModePictureArea::ZoomIn(Vec2 position) {
  Node* story = storyTransform;
  return story ? PictureZoom::ZoomIn(*story, scale, position) : Owner().WorldPosition();
}

void NewModePictureArea::ZoomOut() {
  if (Node* story = storyTransform) PictureZoom::ZoomOut(*story, scale);
}

}  // namespace mirelune
