// User levels played over real HTTP against the game's own server, as a player would: a feed
// level and Next past the page's end, the daily chain and the timed run, each finished and failed.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "catalog/levels/level_manager.h"
#include "catalog/rewards/reward_manager.h"
#include "catalog/wallet/wallet_manager.h"
#include "community/battle/challenge_entrance.h"
#include "community/battle/photo_battle_controller.h"
#include "community/battle/photo_game_area.h"
#include "community/feeds/user_fav.h"
#include "community/hub/base_photo_list.h"
#include "community/levels/level_res_config.h"
#include "community/levels/online_game_manager.h"
#include "desktop/video_card.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "foundation/net/http_client_builder.h"
#include "foundation/ports.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/scenes/transition_helper.h"
#include "host/videos/app_reward_ad.h"
#include "play/clock/bottom_bar.h"
#include "play/pictures/game_area.h"
#include "support/fetch.h"
#include "support/home_greetings.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// Runs the downloads of the levels that a test opens, across scene changes.
struct Runner : Component {};

class BattleJourney : public testing::Test {
 protected:
  static constexpr float ScreenHeight = 1920;

  explicit BattleJourney(std::string server = {})
      : player({.options = {.data = folder.Path(), .server = std::move(server)}, .scale = 0.25f}) {
    PastTheGreetings(player);
  }

  static Runner& Loads() { return Stage::Current().Persistent().GetOrAdd<Runner>(); }
  static OnlineGameManager& Online() { return OnlineGameManager::Instance(); }

  PhotoBattleController* Controller() {
    return Stage::Current().SceneRoot().GetInChildren<PhotoBattleController>();
  }
  BottomBar& Bar() { return *Controller()->bottomBar; }
  PhotoGameArea& Pictures() { return *Controller()->Pictures(); }

