#include "story/questions/picture_find_area.h"

#include "foundation/events/game_events.h"
#include "play/hints/hint_effects.h"
#include "play/pictures/picture_area.h"
#include "play/pictures/picture_events.h"
#include "play/pictures/picture_zoom.h"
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
      CheckIfWin();
      break;
    case MatchResult::AlreadyMatched:
      break;
  }
}

// A found item never hides an unfound one under it: the search goes on past it.
MatchResult PictureFindArea::MatchAnswer(Vec2 position) {
  MatchResult result = MatchResult::Wrong;
  if (!answers) return result;
  for (int number = 1; number <= static_cast<int>(answers->size()); ++number) {
    NewModePictureAnswer& answer = (*answers)[number - 1];
    if (!QuestionPictures::Hits(answer, position)) continue;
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

HintMagnifier* PictureFindArea::ShowHint(Vec2 hintPosition) {
  Node* picture = rawImage;
  if (!picture) return nullptr;
  hintMagnifier = HintMagnifier::Zoom(*picture, hintPosition);
  return hintMagnifier;
}

void PictureFindArea::HideHintMagnifier() { HintMagnifier::Remove(hintMagnifier); }

void PictureFindArea::HandleImagePivotChange(Vec2 pivot) {
  if (Node* picture = rawImage) PictureZoom::HandlePivotChange(*picture, pivot);
}

void PictureFindArea::HandleImageScaleChange(float value) {
  if (Node* picture = rawImage) PictureZoom::HandleScaleChange(*picture, value);
}

void PictureFindArea::HandleImageAnchorChange(Vec2 anchorPos) {
  if (Node* picture = rawImage) PictureZoom::HandleAnchorChange(*picture, anchorPos);
}

void PictureFindArea::LimitToBoundary() {
  if (Node* picture = rawImage) PictureZoom::LimitToBoundary(*picture);
}

Vec2 PictureFindArea::AdjustImageAnchorPosition(Vec2 targetPos, float targetScale,
                                                Vec2 pivot) const {
  const Node* picture = rawImage;
  return picture ? PictureZoom::AdjustImageAnchorPosition(*picture, targetPos, targetScale, pivot)
                 : targetPos;
}

void PictureFindArea::SetPivot(Node* rectTransform, Vec2 pivot) {
  PictureZoom::SetPivot(rectTransform, pivot);
}

void PictureFindArea::AddEffects(Node& parentTransform) {
  PictureArea::AddEffects(parentTransform);
}

}  // namespace mirelune
