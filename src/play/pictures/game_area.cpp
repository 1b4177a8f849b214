/*
 * Builds a level's two pictures from a GameSession and keeps hints, guide and zoom in step between
 * them. SetGameSession comes first: it creates the areas and hands them pointers to the answers
 * owned by the session, which the guide and the hints also use. Matches and zooming come back as
 * game events, which clear a pending hint or move the guide on. Hints take two calls, the first
 * showing a rough region and the second the exact spot.
 */
#include "play/pictures/game_area.h"

#include "engine/device.h"
#include "engine/tween/tweens.h"
#include "foundation/events/game_events.h"
#include "play/missions/special_level_controller.h"
#include "play/pictures/guide.h"

namespace mirelune {

void GameArea::OnStart() {
  GameEvents::Current().ClickMatchedEvent.Add(*this, &GameArea::OnAnswerMatched);
  GameEvents::Current().ImageScaleEvent.Add(*this, &GameArea::HandleImageScaleChange);
}

void GameArea::OnDestroy() {
  GameEvents::Current().ClickMatchedEvent.Remove(*this);
  GameEvents::Current().ImageScaleEvent.Remove(*this);
  if (Tween* tween = changeTween) tween->Kill();
}

namespace {

// The pointers stay valid only while the vector lives and does not reallocate.
std::vector<PictureAnswer*> Pointers(std::vector<PictureAnswer>& answers) {
  std::vector<PictureAnswer*> pointers;
  pointers.reserve(answers.size());
  for (PictureAnswer& answer : answers) pointers.push_back(&answer);
  return pointers;
}

}  // namespace

void GameArea::SetGameSession(std::shared_ptr<GameSession> session) {
  // The session is kept even if a check below ends the build, because its ownership keeps the
  // answers alive for the pointers handed out later.
  gameSession = std::move(session);
  if (!gameSession || !pictureBuilder || !upContainer || !downContainer) return;
  const GameLevel& level = gameSession->RawLevel;
  const MissionType mission = level.MissionType();
  const bool same = mission == MissionType::Same;
  const auto& second = same ? level.PicturePrefabB : level.PicturePrefab;
  if (!level.PicturePrefab || !second) return;

  upArea = pictureBuilder(*upContainer, *level.PicturePrefab, same);
  downArea = pictureBuilder(*downContainer, *second, same);
  if (!upArea || !downArea) return;

  upArea->Setup({1, 1});
  // A scale of -1 in x mirrors the lower picture of a Turns mission; its height is unchanged.
  downArea->Setup(mission == MissionType::Turns ? Vec2(-1, 1) : Vec2(1, 1));
  if (same) {
    // The casts give null if the builder made another kind of area, and then neither is linked.
    auto* up = dynamic_cast<FindSameArea*>(upArea.Get());
    auto* down = dynamic_cast<FindSameArea*>(downArea.Get());
    if (up && down) {
      up->partner = down;
      down->partner = up;
    }
  }

  // One number is drawn for both areas, so whatever they derive from it can agree between the
  // pictures.
  const int random = Rng().Range(0, 65536);
  const std::vector<PictureAnswer*> answers = Pointers(gameSession->Answers);
  upArea->SetAnswers(level.Id, answers, random, false);
  // Unless a Same mission has its own AnswersB, both areas get the same pointers, and a match
  // marked in one holds for the other.
  downArea->SetAnswers(level.Id,
                       same && gameSession->AnswersB ? Pointers(*gameSession->AnswersB) : answers,
                       random, true);
  guideHandPos = answers;
}

void GameArea::ChangeNextPicture(std::shared_ptr<GameSession> session) {
  // The old areas must be noted before SetGameSession overwrites upArea and downArea, or they
  // could not be destroyed after the slide.
  const Ref<PictureArea> oldUp = upArea, oldDown = downArea;
  SetGameSession(std::move(session));
  Sequence& slide = NewSequence(*this);
  for (PictureArea* area : {upArea.Get(), downArea.Get()}) {
    if (!area) continue;
    Node& picture = area->Owner();
    // Each new picture starts one width to the right of where it was built and slides to x 0 in
    // half a second. One that is 600 wide and built at 0 starts at 600. Join runs both slides
    // together.
    picture.anchoredPosition.x += picture.Width();
    slide.Join(DoAnchorPosX(picture, 0, 0.5f));
  }
  slide.OnComplete([oldUp, oldDown] {
    if (PictureArea* area = oldUp) area->Owner().Destroy();
    if (PictureArea* area = oldDown) area->Owner().Destroy();
  });
  changeTween = slide;
}

void GameArea::StartGrayMode(MissionType missionType) {
  if (missionType == MissionType::Gray && upArea) upArea->ChangeToGrayMode();
}

bool GameArea::TryPlaySpecialLevelEffect(MissionType missionType, Action onComplete,
                                         PuzzleMode* puzzleMode) {
  // False here means that onComplete is dropped uncalled, so the caller has to carry on by itself.
  if (!specialLevelController) return false;
  // The Turns effect works on the lower picture; every other mission passes the upper one.
  PictureArea* area = missionType == MissionType::Turns ? downArea.Get() : upArea.Get();
  return specialLevelController->PlayEnterEffect(*this, missionType, area, std::move(onComplete),
                                                 puzzleMode);
}

void GameArea::BlockClick(bool isBlock) {
  if (upArea) upArea->BlockClick(isBlock);
  if (downArea) downArea->BlockClick(isBlock);
}

void GameArea::ResetPictureZoom() {
  if (upArea) upArea->ZoomOut();
  if (downArea) downArea->ZoomOut();
}

// The first level's guide.

PictureAnswer* GameArea::GuideAnswer() {
  if (guideHandPos.size() > 2) return guideHandPos[2];
  if (guideHandPos.empty()) return nullptr;
  return guideHandPos[Rng().Range(0, static_cast<int>(guideHandPos.size()))];
}

void GameArea::ShowGuide(int step, PictureAnswer* matchedAnswer) {
  // A found answer leaves the list first, so no guide points at it again. A step of 0 or less does
  // only this.
  if (matchedAnswer) std::erase(guideHandPos, matchedAnswer);
  if (step <= 0) return;
  guideStep = step;
  if (step == 1) return ShowHandGuide(GuideAnswer());
  // Step 2 swaps the hand for the pinch guide, and any later step removes both.
  RemoveHandGuide();
  if (step == 2) {
    ShowPinchGuide(GuideAnswer());
  } else {
    RemovePinchGuide();
  }
}

void GameArea::ShowHandGuide(PictureAnswer* answer) {
  if (!answer && !guideHandPos.empty()) {
    answer = guideHandPos[Rng().Range(0, static_cast<int>(guideHandPos.size()))];
  }
  if (answer) ShowHandGuide(answer->Position);
}

void GameArea::ShowHandGuide(Vec2 anchoredPosition) {
  if (!handGuidePrefab || !upArea || !downArea) return;
  Node& up = Instantiate(handGuidePrefab, upArea->Owner());
  up.At(anchoredPosition);
  // Only the upper copy has its hand hidden; the lower one keeps the hand as the prefab sets it.
  if (auto* guide = up.Need<HandGuide>()) guide->SetHandActive(false);
  Node& down = Instantiate(handGuidePrefab, downArea->Owner());
  down.At(anchoredPosition);
  upHandObject = up;
  downHandObject = down;
}

void GameArea::RemoveHandGuide() {
  // Visits the references by address so that each is also cleared, which makes a second call
  // harmless.
  for (Ref<Node>* object : {&upHandObject, &downHandObject}) {
    if (Node* node = *object) node->Destroy();
    *object = nullptr;
  }
}

void GameArea::ShowPinchGuide(PictureAnswer* answer) {
  if (!answer && !guideHandPos.empty()) {
    answer = guideHandPos[Rng().Range(0, static_cast<int>(guideHandPos.size()))];
  }
  if (!answer || !pinchGuidePrefab || !downArea) return;
  Node& pinch = Instantiate(pinchGuidePrefab, downArea->Owner());
  pinch.At(answer->Position);
  pinchObject = pinch;
}

void GameArea::RemovePinchGuide() {
  if (Node* node = pinchObject) node->Destroy();
  pinchObject = nullptr;
}

void GameArea::HandleImageScaleChange(float) {
  // The first zoom in step 2 puts the hand where the pinch guide was. Its position has to be read
  // before RemovePinchGuide, and as that clears pinchObject, further zooming adds no more hands.
  if (Node* pinch = pinchObject; pinch && guideStep == 2) ShowHandGuide(pinch->anchoredPosition);
  RemovePinchGuide();
}

// Hints.

PictureAnswer* GameArea::FirstUnfound(int& place) {
  if (!gameSession) return nullptr;
  auto& answers = gameSession->Answers;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (!answers[i].Matched) {
      place = static_cast<int>(i) + 1;
      return &answers[i];
    }
  }
  return nullptr;
}