  // Waits out a load, the server's replies and the scene change, a frame at a time, so that
  // little of the new level's clock goes by while the player waits.
  void Arrive(const char* scene) {
    const Ref<PhotoBattleController> before = Controller();
    const auto arrived = [&] {
      PhotoBattleController* now = Controller();
      return player.Scene() == scene && now && now != before.Get() &&
             !TransitionHelper::IsTransitionAnimating();
    };
    for (int frame = 0; frame < 3000 && !arrived(); ++frame) {
      player.Wait(Player::FrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(arrived()) << "still in " << player.Scene();
    player.Wait(0.5);
  }

  Vec2 OnScreen(const PictureArea& area, Vec2 place) {
    const Node& picture = area.Owner();
    const Vec2 local = place - (picture.pivot - anchor::Center) * picture.Size();
    const Vec2 screen = Camera::Main().WorldToScreen(picture.LocalToWorld(local));
    return {screen.x, ScreenHeight - screen.y};
  }

  // Taps every difference still unfound on the upper picture, leaving `keep` of them.
  void FindAll(int keep = 0) {
    PictureArea& area = *Pictures().upArea;
    std::vector<Vec2> spots;
    for (const PictureAnswer* answer : area.answers) {
      if (!answer->Matched) spots.push_back(OnScreen(area, answer->Position));
    }
    spots.resize(spots.size() - std::min<std::size_t>(keep, spots.size()));
    for (const Vec2 spot : spots) {
      player.Tap(spot);
      player.Wait(0.3);
    }
  }

  int Differences() { return static_cast<int>(Pictures().upAnswers.size()); }

  // The analytics reports and shares the host was asked for since the last look.
  std::vector<std::string> Reports() {
    std::vector<std::string> seen;
    for (const Json& call : player.Calls().Items()) {
      const std::string method = call["method"].AsString();
      if (method != "sendEvents" && method != "shareContent") continue;
      std::string line = method;
      for (const Json& arg : call["args"].Items()) line += "|" + arg.AsString();
      seen.push_back(line);
    }
    return seen;
  }

  static std::string Server() { return Plugged<GameServerPort>()->BaseUrl(); }

  static Json Get(const std::string& path) {
    const HttpResponse reply = Fetch({.url = Server() + path});
    return Json::Parse(reply.body).value_or(Json());
  }

  // The day's chain as the server gives it.
  static std::vector<std::string> DailyLevels() {
    std::vector<std::string> ids;
    for (const Json& entry : Get("/level/dailyLists?userId=0&page=1")["data"]["lists"].Items()) {
      ids.push_back(entry["level"]["levelId"].AsString());
    }
    return ids;
  }

  // The plays the server has counted for a level, read off the public feed.
  static int PlayCount(const std::string& id) {
    for (const Json& entry :
         Get("/level/lists?userId=0&type=1&page=1&sortType=0")["data"]["lists"].Items()) {
      if (entry["level"]["levelId"].AsString() == id) return entry["level"]["playCount"].AsInt();
    }
    return -1;
  }

  void ArriveWhen(const std::function<bool()>& done) { player.WaitUntil(done); }

  static int DifferencesOf(const std::string& id) {
    return static_cast<int>(Get("/level/details?id=" + id)["data"]["ext"].Size());
  }

  ScratchFolder folder;
  Player player;
};

TEST_F(BattleJourney, AFeedLevelIsWonSharedAndFollowedPastThePageEnd) {
  // More levels than a page holds: a player uploads nine to the twelve the server starts with.
  const Json first = Get("/level/details?id=1")["data"];
  const std::string picture = Fetch({.url = first["imgUrl1"].AsString()}).body;
  ASSERT_FALSE(picture.empty());
  for (int i = 0; i < 9; ++i) {
    HttpRequest upload{.url = Server() + "/level/upload", .method = HttpRequest::Method::Post};
    upload.form = {{"userId", "2", "", ""},
                   {"file1", picture, "a.jpg", "image/jpeg"},
                   {"file2", picture, "b.jpg", "image/jpeg"},
                   {"ext", first["ext"].ToString(), "", ""}};
    ASSERT_EQ(Fetch(upload).status, 200);
  }
  const Json page = Get("/level/lists?userId=0&type=1&page=1&sortType=0")["data"];
  ASSERT_EQ(page["pageCount"].AsInt(), 2);
  auto models =
      std::make_shared<std::vector<PhotoFeedModel>>(PhotoFeedModel::CreateModelList(page["lists"]));
  ASSERT_EQ(models->size(), 20u);

  // A tap on the page's last entry, as the hub makes it.
  const PhotoFeedModel& last = models->back();
  Online().SetOnlineType(OnlineType::CommonLevle);
  SceneNavigator::GotoPhotoBattle(
      *models, last, Loads(),
      [models] {
        Online().SetListData(ListType::Photo, {models, 19, 1, 2});
      },
      nullptr);
  Arrive(SceneNavigator::PhotoBattle);
  EXPECT_EQ(Controller()->levelResConfig->LevelId, last.LevelID);
  EXPECT_FLOAT_EQ(Bar().TIME_TOTAL, 30.f * Differences());
  Reports();

  FindAll();
  player.Wait(1);
  EXPECT_NE(player.TopDialog(), "PhotoBattleWinDialog");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "PhotoBattleWinDialog");
  player.Tap("OnShareClick");
  player.Wait(0.5);
  const std::vector<std::string> reports = Reports();
  EXPECT_THAT(reports,
              testing::Contains(testing::StartsWith("sendEvents|level_finish|P" + last.LevelID +
                                                    "_" + last.LevelID + "|0@0@")));
  EXPECT_THAT(reports,
              testing::Contains(testing::AllOf(testing::StartsWith("shareContent|"),
                                               testing::EndsWith("/share/level/" + last.LevelID))));

  // Next past the page's end fetches page 2 and plays its first level.
  player.Tap("OnNextClick");
  Arrive(SceneNavigator::PhotoBattle);
  const ListModel* saved = Online().GetListData(ListType::Photo);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->loadedPage, 2);
  EXPECT_EQ(saved->feedModels->size(), 21u);
  EXPECT_EQ(Controller()->levelResConfig->LevelId, saved->feedModels->back().LevelID);
  EXPECT_THAT(player.Dialogs(), testing::IsEmpty());
}

