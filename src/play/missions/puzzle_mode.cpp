/*
 * Cuts a picture into tiles, displaces a few of them and lets the player swap pairs until each is
 * home. Init builds and displaces the tiles, Show reveals them or finishes at once when there are
 * none, and each tile's click leads to CheckMatch, which keeps the first pick in curPiece until a
 * second one arrives. The last match starts a chain, Initialize, OnEnter, OnEnterComplete, OnExit,
 * OnExitComplete, in which each sequence's final callback calls the next step.
 */
#include "play/missions/puzzle_mode.h"

#include <cmath>

#include "engine/data/log.h"
#include "engine/device.h"
#include "engine/tween/tweens.h"
#include "foundation/guides/tutorial_panel.h"
#include "foundation/settings/player_prefs.h"
#include "play/play_services.h"

namespace mirelune {
namespace {

// The tutorial overlay's pointing hand on one tile, over a clear screen.
void ShowButtonTutorial(PuzzleItem& tile, Action action) {
  TutorialPanel* panel = TutorialPanel::ButtonTutorial(tile.button, std::move(action), false);
  if (!panel) return;
  panel->SetMaskAlpha(0);
  const Node& node = tile.Owner();
  panel->SetClickHand(node.LocalToWorld(node.LocalRect().Center()));
}

void HideTutorial() { TutorialPanel::Hide(); }

}  // namespace

// Leaves tile and holder hidden at the tile's home; SetOnClickAction shows those that take part.
void PuzzleItem::Init(Sprite sprite, Vec2 origin, PuzzleHolder& holder) {
  if (itemImage) {
    itemImage->sprite = std::move(sprite);
    Owner().Sized(itemImage->sprite.region.Size());
  }
  originPos = origin;
  Owner().At(origin);
  puzzleHolder = holder;
  holder.Owner().Sized(Owner().Size()).At(origin);
  Owner().SetActive(false);
  if (button) button->onClick.Add(*this, [this] { OnClickButton(); });
}

void PuzzleItem::SetOnClickAction(Vec2 startPos, std::function<void(PuzzleItem&)> onClickAction) {
  Owner().SetActive(true);
  newPos = startPos;
  Owner().At(startPos);
  OnClickAction = std::move(onClickAction);
  if (PuzzleHolder* holder = puzzleHolder) holder->Owner().SetActive(true);
}

void PuzzleItem::OnClickButton() {
  if (!isMatched && OnClickAction) OnClickAction(*this);
}

void PuzzleItem::SetSelected(bool isSelected) {
  if (Node* selection = selectFrame) selection->SetActive(isSelected);
}

void PuzzleItem::CheckPos() {
  SetSelected(false);
  // A tile within 5 units is snapped home and closed to clicks, so a solved tile can't be swapped
  // away again.
  if (Distance(Owner().anchoredPosition, originPos) > HomeTolerance) return;
  isMatched = true;
  Owner().anchoredPosition = originPos;
  if (Node* border = frame) border->SetActive(false);
  if (AnimatedButton* press = button) press->interactable = false;
  if (PuzzleHolder* holder = puzzleHolder) holder->Owner().SetActive(false);
}

void PuzzleMode::Init(int levelId, Action onComplete) {
  Init(StoryAssetsManager::GetLevelPicture(levelId), std::move(onComplete));
}

void PuzzleMode::Init(const Sprite& picture, Action onComplete) {
  isGuide = CPlayerPrefs::GetInt(GuideKey) == 0;
  // Stored before the checks below, so that Show can still run it when a missing picture or part
  // leaves puzzleList empty.
  OnComplete = std::move(onComplete);
  if (!picture || !image || !holderArea || !itemArea || !holderPrefab || !itemPrefab) return;
  image->sprite = picture;
  const Vec2 size = picture.region.Size();
  Log("width = {}", size.x);
  Log("height = {}", size.y);

  columns = std::max(1, columns);
  rows = std::max(1, rows);
  // Rounding up makes the tiles reach the far edge, and the intersection below clips what runs
  // past it: 1001 wide in 4 columns gives 251, and the last tile spans 753 to 1001.
  const float tileWidth = std::ceil(size.x / columns), tileHeight = std::ceil(size.y / rows);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      Sprite tile = picture;
      tile.region = Rect::At(picture.region.min + Vec2(j * tileWidth, i * tileHeight),
                             {tileWidth, tileHeight})
                        .Intersection(picture.region);
      auto& holder = Instantiate<PuzzleHolder>(holderPrefab, *holderArea);
      auto& item = Instantiate<PuzzleItem>(itemPrefab, *itemArea);
      item.Init(tile, {size.x / columns * j, size.y / rows * i}, holder);
      allTiles.emplace_back(item);
    }
  }

  std::vector<Ref<PuzzleItem>> shuffled = allTiles;
  if (shuffled.size() < 2) return;
  Rng().Shuffle(shuffled);
  // Fewer than two displaced tiles could never be solved, and there are only so many tiles.
  const int n = std::clamp(randomCount, 2, static_cast<int>(shuffled.size()));
  puzzleList.assign(shuffled.begin(), shuffled.begin() + n);

  // Pairs from both ends inwards: with n = 4, tile 0 trades homes with 3, and 1 with 2.
  for (int k = 0; k < n / 2; ++k) {
    PuzzleItem& first = *puzzleList[k];
    PuzzleItem& last = *puzzleList[n - 1 - k];
    StartAt(first, last.originPos);
    StartAt(last, first.originPos);
  }
  // An odd count leaves the middle tile unpaired, so it joins another pair. With n = 5 and r = 0,
  // tile 0 already stands at home 4; tile 2 takes that place, tile 0 goes to home 2 and tile 4
  // stays at home 0. The other tile's current position is used because its own home is already
  // taken by its partner.
  if (n % 2 == 1) {
    const int m = n / 2;
    int r = m;
    while (r == m) r = Rng().Range(0, n);
    PuzzleItem& middle = *puzzleList[m];
    PuzzleItem& other = *puzzleList[r];
    StartAt(middle, other.Owner().anchoredPosition);
    StartAt(other, middle.originPos);
  }
}

