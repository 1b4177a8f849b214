/*
 * Turns touches on one picture into taps, pinches and pans. A tap is converted to picture units
 * and matched against the answers, and a hit is not marked directly: it raises ClickMatchedEvent,
 * whose listeners, this picture among them, set the Matched flag and draw the mark. CheckIfWin
 * then reads those flags, so it has to run after the event. A pinch likewise goes out as events
 * and comes back through the inherited handlers, while a pan moves the node directly.
 */
#include "play/pictures/picture_area.h"

#include "engine/device.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/events/game_events.h"
#include "play/pictures/picture_events.h"
#include "play/pictures/picture_zoom.h"

namespace mirelune {

void DiffItem::OnAttach() { image = Owner().Need<Image>(); }

void DiffItem::SetIsAnother(bool isAnother) {
  if (anotherSprite) {
    // With an altered sprite, only the altered side changes and the other keeps the look it has.
    // Without one, the overlay is shown on the unaltered side and hidden on the altered one.
    if (!isAnother) return;
    if (image) image->sprite = anotherSprite;
    Owner().SetActive(true);
  } else {
    Owner().SetActive(!isAnother);
  }
}

void PictureArea::OnAttach() { rawImage = Owner().Need<Image>(); }

Node& PictureArea::Picture() const { return Owner(); }

void PictureArea::OnStart() { ListenToPictureEvents(*this); }

void PictureArea::OnDestroy() { StopListeningToPictureEvents(*this); }

void PictureArea::SetAnswers(int levelId, const std::vector<PictureAnswer*>& list, int random,
                             bool isDown) {
  answers = list;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const int order = answers[i]->Order;
    if (order < 0 || order >= static_cast<int>(diffItems.size()) || !diffItems[order]) continue;
    // Bit i decides which picture gets the altered look, so both pictures need the same `random`
    // to come out as opposites. With random = 5, binary 101, the upper one is altered at list
    // places 0 and 2 and the lower one at place 1.
    const bool upperAltered = (random >> (i % 32)) & 1;
    diffItems[order]->SetIsAnother(upperAltered != isDown);
  }
  if (rawImage) rawImage->sprite = StoryAssetsManager::GetLevelPicture(levelId);
}

Vec2 PictureArea::ScreenToPicture(Vec2 screenPoint) const {
  const Node& picture = Picture();
  // ScreenToLocal measures from the pivot, so the pivot's own distance from the centre is added.
  // With a pivot at (0, 0) and a size of 800 by 600, local (400, 300) becomes (0, 0).
  return picture.ScreenToLocal(screenPoint) + (picture.pivot - anchor::Center) * picture.Size();
}

Vec2 PictureArea::PictureToScreen(Vec2 place) const {
  const Node& picture = Picture();
  return Camera::Main().WorldToScreen(
      picture.LocalToWorld(place - (picture.pivot - anchor::Center) * picture.Size()));
}

void PictureArea::OnPointerClick(const PointerEvent& event) {
  // blocksClick outlives the gesture that set it, until the next StartDrag, so that lifting the
  // finger after a pan is not taken for a tap.
  if (blocked || isPinching || blocksClick || event.dragging) return;
  if (Distance(event.position, event.pressPosition) > TapSlop) return;

  const Vec2 point = ScreenToPicture(event.position);
  switch (MatchAnswer(point)) {
    case MatchResult::Wrong:
      MatchWrong(point);
      break;
    case MatchResult::Correct:
      CheckIfWin();
      break;
    case MatchResult::AlreadyMatched:
      break;
  }
}

MatchResult PictureArea::MatchAnswer(Vec2 position) {
  MatchResult result = MatchResult::Wrong;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    PictureAnswer& answer = *answers[i];
    if (Distance(answer.Position, position) >= HitRadius) continue;
    if (!answer.Matched) {
      // Set before the event, because OnAnswerMatched has to know which picture was tapped.
      isSelfClicked = true;
      GameEvents::Current().ClickMatchedEvent.Raise(static_cast<int>(i) + 1);
      return MatchResult::Correct;
    }
    // The search goes on past a found answer within reach, since an open one may overlap it. The
    // first open one in list order wins, not the nearest.
    result = MatchResult::AlreadyMatched;
  }
  return result;
}