TEST_F(BattleJourney, TheDailyChainPlaysItsLevelsUnderOneClockAndIsWonByItsLastFind) {
  const std::vector<std::string> chain = DailyLevels();
  ASSERT_GE(chain.size(), 2u);
  int total = 0;
  for (const std::string& id : chain) total += DifferencesOf(id);

  ChallengeEntrance::Enter(Loads().Owner(), Loads());
  Arrive(SceneNavigator::PhotoBattle);
  EXPECT_EQ(Online().GetOnlineType(), OnlineType::ChallengeLevel);
  EXPECT_FLOAT_EQ(Bar().TIME_TOTAL, 30.f * total);

  // The levels come in the order their records arrived, which is the server's when it is quick.
  std::vector<std::string> played;
  int found = 0;
  for (std::size_t level = 0; level < chain.size(); ++level) {
    ASSERT_NE(Controller()->levelResConfig, nullptr);
    played.push_back(Controller()->levelResConfig->LevelId);
    const bool last = level + 1 == chain.size();
    if (last) {
      // The last difference is found with a moment left on the clock; the win stands.
      FindAll(1);
      Bar().timeLeft = 0.5f;
    }
    const float before = Bar().timeLeft;
    found += Differences();
    FindAll();
    EXPECT_EQ(Controller()->matchCount, found);
    player.Wait(1.4);  // The second's wait, and most of the slide.
    if (!last) {
      EXPECT_FLOAT_EQ(Bar().TIME_TOTAL, 30.f * total) << "the clock was reset";
      EXPECT_LT(Bar().timeLeft, before);
      // A find on the new pictures as they come in; the old ones are still leaving.
      PictureArea& coming = *Pictures().upArea;
      player.Tap(OnScreen(coming, coming.answers.front()->Position));
      player.Wait(0.3);
      EXPECT_TRUE(Pictures().upAnswers.front().Matched);
    }
  }
  player.Wait(1);
  EXPECT_THAT(played, testing::UnorderedElementsAreArray(chain));
  // Every level of the chain is in the played list, and the server counted a play of each.
  EXPECT_THAT(UserFav::Instance().GetPlayHistory(50), testing::IsSupersetOf(chain));
  ArriveWhen([&] { return PlayCount(chain.back()) > 0; });
  for (const std::string& id : chain) EXPECT_EQ(PlayCount(id), 1) << "level " << id;
  EXPECT_THAT(player.Dialogs(), testing::ElementsAre("ChallengeWinDialog"));
  EXPECT_EQ(Online().GetOnlineType(), OnlineType::CommonLevle);
  EXPECT_EQ(Controller()->gameState, GameState::GameOver);
}

TEST_F(BattleJourney, AFailedChainRetriesItsLevelAndASingleLevelAfterItStandsAlone) {
  const std::vector<std::string> chain = DailyLevels();
  ASSERT_GE(chain.size(), 2u);
  int total = 0;
  for (const std::string& id : chain) total += DifferencesOf(id);
  ChallengeEntrance::Enter(Loads().Owner(), Loads());
  Arrive(SceneNavigator::PhotoBattle);

  // The first level is won, and the clock runs out on the second.
  const std::string first = Controller()->levelResConfig->LevelId;
  FindAll();
  player.Wait(1.6);
  const std::string second = Controller()->levelResConfig->LevelId;
  ASSERT_NE(second, first);
  Bar().timeLeft = 1;
  player.Wait(1.5);
  ASSERT_EQ(player.TopDialog(), "PhotoBattleFailDialog");
  EXPECT_THAT(Reports(),
              testing::Contains("sendEvents|level_fail|P" + second + "_" + second + "|0@0"));

  // Retry plays the failed level again, with the rest of the chain still to come.
  player.Tap("OnRetryClick");
  Arrive(SceneNavigator::PhotoBattle);
  EXPECT_EQ(Controller()->levelResConfig->LevelId, second);
  EXPECT_EQ(Online().GetOnlineType(), OnlineType::ChallengeLevel);
  EXPECT_FLOAT_EQ(Bar().TIME_TOTAL, 30.f * (total - DifferencesOf(first)));

  // The player leaves the chain and opens a level by its id: it plays alone, on its own clock.
  std::string single = "1";
  while (std::ranges::find(chain, single) != chain.end())
    single = std::to_string(std::stoi(single) + 1);
  SceneNavigator::GotoPhotoBattle(single, Loads(), nullptr, nullptr);
  Arrive(SceneNavigator::PhotoBattle);
  EXPECT_EQ(Controller()->levelResConfig->LevelId, single);
  EXPECT_EQ(Online().GetOnlineType(), OnlineType::CommonLevle);
  EXPECT_FLOAT_EQ(Bar().TIME_TOTAL, 30.f * DifferencesOf(single));
  Reports();
  FindAll();
  player.Wait(2.5);
  EXPECT_THAT(player.Dialogs(), testing::ElementsAre("PhotoBattleWinDialog"));
  player.Tap("OnShareClick");
  player.Wait(0.5);
  const std::vector<std::string> reports = Reports();
  EXPECT_THAT(reports, testing::Contains(testing::StartsWith("sendEvents|level_finish|P" + single +
                                                             "_" + single + "|")));
  EXPECT_THAT(reports, testing::Contains(testing::EndsWith("/share/level/" + single)));
  EXPECT_EQ(Online().LevelResCount(), 0);
}

