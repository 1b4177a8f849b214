// The maker's own offers as a player meets them: the floating video card on a level-complete page
// and the picture offer after the game's very last level, each from this test's own picture and
// video, served on loopback.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/levels/level_manager.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"
#include "foundation/net/download_manager.h"
#include "foundation/net/loopback_server.h"
#include "foundation/scenes/scene_navigator.h"
#include "host/promotion/float_video_ad.h"
#include "play/game_controller.h"
#include "play/pictures/game_area.h"
#include "play/results/win_dialog.h"
#include "play/score/score_dialogs.h"
#include "support/scratch_folder.h"
#include "support/test_video.h"

namespace mirelune {
namespace {

constexpr float Scale = 0.25f;
constexpr float ScreenHeight = 1920;
constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1};

// A poster of the promoted app in one plain colour, so that the screen shows whose it is.
std::string Poster() {
  Bitmap poster = Bitmap::Blank(60, 90);
  for (int y = 0; y < poster.height; ++y) {
    for (int x = 0; x < poster.width; ++x) {
      std::uint8_t* pixel = poster.At(x, y);
      pixel[0] = 250, pixel[1] = 140, pixel[2] = 20, pixel[3] = 255;
    }
  }
  return EncodePng(poster);
}

class PromotionJourney : public testing::Test {
 protected:
  explicit PromotionJourney(const std::string& videoName = "trailer.mkv",
                            const std::string& remote = "{}") {
    const std::string offer = R"({"id":3,"appId":12,"pkg":"town.example.tiles","videoUrl":")" +
                              server.url + R"(/)" + videoName + R"(","imgUrl":")" + server.url +
                              R"(/poster.png","title":"Lantern Tiles","callToAction":"GET IT",)"
                              R"("link":"https://example.org/tiles"})";
    WriteFileDurably(folder / "host.json",
                     R"({"remote":)" + remote + R"(,"offers":[)" + offer + "]}");
    player.emplace(Player::Setup{
        .options = {.data = folder / "data", .hostConfig = folder / "host.json"}, .scale = Scale});
    player->Wait(1.5);
  }

  std::string Answer(const std::string& target) {
    if (target == "/trailer.mkv") return LoopbackServer::Reply(200, video);
    if (target == "/broken.mkv") return LoopbackServer::Reply(200, "not a video at all");
    if (target == "/poster.png") return LoopbackServer::Reply(200, Poster());
    return LoopbackServer::Reply(404, "");
  }

  static std::string MakeVideo(const std::string& file) {
    EXPECT_TRUE(WriteTestVideo(file, Red, Blue, 64, 40, 10));
    return ReadFile(file).value_or("");
  }

  // Plays the level through to its result page, `page`.
  void Win(int chapter, int level, const std::string& page = "WinDialog") {
    SceneNavigator::GotoLevel(chapter, level);
    player->Wait(1);
    ASSERT_TRUE(player->Settle());
    player->Wait(2.5);
    GameController* game = Stage::Current().SceneRoot().GetInChildren<GameController>();
    ASSERT_NE(game, nullptr);
    PictureArea& area = *game->gameArea->upArea;
    std::vector<Vec2> spots;
    for (const PictureAnswer* answer : area.answers) {
      const Node& picture = area.Owner();
      const Vec2 local = answer->Position - (picture.pivot - anchor::Center) * picture.Size();
      const Vec2 screen = Camera::Main().WorldToScreen(picture.LocalToWorld(local));
      spots.emplace_back(screen.x, ScreenHeight - screen.y);
    }
    for (const Vec2 spot : spots) {
      player->Tap(spot);
      player->Wait(0.3);
    }
    // A chapter's last level plays its ending first, which tells itself.
    for (int i = 0; i < 150 && player->TopDialog() != page; ++i) player->Wait(0.5);
    ASSERT_EQ(player->TopDialog(), page);
  }

  // The colour drawn at the middle of what `target` names.
  Color DrawnAt(const std::string& target) {
    player->Shot(folder / "shot.png");
    const Bitmap shot = DecodePicture(ReadFile(folder / "shot.png").value_or("")).value();
    const Vec2 at = player->CentreOf(target) * Scale;
    const std::uint8_t* pixel = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, 1};
  }

  // Wins a level whose result page offers the video card; the card, once it is up.
  FloatVideoAd* CardOnResultPage() {
    Win(4, 3);
    player->Wait(1);
    FloatVideoAd* card = Stage::Current().SceneRoot().GetInChildren<FloatVideoAd>();
    EXPECT_TRUE(card && card->IsShown()) << "no card on the result page";
    return card && card->IsShown() ? card : nullptr;
  }

  // At each place where the page may put the card, as it does: the video keeps within the card's
  // rounded window, and the card covers nothing of the page's `parts`.
  void ExpectClearAtEveryPlace(FloatVideoAd& card, const WinDialog& page,
                               std::initializer_list<const char*> parts) {
    ASSERT_FALSE(page.floatVideoAdPositions.empty());
    for (const Ref<Node>& place : page.floatVideoAdPositions) {
      SCOPED_TRACE(place->Path());
      card.Owner().SetParent(*place, false);
      card.Owner().SetLocalPosition({});
      player->Wait(0.5);

      const Node& video = card.videoView->Owner();
      player->Shot(folder / "shot.png");
      const Bitmap shot = DecodePicture(ReadFile(folder / "shot.png").value_or("")).value();
      const Rect box = video.LocalRect();
      for (const Vec2 corner :
           {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        const Vec2 inward = (box.Center() - corner) * 0.02f;
        const Vec2 at = Camera::Main().WorldToScreen(video.LocalToWorld(corner + inward));
        const std::uint8_t* pixel = shot.At(static_cast<int>(at.x * Scale),
                                            static_cast<int>((ScreenHeight - at.y) * Scale));
        const bool videoColour = (pixel[0] > 180 && pixel[1] < 80 && pixel[2] < 80) ||
                                 (pixel[2] > 180 && pixel[0] < 80 && pixel[1] < 80);
        EXPECT_FALSE(videoColour) << "the video pokes out of the window's corner";
      }
      const Rect cardOnScreen = card.Owner().ScreenRect();
      for (const char* part : parts) {
        const Node* button = page.Owner().FindBelow(part);
        ASSERT_NE(button, nullptr) << part;
        for (const Graphic* piece : button->GetAllInChildren<Graphic>()) {
          // A star's soft glow may spread under the card.
          if (!piece->Owner().IsShown() || piece->Owner().name == "glow") continue;
          EXPECT_FALSE(cardOnScreen.Intersects(piece->Owner().ScreenRect()))
              << "the card covers " << piece->Owner().Path();
        }
      }
    }
  }

  ScratchFolder folder;
  const std::string video = MakeVideo(folder / "trailer.mkv");
  LoopbackServer server{[this](const std::string& target) { return Answer(target); }};
  std::optional<Player> player;
};

