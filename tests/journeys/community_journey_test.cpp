// The community hub over real HTTP against the game's own server, as a player would use it:
// signing in and out, paging through the feed, liking, coming back to the level last opened,
// searching by id and opening a shared link, and a server that is not there.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "community/feeds/user_fav.h"
#include "community/hub/base_photo_list.h"
#include "community/hub/photo_feed_cell.h"
#include "community/levels/online_game_manager.h"
#include "community/levels/seek_level_dialog.h"
#include "drive/player.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "foundation/net/login_helper.h"
#include "foundation/ports.h"
#include "foundation/scenes/scene_navigator.h"
#include "support/fetch.h"
#include "support/home_greetings.h"
#include "support/scratch_folder.h"
#include "support/shown_twice.h"

namespace mirelune {
namespace {

// Drives the community hub from the outside: taps, typing and drags go in through the player, and
// the results are read back from the screen, the stored prefs, the game's own objects and the
// server itself. The game moves on only while the player steps it, but replies come over HTTP in
// real time, so the tests start something, wait with ArriveWhen for a sign that it happened, and
// only then assert. Each test builds a new player on its own scratch folder, so nothing stored
// passes between them. The derived fixture runs the same screens against an address where requests
// fail.
class CommunityJourney : public testing::Test {
 protected:
  // The address is a parameter so that a derived fixture can send the same game elsewhere; it goes
  // in with the options because the game is built with it.
  explicit CommunityJourney(std::string server = {})
      : player({.options = {.data = folder.Path(), .server = std::move(server)}, .scale = 0.25f}) {
    // The greetings have to be out of the way first, or the tests' first taps would not reach the
    // home screen's buttons.
    PastTheGreetings(player);
    player.Wait(3);  // the home screen's intro brings its buttons in
  }

