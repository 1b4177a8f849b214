/*
 * Fills a pair of pictures with a level's two photos and answers, gives hints on them and swaps in
 * new pictures for the next level. SetBattleMatch builds the answers, which PhotoGameArea owns,
 * and SetPicture gives each picture pointers to them. NextLevel therefore detaches the old
 * pictures before it calls SetBattleMatch on the new ones. ShowHint keeps its stage in
 * curHintAnswer between calls.
 */
#include "community/battle/photo_game_area.h"

#include "community/battle/challenge_level_animation.h"
#include "community/levels/level_res_config.h"
#include "engine/device.h"
#include "engine/ui/image.h"

namespace mirelune {
namespace {

// The pointers lead into the given vector and hold only until it is reassigned or grows, so they
// are rebuilt whenever the answers are.
std::vector<PictureAnswer*> Pointers(std::vector<PictureAnswer>& answers) {
  std::vector<PictureAnswer*> pointers;
  pointers.reserve(answers.size());
  for (PictureAnswer& answer : answers) pointers.push_back(&answer);
  return pointers;
}

}  // namespace

void PhotoPictureArea::OnCreate() { areaSize = Owner().sizeDelta; }

void PhotoPictureArea::SetPicture(const std::shared_ptr<Texture>& picture,
                                  const std::vector<PictureAnswer*>& list) {
  if (Image* raw = rawImage) {
    // Starts from an empty sprite, so a null picture leaves no trace of the previous photo.
    raw->sprite = Sprite();
    if (picture) {
      raw->sprite.texture = picture;
      raw->sprite.region = {{0, 0}, picture->Size()};
    }
    SetProportion(*raw);
  }
  answers = list;
}

void PhotoPictureArea::SetProportion(Image& raw) {
  // Covers a SetPicture that comes before OnCreate has recorded the size.
  if (areaSize == Vec2()) areaSize = Owner().sizeDelta;
  const Vec2 area = areaSize;
  const Vec2 own = raw.sprite ? raw.sprite.region.Size() : area;
  Node& view = raw.Owner();
  // In an area 300 wide, a 600 by 800 photo becomes 300 by 400, while an 800 by 600 one takes the
  // whole area. The test for a width of zero or less also keeps the division below from dividing
  // by zero.
  if (own.x > own.y || own.x <= 0) {
    view.sizeDelta = area;
  } else {
    view.sizeDelta = {area.x, area.x * own.y / own.x};
  }
}

// Destroys the marks but leaves the list itself to the caller; marks already gone are skipped.
void PhotoGameArea::DestroyCorrect(const std::vector<Ref<Node>>& objs) {
  for (const Ref<Node>& mark : objs) {
    if (Node* node = mark) node->Destroy();
  }
}

void PhotoGameArea::SetBattleMatch(const std::shared_ptr<LevelResConfig>& levelConfig) {
  if (!levelConfig) return;
  for (PhotoPictureArea* area : {upPicArea.Get(), downPicArea.Get()}) {
    if (!area) continue;
    DestroyCorrect(area->GetCorrects());
    area->corrects.clear();
  }
  // ShowHint works through upArea and downArea, so they must follow whenever NextLevel puts in new
  // pictures.
  upArea = upPicArea.Get();
  downArea = downPicArea.Get();
  upAnswers = levelConfig->GenerateAnswers(0);
  downAnswers = levelConfig->GenerateAnswers(1);
  upPointers = Pointers(upAnswers);
  downPointers = Pointers(downAnswers);
  if (PhotoPictureArea* up = upPicArea) up->SetPicture(levelConfig->Textures[0], upPointers);
  if (PhotoPictureArea* down = downPicArea) {
    down->SetPicture(levelConfig->Textures[1], downPointers);
  }
}

// Takes two calls for each hint. The first outlines a region in one picture and returns nothing;
// the second zooms in, marks the spot and returns its position with a 1-based order, so the third
// answer gives 3.
std::optional<AnswerPosition> PhotoGameArea::ShowHint() {
  auto unfound = std::ranges::find_if(upAnswers, [](const auto& a) { return !a.Matched; });
  if (unfound == upAnswers.end() || !upArea || !downArea) return std::nullopt;
  PictureAnswer& target = *unfound;
  const int order = static_cast<int>(unfound - upAnswers.begin()) + 1;

  if (!curHintAnswer) {
    curHintAnswer = &target;
    curHintAnswerOrder = order;
    ResetPictureZoom();
    // The choice is remembered so that the second call marks the same picture: 1 means the lower
    // one, anything else the upper.
    curHintAnswerArea = Rng().Range(0, 2);
    PictureArea& chosen = curHintAnswerArea == 1 ? *downArea : *upArea;
    // The region is half the picture each way: 200 by 150 on a 400 by 300 picture.
    const Vec2 size = chosen.Owner().Size() / 2;
    chosen.ShowAreaHint(GetTargetPosition(target.Position, size), size);
    return std::nullopt;
  }

  curHintAnswer = nullptr;
  curHintAnswerOrder = -1;
  const Vec2 upper = upArea->ZoomIn(target.Position);
  const Vec2 lower = downArea->ZoomIn(target.Position);
  const bool onLower = curHintAnswerArea == 1;
  PictureArea& chosen = onLower ? *downArea : *upArea;
  const std::vector<PictureAnswer>& own = onLower ? downAnswers : upAnswers;
  const std::size_t index = static_cast<std::size_t>(order - 1);
  // Each photo has its own point for a difference, so the chosen picture's is used, with the upper
  // one's as a fallback if its list is shorter.
  chosen.ShowHint(index < own.size() ? own[index].Position : target.Position);
  return AnswerPosition(onLower ? lower : upper, order);
}

void PhotoGameArea::NextLevel(const std::shared_ptr<LevelResConfig>& levelConfig, Action callback) {
  PhotoPictureArea* oldUp = upPicArea;
  PhotoPictureArea* oldDown = downPicArea;
  if (!levelConfig || !oldUp || !oldDown || !picAreaPrefab) return;
  Node& old1 = oldUp->Owner();
  Node& old2 = oldDown->Owner();
  // The leaving pictures let go of this level's answers, which the new level replaces, and take
  // no more taps.
  for (PhotoPictureArea* old : {oldUp, oldDown}) {
    DestroyCorrect(old->GetCorrects());
    old->answers.clear();
    old->BlockClick(true);
  }

  PhotoPictureArea* newUp = Instantiate(picAreaPrefab, *old1.Parent()).Need<PhotoPictureArea>();
  PhotoPictureArea* newDown = Instantiate(picAreaPrefab, *old2.Parent()).Need<PhotoPictureArea>();
  if (!newUp || !newDown) return;
  // Must come before SetBattleMatch, which fills whatever these two fields hold.
  upPicArea = newUp;
  downPicArea = newDown;
  const Vec2 start = ChallengeLevelAnimation::GetAnchoredPosiotion(newUp->Owner());
  newUp->Owner().anchoredPosition = start;
  // The pictures start at opposite offsets: if the upper starts at (0, 900), the lower starts at
  // (0, -900).
  newDown->Owner().anchoredPosition = -start;
  SetBattleMatch(levelConfig);

  Ref<Node> leavingUp(old1), leavingDown(old2);
  ChallengeLevelAnimation::ShowAnimation(
      old1, old2, newUp->Owner(), newDown->Owner(),
      Guard([leavingUp, leavingDown, callback = std::move(callback)] {
        // The callback runs before the old pictures are destroyed, each only if it still exists.
        Run(callback);
        if (Node* node = leavingUp) node->Destroy();
        if (Node* node = leavingDown) node->Destroy();
      }));
}

}  // namespace mirelune