TEST_F(PromotionJourney, TheVideoCardPopsInOnTheResultPageOfAPickedLevelAndPlays) {
  FloatVideoAd* card = CardOnResultPage();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(player->Sees("FloatVideoAd"));
  EXPECT_GT(DrawnAt("videoWindow/window/videoView").r, 0.7f) << "no red video on the card";
  player->Wait(2.2);
  EXPECT_GT(DrawnAt("videoWindow/window/videoView").b, 0.7f) << "the video stood still";
  EXPECT_EQ(card->title->text, "Lantern Tiles");

  player->Calls();
  player->Tap("callToAction");
  const Json calls = player->Calls();
  EXPECT_NE(calls.ToString().find("https://example.org/tiles"), std::string::npos)
      << calls.ToString();
}

// The card's video keeps within the card's rounded window, and the card leaves the page's gift
// button, video mark and all, uncovered, at each of the places where it may land.
TEST_F(PromotionJourney, TheVideoCardKeepsItsVideoInItsWindowAndCoversNoButton) {
  FloatVideoAd* card = CardOnResultPage();
  ASSERT_NE(card, nullptr);
  const auto* page = Stage::Current().Root().GetInChildren<WinDialog>();
  ASSERT_NE(page, nullptr);
  ExpectClearAtEveryPlace(
      *card, *page,
      {"OnRewardVideoClicked", "OnNextClick", "OnLevelListBtnClicked", "clues", "header"});
}

TEST_F(PromotionJourney, ALevelThatIsNotPickedMakesNoCard) {
  Win(4, 4);
  player->Wait(1);
  EXPECT_EQ(Stage::Current().SceneRoot().GetInChildren<FloatVideoAd>(), nullptr);
}