  // Lets the server's replies and the pictures arrive, and any scene change end.
  void Arrive() {
    // Stepping alone could run through all the frames before a reply has come in. The short sleeps
    // give the network real time as well: 150 frames at 3 ms make at least 450 ms.
    for (int frame = 0; frame < 150; ++frame) {
      player.Wait(Player::FrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    // The result is not checked here, so a scene that never settles shows up in the caller's own
    // assertions.
    player.Settle();
  }

  // Steps until `done` holds, for at most ten real seconds, then lets what it started arrive.
  void ArriveWhen(const std::function<bool()>& done) {
    // Running out of time is not reported here either. Callers must assert the state they waited
    // for, and most do so on the next line.
    player.WaitUntil(done);
    Arrive();
  }

  // Dereferences the list without a check, so call it only once the hub is known to be the scene.
  // The reference dies with that scene and must be fetched again after a scene change.
  static BasePhotoList& Feed() {
    return *Stage::Current().SceneRoot().GetInChildren<PhotoLevelList>();
  }
  // The hub, its feed answered with at least `entries` entries or with a failure.
  bool HubWith(std::size_t entries) {
    // The scene is checked before the lookup, so a wait may start on the home screen, where this
    // is simply false.
    const PhotoLevelList* feed = player.Scene() == "BattleMain"
                                     ? Stage::Current().SceneRoot().GetInChildren<PhotoLevelList>()
                                     : nullptr;
    // A failed request also ends the wait, which saves sitting out the full time; the size
    // assertion that follows then tells the two apart.
    return feed &&
           (feed->feedModels->size() >= entries || feed->requestState == RequestState::Fail);
  }

  // The texts shown on screen now.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    // Reads the whole node tree afresh on each call, so a result is a snapshot and has to be taken
    // again after every step.
    for (const Json& node : player.Tree()["nodes"].Items()) {
      if (node.Has("text")) texts.push_back(node["text"].AsString());
    }
    return texts;
  }

  static std::string Server() { return Plugged<GameServerPort>()->BaseUrl(); }
  // Goes straight to the server, past the game's own client. A body that does not parse becomes an
  // empty Json instead of ending the test here.
  static Json Get(const std::string& path) {
    return Json::Parse(Fetch({.url = Server() + path}).body).value_or(Json());
  }

  // Nine more levels than the twelve the server starts with: two pages.
  static void UploadNine(const std::string& userId) { Upload(9, userId); }
  // Builds new levels out of level 1: its first picture serves as both files and its ext is sent
  // along unchanged. A failed ASSERT leaves only this function, not the test that called it, so
  // the caller's later counts would fail as well.
  static void Upload(int levels, const std::string& userId) {
    const Json first = Get("/level/details?id=1")["data"];
    const std::string picture = Fetch({.url = first["imgUrl1"].AsString()}).body;
    ASSERT_FALSE(picture.empty());
    for (int i = 0; i < levels; ++i) {
      // Each form entry is name, value, file name and content type; the plain fields leave the
      // last two blank.
      HttpRequest upload{.url = Server() + "/level/upload", .method = HttpRequest::Method::Post};
      upload.form = {{"userId", userId, "", ""},
                     {"file1", picture, "a.jpg", "image/jpeg"},
                     {"file2", picture, "b.jpg", "image/jpeg"},
                     {"ext", first["ext"].ToString(), "", ""}};
      ASSERT_EQ(Fetch(upload).status, 200);
    }
  }

  // Declared before the player because members are built in this order and destroyed in reverse:
  // the folder exists when the player takes its path and is still there while the player shuts
  // down.
  ScratchFolder folder;
  Player player;
};

TEST_F(CommunityJourney, PagesThroughTheFeedLikesAndComesBackToTheLevelLastOpened) {
  // Uploaded before the hub opens, so the feed's first request already counts them: 12 + 9 = 21
  // levels, a full page of 20 and a second page holding one.
  UploadNine("2");
  player.Tap("OnPhotoBattleClick");
  ArriveWhen([this] { return HubWith(20); });
  ASSERT_EQ(player.Scene(), "BattleMain");
  BasePhotoList& feed = Feed();
  ASSERT_EQ(feed.feedModels->size(), 20u);
  EXPECT_EQ(feed.totalPages, 2);
  EXPECT_LE(feed.PlacedCells(), 4);  // only the rows in view have cells

  // A like shows at once, once, and the server counts it.
  const std::string liked = feed.feedModels->front().LevelID;
  EXPECT_THAT(Texts(), testing::Contains("0 LIKES"));
  player.Tap("OnLikeClick");
  player.Wait(0.3);
  EXPECT_THAT(Texts(), testing::Contains("1 LIKES"));
  // Container 0 holds the first entry as long as the grid has not been scrolled, so this check has
  // to come before the drags.
  const PhotoFeedCell& likedCell = *feed.cellContainers[0]->Element();
  EXPECT_EQ(likedCell.likeImage->sprite, likedCell.likeSprite) << "the heart turns red";
  player.Tap("OnLikeClick");  // the same cell's button now takes no taps
  // Asks the server for the count of the first level on page one, so it proves that the like was
  // sent and not merely drawn.
  const auto likes = [] {
    return Get("/level/lists?userId=0&type=1&page=1&sortType=0")["data"]["lists"][0]["level"]
                                                                ["likeCount"]
                                                                    .AsInt();
  };
  // The wait ends at the first like, and the frames that follow give a wrongly sent second one
  // time to land before the count is required to be exactly 1.
  ArriveWhen([&likes] { return likes() > 0; });
  EXPECT_EQ(likes(), 1);

  // Dragging up through the grid, then to its end, brings the second page in.
  for (int drag = 0; drag < 3; ++drag) {
    // Each drag goes from y 1500 to 600 in ten moves of 90, so the grid sees a steady pull and not
    // one jump.
    player.Down(0, {540, 1500});
    for (int step = 1; step <= 10; ++step) player.Move(0, {540, 1500.f - 90 * step});
    player.Up(0);
    player.Wait(0.6);
  }
  // A first index above 0 means that the top rows have left the view and the drags really moved
  // the grid.
  EXPECT_GT(feed.minCellIndex, 0);
  // Jumps to the very end, so loading the second page does not depend on how far the drags
  // carried.
  feed.scrollRect->SetNormalizedPosition({0, 0});
  ArriveWhen([&feed] { return feed.feedModels->size() > 20; });
  EXPECT_EQ(feed.feedModels->size(), 21u);
  EXPECT_EQ(feed.loadedPage, 2);
  EXPECT_LE(feed.PlacedCells(), 4);

  // The last cell in view is opened; once it has loaded, the way back finds the same place.
  const int opened = feed.maxCellIndex - 1;
  // Copied because the feed is destroyed with its scene, while the author's name is still needed
  // after the return.
  const PhotoFeedModel entry = (*feed.feedModels)[opened];
  feed.OnCellClicked(entry);
  // The saved list is what the way back is built from, so its appearance is the sign that the
  // opened level has come far enough to leave again.
  ArriveWhen([] { return OnlineGameManager::Instance().GetListData(ListType::Photo) != nullptr; });
  const ListModel* saved = OnlineGameManager::Instance().GetListData(ListType::Photo);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->enterIndex, opened);
  EXPECT_EQ(OnlineGameManager::Instance().GetOnlineType(), OnlineType::CommonLevle);
  SceneNavigator::GotoBattleMain();
  // All 21 entries have to be back without any scrolling; a hub that began again from page one
  // would stop at 20.
  ArriveWhen([this] { return HubWith(21); });
  ASSERT_EQ(player.Scene(), "BattleMain");
  BasePhotoList& again = Feed();
  EXPECT_EQ(again.feedModels->size(), 21u);
  EXPECT_EQ(again.loadedPage, 2);
  EXPECT_LE(again.minCellIndex, opened);  // as near as the grid's end lets it
  EXPECT_LT(opened, again.maxCellIndex);
  EXPECT_THAT(Texts(), testing::Contains(entry.AuthorName));
  // A liked level stays liked in the rebuilt grid.
  EXPECT_TRUE(again.feedModels->front().LevelID == liked);
}

TEST_F(CommunityJourney, SignsInWithALocalProfileSeesItsPageAndSignsOut) {
  player.Tap("OnPhotoBattleClick");
  ArriveWhen([this] { return HubWith(1); });
  player.Tap("OnUserInfoBtnClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "LocalProfileSheet");
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("local profile")));
  player.Tap("OnCancel");
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "");
  // Nothing may be stored by a cancel, since a stored profile is what the tests take as being
  // signed in.
  EXPECT_FALSE(player.Prefs().Has(LoginHelper::PREF_KEY));