PictureArea* GameArea::Chosen() const { return curHintAnswerArea == 1 ? downArea : upArea; }

std::optional<AnswerPosition> GameArea::ShowHint() {
  int place = 0;
  PictureAnswer* target = FirstUnfound(place);
  if (!target || !upArea || !downArea) return std::nullopt;

  // Second call: the region is already shown, so both pictures zoom to the answer, the chosen one
  // marks it, and its zoomed position is returned. Clearing the pending state makes the next call
  // start again with a region.
  if (curHintAnswer) {
    curHintAnswer = nullptr;
    curHintAnswerOrder = -1;
    const Vec2 upper = upArea->ZoomIn(target->Position);
    const Vec2 lower = downArea->ZoomIn(target->Position);
    Chosen()->ShowHint(target->Position);
    return AnswerPosition(curHintAnswerArea == 1 ? lower : upper, place);
  }

  curHintAnswer = target;
  curHintAnswerOrder = place;
  ResetPictureZoom();
  const bool night = gameSession->RawLevel.MissionType() == MissionType::Night;
  // A night level takes the lower picture, since the upper one is seen only through the scan
  // window. Otherwise 0 or 1 is drawn at random.
  curHintAnswerArea = night ? 1 : Rng().Range(0, 2);
  PictureArea& chosen = *Chosen();
  // The region is half the picture each way: 300 by 200 for a picture of 600 by 400.
  const Vec2 size = chosen.Owner().sizeDelta / 2;
  chosen.ShowAreaHint(GetTargetPosition(target->Position, size), size);
  return std::nullopt;
}