void PictureArea::OnAnswerMatched(int answerOrder) {
  if (answerOrder < 1 || answerOrder > static_cast<int>(answers.size())) return;
  HideHintMagnifier();
  PictureAnswer& answer = *answers[answerOrder - 1];
  answer.Matched = true;
  if (Node* mark = CreateMark(answerOrder)) SendClickMatched(*mark, answer);
}

Node* PictureArea::CreateMark(int answerOrder) {
  if (answerOrder < 1 || answerOrder > static_cast<int>(answers.size())) return nullptr;
  return CreateMark(answers[answerOrder - 1]->Position);
}

Node* PictureArea::CreateMark(Vec2 position) {
  if (!correctMarkPrefab) return nullptr;
  Node& mark = Instantiate(correctMarkPrefab, Picture());
  mark.At(position);
  if (auto* ring = mark.Need<Image>()) ring->fillAmount = 0;
  // In the mirrored picture this takes the mirror off the mark's contents.
  if (mark.ChildCount() > 0) mark.Child(0).scale = sourceScale;
  corrects.emplace_back(mark);
  return &mark;
}

void PictureArea::SendClickMatched(Node& correctMark, const PictureAnswer& answer) {
  // Each picture that hears of the find draws a mark, but only the tapped one holds this flag, so
  // the position goes out once. The number sent is Order + 1, not the place in the list that
  // ClickMatchedEvent carries.
  if (!isSelfClicked) return;
  isSelfClicked = false;
  GameEvents::Current().ClickMatchedPositionEvent.Raise(
      AnswerPosition(correctMark.WorldPosition(), answer.Order + 1));
}

void PictureArea::MatchWrong(Vec2 position) {
  if (wrongMarkPrefab) Instantiate(wrongMarkPrefab, Picture()).At(position);
  GameEvents::Current().ClickWrongEvent.Raise();
}

void PictureArea::CheckIfWin() {
  const bool allFound =
      std::ranges::all_of(answers, [](const auto& answer) { return answer->Matched; });
  if (allFound) {
    GameEvents::Current().GameWinEvent.Raise();
    return;
  }
  // The winning find has returned above and is not counted; of the others, the second, the fourth
  // and so on raise the event.
  if (++CorrectTime % 2 == 0) GameEvents::Current().CreateBlockEvent.Raise();
}

void PictureArea::ChangeToGrayMode() {
  if (rawImage) rawImage->grey = true;
  for (Image* image : Picture().GetAllInChildren<Image>()) {
    if (image->Owner().IsShown()) image->grey = true;
  }
}

void PictureArea::ShowAutoHint(Vec2 hintPosition) {
  if (Node* effect = InstantiateAt("Prefabs/Effects/AutoHint", Picture())) effect->At(hintPosition);
}

void PictureArea::ShowAreaHint(Vec2 hintPosition, Vec2 hintSize) {
  if (Node* effect = InstantiateAt("Prefabs/Effects/AreaHint", Picture())) {
    effect->At(hintPosition).Sized(hintSize);
  }
}

HintMagnifier* PictureArea::ShowHint(Vec2 hintPosition) {
  // The base method overwrites hintMagnifier, so the earlier one is destroyed while it can still
  // be reached.
  HideHintMagnifier();
  return ZoomablePicture::ShowHint(hintPosition);
}

// Zoom and pan.

bool PictureArea::IsScreenPointInsideImage(Vec2 screenPoint) const {
  const Node& picture = Picture();
  const Vec2 size = picture.Size();
  const Vec2 q = picture.ScreenToLocal(screenPoint) + picture.pivot * size;
  return q.x > 0 && q.x < size.x && q.y > 0 && q.y < size.y;
}

Vec2 PictureArea::PointerWorld() const {
  const auto& touches = Input::Current().Touches();
  return touches.empty() ? Vec2() : Camera::Main().ScreenToWorld(touches.front().position);
}

