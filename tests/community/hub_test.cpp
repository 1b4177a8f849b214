/*
 * Checks the hub's level lists, cards, tabs and matching against a loopback server whose answers a
 * test can replace. HubListTest registers plain cell templates, builds a list with MakeList, and
 * lets Step, Wait or Served run the frames in which the list restores a saved state or asks for a
 * page. Saved lists, likes and play history live in shared managers, so a saved state has to be
 * set before MakeList. What a list did is read from its placed cells, its feed models and the
 * targets of the requests the server received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "community/feeds/user_fav.h"
#include "community/hub/base_photo_list.h"
#include "community/hub/battle_main_controller.h"
#include "community/hub/photo_feed_cell.h"
#include "community/hub/user_info_bar.h"
#include "community/levels/online_game_manager.h"
#include "community/login/feed_top_bars.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/net/http_client.h"
#include "foundation/net/login_helper.h"
#include "foundation/net/loopback_server.h"
#include "foundation/ports.h"
#include "foundation/widgets/animated_button.h"
#include "support/engine_fixture.h"
#include "support/server_address.h"

namespace mirelune {
namespace {

// LevelID is one more than the index: entry 17 is level "18", with 17 likes and 34 plays.
// Entries(2, 1) gives levels 2 and 3, and so overlaps Entries(2) in level 2.
std::vector<PhotoFeedModel> Entries(int count, int from = 0) {
  std::vector<PhotoFeedModel> entries;
  for (int i = from; i < from + count; ++i) {
    entries.push_back({.LevelID = std::to_string(i + 1),
                       .AuthorName = "Author " + std::to_string(i),
                       .LikeCount = i,
                       .PlayCount = 2 * i});
  }
  return entries;
}

// Writes one feed page as the server's JSON, with ids counting up from firstId: Page(2, 3, 902)
// holds 902, 903 and 904. The default of 900 keeps them clear of the ids from Entries, which start
// at 1. Two replies with the same firstId carry the same levels, and a list takes those only once.
std::string Page(int pageCount, int entries, int firstId = 900) {
  std::string lists;
  for (int i = 0; i < entries; ++i) {
    lists += std::string(i ? "," : "") + R"({"level":{"levelId":")" + std::to_string(firstId + i) +
             R"(","likeCount":1},"user":{"userNick":"n"}})";
  }
  return LoopbackServer::Reply(200, R"({"code":0,"data":{"pageCount":)" +
                                        std::to_string(pageCount) + R"(,"lists":[)" + lists +
                                        "]}}");
}

// A hub list over a bare grid: rows of 100 units in a view 350 high, with plain cells.
class HubListTest : public EngineTest {
 protected:
  HubListTest()
      : server([this](const std::string& target) {
          const std::lock_guard lock(guard);
          return reply(target);
        }) {
    Plug<GameServerPort>(std::make_shared<ServerAddress>(server.url));
    Templates& templates = Templates::Current();
    templates.Add("Test/Slot", [](Node& parent) -> Node& {
      Node& slot = parent.AddChild("slot");
      slot.Add<PhotoFeedCellContainer>();
      return slot;
    });
    templates.Add("Test/Cell", [](Node& parent) -> Node& {
      Node& node = parent.AddChild("cell").Fill();
      auto& cell = node.Add<PhotoFeedCell>();
      cell.likeText = node.AddChild("likes").Add<Text>("", 40);
      cell.authorText = node.AddChild("author").Add<Text>("", 40);
      cell.hotTag = node.AddChild("hot");
      Node& like = node.AddChild("like");
      cell.likeImage = like.Add<Image>();
      cell.likeBtn = like.Add<AnimatedButton>();
      cell.likeSprite = Sprite(Bitmap::Blank(2, 2));
      cell.unlikeSprite = Sprite(Bitmap::Blank(1, 1));
      return node;
    });
  }

  // The content hangs from the top edge with its pivot at the top, so anchoredPosition.y is the
  // distance scrolled down: 500 puts row 5 at the upper edge, and the view of 350 then touches
  // four rows, 5 to 8. The list's fields are filled in after Add, so no frame may run in between.
  template <class List = PhotoLevelList>
  List& MakeList(int columns) {
    Node& room = canvas->AddChild("room").Sized({800, 350});
    List& list = room.Add<List>();
    Node& view = room.AddChild("view").Fill();
    auto& scroll = view.Add<ScrollView>();
    Node& content = view.AddChild("content");
    content.anchorMin = anchor::TopLeft;
    content.anchorMax = anchor::TopRight;
    content.pivot = anchor::Top;
    auto& grid = content.Add<GridLayout>(columns);
    grid.cellSize = {300, 100};
    grid.SetEnabled(false);
    scroll.content = content;
    list.scrollRect = scroll;
    list.scrollContent = content;
    list.gridLayoutGroup = grid;
    list.containerTemplate = "Test/Slot";
    list.cellTemplate = "Test/Cell";
    list.loading = room.AddChild("loading");
    list.nullHint = room.AddChild("nullHint").Hidden();
    list.retryBtn = room.AddChild("retry").Hidden().Add<AnimatedButton>();
    return list;
  }

  // enterIndex counts rows, not entries: with two columns, 4 opens the list at entry 8. loadedPage
  // and totalPages tell where the paging goes on, so Save(60, 0, 3, 10) makes page 4 the next one
  // asked for.
  void Save(int count, int enterIndex, int loadedPage, int totalPages) {
    OnlineGameManager::Instance().SetListData(
        ListType::Photo, {std::make_shared<std::vector<PhotoFeedModel>>(Entries(count)), enterIndex,
                          loadedPage, totalPages});
  }

  // The entries that have a cell in place.
  static std::vector<int> Placed(const BasePhotoList& list) {
    std::vector<int> placed;
    for (std::size_t i = 0; i < list.cellContainers.size(); ++i) {
      if (list.cellContainers[i] && list.cellContainers[i]->Element()) placed.push_back(i);
    }
    return placed;
  }

  void ScrollTo(BasePhotoList& list, float y) {
    list.scrollContent->anchoredPosition.y = y;
    Step();
    Step();
  }

  // Whether a request is still on its way or its answer not yet handled.
  bool Asking() const { return canvas->GetInChildren<HttpClient>() != nullptr; }

  // Steps until the server has been asked `asked` times, the list's last request has ended and
  // every answer has been handled.
  void Served(std::size_t asked, const BasePhotoList* list = nullptr) {
    // `asked` is the total since the fixture was built, not the number of new requests. A list
    // whose request failed counts as ended too. After 4000 rounds, 1.2 seconds of sleep or more,
    // the loop gives up without an error, so the tests check the targets or the entries
    // themselves.
    for (int i = 0; i < 4000; ++i) {
      Step();
      const bool answered = !list || list->requestState != RequestState::Requesting;
      if (server.Heads().size() >= asked && answered && !Asking()) break;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    Wait(0.1);
  }

  std::vector<std::string> Targets() const {
    std::vector<std::string> targets;
    for (const std::string& head : server.Heads()) {
      // A request begins like "GET /path HTTP/1.1": the target lies between the first space and
      // the second, here from position 4 on.
      const std::size_t start = head.find(' ') + 1;
      targets.push_back(head.substr(start, head.find(' ', start) - start));
    }
    return targets;
  }

  std::mutex guard;
  std::function<std::string(const std::string&)> reply = [](const std::string&) {
    return Page(1, 0);
  };
  // Declared after guard and reply, because its handler uses both: members are built in the order
  // of declaration and destroyed in reverse, so the two exist before the server does and outlive
  // it.
  LoopbackServer server;
};

TEST_F(HubListTest, OnlyTheCellsOfVisibleRowsExistAndScrolledOutCellsAreReused) {
  Save(20, 4, 1, 1);  // entered at row 4
  auto& list = MakeList(2);
  Wait(0.1);
  // Row 4 starts at 400 and the view ends at 750, so rows 4 to 7 are in sight, and two columns
  // make that entries 8 to 15.
  EXPECT_EQ(Placed(list), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(canvas->GetAllInChildren<PhotoFeedCell>().size(), 8u);
  PhotoFeedCell* eight = list.cellContainers[8]->Element();
  PhotoFeedCell* nine = list.cellContainers[9]->Element();
  EXPECT_TRUE(nine->hotTag->IsActive());
  EXPECT_FALSE(list.cellContainers[10]->Element()->hotTag->IsActive());

  // Row 4 leaves at the top and row 8 comes in below. Cells 8 and 9 go to the pool in that order,
  // so entry 16 gets the cell of 9 and entry 17 that of 8, and no ninth cell is made.
  ScrollTo(list, 500);
  EXPECT_EQ(Placed(list), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(list.cellContainers[16]->Element(), nine);  // the pool gives back its last first
  EXPECT_EQ(list.cellContainers[17]->Element(), eight);
  EXPECT_EQ(list.cellContainers[17]->Element()->feedModel.LevelID, "18");
  EXPECT_EQ(canvas->GetAllInChildren<PhotoFeedCell>().size(), 8u);
  // The public feed's first ten carry the hot tag, also on a reused cell.
  EXPECT_FALSE(list.cellContainers[16]->Element()->hotTag->IsActive());
  EXPECT_TRUE(Targets().empty());  // rebuilt from the saved state, without a request
}

TEST_F(HubListTest, ReturningFromAPlayRebuildsTheSameListAtTheLevelOpened) {
  Save(20, 12, 1, 1);
  auto& list = MakeList(1);
  Wait(0.1);
  EXPECT_EQ(list.feedModels->size(), 20u);
  EXPECT_EQ(list.loadedPage, 1);
  EXPECT_FLOAT_EQ(list.scrollContent->anchoredPosition.y, 1200);
  EXPECT_EQ(Placed(list).front(), 12);
  EXPECT_TRUE(Targets().empty());
}

TEST_F(HubListTest, AStalePositionIsDroppedAndTheFirstPageLoaded) {
  // Row 9 lies beyond the 5 saved entries. The saved entries are dropped along with the position:
  // the list ends up with the 3 of the reply, not with 5 + 3.
  Save(5, 9, 1, 1);
  reply = [](const std::string&) { return Page(2, 3); };
  auto& list = MakeList(1);
  Served(1, &list);
  EXPECT_EQ(Targets().at(0), "/level/lists?userId=0&type=1&page=1&sortType=0");
  EXPECT_EQ(list.feedModels->size(), 3u);
  EXPECT_EQ(list.loadedPage, 1);
  EXPECT_EQ(list.totalPages, 2);
  EXPECT_EQ(list.requestState, RequestState::Done);
}

TEST_F(HubListTest, TheNextPageIsAskedForThreeEntriesAheadAndOnlyWhilePagesAreLeft) {
  Save(60, 0, 3, 10);
  reply = [](const std::string&) { return Page(10, 20); };
  auto& list = MakeList(1);
  Wait(0.1);
  // 5300 + 350 = 5650 falls in row 56, the fourth from the end of 60, which is still too early to
  // ask.
  ScrollTo(list, 5300);  // the last placed cell is entry 56
  EXPECT_TRUE(Targets().empty());
  ScrollTo(list, 5400);  // now 57, the third from the end
  Served(1, &list);
  ASSERT_EQ(Targets().size(), 1u);
  EXPECT_NE(Targets()[0].find("page=4"), std::string::npos);
  EXPECT_EQ(list.feedModels->size(), 80u);

  // With the last page loaded, reaching the end of the 80 entries must not bring another request.
  // The half second gives an unwanted one time to show up.
  list.loadedPage = list.totalPages;
  ScrollTo(list, 7700);
  Wait(0.5);
  EXPECT_EQ(Targets().size(), 1u);
}

TEST_F(HubListTest, AFailedPageShowsTheRetryWhichLoadsFromWhereThePagingStood) {
  reply = [](const std::string&) { return LoopbackServer::Reply(500, ""); };
  auto& list = MakeList(1);
  Served(1, &list);
  EXPECT_EQ(list.requestState, RequestState::Fail);
  EXPECT_TRUE(list.retryBtn->Owner().IsActive());
  EXPECT_FALSE(list.loading->IsActive());
  reply = [](const std::string&) { return Page(1, 2); };
  list.retryBtn->onClick.Raise();
  Served(2, &list);
  EXPECT_EQ(list.feedModels->size(), 2u);
  EXPECT_FALSE(list.retryBtn->Owner().IsActive());

  // Refresh empties the grid, goes back to the top and asks past the cache.
  list.scrollContent->anchoredPosition.y = 100;
  list.OnRefreshClick();
  EXPECT_TRUE(list.feedModels->empty());
  Served(3, &list);
  Wait(0.6);
  EXPECT_FLOAT_EQ(list.scrollContent->anchoredPosition.y, 0);
  EXPECT_EQ(Targets().size(), 3u);
  EXPECT_EQ(Targets()[2], Targets()[1]);
  EXPECT_EQ(list.feedModels->size(), 2u);
  EXPECT_TRUE(Placed(list) == (std::vector<int>{0, 1}));
}

TEST_F(HubListTest, AnEmptyReplyShowsTheHintUntilARefreshBringsLevels) {
  auto& list = MakeList(1);
  Served(1, &list);
  EXPECT_TRUE(list.nullHint->IsActive());
  EXPECT_TRUE(Placed(list).empty());

  reply = [](const std::string&) { return Page(1, 2); };
  list.OnRefreshClick();
  Served(2, &list);
  EXPECT_EQ(Placed(list), (std::vector<int>{0, 1}));
  EXPECT_FALSE(list.nullHint->IsActive()) << "\"No levels here yet.\" over the first card";
}

TEST_F(HubListTest, NoLevelIsListedTwice) {
  // A request sent again while the first is still under way: both are answered.
  reply = [](const std::string&) { return Page(2, 3); };
  auto& list = MakeList(1);
  Step();
  ASSERT_EQ(list.requestState, RequestState::Requesting);
  // Called directly, CheckLoad asks again although the first request is still open, so the server
  // gets two. Both answers hold levels 900 to 902; the second adds nothing, and 3 entries remain
  // instead of 6.
  list.CheckLoad();
  Served(2, &list);
  Wait(0.5);
  ASSERT_EQ(Targets().size(), 2u);
  EXPECT_EQ(list.feedModels->size(), 3u);

  // Three levels came in since page 1: page 2 begins with the last of page 1.
  reply = [](const std::string&) { return Page(2, 3, 902); };
  list.LoadData(false);
  Served(3, &list);
  std::vector<std::string> ids;
  for (const PhotoFeedModel& entry : *list.feedModels) ids.push_back(entry.LevelID);
  EXPECT_EQ(ids, (std::vector<std::string>{"900", "901", "902", "903", "904"}));

  // The same from the loader, which walks on through a saved list.
  OnlineGameManager& online = OnlineGameManager::Instance();
  // The first call brings levels 1 and 2, the second 2 and 3. Level 2 is recognised by its id and
  // left out, which makes 3 entries.
  online.AddFeedModels(ListType::Photo, Entries(2));
  online.AddFeedModels(ListType::Photo, Entries(2, 1));
  EXPECT_EQ(online.GetListData(ListType::Photo)->feedModels->size(), 3u);
}

TEST_F(HubListTest, ThePlayedListAsksForTheLevelsPlayedLastTheLatestFirst) {
  // 25 plays are saved, but only the latest 20 go into the request: 25 down to 6.
  for (int id = 1; id <= 25; ++id) UserFav::Instance().SavePlayHistory(std::to_string(id));
  auto& played = MakeList<UserPlayHistoryList>(1);
  Served(1, &played);
  ASSERT_EQ(Targets().size(), 1u);
  EXPECT_EQ(Targets()[0],
            "/level/localLists?userId=0&id=25,24,23,22,21,20,19,18,17,16,15,14,13,12,11,10,9,8,7,"
            "6");
}

TEST_F(HubListTest, ALikeCountsOnceAndALikedLevelStaysLiked) {
  Save(3, 0, 1, 1);
  reply = [](const std::string&) {
    return LoopbackServer::Reply(200, R"({"code":0,"msg":"","data":{}})");
  };
  auto& list = MakeList(1);
  Wait(0.1);
  PhotoFeedCell& cell = *list.cellContainers[2]->Element();
  EXPECT_EQ(cell.likeText->text, "2 LIKES");
  EXPECT_TRUE(cell.likeBtn->interactable);
  // The click raises the shown count from 2 to 3 but leaves LikeCount in the model at 2. The like
  // itself is remembered by level id in likeList, which is how other cells showing the same level
  // learn of it.
  cell.OnLikeClick();
  EXPECT_EQ(cell.likeText->text, "3 LIKES");
  EXPECT_EQ(cell.feedModel.LikeCount, 2);
  EXPECT_FALSE(cell.likeBtn->interactable);
  EXPECT_EQ(cell.likeImage->sprite, cell.likeSprite);
  EXPECT_EQ(UserFav::Instance().likeList, (std::vector<std::string>{"3"}));
  Served(1);
  EXPECT_EQ(Targets().at(0), "/counter/upload?id=3&type=1");

  // Set up afresh, a cell of that level shows it liked.
  PhotoFeedCell& other = *list.cellContainers[0]->Element();
  other.SetFeedModel(cell.feedModel);
  EXPECT_FALSE(other.likeBtn->interactable);
  EXPECT_EQ(other.likeImage->sprite, other.likeSprite);

  // A level liked from its card, shown again from a page that does not count the like yet.
  PhotoFeedCell& first = *list.cellContainers[1]->Element();
  first.SetFeedModel(Entries(1).front());
  EXPECT_EQ(first.likeText->text, "0 LIKES");
  first.OnLikeClick();
  EXPECT_EQ(first.likeText->text, "1 LIKES");
  other.SetFeedModel(Entries(1).front());
  EXPECT_EQ(other.likeImage->sprite, other.likeSprite);
  EXPECT_EQ(other.likeText->text, "1 LIKES");
}

// The server counts a like or a play, and renames the player's levels at a sign-in: the feed pages
// kept from before are asked for again, where they would otherwise show the old counts and name.
TEST_F(HubListTest, ALikeAPlayOrASignInSendsTheNextListToTheServer) {
  reply = [](const std::string& target) {
    return target.starts_with("/level/lists")
               ? Page(1, 2)
               : LoopbackServer::Reply(200, R"({"code":0,"msg":"","data":{"userId":"77"}})");
  };
  const auto feedRequests = [this] {
    return std::ranges::count_if(
        Targets(), [](const std::string& target) { return target.starts_with("/level/lists"); });
  };
  struct Case {
    const char* what;
    std::function<void(BasePhotoList&)> act;
  };
  const std::vector<Case> cases = {
      {"a like", [](BasePhotoList& list) { list.cellContainers[0]->Element()->OnLikeClick(); }},
      {"a play",
       [](BasePhotoList& list) {
         UserFav::Instance().SavePlayHistoryAndUpload("901", list.Owner());
       }},
      {"a sign-in",
       [](BasePhotoList& list) {
         auto& bar = list.Owner().Add<FeedsTopBar>();
         bar.userInfo = UserInfo{.Name = "Ada King", .AuthType = AuthType::Facebook};
         bar.OnLoginSuccess(R"({"code":0,"msg":"","data":{"userId":"77"}})");
       }},
  };
  // The player signs in again under another name, and stays the same player to the server.
  LoginHelper::SaveUserInfo({.Id = "77", .Name = "Ada", .AuthType = AuthType::Facebook});
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Wait(1.1);  // A page kept in the very second of a change counts as out of date.
    // Each case goes through three lists. The first fetches a page and leaves it kept, the second
    // has to make do with that page, and the third, built after the act, must ask again. The feed
    // requests therefore end up exactly one above `asked`.
    const std::size_t before = server.Heads().size();
    auto* list = &MakeList(1);
    Served(before + 1, list);
    list->Owner().Destroy();
    Wait(1.1);
    const long long asked = feedRequests();
    list = &MakeList(1);
    Wait(0.5);
    ASSERT_EQ(feedRequests(), asked) << "the page is kept for a while";
    ASSERT_EQ(list->feedModels->size(), 2u);

    each.act(*list);
    // The kept pages are out of date once the server's answer to the act has been handled.
    Served(server.Heads().size());
    list->Owner().Destroy();
    list = &MakeList(1);
    Served(server.Heads().size() + 1, list);
    EXPECT_EQ(feedRequests(), asked + 1);
    EXPECT_EQ(list->feedModels->size(), 2u);
    list->Owner().Destroy();
    Step();
  }
}

TEST_F(HubListTest, AServerNameStaysOnItsLineInItsCard) {
  Save(1, 0, 1, 1);
  auto& list = MakeList(1);
  Wait(0.1);
  PhotoFeedCell& cell = *list.cellContainers[0]->Element();
  // A run of line breaks, blanks and control characters inside a name becomes one space, and at
  // either end it goes altogether: "\r\n\r\n" between two words leaves a single space, and a name
  // made only of such characters ends up empty. Accented letters must come through whole.
  const std::pair<std::string, std::string> names[] = {
      {"Ada\nline4", "Ada line4"},
      {"Ada\r\n\r\nLovelace", "Ada Lovelace"},
      {"\tGrace\x01\x7f Hopper\u2028", "Grace Hopper"},
      {"Zo\u00eb\u0085\u00dcnal\u0090", "Zo\u00eb \u00dcnal"},
      {"\u00a0\n\u200b", ""},
  };
  for (const auto& [given, shown] : names) {
    PhotoFeedModel entry = cell.feedModel;
    entry.AuthorName = given;
    cell.SetFeedModel(entry);
    EXPECT_EQ(cell.authorText->text, shown) << given;
  }
}

TEST_F(HubListTest, TabsChooseTheirListOnceAndKeepTheirLooksRight) {
  auto& posts = MakeList<UserPostsList>(1);
  auto& played = MakeList<UserPlayHistoryList>(1);
  Node& row = canvas->AddChild("tabs");
  auto& bar = row.Add<UserInfoBar>();
  // shade is the width of the tab's picture, 2 for the chosen look and 1 for the other, so the
  // test can tell from the texture's size which picture a button carries.
  const auto tab = [&row](const char* name, float height, int shade) -> AnimatedButton& {
    Node& node = row.AddChild(name).Sized({300, height});
    AnimatedButton& button = node.Add<AnimatedButton>();
    button.btnImg = node.Add<Image>(Sprite(Bitmap::Blank(shade, 1)));
    return button;
  };
  bar.myLevelBtn = tab("mine", 140, 2);  // chosen: the larger
  bar.playedBtn = tab("played", 100, 1);
  bar.postsList = posts;
  bar.playedList = played;
  bar.listType = ListType::Post;
  Served(2, &played);

  // The page opens on the played list, as it was left.
  bar.InitPage(ListType::PlayedHistory);
  EXPECT_FALSE(posts.Owner().IsActive());
  EXPECT_TRUE(played.Owner().IsActive());
  EXPECT_EQ(bar.playedBtn->Owner().Height(), 140);
  EXPECT_EQ(bar.playedBtn->btnImg->sprite.texture->Size().x, 2);
  // The lower edge lies half the height of 140 below the centre. When the tab shrinks to 100, its
  // centre has to move down by 20, so that y - 50 meets the same edge again.
  const float playedBottom = bar.playedBtn->Owner().anchoredPosition.y - 70;

  bar.OnHistoryClick();  // already chosen: nothing changes
  EXPECT_EQ(bar.playedBtn->Owner().Height(), 140);
  bar.OnPostClick();
  EXPECT_TRUE(posts.Owner().IsActive());
  EXPECT_FALSE(played.Owner().IsActive());
  EXPECT_EQ(bar.myLevelBtn->Owner().Height(), 140);
  EXPECT_EQ(bar.playedBtn->Owner().Height(), 100);
  EXPECT_FLOAT_EQ(bar.playedBtn->Owner().anchoredPosition.y - 50, playedBottom);
  EXPECT_EQ(bar.myLevelBtn->btnImg->sprite.texture->Size().x, 2);
}

}  // namespace
}  // namespace mirelune

namespace mirelune {
namespace {

TEST_F(HubListTest, AnUploaderHubTakesTheMatchedPlayersOnce) {
  // The flag is shared state and has to be set before the controller runs. The reply gives one id
  // as text and one as a number, and both must end up as strings.
  LoginHelper::isUploadUser() = true;
  reply = [](const std::string&) {
    return LoopbackServer::Reply(
        200, R"({"code":0,"msg":"","data":{"lists":[{"userId":"4"},{"userId":7}]}})");
  };
  canvas->AddChild("hub").Add<BattleMainController>();
  Served(1);
  for (int i = 0; i < 100 && LoginHelper::UploadUserIDs().empty(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(LoginHelper::UploadUserIDs(), (std::vector<std::string>{"4", "7"}));
  EXPECT_EQ(Targets().at(0), "/user/match?userId=1");
}

// Needs neither engine nor server, as the entry is read straight from JSON. A numeric id becomes
// text, 12.9 likes are cut to 12 and not rounded to 13, and a count sent as text is read as 7.
// Missing fields give a count of 0, and a default Json gives an empty list.
TEST(FeedEntryTest, ReadsNumbersAndTextsAsTheServerGivesThem) {
  const PhotoFeedModel entry = PhotoFeedModel::CreateModel(
      Json::Parse(R"({"level":{"levelId":345,"likeCount":12.9,"playCount":"7"},)"
                  R"("user":{"userId":"2","userNick":"Wren"}})")
          .value());
  EXPECT_EQ(entry.LevelID, "345");
  EXPECT_EQ(entry.LikeCount, 12);
  EXPECT_EQ(entry.PlayCount, 7);
  EXPECT_EQ(entry.AuthorName, "Wren");
  EXPECT_EQ(PhotoFeedModel::CreateModel(Json::Object()).LikeCount, 0);
  EXPECT_TRUE(PhotoFeedModel::CreateModelList(Json()).empty());
}

}  // namespace
}  // namespace mirelune