  player.Tap("OnUserInfoBtnClick");
  player.Wait(1);
  player.Tap("nameField");
  player.Type("Ada Lovelace");
  player.Tap("OnSignIn");
  // The stored profile, not the closing sheet, marks the end of a sign-in, because the request has
  // to be answered first.
  ArriveWhen([this] { return player.Prefs().Has(LoginHelper::PREF_KEY); });
  const std::string stored = player.Prefs()[LoginHelper::PREF_KEY].AsString();
  // The pref holds the profile as JSON inside a string, so it is parsed a second time here.
  const std::optional<Json> record = Json::Parse(stored);
  ASSERT_TRUE(record) << stored;
  EXPECT_FALSE((*record)["id"].AsString().empty());
  EXPECT_EQ((*record)["name"].AsString(), "Ada Lovelace");
  // The searched text ends with an opening quote, so any key ending in token that holds a string
  // fails, while an absent or null one passes.
  EXPECT_EQ(stored.find("token\":\""), std::string::npos);  // no token kept
  // Her picture's address is one the server serves.
  EXPECT_EQ(Fetch({.url = (*record)["picture"].AsString()}).status, 200)
      << (*record)["picture"].AsString();

  // The same button that opened the sheet now leads to her own page, because a profile is stored.
  player.Tap("OnUserInfoBtnClick");
  Arrive();
  EXPECT_TRUE(player.Sees("userListBar"));
  EXPECT_FALSE(player.Sees("photoListBar"));
  EXPECT_THAT(Texts(), testing::Contains("Ada Lovelace"));
  EXPECT_TRUE(player.Sees("nullHint"));  // no levels of her own yet
  player.Tap("playedBtn");
  Arrive();
  EXPECT_TRUE(player.Sees("playedList"));