// Shifts the region at random so that its centre does not give the answer away. For a width of
// 300, half is 150 and the shift runs from -120 to 121. An answer at 100 shifted by 90 gives 190,
// clamped to 150; centred there, the region spans 0 to 300, still covering the answer and ending
// at the edge of a picture 600 wide.
Vec2 GameArea::GetTargetPosition(Vec2 pos, Vec2 hintSize) const {
  const Vec2 h = hintSize / 2;
  const auto around = [](float at, float half) {
    const float offset = Rng().Range(-0.8f * half, 0.8f * half + 1);
    return std::clamp(at + offset, -half, half);
  };
  return {around(pos.x, h.x), around(pos.y, h.y)};
}

void GameArea::OnAnswerMatched(int answerOrder) {
  // Finding the hinted answer by hand cancels the second stage; any other match leaves it pending.
  if (answerOrder == curHintAnswerOrder) {
    curHintAnswer = nullptr;
    curHintAnswerOrder = -1;
  }
}

// Hides the display only. A pending region hint stays pending, so the next ShowHint still gives
// the exact spot.
void GameArea::HideHint() {
  if (upArea) upArea->HideHintMagnifier();
  if (downArea) downArea->HideHintMagnifier();
}

void GameArea::ShowAutoHint() {
  int place = 0;
  PictureAnswer* target = FirstUnfound(place);
  if (!target) return;
  // Zooms out first, so the mark is placed on pictures at rest. The two-stage state of ShowHint is
  // not touched.
  ResetPictureZoom();
  for (PictureArea* area : {upArea.Get(), downArea.Get()}) {
    if (area) area->ShowAutoHint(target->Position);
  }
}

void NightGameArea::SetGameSession(std::shared_ptr<GameSession> session) {
  GameArea::SetGameSession(std::move(session));
  for (PictureArea* area : {upArea.Get(), downArea.Get()}) {
    // Index 0 makes each picture the first child of its container, so its siblings are drawn over
    // it.
    if (area) area->Owner().SetSiblingIndex(0);
  }
  // Comes after the base call, which creates upArea. The upper picture then belongs to the scan
  // window's child and not to its container.
  if (Node* child = scanChild; child && upArea) upArea->Owner().SetParent(*child);
}

}  // namespace mirelune
