/*
 * Drives LoadingPhotoGame over HTTP on loopback and checks what a load leaves behind: callback
 * counts, the level stack and type in OnlineGameManager, and the dialogs still open. The first
 * fixture answers from a fixed table, so a test picks good, broken or missing data by the level id
 * it asks for; the second runs GameServer on sample files. Tests start a load, then run frames in
 * a bounded loop until a callback reports. OnlineGameManager and LoadAssetManager are reached
 * through Instance(), so what one load leaves there is what the next load in the same test meets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "community/levels/load_asset_manager.h"
#include "community/levels/loading_photo_game.h"
#include "community/levels/online_game_manager.h"
#include "community/levels/search_failure_dialog.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/net/loopback_server.h"
#include "foundation/ports.h"
#include "server/game_server.h"
#include "support/engine_fixture.h"
#include "support/sample_levels.h"
#include "support/server_address.h"

namespace mirelune {
namespace {

// Has no behaviour of its own: it is the component a load is tied to, so a test can destroy its
// node and take the runner away in mid-load.
struct Runner : Component {};

// Served for every picture path that succeeds. The 8 by 8 size is what the first test expects of a
// loaded texture.
const std::string Png = EncodePng(Bitmap::Blank(8, 8));

// The data is pasted in unquoted, so it must already be valid JSON.
std::string Ok(const std::string& data) {
  return LoopbackServer::Reply(200, R"({"code":0,"msg":"","data":)" + data + "}");
}

// The details replies leave the id empty, yet the first test expects LevelId "good": the loader
// has to fill in the id it asked for. Only the group reply relies on ids sent by the server.
std::string Level(const std::string& base, const std::string& first, const std::string& second,
                  const std::string& id = "") {
  return R"({"id":")" + id + R"(","imgUrl1":")" + base + first + R"(","imgUrl2":")" + base +
         second + R"(","ext":[{"pos":[["1","2"],["3","4"]]}]})";
}

// The loader against a scripted server that can answer wrongly, with the failure dialog
// registered as a bare one.
class LevelLoaderTest : public EngineTest {
 protected:
  // The handler captures this and reads server.url only when a request arrives, by which time the
  // server member is complete.
  LevelLoaderTest() : server([this](const std::string& target) { return Answer(target); }) {
    Plug<GameServerPort>(std::make_shared<ServerAddress>(server.url));
    Templates::Current().Add("Dialogs/SearchFailureDialog", [](Node& parent) -> Node& {
      Node& layer = parent.AddChild("SearchFailureDialog");
      layer.Add<SearchFailureDialog>();
      return layer;
    });
    Templates::Current().Add("Dialogs/LevelTransitionDialog", [](Node& parent) -> Node& {
      Node& layer = parent.AddChild("LevelTransitionDialog");
      layer.Add<LevelTransitionDialog>();
      return layer;
    });
    runner = &canvas->AddChild("runner").Add<Runner>();
  }

  // Matches the whole target, query included. Whatever is not listed falls through to 404, which
  // is how "missing" fails at its details and "broken" fails at its second picture.
  std::string Answer(const std::string& target) {
    const std::string& base = server.url;
    if (target == "/good.png" || target == "/second.png" || target == "/third.png" ||
        target == "/fresh.png") {
      return LoopbackServer::Reply(200, Png);
    }
    if (target == "/level/details?id=good") return Ok(Level(base, "/good.png", "/second.png"));
    if (target == "/level/details?id=fresh") return Ok(Level(base, "/fresh.png", "/good.png"));
    if (target == "/level/details?id=broken") return Ok(Level(base, "/good.png", "/gone.png"));
    if (target == "/level/details?id=shapeless") return Ok(R"({"ext":"none"})");
    if (target == "/level/details?id=junk") return LoopbackServer::Reply(200, "<html>");
    // Three ids are asked for and two levels come back, so "c" never arrives.
    if (target == "/level/levelLists?id=a,b,c") {
      return Ok("{\"lists\":[" + Level(base, "/good.png", "/second.png", "a") + "," +
                Level(base, "/third.png", "/good.png", "b") + "]}");
    }
    return LoopbackServer::Reply(404, "");
  }

  struct Outcome {
    int completed = 0;
    int failed = 0;
  };

  // Runs frames until the first report of either kind. 3000 rounds with a sleep of 300
  // microseconds give the loopback exchange at least 0.9 seconds of real time; if nothing reports,
  // both counts stay 0 and the caller's expectations fail. The callbacks write to a local, so they
  // must not run after Load returns.
  template <class Start>
  Outcome Load(Start start) {
    Outcome outcome;
    start([&outcome] { ++outcome.completed; }, [&outcome] { ++outcome.failed; });
    for (int frame = 0; frame < 3000 && outcome.completed + outcome.failed == 0; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    Wait(0.2);  // anything late would arrive now
    return outcome;
  }

  Outcome LoadOne(const std::string& id) {
    return Load([&](Action done, Action failed) {
      loader.LoadEnter(id, *runner, std::move(done), std::move(failed));
    });
  }

  template <class Kind>
  static int Open() {
    int open = 0;
    // The comparison adds 1 for a dialog of the wanted kind and 0 for another.
    for (Dialog<>* dialog : Dialog<>::Stacked()) open += dynamic_cast<Kind*>(dialog) != nullptr;
    return open;
  }
  static int FailureDialogs() { return Open<SearchFailureDialog>(); }

  // Declared before the loader, so the loader is destroyed first and the server outlives it.
  LoopbackServer server;
  LoadingPhotoGame loader;
  Runner* runner = nullptr;
};

TEST_F(LevelLoaderTest, ASingleLevelCompletesWithBothPicturesAloneOnTheStack) {
  OnlineGameManager& manager = OnlineGameManager::Instance();
  // An abandoned daily chain left its levels and its type behind.
  manager.SetLevelResConfig(std::make_shared<LevelResConfig>());
  manager.SetOnlineType(OnlineType::ChallengeLevel);
  const Outcome outcome = LoadOne("good");
  EXPECT_EQ(outcome.completed, 1);
  EXPECT_EQ(outcome.failed, 0);
  // The count is checked before GetLevelResConfig, because that call takes the level off the
  // stack. One level here, not two, shows that the stale one was cleared.
  ASSERT_EQ(manager.LevelResCount(), 1);
  EXPECT_EQ(manager.GetOnlineType(), OnlineType::CommonLevle);
  const std::shared_ptr<LevelResConfig> level = manager.GetLevelResConfig();
  EXPECT_EQ(level->LevelId, "good");
  ASSERT_TRUE(level->Textures[0] && level->Textures[1]);
  EXPECT_EQ(level->Textures[0]->Size(), (Vec2{8, 8}));
  EXPECT_FALSE(loader.IsLoading());

  // Opened again, it needs no download and completes within the call.
  int completions = 0;
  // The copy keeps the picture addresses but loses its textures, so only the request can fill them
  // again. No frame runs between request and check, so a callback that needed one would leave the
  // count at index.
  const auto again = std::make_shared<LevelResConfig>(*level);
  again->Textures = {};
  for (int index = 0; index < 2; ++index) {
    LoadAssetManager::Instance().RequestPicAsset(
        again, *runner, index, [&] { ++completions; }, nullptr);
    EXPECT_EQ(completions, index + 1);
  }
  EXPECT_EQ(again->Textures[1], level->Textures[1]);
}

TEST_F(LevelLoaderTest, AFailedLoadLeavesNothingAndTheNextCountsForItself) {
  // Each id fails at a different stage: a picture that gives 404, details that give 404, valid
  // JSON whose ext is no list, and a 200 reply that is not JSON. The dialog is left open between
  // rounds, so the count of 1 also shows that a later failure does not stack a second one.
  for (const char* id : {"broken", "missing", "shapeless", "junk"}) {
    SCOPED_TRACE(id);
    const Outcome failed = LoadOne(id);
    EXPECT_EQ(failed.completed, 0);
    EXPECT_EQ(failed.failed, 1);
    EXPECT_EQ(OnlineGameManager::Instance().LevelResCount(), 0);
    EXPECT_EQ(FailureDialogs(), 1);  // one dialog, however many failures
    EXPECT_EQ(Open<LevelTransitionDialog>(), 0);
    EXPECT_FALSE(loader.IsLoading());
  }
  Dialog<>::Top()->Close();
  Wait(1);
  EXPECT_EQ(FailureDialogs(), 0);
  EXPECT_FALSE(SearchFailureDialog::isShowing());

  // The good picture of the broken level is kept; the next level still waits for both of its.
  const Outcome good = LoadOne("good");
  EXPECT_EQ(good.completed, 1);
  ASSERT_EQ(OnlineGameManager::Instance().LevelResCount(), 1);
  const auto level = OnlineGameManager::Instance().GetLevelResConfig();
  EXPECT_TRUE(level->Textures[0] && level->Textures[1]);
}

TEST_F(LevelLoaderTest, ANextPageThatFailsLeavesOnlyTheFailureWhichTheBackKeyCloses) {
  // The player's Next on the last level of the feed's first page, with a second page to come.
  const auto entries = std::make_shared<std::vector<PhotoFeedModel>>(1);
  // The list holds this single level, so there is no next entry in it and the loader has to ask
  // for the following page, which Answer refuses with 404.
  entries->front().LevelID = "good";
  OnlineGameManager::Instance().SetListData(ListType::Photo, {entries, 0, 1, 2});
  // A copy, because LoadEnter writes the entry it moves to back into this argument, as the feed
  // test further down shows.
  PhotoFeedModel last = entries->front();
  const Outcome outcome = Load([&](Action done, Action failed) {
    loader.LoadEnter(*entries, last, *runner, std::move(done), std::move(failed));
  });
  EXPECT_EQ(outcome.completed, 0);
  ASSERT_EQ(FailureDialogs(), 1);
  EXPECT_EQ(Open<LevelTransitionDialog>(), 0) << "the busy dialog stays under the failure";
  EXPECT_TRUE(Dialog<>::TryCloseDialog());  // the back key
  Wait(1);
  EXPECT_TRUE(Dialog<>::Stacked().empty());
}

TEST_F(LevelLoaderTest, ANewLoadEndsTheOneUnderWay) {
  // Both callbacks of a replaced load raise the same counter, since a report of either kind would
  // be wrong.
  int firstReports = 0;
  loader.LoadEnter(
      "good", *runner, [&] { ++firstReports; }, [&] { ++firstReports; });
  const Outcome second = LoadOne("good");
  EXPECT_EQ(second.completed, 1);
  EXPECT_EQ(firstReports, 0);
  EXPECT_EQ(OnlineGameManager::Instance().LevelResCount(), 1);

  // A load whose downloads lose their runner is given up, and leaves nothing once replaced.
  Runner& gone = canvas->AddChild("gone").Add<Runner>();
  // "fresh" names a picture not loaded so far in this test. The pictures of "good" are already
  // kept and would need no download that could lose its runner.
  loader.LoadEnter(
      "fresh", gone, [&] { ++firstReports; }, [&] { ++firstReports; });
  gone.Owner().Destroy();
  Wait(0.5);
  // Null callbacks are accepted. This load fails too, so a level found on the stack afterwards
  // could only come from the abandoned one.
  loader.LoadEnter("missing", *runner, nullptr, nullptr);
  Wait(0.5);
  EXPECT_EQ(firstReports, 0);
  EXPECT_EQ(OnlineGameManager::Instance().LevelResCount(), 0);
}

TEST_F(LevelLoaderTest, AGroupPutsTheFirstOnTopAndDoesNotWaitForLevelsThatNeverCame) {
  const Outcome outcome = Load([&](Action done, Action failed) {
    loader.LoadListEnter({"a", "b", "c"}, 3, *runner, std::move(done), std::move(failed));
  });
  EXPECT_EQ(outcome.completed, 1);
  OnlineGameManager& manager = OnlineGameManager::Instance();
  ASSERT_EQ(manager.LevelResCount(), 2);
  // Each call takes the top level, so "a" comes first and "b" second, the order in which the ids
  // were asked for.
  EXPECT_EQ(manager.GetLevelResConfig()->LevelId, "a");
  const auto second = manager.GetLevelResConfig();
  EXPECT_EQ(second->LevelId, "b");
  EXPECT_TRUE(second->Textures[0] && second->Textures[1]);
}

// The loader against the game's own server, over loopback.
class LoaderOnServerTest : public EngineTest {
 protected:
  LoaderOnServerTest() {
    // The files are written before the server starts on them; the optional is what lets its
    // construction wait until then.
    WriteSampleLevels(content);
    gameServer.emplace(
        GameServer::Options{.dataFolder = content / "data", .contentFolder = content.Path()});
    Plug<GameServerPort>(std::make_shared<ServerAddress>(gameServer->Url()));
  }

  // Declared before the server, so the folder is still there while the server is being destroyed.
  ScratchFolder content;
  std::optional<GameServer> gameServer;
};

TEST_F(LoaderOnServerTest, LoadsTheFeedsFirstLevelAndTheOneAfterIt) {
  Runner& runner = canvas->AddChild("runner").Add<Runner>();
  std::optional<PhotoFeedModelList> page;
  ApiLevelFeed feed(*canvas);
  feed.OnSuccess = [&](const std::string& text) { page = ApiLevelFeed::ParseResponse(text); };
  feed.Request(1, 1, true);
  for (int frame = 0; frame < 3000 && !page; ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  ASSERT_TRUE(page);
  // The load below moves from entry 0 to entry 1, so the page must hold both.
  ASSERT_GE(page->PhotoFeedModels.size(), 2u);

  LoadingPhotoGame loader;
  PhotoFeedModel entry = page->PhotoFeedModels[0];
  int completed = 0;
  // With no failure callback, a failed load shows up as the loop running out with completed still
  // 0.
  loader.LoadEnter(
      page->PhotoFeedModels, entry, runner, [&] { ++completed; }, nullptr);
  for (int frame = 0; frame < 3000 && completed == 0; ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  EXPECT_EQ(completed, 1);
  // LoadEnter has advanced the caller's entry from the first to the second, and the level loaded
  // is that second one.
  EXPECT_EQ(entry, page->PhotoFeedModels[1]);
  const auto level = OnlineGameManager::Instance().GetLevelResConfig();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->LevelId, entry.LevelID);
  EXPECT_FALSE(level->ItemsPos.empty());
  EXPECT_TRUE(level->Textures[0] && level->Textures[1]);

  // A level asked for as a shared link may give it is the level the server lists.
  loader.LoadEnter(
      "0003", runner, [&] { ++completed; }, nullptr);
  // The counter is 1 from the load before, so this loop waits for it to reach 2.
  for (int frame = 0; frame < 3000 && completed == 1; ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  ASSERT_EQ(completed, 2);
  EXPECT_EQ(OnlineGameManager::Instance().GetLevelResConfig()->LevelId, "3");
}

}  // namespace
}  // namespace mirelune
