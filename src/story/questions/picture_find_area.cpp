/*
 * Turns taps on one picture into finds. OnPointerClick converts the tap, MatchAnswer looks for an
 * unfound item under it and raises the match event, and CheckIfWin then tests whether the list is
 * complete. OnAnswerMatched places the correct mark, and isSelfClicked tells it whether the find
 * was tapped here. Progress is kept in the Matched flags of the borrowed list, not in this object.
 */
#include "story/questions/picture_find_area.h"

#include "foundation/events/game_events.h"
#include "play/pictures/picture_events.h"
#include "story/questions/question_pictures.h"

namespace mirelune {

void PictureFindArea::SetAnswers(int, std::vector<NewModePictureAnswer>* list) { answers = list; }

void PictureFindArea::OnStart() { ListenToPictureEvents(*this); }

void PictureFindArea::OnDestroy() { StopListeningToPictureEvents(*this); }

void PictureFindArea::OnPointerClick(const PointerEvent& eventData) {
  Node* picture = rawImage;
  if (blocksClick || !picture || !QuestionPictures::IsTap(eventData, TapSlop)) return;
  const Vec2 point = QuestionPictures::ToPicture(*picture, eventData.position);
  switch (MatchAnswer(point)) {
    case MatchResult::Wrong:
      QuestionPictures::PlaceMark(wrongMarkPrefab, *picture, point);
      break;
    case MatchResult::Correct:
      // MatchAnswer has already set Matched for this item, so the last find counts in the check.
      CheckIfWin();
      break;
    case MatchResult::AlreadyMatched:
      break;
  }
}

// A found item never hides an unfound one under it: the search goes on past it.
MatchResult PictureFindArea::MatchAnswer(Vec2 position) {
  // Wrong stands when no box is hit, and also when there is no list.
  MatchResult result = MatchResult::Wrong;
  if (!answers) return result;
  for (int number = 1; number <= static_cast<int>(answers->size()); ++number) {
    NewModePictureAnswer& answer = (*answers)[number - 1];
    if (!QuestionPictures::Hits(answer, position)) continue;
    // If item 1 is found and item 2 under it is not, a tap on both passes over 1 and returns
    // Correct for 2. If both are found, the result is AlreadyMatched and no mark is placed.
    if (answer.Matched) {
      result = MatchResult::AlreadyMatched;
      continue;
    }
    answer.Matched = true;
    isSelfClicked = true;
    GameEvents::Current().ClickMatchedEvent.Raise(number);
    return MatchResult::Correct;
  }
  return result;
}

void PictureFindArea::CheckIfWin() {
  // An empty list would pass the loop as a win, but OnPointerClick comes here only after a find,
  // which needs an entry.
  if (!answers) return;
  for (const NewModePictureAnswer& answer : *answers) {
    if (!answer.Matched) return;
  }
  GameEvents::Current().GameWinEvent.Raise();
}

void PictureFindArea::OnAnswerMatched(int answerOrder) {
  HideHintMagnifier();
  Node* picture = rawImage;
  if (!answers || !picture || answerOrder < 1 || answerOrder > static_cast<int>(answers->size()))
    return;
  Node* mark = QuestionPictures::PlaceMark(correctMarkPrefab, *picture,
                                           (*answers)[answerOrder - 1].Position);
  if (!isSelfClicked) return;
  isSelfClicked = false;
  const Vec2 world = mark ? mark->WorldPosition() : picture->WorldPosition();
  GameEvents::Current().ClickMatchedPositionEvent.Raise(AnswerPosition(world, answerOrder));
}

}  // namespace mirelune