void PictureArea::OnUpdate() {
  const auto& touches = Input::Current().Touches();
  if (touches.size() == 2) {
    // The finger left after a pinch then starts a new drag with a fresh offset, so the picture
    // does not jump.
    isDragging = false;
    if (isPinching) {
      Pinch();
    } else {
      StartPinch();
    }
    return;
  }
  isPinching = false;
  if (touches.size() == 1) {
    if (isDragging) {
      Drag();
    } else {
      StartDrag();
    }
  } else {
    isDragging = false;
  }
}

void PictureArea::StartPinch() {
  const auto& touches = Input::Current().Touches();
  if (!IsScreenPointInsideImage(touches[0].position)) return;
  const Node& picture = Picture();
  const Vec2 size = picture.Size();
  const Vec2 m = picture.ScreenToLocal((touches[0].position + touches[1].position) / 2);
  // The midpoint as a fraction of the size, to serve as the new pivot: local (200, -150) from a
  // central pivot on 800 by 600 gives (0.75, 0.25).
  const Vec2 n = (m + picture.pivot * size) / size;
  if (n.y <= 0 || n.y >= 1) return;
  isPinching = true;
  blocksClick = true;
  GameEvents::Current().ImagePivotEvent.Raise(n);
}

void PictureArea::Pinch() {
  const auto& touches = Input::Current().Touches();
  const Vec2 p0 = touches[0].position, p1 = touches[1].position;
  const Vec2 d0 = touches[0].delta, d1 = touches[1].delta;
  const float previous = Distance(p0 - d0, p1 - d1);
  const float current = Distance(p0, p1);
  scale = std::min(MaxZoom, std::max(1.f, scale - (previous - current) * zoomSpeed));
  // The scale goes out before the anchor, whose handler limits the position by the scale the
  // picture then has. A spread from 300 to 400 pixels adds 100 * 0.001 = 0.1 to the zoom.
  GameEvents::Current().ImageScaleEvent.Raise(scale);
  GameEvents::Current().ImageAnchorEvent.Raise(Picture().anchoredPosition + (d0 + d1) / 2);
}

void PictureArea::StartDrag() {
  const Vec2 screen = Input::Current().Touches().front().position;
  dragStartPos = Picture().ScreenToLocal(screen);
  starDragOffset = PointerWorld() - Picture().WorldPosition();
  isDragging = true;
  blocksClick = false;
}

void PictureArea::Drag() {
  Node& picture = Picture();
  const Vec2 screen = Input::Current().Touches().front().position;
  if (Distance(picture.ScreenToLocal(screen), dragStartPos) > DragSlop) blocksClick = true;
  Vec2 world = PointerWorld() - starDragOffset;
  world.x *= sourceScale.x;
  picture.SetWorldPosition(world);
  LimitToBoundary();
}

// The zoom under way stops before another starts; a picture at rest keeps its tweens.
Vec2 PictureArea::ZoomIn(Vec2 position) {
  Tweens::KillAll(Picture());
  return PictureZoom::ZoomIn(Picture(), scale, position, sourceScale);
}

void PictureArea::ZoomOut() {
  if (scale > 1) Tweens::KillAll(Picture());
  PictureZoom::ZoomOut(Picture(), scale, sourceScale);
}

// Same levels.

void FindSameArea::SetAnswers(int levelId, const std::vector<PictureAnswer*>& list, int,
                              bool isDown) {
  answers = list;
  if (rawImage) rawImage->sprite = StoryAssetsManager::GetFindSameLevelPicture(levelId, isDown);
}

void FindSameArea::OnAnswerMatched(int answerOrder) {
  if (matchOrder == -1) {
    // Half a pair only waits here, and its answer stays unmatched: 3 and then 3 completes a pair,
    // 3 and then 5 completes none.
    matchOrder = answerOrder;
    if (isSelfClicked) {
      isSelfClicked = false;
      CreateMark(answerOrder);
    }
    return;
  }
  // Cleared before the tests below, so that the next find starts a new pair whatever comes of this
  // one.
  const int pending = std::exchange(matchOrder, -1);
  // A place that this picture's list lacks completes no pair here.
  const auto lacks = [answerOrder](const PictureArea* area) {
    return area && answerOrder > static_cast<int>(area->answers.size());
  };
  if (answerOrder != pending || lacks(this) || lacks(partner)) return;
  PictureArea::OnAnswerMatched(answerOrder);
}

}  // namespace mirelune