TEST_F(BattleJourney, TheTimedRunGoesOnBehindTheBlindsAndIsDecidedByItsLastLeg) {
  const std::vector<std::string> ids{"1", "2", "3"};
  SceneNavigator::GotoOnlineBattle(ids, 3, Loads(), nullptr, nullptr);
  Arrive(SceneNavigator::OnlineBattle);
  auto& run = dynamic_cast<OnlineBattleController&>(*Controller());
  EXPECT_EQ(run.levelIndex, 0);
  EXPECT_FLOAT_EQ(Bar().TIME_TOTAL, 60);
  EXPECT_EQ(run.levelResConfig->LevelId, "1");
  const auto count = [this, &run] {
    return fmt::format("({}/{})", run.matchCount, run.levelResConfig->ItemsPos.size());
  };
  EXPECT_EQ(Bar().foundCount->text, count());

  // The count beside the clock follows the finds.
  ASSERT_GT(Differences(), 1);
  FindAll(Differences() - 1);
  EXPECT_EQ(run.matchCount, 1);
  EXPECT_EQ(Bar().foundCount->text, count());

  // The first leg is won: the next level comes in behind the blinds with a fresh minute.
  FindAll();
  EXPECT_EQ(run.levelIndex, 1);
  EXPECT_EQ(run.matchCount, 0);
  player.Wait(2);
  EXPECT_EQ(run.levelResConfig->LevelId, "2");
  EXPECT_EQ(Bar().foundCount->text, count());
  EXPECT_FLOAT_EQ(Bar().TIME_TOTAL, 60);
  EXPECT_GT(Bar().timeLeft, 57);
  EXPECT_THAT(player.Dialogs(), testing::IsEmpty());

  // The second runs out, which does not end the run.
  Bar().timeLeft = 0.5f;
  player.Wait(3);
  EXPECT_EQ(run.levelIndex, 2);
  EXPECT_EQ(run.levelResConfig->LevelId, "3");
  EXPECT_THAT(player.Dialogs(), testing::IsEmpty());
  EXPECT_FALSE(Bar().isOver);

  // Winning the last leg wins the run.
  FindAll();
  player.Wait(2);
  EXPECT_THAT(player.Dialogs(), testing::ElementsAre("PhotoBattleWinDialog"));
}

TEST_F(BattleJourney, ALegWonWithASecondLeftStaysWonBehindTheBlinds) {
  SceneNavigator::GotoOnlineBattle({"7", "8", "9"}, 3, Loads(), nullptr, nullptr);
  Arrive(SceneNavigator::OnlineBattle);
  auto& run = dynamic_cast<OnlineBattleController&>(*Controller());
  for (int leg = 0; leg < 2; ++leg) {
    FindAll(1);
    Bar().timeLeft = 1;
    FindAll();
    player.Wait(3);  // longer than the second left, and the blinds close and open
    EXPECT_THAT(player.Dialogs(), testing::IsEmpty()) << "leg " << leg;
    EXPECT_EQ(run.levelIndex, leg + 1);
    EXPECT_EQ(run.levelResConfig->LevelId, std::to_string(8 + leg));
    EXPECT_GT(Bar().timeLeft, 55) << "leg " << leg;
  }
  // The legs behind the first are played too: each joins the played list and is counted.
  EXPECT_THAT(UserFav::Instance().GetPlayHistory(50), testing::IsSupersetOf({"7", "8", "9"}));
  ArriveWhen([] { return PlayCount("9") > 0; });
  EXPECT_EQ(PlayCount("8"), 1);
  EXPECT_EQ(PlayCount("9"), 1);
  FindAll();
  player.Wait(2);
  EXPECT_THAT(player.Dialogs(), testing::ElementsAre("PhotoBattleWinDialog"));
}