TEST_F(PromotionJourney, ThePictureOfferFollowsTheGamesLastLevel) {
  const LevelManager& levels = LevelManager::Instance();
  const int chapter = levels.ChapterCount();
  Win(chapter, static_cast<int>(levels.GetChapter(chapter)->LevelList.size()));
  for (int i = 0; i < 20 && player->TopDialog() != "InHouseAdDialog"; ++i) player->Wait(0.5);
  ASSERT_EQ(player->TopDialog(), "InHouseAdDialog");
  player->Wait(1.5);
  const Color poster = DrawnAt("largeImg");
  EXPECT_GT(poster.r, 0.85f);
  EXPECT_NEAR(poster.g, 0.55f, 0.1f);
  EXPECT_LT(poster.b, 0.2f);

  player->Tap("OnPlayBtnClick");
  EXPECT_NE(player->Calls().ToString().find("https://example.org/tiles"), std::string::npos);
  player->Wait(1.6);
  EXPECT_EQ(player->TopDialog(), "WinDialog") << "the offer stays after its play button";
}

// A kept poster that is no picture is not shown blank at every later offer: the next offer
// fetches it anew.
TEST_F(PromotionJourney, ADamagedPosterIsFetchedAnewForTheNextOffer) {
  const LevelManager& levels = LevelManager::Instance();
  const int chapter = levels.ChapterCount();
  const int last = static_cast<int>(levels.GetChapter(chapter)->LevelList.size());
  const std::string kept = DownloadManager::GetLocalFile(server.url + "/poster.png");
  ASSERT_TRUE(WriteFileDurably(kept, Poster().substr(0, 40)));
  for (const bool damaged : {true, false}) {
    SCOPED_TRACE(damaged ? "the damaged poster" : "the next offer");
    Win(chapter, last);
    for (int i = 0; i < 20 && player->TopDialog() != "InHouseAdDialog"; ++i) player->Wait(0.5);
    ASSERT_EQ(player->TopDialog(), "InHouseAdDialog");
    player->Wait(1.5);
    if (!damaged) {
      EXPECT_GT(DrawnAt("largeImg").r, 0.85f) << "the poster is shown again";
    }
  }
  EXPECT_EQ(ReadFile(kept), Poster()) << "the fresh poster is kept";
}

class BrokenVideoJourney : public PromotionJourney {
 protected:
  BrokenVideoJourney() : PromotionJourney("broken.mkv") {}
};

TEST_F(BrokenVideoJourney, AVideoThatCannotBePlayedShowsNoCard) {
  Win(4, 8);
  player->Wait(1.5);
  EXPECT_FALSE(player->Sees("FloatVideoAd"));
  EXPECT_EQ(player->TopDialog(), "WinDialog");
}

class ScorePromotionJourney : public PromotionJourney {
 protected:
  ScorePromotionJourney() : PromotionJourney("trailer.mkv", R"({"score_mode": 1})") {}
};

// The score mode's result page holds the card at one of its own places, over the page, and
// clear of its stars, its tip and its buttons.
TEST_F(ScorePromotionJourney, TheVideoCardPopsInOnTheScorePageAtOneOfItsPlaces) {
  Win(4, 3, "FlexibleWinDialog");
  player->Wait(1);
  FloatVideoAd* card = Stage::Current().SceneRoot().GetInChildren<FloatVideoAd>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->IsShown());
  const auto* page = Stage::Current().Root().GetInChildren<FlexibleWinDialog>();
  ASSERT_NE(page, nullptr);
  const std::vector<Ref<Node>>& places = page->floatVideoAdPositions.All();
  EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const Ref<Node>& place) {
    return place.Get() == card->Owner().Parent();
  })) << "the card is not on the page";
  EXPECT_GT(DrawnAt("videoWindow/window/videoView").r, 0.7f) << "the page hides the card";
  EXPECT_TRUE(Stage::Current().unwired.empty());
  ExpectClearAtEveryPlace(*card, *page,
                          {"OnRewardVideoClicked", "OnNextClick", "OnLevelListBtnClicked", "clues",
                           "header", "starSlots", "findTip"});
}

}  // namespace
}  // namespace mirelune