void PuzzleMode::StartAt(PuzzleItem& tile, Vec2 position) {
  tile.SetOnClickAction(position, [this](PuzzleItem& piece) { CheckMatch(piece); });
}

void PuzzleMode::Show() {
  // Without a picture to cut, or tiles to swap, there is nothing to solve.
  if (puzzleList.empty()) {
    Run(OnComplete);
    return Owner().Destroy();
  }
  SetActive(true);
  if (!isGuide || puzzleList.empty()) return;
  PuzzleItem* first = puzzleList[Rng().Range(0, static_cast<int>(puzzleList.size()))];
  if (first) PointAt(*first, true);
}

// The tile's own click, which the overlay passes on, moves the guide on.
void PuzzleMode::PointAt(PuzzleItem& tile, bool) { ShowButtonTutorial(tile, nullptr); }

// Marks the guide as seen at the first pick, then points at the tile that started on the selected
// one's home. Swaps don't update newPos, so this match holds only before the first swap.
void PuzzleMode::MoveGuideOn(PuzzleItem& selected) {
  CPlayerPrefs::SetInt(GuideKey, 1);
  for (PuzzleItem* tile : puzzleList) {
    if (tile && Distance(tile->newPos, selected.originPos) <= PuzzleItem::HomeTolerance) {
      HideTutorial();
      PointAt(*tile, false);
      return;
    }
  }
}

