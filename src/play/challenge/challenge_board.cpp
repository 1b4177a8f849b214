/*
 * Builds one board of look-alike cells with a single odd one and judges the tap on it. The asset
 * manager draws an item set and lends out cells, which move between an open and a closed list so
 * that the next board can take them again. A board picks its sprites as it is created, needs its
 * scale before `Init` lays the grid out, and then takes one tap. A find raises
 * `ClickMatchedEvent`; a miss raises `ChallengeFailEvent`, whose flash ends in
 * `ChallengeTimeOutEvent`.
 */
#include "play/challenge/challenge_board.h"

#include <algorithm>
#include <array>

#include "engine/core/services.h"
#include "engine/device.h"
#include "engine/draw/content.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "foundation/events/game_events.h"

namespace mirelune {
namespace {

// The backdrop tint of each item set, at the same index as in `Sets`. A new set needs an entry
// here too: a missing one would be a null pointer that `ParseHex` reads.
constexpr std::array<const char*, ChallengeAssetManager::SetCount> ColorConfig = {
    "FFFFFF", "FFFFFF", "FFF080", "6CD680", "6C2C80"};

const std::array<ChallengeItemSet, ChallengeAssetManager::SetCount>& Sets() {
  static const std::array<ChallengeItemSet, ChallengeAssetManager::SetCount> sets = {{
      {{"Challenge/Sprites/Option_0/a_Bell", "Challenge/Sprites/Option_0/b_Silent-Bell"}},
      {{"Challenge/Sprites/Option_1/a_Closed-Lock", "Challenge/Sprites/Option_1/b_Open-Lock"}},
      {{"Challenge/Sprites/Option_2/a_Empty-Hourglass",
        "Challenge/Sprites/Option_2/b_Running-Hourglass"}},
      {{"Challenge/Sprites/Option_3/a_Open-Umbrella",
        "Challenge/Sprites/Option_3/b_Closed-Umbrella"}},
      {{"Challenge/Sprites/Option_4/a_Full-Moon", "Challenge/Sprites/Option_4/b_Crescent-Moon"}},
  }};
  return sets;
}

// Takes six hex digits in either case and checks nothing. Or-ing with 0x20 folds capitals to small
// letters, so "FFF080" gives 1, 240/255 = 0.94 and 128/255 = 0.50.
Color ParseHex(const char* hex) {
  const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  const auto byte = [&](int at) { return (digit(hex[at]) * 16 + digit(hex[at + 1])) / 255.0f; };
  return Color{byte(0), byte(2), byte(4), 1};
}

}  // namespace

// The item sets and the pool.

ChallengeAssetManager& ChallengeAssetManager::Instance() { return PerRun<ChallengeAssetManager>(); }

// `at` throws for a key outside 0 to 4.
const ChallengeItemSet& ChallengeAssetManager::Set(int key) { return Sets().at(key); }

// The draw stays in `key`, so that `GetBgColor` afterwards answers for the same set.
std::vector<std::string> ChallengeAssetManager::GetOptionSprites(Random& random) {
  key = random.Range(0, SetCount);
  return Set(key).sprites;
}

void ChallengeAssetManager::GetSprite(Random& random, std::string& bg, std::string& answer,
                                      std::string& other) {
  const std::vector<std::string> sprites = GetOptionSprites(random);
  // Cleared before the size check, so a set too small for a board leaves all three names empty;
  // `Init` then lays nothing out.
  bg = answer = other = {};
  if (sprites.size() <= 1) return;
  // Either variant can be the odd one: a draw of 1 makes the second name the answer and the first,
  // at 1 - 1 = 0, the common item.
  const int a = random.Range(0, 2);
  answer = sprites[a];
  other = sprites[1 - a];
  bg = sprites.size() == 3 ? sprites[2] : BackgroundPath;
}

Color ChallengeAssetManager::GetBgColor() const { return ParseHex(ColorConfig.at(key)); }

// Parked cells hang under an inactive node at the stage root, outside any board, so they outlive
// the board they came from. The holder is made on first need, and again if the old one is gone.
Node& ChallengeAssetManager::PoolHolder() {
  if (!parent) {
    Node& holder = Stage::Current().Root().AddChild("ChallengeAssetManager");
    holder.SetActive(false);
    parent = holder;
  }
  return *parent;
}

Image& ChallengeAssetManager::SpawnItems(Node& at) {
  // Cells destroyed since they were parked leave empty references; without this, the front of the
  // list could be a null cell.
  std::erase_if(challengeCloseList, [](const Ref<Image>& cell) { return !cell; });
  Image* cell = nullptr;
  if (!challengeCloseList.empty()) {
    cell = challengeCloseList.front();
    challengeCloseList.erase(challengeCloseList.begin());
    cell->Owner().SetParent(at, false);
  } else {
    Node* made = InstantiateAt(ItemPath, at);
    if (!made) made = &at.AddChild("ChallengeItem");
    cell = &made->GetOrAdd<Image>();
    ++created;
  }
  // A reused cell may still carry the red of `ShowResult`.
  cell->color = Color{1, 1, 1, 1};
  challengeOpenList.emplace_back(cell);
  return *cell;
}

// Must run before the board's node is destroyed: the cells are its descendants and would go with
// it instead of returning to the pool.
void ChallengeAssetManager::UnSpawnItems() {
  for (const Ref<Image>& cell : challengeOpenList) {
    if (!cell) continue;
    cell->Owner().SetParent(PoolHolder(), false);
    challengeCloseList.push_back(cell);
  }
  challengeOpenList.clear();
}

void ChallengeAssetManager::Clear() {
  challengeOpenList.clear();
  challengeCloseList.clear();
  if (Node* holder = parent) holder->Destroy();
  parent = {};
}

// The board.

void ChallengeInitItems::OnCreate() {
  LoadSprites();
  GameEvents::Current().ChallengeFailEvent.Add(*this, [this] { ShowResult(); });
}

void ChallengeInitItems::OnDestroy() { GameEvents::Current().ChallengeFailEvent.Remove(*this); }

void ChallengeInitItems::LoadSprites() {
  ChallengeAssetManager& assets = ChallengeAssetManager::Instance();
  std::string bg;
  assets.GetSprite(Rng(), bg, option_answer, option_other);
  if (Image* back = backGround) {
    if (!bg.empty()) back->sprite = Content::Current().LoadSprite(bg);
    back->color = assets.GetBgColor();
  }
}

// Works only before `Init`, which reads the names once. The backdrop stays that of the set drawn
// in `LoadSprites`.
void ChallengeInitItems::SetAnswer(std::string optionAnswer, std::string optionOther) {
  option_answer = std::move(optionAnswer);
  option_other = std::move(optionOther);
}

void ChallengeInitItems::OnStart() { Init(); }

void ChallengeInitItems::Init() {
  // `laidOut` makes a second call harmless, as when `OnStart` follows the controller's own call.
  // It is set only past these checks, so a call that came too early can be repeated.
  if (laidOut || !content || option_other.empty()) return;
  laidOut = true;
  // Both items in one texture, so that the whole board draws in one batch.
  const std::vector<Sprite> items =
      Content::Current().LoadSpritesTogether({option_other, option_answer});
  const Sprite& common = items[0];
  const Sprite& odd = items[1];
  // The scale is read here, so `SetDifficulty` has no effect on the cells' size afterwards.
  size = challenge::OptionSize(common.region.Size()) * scaleValue;
  const Vec2 area = content->Size();
  shape = challenge::ShapeFor(area, size);
  answerIndex = challenge::OddCellIndex(shape, Rng());

  // A staggered grid: each cell overlaps its neighbour by a fifth of its width, each row covers
  // `coverSize` of the one above, and odd rows step half a cell to the left.
  const float stepX = size.x - challenge::Overlap * size.x;
  const float stepY = size.y * (1 - coverSize);
  // Positions count from the centre with y upwards: an area of 600 by 800 and cells of 100 by 100
  // put the first cell at (-250, 350).
  const Vec2 topLeft{-area.x / 2 + size.x / 2, area.y / 2 - size.y / 2};
  ChallengeAssetManager& assets = ChallengeAssetManager::Instance();
  for (int i = 0; i < shape.Count(); ++i) {
    // Cells fill row by row: with 5 columns, cell 7 is in row 1, column 2.
    const int row = i / shape.columns, column = i % shape.columns;
    Image& cell = assets.SpawnItems(*content);
    Node& node = cell.Owner();
    const bool isOdd = i == answerIndex;
    cell.sprite = isOdd ? odd : common;
    node.SetActive(true);
    node.Sized(isOdd ? challenge::OptionSize(odd.region.Size()) * scaleValue : size);
    // Odd and common cells alike are mirrored at random, so the way an item faces does not give it
    // away.
    node.scale = {Rng().Range(0, 2) == 0 ? 1.0f : -1.0f, 1};
    const float shift = row % 2 == 1 ? static_cast<float>(static_cast<int>(size.x / 2)) : 0;
    node.At({topLeft.x + column * stepX - shift, topLeft.y - row * stepY});
    if (isOdd) answerImage = cell;
  }
  // The marker node takes the odd cell's place in the same parent. `TapAt`, the hint and
  // `AnswerScreenPosition` all read the answer from it, so it must move whenever the odd cell
  // does.
  if (Node* spot = answer; spot && answerImage) {
    spot->SetParent(*content, false);
    spot->At(answerImage->Owner().anchoredPosition);
    spot->SetAsLastSibling();
  }
}

Vec2 ChallengeInitItems::AnswerScreenPosition() const {
  if (!answer || !content) return {};
  return content->LocalToScreen(answer->anchoredPosition);
}

void ChallengeInitItems::TapAt(Vec2 screenPoint) {
  // One tap decides a board; later ones are ignored, also while the odd item flashes.
  if (isEnding || !content || !answer) return;
  isEnding = true;
  const Vec2 tap = content->ScreenToLocal(screenPoint);
  const Vec2 spot = answer->anchoredPosition;
  // The reach is measured in the world, whose unit spans more of the board on a taller screen.
  const float apart =
      Distance(Camera::Main().ScreenToWorld(screenPoint), content->LocalToWorld(spot));
  if (apart < challenge::HitRadius) {
    if (correctMark) {
      Node& mark = Instantiate(correctMark, *content);
      mark.At(spot);
      // The floor of 1 keeps a mark without width from dividing by zero below.
      const float markWidth = std::max(mark.Width(), 1.0f);
      mark.scale =
          Vec2(1, 1) * (scaleValue + std::max(size.x, size.y * (1 - coverSize)) / markWidth);
    }
    // Raised last, as a listener may begin to replace this board at once.
    GameEvents::Current().ClickMatchedEvent.Raise(0);
    return;
  }
  if (wrongMark) Instantiate(wrongMark, *content).At(tap);
  GameEvents::Current().ChallengeFailEvent.Raise();
}

// Also closes the board to taps when the failure did not come from `TapAt`. Without an odd cell
// there is nothing to flash, so the run ends at once.
void ChallengeInitItems::ShowResult() {
  isEnding = true;
  Image* odd = answerImage;
  if (!odd) {
    GameEvents::Current().ChallengeTimeOutEvent.Raise();
    return;
  }
  odd->color = Color{1, 0.2f, 0.2f, 1};
  // Three yoyo legs run red to white, back to red, and to white again, so the item ends in its own
  // colours; the time-out event waits for the last leg.
  DoColor(*odd, Color{1, 1, 1, 1}, FlashLeg)
      .SetDelay(FlashDelay)
      .SetLoops(FlashLegs, LoopType::Yoyo)
      .OnComplete([] { GameEvents::Current().ChallengeTimeOutEvent.Raise(); });
}

}  // namespace mirelune