  player.Tap("OnLogoutClick");
  player.Wait(1.3);
  EXPECT_FALSE(player.Prefs().Has(LoginHelper::PREF_KEY));
  EXPECT_TRUE(player.Sees("photoListBar"));
  player.Wait(1);  // the busy overlay fades out

  // The same name is the same player.
  player.Tap("OnUserInfoBtnClick");
  player.Wait(1);
  player.Tap("nameField");
  // Differs from the first sign-in in case and in the blanks around it, yet must give the same id.
  player.Type("  ada lovelace ");
  player.Tap("OnSignIn");
  ArriveWhen([this] { return player.Prefs().Has(LoginHelper::PREF_KEY); });
  const std::optional<Json> again = Json::Parse(player.Prefs()[LoginHelper::PREF_KEY].AsString());
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)["id"], (*record)["id"]);
}

TEST_F(CommunityJourney, AnotherPlayerSignedInAfterALogoutSeesTheirOwnPage) {
  // Needs the hub on screen with nobody signed in. With a profile still stored, the button would
  // open that player's page and the wait would end at once.
  const auto signIn = [this](const std::string& name) {
    player.Tap("OnUserInfoBtnClick");
    player.Wait(1);
    player.Tap("nameField");
    player.Type(name);
    player.Tap("OnSignIn");
    ArriveWhen([this] { return player.Prefs().Has(LoginHelper::PREF_KEY); });
    player.Wait(1.5);  // the busy overlay closes
  };
  // Counts the list's entries, not its cells, as only the rows in view have cells. It works only
  // while the hub is the scene.
  const auto ownLevels = [] {
    return Stage::Current().SceneRoot().GetInChildren<UserPostsList>()->feedModels->size();
  };
  player.Tap("OnPhotoBattleClick");
  ArriveWhen([this] { return HubWith(1); });
  signIn("Ada Lovelace");
  // The upload needs the id that the sign-in has just stored, and it comes before the page is
  // opened so that the list's first request finds the nine.
  UploadNine(LoginHelper::GetLoginUserInfo()->Id.value_or(""));
  player.Tap("OnUserInfoBtnClick");
  ArriveWhen([&ownLevels] { return ownLevels() > 0; });
  EXPECT_THAT(Texts(), testing::Contains("Ada Lovelace"));
  EXPECT_EQ(ownLevels(), 9u);

  player.Tap("OnLogoutClick");
  player.Wait(2.5);
  ASSERT_TRUE(player.Sees("photoListBar"));
  signIn("Grace Hopper");
  player.Tap("OnUserInfoBtnClick");
  Arrive();
  EXPECT_TRUE(player.Sees("userListBar"));
  EXPECT_THAT(Texts(), testing::Contains("Grace Hopper"));
  EXPECT_THAT(Texts(), testing::Not(testing::Contains("Ada Lovelace")));
  // The count is read from the list itself, since leftover entries could lie outside the view and
  // escape the text checks.
  EXPECT_EQ(ownLevels(), 0u) << "the first player's levels stay on the second's page";
  EXPECT_TRUE(player.Sees("nullHint"));

  // A third player, who has levels of her own, finds each of them once.
  player.Tap("OnLogoutClick");
  player.Wait(2.5);
  signIn("Hedy Lamarr");
  // Three is neither the first player's nine nor the second's none, so a leftover or doubled list
  // cannot give the right count by chance.
  Upload(3, LoginHelper::GetLoginUserInfo()->Id.value_or(""));
  player.Tap("OnUserInfoBtnClick");
  Arrive();
  EXPECT_THAT(Texts(), testing::Contains("Hedy Lamarr"));
  EXPECT_EQ(ownLevels(), 3u) << "each of her levels once";
  EXPECT_FALSE(player.Sees("nullHint"));
  EXPECT_THAT(ShownTwice(Stage::Current().Root()), testing::IsEmpty());
}