void PuzzleMode::CheckMatch(PuzzleItem& piece) {
  // Taps during a swap are dropped, as curPiece is not cleared until both tiles have landed.
  if (isMoving || piece.isMatched) return;
  PuzzleItem* selected = curPiece;
  if (!selected) {
    curPiece = piece;
    piece.SetSelected(true);
    if (isGuide) MoveGuideOn(piece);
    return;
  }
  if (selected == &piece) return;

  // Reads back the key MoveGuideOn wrote at the first pick, so the guide ends with the first swap.
  isGuide = CPlayerPrefs::GetInt(GuideKey) == 0;
  if (!isGuide) HideTutorial();
  isMoving = true;
  selected->SetSelected(true);
  piece.SetSelected(true);
  const Ref<PuzzleItem> a = selected, b = piece;
  Sequence& swap = NewSequence(*this);
  swap.Append(DoAnchorPos(selected->Owner(), piece.Owner().anchoredPosition, SwapSeconds));
  swap.Join(DoAnchorPos(piece.Owner(), selected->Owner().anchoredPosition, SwapSeconds));
  swap.AppendCallback([this, a, b] {
    if (PuzzleItem* tile = a) tile->CheckPos();
    if (PuzzleItem* tile = b) tile->CheckPos();
    curPiece = nullptr;
    isMoving = false;
    const bool solved = std::ranges::all_of(
        puzzleList, [](const Ref<PuzzleItem>& tile) { return !tile || tile->isMatched; });
    if (!solved) return;
    HideTutorial();
    if (Node* holders = holderArea) holders->SetActive(false);
    if (Node* items = itemArea) items->SetActive(false);
    Initialize();
    OnEnter();
  });
}

void PuzzleMode::KillTween() {
  if (Tween* tween = tweener) tween->Kill();
  tweener = nullptr;
}

// Lays strips as long as the area's diagonal, so that they cover it at any rotation. An area of
// 800 by 600 has a diagonal of 1000; strips 200 wide then number five, centred at -400, -200, 0,
// 200 and 400.
void PuzzleMode::Initialize() {
  Node& area = container ? *container : Owner();
  const float diagonal = area.Size().Length();
  const int strips = static_cast<int>(std::ceil(diagonal / cellSize));
  area.rotation.z = rotation;
  cellList.clear();
  for (int i = 0; i < strips; ++i) {
    Node* strip = stripPrefab ? &Instantiate(stripPrefab, area) : nullptr;
    if (!strip) break;
    strip->Sized({cellSize, diagonal}).At({(i + 0.5f) * cellSize - cellSize * strips / 2, 0});
    // Edge-on, so the strip can't be seen until OnEnter turns it flat.
    strip->rotation.y = 90;
    cellList.emplace_back(*strip);
  }
}

void PuzzleMode::OnEnter() {
  KillTween();
  Sequence& cover = NewSequence(*this);
  for (std::size_t i = 0; i < cellList.size(); ++i) {
    if (Node* strip = cellList[i])
      cover.Insert(i * StripStagger, DoRotate(*strip, {}, TurnSeconds));
  }
  cover.AppendCallback([this] { OnEnterComplete(); });
  tweener = cover;
}

// The strips lie flat over the picture by now, so it and the mask can be switched off unseen
// before OnExit turns the strips away.
void PuzzleMode::OnEnterComplete() {
  if (Image* whole = image) whole->SetEnabled(false);
  if (Image* mask = maskImage) mask->SetEnabled(false);
  OnExit();
}

void PuzzleMode::OnExit() {
  Sequence& uncover = NewSequence(*this);
  const std::size_t count = cellList.size();
  for (std::size_t k = 0; k < count; ++k) {
    // Last strip first: with five strips the starts run from 0 to 0.08 s and the wipe ends at 0.58
    // s.
    if (Node* strip = cellList[count - 1 - k]) {
      uncover.Insert(k * StripStagger, DoRotate(*strip, {0, 90, 0}, TurnSeconds));
    }
  }
  uncover.AppendCallback([this] { OnExitComplete(); });
  tweener = uncover;
}

void PuzzleMode::OnExitComplete() {
  Run(OnComplete);
  Owner().Destroy();
}

}  // namespace mirelune