TEST_F(BattleJourney, TheTimedRunFailsOnlyWhenItsLastLegRunsOut) {
  SceneNavigator::GotoOnlineBattle({"4", "5", "6"}, 3, Loads(), nullptr, nullptr);
  Arrive(SceneNavigator::OnlineBattle);
  auto& run = dynamic_cast<OnlineBattleController&>(*Controller());
  for (int leg = 0; leg < 3; ++leg) {
    EXPECT_THAT(player.Dialogs(), testing::IsEmpty()) << "leg " << leg;
    EXPECT_EQ(run.levelIndex, leg);
    Bar().timeLeft = 0.5f;
    player.Wait(3);
  }
  EXPECT_THAT(player.Dialogs(), testing::ElementsAre("PhotoBattleFailDialog"));
  // A retry plays the last leg alone.
  player.Tap("OnRetryClick");
  Arrive(SceneNavigator::OnlineBattle);
  auto& again = dynamic_cast<OnlineBattleController&>(*Controller());
  EXPECT_EQ(again.levelResConfig->LevelId, "6");
  EXPECT_EQ(Online().LevelResCount(), 0);
}

TEST_F(BattleJourney, FromTheHubALevelAndTheNextArePlayedAndTheHubComesBackToTheSecond) {
  player.Wait(3);  // the home screen's intro brings its buttons in
  player.Tap("OnPhotoBattleClick");
  const auto hub = [this]() -> BasePhotoList* {
    auto* feed = player.Scene() == "BattleMain"
                     ? Stage::Current().SceneRoot().GetInChildren<PhotoLevelList>()
                     : nullptr;
    return feed && feed->feedModels->size() >= 12 ? feed : nullptr;
  };
  // Waits for the hub with its feed in, a frame at a time.
  const auto awaitHub = [&] {
    for (int frame = 0; frame < 3000 && !hub(); ++frame) {
      player.Wait(Player::FrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  awaitHub();
  ASSERT_NE(hub(), nullptr);
  const std::vector<PhotoFeedModel> entries = *hub()->feedModels;

  hub()->OnCellClicked(entries[0]);
  Arrive(SceneNavigator::PhotoBattle);
  EXPECT_EQ(Controller()->levelResConfig->LevelId, entries[0].LevelID);
  FindAll();
  player.Wait(2.5);
  player.Tap("OnNextClick");
  Arrive(SceneNavigator::PhotoBattle);
  EXPECT_EQ(Controller()->levelResConfig->LevelId, entries[1].LevelID);
  EXPECT_EQ(Online().GetListData(ListType::Photo)->enterIndex, 1);
  FindAll();
  player.Wait(2.5);
  ASSERT_EQ(player.TopDialog(), "PhotoBattleWinDialog");

  player.Tap("OnHomeClick");
  awaitHub();
  ASSERT_NE(hub(), nullptr);
  player.Wait(0.5);
  EXPECT_LE(hub()->minCellIndex, 1);
  EXPECT_LT(1, hub()->maxCellIndex);

  // The hub's daily challenge: the chain is played through and leads back to the hub.
  player.Tap("OnChallengeClick");
  Arrive(SceneNavigator::PhotoBattle);
  EXPECT_EQ(Online().GetOnlineType(), OnlineType::ChallengeLevel);
  for (int level = 0; level < 10 && player.TopDialog().empty(); ++level) {
    FindAll();
    player.Wait(1.6);
  }
  player.Wait(0.5);
  ASSERT_EQ(player.TopDialog(), "ChallengeWinDialog");
  // Its words do not send the player away from a chain that the button plays again at once.
  std::string words;
  for (const Json& node : player.Tree()["nodes"].Items()) words += node["text"].AsString() + " ";
  EXPECT_EQ(words.find("Come back tomorrow"), std::string::npos) << words;
  EXPECT_NE(words.find("again"), std::string::npos) << words;
  player.Tap("OnBackClick");
  awaitHub();
  EXPECT_NE(hub(), nullptr);
  player.Wait(0.5);
  player.Tap("OnChallengeClick");
  Arrive(SceneNavigator::PhotoBattle);
  EXPECT_EQ(Online().GetOnlineType(), OnlineType::ChallengeLevel);
}

// One level on the play screen, for what the player meets while playing it.
class BattleScreen : public BattleJourney {
 protected:
  void Open(const std::string& id = "1") {
    SceneNavigator::GotoPhotoBattle(id, Loads(), nullptr, nullptr);
    Arrive(SceneNavigator::PhotoBattle);
  }

  // A place of the upper picture that no difference is near.
  Vec2 Nowhere() {
    PictureArea& area = *Pictures().upArea;
    for (Vec2 corner : {Vec2(-470, -310), Vec2(470, -310), Vec2(-470, 310), Vec2(470, 310)}) {
      const bool clear = std::ranges::all_of(area.answers, [corner](const PictureAnswer* answer) {
        return Distance(answer->Position, corner) > 150;
      });
      if (clear) return OnScreen(area, corner);
    }
    ADD_FAILURE() << "no clear corner";
    return {};
  }

  int PenaltyEffects() {
    return static_cast<int>(
        Stage::Current().SceneRoot().GetAllInChildren<HintReduceTimerAnim>().size());
  }
};

TEST_F(BattleScreen, AMissShowsItsPenaltyWhileTheLevelTimeCoversItAndTakesItOffTheClock) {
  Open();
  // A new player's penalty is 10 s: the 120 s of a level cover twelve of them.
  const Vec2 miss = Nowhere();
  const float before = Bar().timeLeft;
  for (int i = 0; i < 13; ++i) player.Tap(miss);
  EXPECT_EQ(PenaltyEffects(), 12);
  EXPECT_EQ(Controller()->wrongCount, 13);
  EXPECT_NEAR(Bar().timeLeft, before - 13 * 10 - 26 * Player::FrameSeconds, 0.1);
}

TEST_F(BattleScreen, APauseAfterTheWinLeavesThePlayOverAndTheClockStopped) {
  Open();
  FindAll();
  ASSERT_EQ(Controller()->gameState, GameState::GameOver);
  player.Back();
  player.Wait(0.5);
  ASSERT_EQ(player.TopDialog(), "PauseDialog");
  player.Tap("btnContinue");
  player.Wait(1);
  EXPECT_EQ(Controller()->gameState, GameState::GameOver);
  EXPECT_TRUE(Bar().isPause);
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "PhotoBattleWinDialog");
}

TEST_F(BattleScreen, AClockRunningOutDuringTheSceneChangeStaysTheEnding) {
  SceneNavigator::GotoPhotoBattle("1", Loads(), nullptr, nullptr);
  const auto started = [&] {
    PhotoBattleController* now = Controller();
    return now && now->levelResConfig && now->bottomBar;
  };
  for (int frame = 0; frame < 3000 && !started(); ++frame) {
    player.Wait(Player::FrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(started());
  ASSERT_NE(Controller()->gameState, GameState::GameOver);
  Bar().timeLeft = 0;
  player.Wait(1);
  EXPECT_EQ(Controller()->gameState, GameState::GameOver);
  EXPECT_EQ(player.TopDialog(), "PhotoBattleFailDialog");
  player.Tap("OnHintClick");
  player.Wait(0.6);
  EXPECT_EQ(Pictures().curHintAnswerOrder, -1) << "a hint after the ending";
}

TEST_F(BattleScreen, AHintMarksAnAreaThenZoomsOnTheDifferenceAndTheFindZoomsBackOut) {
  player.Set("free_hint_count", Json(1));
  Open();
  PhotoGameArea& pair = Pictures();
  player.Tap("OnHintClick");
  player.Wait(0.6);
  EXPECT_EQ(pair.curHintAnswerOrder, 1);
  EXPECT_FLOAT_EQ(pair.upArea->scale, 1);
  EXPECT_EQ(player.Prefs()["prefs"]["free_hint_count"].AsInt(), 0);

  // The second stage is free in this play: no free hint is left, and no video is asked for.
  player.Calls();
  player.Tap("OnHintClick");
  player.Wait(0.2);
  EXPECT_FLOAT_EQ(pair.upArea->scale, 2);
  EXPECT_TRUE(Controller()->isHintOnGoing);
  EXPECT_TRUE(Controller()->zoomOutOnCorrect);
  EXPECT_FALSE(Controller()->shouldPlayHintVideoOnEnd);
  // A tap while the marker flies does nothing more.
  player.Tap("OnHintClick");
  player.Wait(2.5);
  EXPECT_FALSE(Controller()->isHintOnGoing);
  EXPECT_EQ(pair.curHintAnswerOrder, -1);

  PictureArea& area = *pair.upArea;
  player.Tap(OnScreen(area, area.answers.front()->Position));
  player.Wait(0.6);
  EXPECT_TRUE(area.answers.front()->Matched);
  EXPECT_FALSE(Controller()->zoomOutOnCorrect);
  EXPECT_FLOAT_EQ(area.scale, 1);
}

TEST_F(BattleScreen, InCoinModeAHintCostsAFreeHintThenCoinsAndNothingWithoutEither) {
  player.Set("hcnab", Json(1));
  player.Set("free_hint_count", Json(0));
  Open();
  WalletManager& wallet = WalletManager::Instance();
  wallet.ConsumeCoins(wallet.Coins() - 150);
  player.Tap("OnHintClick");
  player.Wait(0.6);
  EXPECT_EQ(wallet.Coins(), 50);
  EXPECT_EQ(Pictures().curHintAnswerOrder, 1);
  player.Tap("OnHintClick");
  player.Wait(2.5);
  EXPECT_EQ(wallet.Coins(), 50);
  EXPECT_FLOAT_EQ(Pictures().upArea->scale, 1) << "a hint with neither coins nor a free hint";
}

// In coin mode a watched hint video's coins are the player's as its reward arrives, on disk before
// the video closes, so that a kill then keeps them; the card's own report of the reward at its end
// pays nothing more.
TEST_F(BattleScreen, AHintVideosCoinsAreOwedAsItsRewardArrivesAndPaidOnce) {
  WalletManager::Instance();  // A new player's wallet picks the hint mode first.
  player.Set("hcnab", Json(1));
  LevelManager::Instance().SetCurrentLevel(1, 4);  // The video's button shows past the second.
  Open();
  const int before = WalletManager::Instance().Coins();
  player.Send("AndroidAdBridge", "OnAdLoaded", std::to_string(AdViewIDConstants::Hint));
  player.Wait(0.5);
  player.Tap("OnGetCoinsClick");
  player.Wait(0.5);
  if (player.TopDialog() == "GetCoinsDialog") player.Tap("OnWatchClicked");
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees("VideoCard"));
  player.Send("AndroidAdBridge", "OnAdRewarded", std::to_string(AdViewIDConstants::Hint));
  const int paid = RewardManager::GetShopVideoCoins();
  const Json stored = Json::Parse(ReadFile(folder / "settings.json").value_or("")).value_or(Json());
  EXPECT_EQ(stored["wm_coins"].AsInt() + stored["wm_owed_coins"].AsInt(), before + paid)
      << "a kill now would lose them";
  player.Wait(VideoCard::VideoSeconds + 1);
  ASSERT_EQ(player.TopDialog(), "RewardDialog");
  player.Restart();
  player.Wait(1.5);
  EXPECT_EQ(WalletManager::Instance().Coins(), before + paid);
  EXPECT_EQ(player.Prefs()["wm_owed_coins"].AsInt(), 0);
}

class BattleWithoutServer : public BattleJourney {
 protected:
  BattleWithoutServer() : BattleJourney("http://127.0.0.1:9") {}
};

TEST_F(BattleWithoutServer, TheDailyChainEndsInTheFailureDialog) {
  ChallengeEntrance::Enter(Loads().Owner(), Loads());
  for (int i = 0; i < 4; ++i) {
    player.Wait(0.5);
    player.Settle();
  }
  EXPECT_THAT(player.Dialogs(), testing::ElementsAre("SearchFailureDialog"));
  EXPECT_EQ(Online().LevelResCount(), 0);
}

}  // namespace
}  // namespace mirelune
