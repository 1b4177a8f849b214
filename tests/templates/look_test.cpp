// Small things a player sees on the drawn screen: a badge's picture beside its words, counters
// that nothing shows through, a lucky spin's ring that leaves its prize readable, pictures that
// keep within their frames' rounded corners, result pages whose pieces keep clear of the
// header, and titled sheets whose pieces keep clear of the ribbon on short and tall screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "catalog/counters/coin_group.h"
#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "catalog/rewards/spin_reward_dialog.h"
#include "community/hub/base_photo_list.h"
#include "community/hub/photo_feed_cell.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "kit/kit.h"
#include "story/minigames/mini_game_dialog.h"
#include "story/questions/new_mode_dialogs.h"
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

// The rounded rims round pictures shown now.
std::vector<const Image*> ShownRims() {
  const Sprite rim = kit::Art("Kit/picture_frame");
  std::vector<const Image*> rims;
  for (const Image* image : Stage::Current().Root().GetAllInChildren<Image>()) {
    if (image->Owner().IsShown() && image->sprite.texture == rim.texture &&
        image->sprite.region == rim.region) {
      rims.push_back(image);
    }
  }
  return rims;
}

// Turns the newest mini-game to its solved view.
void ShowSolved() {
  const std::vector<CMiniGameDialog*> games =
      Stage::Current().Root().GetAllInChildren<CMiniGameDialog>();
  ASSERT_FALSE(games.empty());
  games.back()->Complete();
}

// Within a rim's rounded corner nothing of the picture shows: not its square corner past the
// rim's rounding, nor over the rim. Tinting the pictures leaves the corners as they were.
TEST_F(Look, PicturesKeepWithinTheirFramesRoundedCorners) {
  struct Case {
    const char* screen;
    void (*before)();
  };
  const Case cases[] = {
      {"NewModeGame", nullptr},           {"NewModeAnswerDialog", nullptr},
      {"NewModeReminderDialog", nullptr}, {"PicturePuzzleDialog", ShowSolved},
      {"PuzzleGameDialog2", ShowSolved},
  };
  for (const Case& with : cases) {
    SCOPED_TRACE(with.screen);
    // Only the rims of what is shown now, above those of the pages before it.
    const std::vector<const Image*> earlier = ShownRims();
    player.Show(with.screen);
    player.Wait(3);
    if (with.before) with.before();
    player.Wait(2);
    std::vector<const Image*> rims;
    std::vector<Graphic*> pictures;
    for (const Image* rim : ShownRims()) {
      if (std::ranges::find(earlier, rim) != earlier.end()) continue;
      rims.push_back(rim);
      for (Graphic* picture : rim->Owner().Parent()->GetAllInChildren<Graphic>()) {
        if (picture != rim && !picture->Owner().IsWithin(rim->Owner())) pictures.push_back(picture);
      }
    }
    ASSERT_FALSE(rims.empty());
    const auto tinted = [&](Color tint) {
      for (Graphic* picture : pictures) picture->color = tint;
      player.Wait(Player::FrameSeconds);
      return Drawn();
    };
    const Bitmap red = tinted({1, 0, 0, 1});
    const Bitmap green = tinted({0, 1, 0, 1});
    for (const Image* rim : rims) {
      const Rect place = rim->Owner().ScreenRect();
      for (const Vec2 corner :
           {anchor::BottomLeft, anchor::BottomRight, anchor::TopLeft, anchor::TopRight}) {
        const Vec2 inward{corner.x > 0.5f ? -1.f : 1.f, corner.y > 0.5f ? -1.f : 1.f};
        // Along the corner's diagonal, from the rim's outer edge to the inner edge of its
        // rounding.
        for (int in = 2; in <= 12; in += 2) {
          const Vec2 tip = place.PointAt(corner) + inward * static_cast<float>(in);
          const Color overRed = At(red, tip);
          const Color overGreen = At(green, tip);
          EXPECT_NEAR(overRed.r, overGreen.r, 0.03f) << "at " << tip.x << ", " << tip.y;
          EXPECT_NEAR(overRed.g, overGreen.g, 0.03f) << "at " << tip.x << ", " << tip.y;
        }
      }
    }
  }
}