TEST_F(CommunityJourney, ASignInFromCreateTakesOnlyARealNameAndTheNextTapOpensTheEditor) {
  player.Tap("OnPhotoBattleClick");
  ArriveWhen([this] { return HubWith(1); });
  player.Tap("OnCreateBtnClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "LocalProfileSheet");
  player.Tap("nameField");
  // A space, a zero-width space, a no-break space, an ideographic space and a control character: a
  // check for plain spaces alone would let this through as a name.
  player.Type(" \u200B\u00A0\u3000\u0085");
  player.Tap("OnSignIn");
  player.Wait(1);
  EXPECT_EQ(player.TopDialog(), "LocalProfileSheet") << "invisible letters make no name";
  EXPECT_TRUE(player.Sees("problem"));
  EXPECT_FALSE(player.Prefs().Has(LoginHelper::PREF_KEY));

  // The request goes once a name is typed; control marks never reach it.
  player.Tap("nameField");
  // Typed after the blanks left from the first try, as the field is not cleared. The control
  // character at the end is dropped, which leaves 4 + 3 = 7 letters, well short of full.
  player.Type("Ada\u0091");
  player.Wait(0.2);
  EXPECT_FALSE(player.Sees("problem"));
  EXPECT_FALSE(player.Sees("nameFieldFull"));
  // Only 23 of these 40 fit, since 7 + 23 = 30 fills the field; the other 17 are dropped and the
  // notice has to say so.
  player.Type(std::string(40, 'e'));
  player.Wait(0.2);
  EXPECT_TRUE(player.Sees("nameFieldFull")) << "the field stops without a word";
  player.Tap("OnSignIn");
  ArriveWhen([this] { return player.Prefs().Has(LoginHelper::PREF_KEY); });
  const std::optional<Json> record = Json::Parse(player.Prefs()[LoginHelper::PREF_KEY].AsString());
  ASSERT_TRUE(record);
  // Thirty letters, the four blanks still before it among them, which the name goes without.
  EXPECT_EQ((*record)["name"].AsString(), "Ada" + std::string(23, 'e'));

  // The sign-in leaves the player on the hub; the next tap on create opens the editor.
  player.Wait(1.5);
  EXPECT_EQ(player.Scene(), "BattleMain");
  player.Tap("OnCreateBtnClick");
  Arrive();
  EXPECT_EQ(player.Scene(), SceneNavigator::PhotoEditor);
}

TEST_F(CommunityJourney, ALevelNumberIsTrimmedAndTextThatIsNoNumberIsSaidSo) {
  player.Tap("OnSeekClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "SeekLevelDialog");
  OnlineGameManager& online = OnlineGameManager::Instance();
  // A loaded level sits first among the waiting ones and later among those taken for play. Adding
  // both counts gives the same answer whichever side of that step the test looks on.
  const auto loaded = [&online] {
    return online.LevelResCount() + online.onlineRequest.oldLevelResConfig.size();
  };
  const auto enter = [this](const std::string& typed) {
    // Typing adds to what the field holds, so it is emptied first to keep one case from running
    // into the next.
    Stage::Current().SceneRoot().GetInChildren<InputField>()->SetValue("");
    player.Tap("inputField");
    player.Type(typed);
    player.Tap("enterBtn");
  };
  // Blank input, even with a no-break space, asks for a number; anything else that is not plain
  // digits is told it is none. That covers a sign and the Arabic-Indic digit three, which is a
  // digit in Unicode but not an ASCII one.
  const std::pair<std::string, std::string> refused[] = {
      {"", SeekLevelDialog::TypeANumber},      {" \u00A0 ", SeekLevelDialog::TypeANumber},
      {"3a", SeekLevelDialog::NotANumber},     {"-3", SeekLevelDialog::NotANumber},
      {"\u0663", SeekLevelDialog::NotANumber},
  };
  for (const auto& [typed, message] : refused) {
    SCOPED_TRACE(typed);
    enter(typed);
    // A full wait, so that a request sent by mistake would have time to load a level before the
    // count is required to be 0.
    Arrive();
    EXPECT_EQ(player.TopDialog(), "SeekLevelDialog");
    EXPECT_THAT(Texts(), testing::Contains(message));
    EXPECT_EQ(loaded(), 0u);
  }
  // The field is not cleared and enter is not pressed: the typing alone has to take the message
  // away.
  player.Tap("inputField");
  player.Type("4");
  player.Wait(0.2);
  EXPECT_FALSE(player.Sees("problem")) << "the message goes once the player types again";

  // Zeros before the number are no part of it: the level is played, and listed, as level 3.
  enter(" 0003\u3000");
  ArriveWhen([&loaded] { return loaded() > 0; });
  EXPECT_NE(player.TopDialog(), "SearchFailureDialog");
  ASSERT_EQ(loaded(), 1u);
  const auto& waiting = online.onlineRequest.levelResConfigs;
  const auto& taken = online.onlineRequest.oldLevelResConfig;
  // Exactly one level is loaded, so if none is waiting, the taken list has it and back() is valid.
  EXPECT_EQ((!waiting.empty() ? waiting.back() : taken.back())->LevelId, "3");
  // The history is read only after the play scene is reached. It must hold 3 and not the typed
  // 0003, or the same level could be listed twice.
  ArriveWhen([this] { return player.Scene() == SceneNavigator::PhotoBattle; });
  EXPECT_EQ(UserFav::Instance().historyList, (std::vector<std::string>{"3"}));
}

TEST_F(CommunityJourney, FindsALevelByItsIdAndOpensASharedLink) {
  player.Tap("OnSeekClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "SeekLevelDialog");
  player.Tap("inputField");
  player.Type("3");
  player.Tap("enterBtn");
  OnlineGameManager& online = OnlineGameManager::Instance();
  const auto loaded = [&online] {
    return online.LevelResCount() + online.onlineRequest.oldLevelResConfig.size() > 0;
  };
  ArriveWhen(loaded);
  EXPECT_NE(player.TopDialog(), "SearchFailureDialog");
  // One search must load one level, which also makes the back() calls below valid.
  ASSERT_EQ(online.LevelResCount() + online.onlineRequest.oldLevelResConfig.size(), 1u);
  const std::shared_ptr<LevelResConfig> found = online.LevelResCount()
                                                    ? online.onlineRequest.levelResConfigs.back()
                                                    : online.onlineRequest.oldLevelResConfig.back();
  EXPECT_EQ(found->LevelId, "3");
  EXPECT_TRUE(found->Textures[0] && found->Textures[1]);

  player.Send("DeepLink", "OpenLevel", "5");
  // Waits for the id and not for a count, because level 3 from the search may still be in either
  // list.
  ArriveWhen([&online] {
    const auto& waiting = online.onlineRequest.levelResConfigs;
    const auto& taken = online.onlineRequest.oldLevelResConfig;
    return (!waiting.empty() && waiting.back()->LevelId == "5") ||
           (!taken.empty() && taken.back()->LevelId == "5");
  });
  const auto& waiting = online.onlineRequest.levelResConfigs;
  const auto& taken = online.onlineRequest.oldLevelResConfig;
  const std::string latest = !waiting.empty() ? waiting.back()->LevelId : taken.back()->LevelId;
  EXPECT_EQ(latest, "5");
  EXPECT_LE(waiting.size(), 1u);  // a single level, alone on the stack
}

TEST_F(CommunityJourney, ALevelPlayedSinceThePlayedListWasLeftIsInItWhenTheHubComesBack) {
  // Stores a profile directly, which gives the hub a signed-in player without going through the
  // sheet.
  LoginHelper::SaveUserInfo({.Id = "2", .Name = "Ada", .AuthType = AuthType::Facebook});
  // Level 3 was opened from the played list, which was saved for the way back.
  UserFav::Instance().SavePlayHistory("3");
  // Saves a played list that holds level 3 alone. It is out of date as soon as level 5 is opened,
  // so the hub cannot pass by merely restoring it.
  OnlineGameManager::Instance().SetListData(
      ListType::PlayedHistory,
      {std::make_shared<std::vector<PhotoFeedModel>>(1, PhotoFeedModel{.LevelID = "3"}), 0, 1, 1});
  player.Send("DeepLink", "OpenLevel", "5");
  ArriveWhen([this] { return player.Scene() == SceneNavigator::PhotoBattle; });
  ASSERT_EQ(player.Scene(), SceneNavigator::PhotoBattle);

  SceneNavigator::GotoBattleMain();
  const auto played = [] {
    const auto* list = Stage::Current().SceneRoot().GetInChildren<UserPlayHistoryList>();
    std::vector<std::string> ids;
    // A list still being requested counts as empty, so a half-finished refresh cannot be taken for
    // the answer.
    if (!list || list->requestState == RequestState::Requesting) return ids;
    for (const PhotoFeedModel& entry : *list->feedModels) ids.push_back(entry.LevelID);
    return ids;
  };
  // Waits for a second entry, as the saved list alone would already satisfy a wait for one.
  ArriveWhen([&played] { return played().size() > 1; });
  ASSERT_EQ(player.Scene(), "BattleMain");
  // The level played last comes first.
  EXPECT_EQ(played(), (std::vector<std::string>{"5", "3"}));
}

// The base fixture runs unchanged, so getting past the greetings to the home screen has to work
// without a server too.
class CommunityWithoutServer : public CommunityJourney {
 protected:
  // A loopback address keeps the requests on this machine, and the tests below count on each of
  // them failing.
  CommunityWithoutServer() : CommunityJourney("http://127.0.0.1:9") {}
};

TEST_F(CommunityWithoutServer, EveryScreenEndsInARetryOrAFailureWithAWayBack) {
  player.Tap("OnPhotoBattleClick");
  ArriveWhen([this] { return player.Sees("retryBtn"); });
  ASSERT_EQ(player.Scene(), "BattleMain");
  EXPECT_TRUE(player.Sees("retryBtn"));
  player.Tap("retryBtn");
  // The old button may still be showing when this wait begins and end it at once; the frames that
  // follow are what give the second request time to fail.
  ArriveWhen([this] { return player.Sees("retryBtn"); });
  EXPECT_TRUE(player.Sees("retryBtn"));
  player.Tap("OnBackClick");
  Arrive();
  EXPECT_EQ(player.Scene(), "Home");

  player.Tap("OnSeekClick");
  player.Wait(1);
  player.Tap("inputField");
  player.Type("7");
  player.Tap("enterBtn");
  ArriveWhen([this] { return player.TopDialog() == "SearchFailureDialog"; });
  ASSERT_EQ(player.TopDialog(), "SearchFailureDialog");
  player.Tap("closeBtn");
  Arrive();
  // Closing the failure leads to the hub even though the search began on the home screen, so one
  // more step back is needed to get home.
  EXPECT_EQ(player.Scene(), "BattleMain");
  player.Back();
  Arrive();
  EXPECT_EQ(player.Scene(), "Home");
}

TEST_F(CommunityWithoutServer, ACancelAfterAFailedSignInSignsNobodyIn) {
  player.Tap("OnPhotoBattleClick");
  ArriveWhen([this] { return player.Sees("retryBtn"); });
  player.Tap("OnUserInfoBtnClick");
  player.Wait(1);
  player.Tap("nameField");
  player.Type("Ada Lovelace");
  player.Tap("OnSignIn");
  ArriveWhen([this] { return player.TopDialog() == "ErrorMsgDialog"; });
  ASSERT_EQ(player.TopDialog(), "ErrorMsgDialog");
  // Closes the error message, so that the next tap reaches the hub's button again.
  player.Back();
  player.Wait(1);

  player.Tap("OnUserInfoBtnClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "LocalProfileSheet");
  // Reads off the calls made so far and drops them, so that the loop below judges only what
  // follows the cancel.
  player.Calls();
  player.Tap("OnCancel");
  Arrive();
  EXPECT_EQ(player.TopDialog(), "") << "a cancel that signed in again";
  for (const Json& call : player.Calls().Items()) {
    const std::string line = call.ToString();
    // Both words must appear in the same call to fail: a login call that reports a cancel or an
    // error is allowed, one that reports success is not.
    EXPECT_FALSE(line.find("fb_login") != std::string::npos &&
                 line.find("success") != std::string::npos)
        << line;
  }
  EXPECT_FALSE(player.Prefs().Has(LoginHelper::PREF_KEY));
}

}  // namespace
}  // namespace mirelune
