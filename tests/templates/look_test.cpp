// Small things a player sees on the drawn screen: a badge's picture beside its words, counters
// that nothing shows through, and a lucky spin's ring that leaves its prize readable.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "catalog/counters/coin_group.h"
#include "catalog/rewards/spin_reward_dialog.h"
#include "community/hub/base_photo_list.h"
#include "community/hub/photo_feed_cell.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "support/home_greetings.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr float Scale = 0.5f;

// The box that a text's letters take, on the screen.
Rect Letters(const Text& text) {
  const Rect lines = text.Extent();
  return {text.Owner().LocalToScreen(lines.min), text.Owner().LocalToScreen(lines.max)};
}

class Look : public testing::Test {
 protected:
  Look() : player({.options = {.data = folder / "data"}, .scale = Scale}) {
    // The daily reward stops the game's time while it is up.
    PastTheGreetings(player);
  }

  // The frame as drawn now.
  Bitmap Drawn() {
    player.Shot(folder / "shot.png");
    return DecodePicture(ReadFile(folder / "shot.png").value_or("")).value();
  }
  // The colour drawn at a point of the screen, y upwards.
  static Color At(const Bitmap& shot, Vec2 screen) {
    const int x = static_cast<int>(screen.x * Scale);
    const int y = static_cast<int>((Camera::Main().ScreenPixels().y - screen.y) * Scale);
    const std::uint8_t* pixel = shot.At(x, y);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, 1};
  }

  ScratchFolder folder;
  Player player;
};

// The feed card's HOT badge shows its flame beside the word, not under its letters.
TEST_F(Look, TheHotBadgesFlameStandsBesideItsWord) {
  player.Show("BattleMain");
  // The feed comes from the game's server over loopback, on real time.
  player.WaitUntil([] {
    const PhotoLevelList* feed = Stage::Current().SceneRoot().GetInChildren<PhotoLevelList>();
    return feed && feed->feedModels && !feed->feedModels->empty();
  });
  for (int frame = 0; frame < 180; ++frame) {
    player.Wait(Player::FrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  int seen = 0;
  for (PhotoFeedCell* cell : Stage::Current().SceneRoot().GetAllInChildren<PhotoFeedCell>()) {
    const Node* hot = cell->hotTag;
    if (!cell->Owner().IsShown() || !hot || !hot->IsShown()) continue;
    ++seen;
    const Rect flame = hot->FindChild("flame")->ScreenRect();
    const Rect word = Letters(*hot->NeedInChildren<Text>());
    EXPECT_LT(flame.max.x, word.min.x) << "the flame lies under the letters";
    const Rect badge = hot->ScreenRect();
    EXPECT_TRUE(badge.Contains(word.min) && badge.Contains(word.max)) << "the word spills";
    EXPECT_TRUE(badge.Contains(flame.min) && badge.Contains(flame.max)) << "the flame spills";
  }
  EXPECT_GT(seen, 0) << "no card shows its badge";
}

// The topmost shown counter of the kind in a header of the open dialogs.
template <class Counter>
Node* TopCounter() {
  Node* top = nullptr;
  for (Counter* counter : Stage::Current().Root().GetAllInChildren<Counter>()) {
    Node& pill = counter->Owner();
    if (pill.IsShown() && pill.Parent() && pill.Parent()->name == "header") top = &pill;
  }
  return top;
}

// A counter in a result page's header hides what lies behind it: the level's own counters and
// buttons do not show through.
TEST_F(Look, TheResultPagesCountersHideWhatLiesBehindThem) {
  for (const char* page : {"WinDialog", "FlexibleWinDialog", "FailureDialog"}) {
    SCOPED_TRACE(page);
    player.Show(page);
    player.Wait(3);
    for (Node* pill : {TopCounter<CoinGroup>(), TopCounter<EnergyGroup>()}) {
      ASSERT_NE(pill, nullptr);
      SCOPED_TRACE(pill->name);
      // A patch of colour just behind the pill, over the page's shade: red, then green.
      const Rect place = pill->ScreenRect();
      Node& patch = kit::Block(*pill->Parent(), "patch", Color{1, 0, 0, 1}).Owner();
      patch.Pin(anchor::Center).Sized(pill->Size() * 1.2f);
      patch.SetSiblingIndex(0);
      patch.SetWorldPosition(pill->LocalToWorld(pill->LocalRect().Center()));
      // Inside the pill's round right end, clear of its picture and its number.
      const Vec2 spot{place.max.x - place.Height() * 0.3f, place.Center().y};
      player.Wait(Player::FrameSeconds);
      const Color overRed = At(Drawn(), spot);
      patch.Get<Image>()->color = Color{0, 1, 0, 1};
      player.Wait(Player::FrameSeconds);
      const Color overGreen = At(Drawn(), spot);
      EXPECT_NEAR(overRed.r, overGreen.r, 0.02f);
      EXPECT_NEAR(overRed.g, overGreen.g, 0.02f);
      patch.Destroy();
    }
  }
}

// Where the lucky spin stops, its green ring frames the cell and leaves the prize's words clear.
TEST_F(Look, TheSpinsRingLeavesThePrizeReadable) {
  player.Show("SpinRewardDialog");
  player.Wait(8);
  SpinRewardDialog* spin = Stage::Current().Root().GetInChildren<SpinRewardDialog>();
  ASSERT_NE(spin, nullptr);
  ASSERT_FALSE(spin->isSpinning);
  const SpinRewardItem* stopped = nullptr;
  for (const Ref<SpinRewardItem>& item : spin->items) {
    if (item->selectImg && item->selectImg->Owner().IsShown()) stopped = item.Get();
  }
  ASSERT_NE(stopped, nullptr);
  const Bitmap shot = Drawn();
  const Color ring = Color::Hex(0x22a447);
  for (const Text* words : stopped->Owner().GetAllInChildren<Text>()) {
    if (!words->Owner().IsShown() || words->text.empty()) continue;
    SCOPED_TRACE(words->text);
    const Rect box = Letters(*words);
    int green = 0;
    const int across = static_cast<int>(box.Width() * Scale);
    const int down = static_cast<int>(box.Height() * Scale);
    for (int i = 0; i < across; ++i) {
      for (int j = 0; j < down; ++j) {
        const Color seen =
            At(shot, box.min + Vec2(static_cast<float>(i), static_cast<float>(j)) / Scale);
        if (std::abs(seen.r - ring.r) + std::abs(seen.g - ring.g) + std::abs(seen.b - ring.b) <
            0.25f) {
          ++green;
        }
      }
    }
    EXPECT_EQ(green, 0) << "the ring is drawn over the words";
  }
}

}  // namespace
}  // namespace mirelune