// The pieces of a result page (its character and ribbon among them) keep clear of the header's
// way back and counters, also when the page holds all it may.
TEST_F(Look, TheResultPagesPiecesKeepClearOfTheHeader) {
  const auto clear = [](const Node& layer) {
    const Node* header = layer.FindChild("header");
    const Node* panel = layer.FindChild("panel");
    ASSERT_TRUE(header && panel);
    for (const Graphic* piece : panel->GetAllInChildren<Graphic>()) {
      if (!piece->Owner().IsShown()) continue;
      const Rect place = piece->Owner().ScreenRect();
      for (const Node* top : header->Children()) {
        if (!top->IsShown()) continue;
        EXPECT_TRUE(place.Intersection(top->ScreenRect()).IsEmpty())
            << piece->Owner().Path() << " overlaps " << top->Path();
      }
    }
    const Rect screen{{}, Camera::Main().ScreenPixels()};
    const Rect sheet = panel->ScreenRect();
    EXPECT_TRUE(screen.Contains(sheet.min) && screen.Contains(sheet.max)) << "the sheet leaves";
  };
  for (const char* page : {"WinDialog", "FlexibleWinDialog", "FailureDialog"}) {
    SCOPED_TRACE(page);
    player.Show(page);
    player.Wait(3);
    // The page just opened: the topmost layer with a header.
    Node* layer = nullptr;
    for (Canvas* canvas : Stage::Current().Root().GetAllInChildren<Canvas>()) {
      if (const Node* header = canvas->Owner().FindChild("header"); header && header->IsShown()) {
        layer = &canvas->Owner();
      }
    }
    ASSERT_NE(layer, nullptr);
    clear(*layer);
    // The next level's kind of mission, beside the gift: the tallest the page grows.
    if (Node* next = layer->FindBelow("iconGroup")) {
      next->SetActive(true);
      player.Wait(Player::FrameSeconds);
      clear(*layer);
    }
  }
}

// The question mode's titled sheets, in each state they open in, on a short, a common and a tall
// screen: the ribbon stands whole over the sheet, nothing but its own words lies on it, and what
// the sheet holds stays within the sheet.
TEST(TitledSheets, ThePiecesKeepClearOfTheRibbonAndWithinTheSheet) {
  const auto level = [] {
    const NewModeLevelInfo* first = LevelManager::Instance().GetNewModeLevelInfo(1);
    EXPECT_NE(first, nullptr);
    return first ? *first : NewModeLevelInfo{};
  };
  const auto result = [&level](bool isWin, bool isFirstFailure) {
    return [&level, isWin, isFirstFailure] {
      DialogUtil::ShowDialogWithContext("NewModeResultDialog",
                                        NewModeResultDialogContext(level(), isWin, isFirstFailure));
    };
  };
  const struct {
    const char* what;
    std::function<void()> open;
  } dialogs[] = {
      {"a won question", result(true, true)},
      {"a first failure", result(false, true)},
      {"a later failure", result(false, false)},
      {"the answer pages",
       [&level] {
         const NewModeLevelInfo shown = level();
         DialogUtil::ShowDialogWithContext(
             "NewModeAnswerDialog",
             NewModeAnswerDialogContext(shown, StoryAssetsManager::GetAnswerPrefab(shown.Id)));
       }},
      {"the reminder",
       [&level] {
         DialogUtil::ShowDialogWithContext("NewModeReminderDialog",
                                           NewModeReminderDialogContext(level()));
       }},
  };
  for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1080, 1700}, Vec2{1080, 2340}}) {
    ScratchFolder folder;
    Player player({.options = {.data = folder / "data", .screen = size}, .scale = Scale});
    PastTheGreetings(player);
    for (const auto& [what, open] : dialogs) {
      SCOPED_TRACE(testing::Message() << what << " at " << size.x << "x" << size.y);
      open();
      player.Wait(4);  // Past the message, once every way on has come into view.
      const std::vector<Dialog<>*> shown = Stage::Current().Root().GetAllInChildren<Dialog<>>();
      ASSERT_FALSE(shown.empty());
      Dialog<>& dialog = *shown.back();
      const Node& panel = *dialog.panel;
      const Node* ribbon = panel.FindChild("ribbon");
      const Node* column = panel.FindChild("column");
      ASSERT_TRUE(ribbon && column);
      const Rect band = ribbon->ScreenRect();
      const Rect sheet = panel.ScreenRect();
      for (const Graphic* piece : panel.GetAllInChildren<Graphic>()) {
        const Node& node = piece->Owner();
        if (&node == &panel || !node.IsShown() || node.IsWithin(*ribbon)) continue;
        const Rect place = node.ScreenRect();
        EXPECT_TRUE(place.Intersection(band).IsEmpty()) << node.Path() << " lies on the ribbon";
        if (node.IsWithin(*column)) {
          EXPECT_TRUE(sheet.Contains(place.min) && sheet.Contains(place.max))
              << node.Path() << " leaves the sheet";
        }
      }
      const Rect screen{{}, Camera::Main().ScreenPixels()};
      EXPECT_TRUE(screen.Contains(band.min) && screen.Contains(band.max)) << "the ribbon leaves";
      EXPECT_TRUE(screen.Contains(sheet.min) && screen.Contains(sheet.max)) << "the sheet leaves";
      dialog.Close();
      player.Wait(1);
    }
  }
}

}  // namespace
}  // namespace mirelune
