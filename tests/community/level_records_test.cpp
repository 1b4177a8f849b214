/*
 * Checks the records around a level: its JSON form, the local store, the liked and played lists,
 * and the play stack and list states in OnlineGameManager. The LevelResConfig tests work on values
 * alone, with LevelGen building a level that is then written, parsed or turned into answers. The
 * CommunityRecordsTest cases need the engine fixture, because they go through files or shared
 * instances; Restart stands for a new run that has to read the files again.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "community/feeds/user_fav.h"
#include "community/levels/level_res_config.h"
#include "community/levels/online_game_manager.h"
#include "engine/data/files.h"
#include "engine/draw/content.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// The text must be valid JSON, since value() is taken at once. An empty result therefore means
// that LevelResConfig refused the content.
std::optional<LevelResConfig> ParseText(const std::string& text) {
  return LevelResConfig::Parse(Json::Parse(text).value());
}

TEST(LevelResConfigTest, WritesTwoDecimalTextsAndReadsThemBackInAnyLocale) {
  // A decimal comma on the device must not leak into what the server is sent. Without that
  // locale the test would prove nothing, so its absence fails it (the setup script makes it).
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no de_DE.UTF-8 locale here";
  // Confirms that the comma is really in force before anything is formatted.
  ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
  LevelGen gen;
  gen.SetPictures("up.jpg", "down.jpg");
  // The first point belongs to the upper picture and the second to the lower. Numbers are padded
  // to two decimals, so 12.5 is written "12.50" and -3 is written "-3.00". The level has no id,
  // and the text expected below has no id key either.
  gen.AddItem({12.5f, -3}, {100, 7.25f});
  const Json level = LevelResConfig::ConvertToJson(gen.levelResConfig);
  EXPECT_EQ(level.ToString(),
            R"({"imgUrl1":"up.jpg","imgUrl2":"down.jpg","ext":[{"pos":[["12.50","-3.00"],)"
            R"(["100.00","7.25"]]}]})");
  // Parsed while the comma locale is still set, so that reading is tested under it as well as
  // writing. The locale belongs to the whole process and is put back before the next assertion can
  // leave the test.
  const std::optional<LevelResConfig> read = LevelResConfig::Parse(level);
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->ItemsPos.size(), 1u);
  EXPECT_EQ(read->ItemsPos[0]->Pos, (std::vector<Vec2>{{12.5f, -3}, {100, 7.25f}}));
  EXPECT_EQ(read->Pictures, (std::vector<std::string>{"up.jpg", "down.jpg"}));
  EXPECT_TRUE(read->LevelId.empty());
  // The upload carries only the ext array, without the picture names.
  EXPECT_EQ(gen.GetUploadConfig(), level["ext"]);
}

TEST(LevelResConfigTest, ReadsOnlyWhatCanBePlayed) {
  struct Case {
    const char* ext;
    int differences;  // -1: not a user level.
  };
  // A wrong shape or a number that is not finite refuses the whole level, while unreadable text
  // merely reads as 0. "x" gives 0, but "nan", "inf" and "1e999" are refused; 1e300 fits a double
  // and is refused because it does not fit a float. A third point is tolerated and still makes one
  // difference.
  const Case cases[] = {
      {R"([{"pos":[[1.5,2],["1.5","2"]]}])", 1},
      {R"([{"pos":[["x","2"],[3]]}])", 1},  // unreadable texts and missing values read as 0
      {R"([{"pos":[[1,2],[3,4],[5,6]]}])", 1},
      {R"([])", 0},
      {R"("[]")", -1},
      {R"(3)", -1},
      {R"({})", -1},
      {R"([7])", -1},
      {R"([{"pos":"1,2"}])", -1},
      {R"([{"pos":[[1,2],"3,4"]}])", -1},
      {R"([{"pos":[[1,2]]}])", -1},  // one point: nothing to find in the lower picture
      {R"([{}])", -1},
      {R"([{"pos":[[1,2],["nan","4"]]}])", -1},
      {R"([{"pos":[[1,2],["inf","4"]]}])", -1},
      {R"([{"pos":[[1,2],["1e999","4"]]}])", -1},
      {R"([{"pos":[[1,2],[1e300,4]]}])", -1},  // beyond a float
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.ext);
    // The picture names are the same in each case, so only ext decides the outcome.
    const std::optional<LevelResConfig> level =
        ParseText(std::string(R"({"imgUrl1":"a","imgUrl2":"b","ext":)") + each.ext + "}");
    ASSERT_EQ(level.has_value(), each.differences >= 0);
    if (level) {
      EXPECT_EQ(static_cast<int>(level->ItemsPos.size()), each.differences);
    }
  }
  // A missing ext is a level without differences, unlike an ext of the wrong type. Pictures keeps
  // two places, and an absent name reads as empty text.
  const std::optional<LevelResConfig> bare = ParseText(R"({"imgUrl1":"a"})");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->ItemsPos.empty());
  EXPECT_EQ(bare->Pictures, (std::vector<std::string>{"a", ""}));
  const std::optional<LevelResConfig> mixed = ParseText(R"({"ext":[{"pos":[["x","2"],[3]]}]})");
  // ["x","2"] becomes (0, 2), and [3] becomes (3, 0).
  EXPECT_EQ(mixed->ItemsPos[0]->Pos, (std::vector<Vec2>{{0, 2}, {3, 0}}));
}

TEST(LevelResConfigTest, ListKeepsOrderAndIdsAndFailsWhole) {
  // The brackets come from the caller, so a case can also pass something that is not an array.
  const auto list = [](const std::string& lists) {
    return LevelResConfig::ParseList(Json::Parse(R"({"lists":)" + lists + "}").value());
  };
  const auto read = list(R"([{"id":"7","imgUrl1":"a","imgUrl2":"b"},{"id":9,"imgUrl1":"c"}])");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].LevelId, "7");
  // A numeric id is kept as its text, 9 becoming "9".
  EXPECT_EQ((*read)[1].LevelId, "9");
  EXPECT_EQ((*read)[1].Pictures[0], "c");
  // The first entry is good, but the bad ext of the second refuses the whole list.
  EXPECT_FALSE(list(R"([{"id":"7"},{"id":"8","ext":"none"}])"));
  EXPECT_FALSE(list(R"("7,8")"));
  // An empty array and a missing "lists" are both an empty list, not a failure.
  EXPECT_EQ(list("[]")->size(), 0u);
  EXPECT_EQ(LevelResConfig::ParseList(Json::Object())->size(), 0u);
}

TEST(LevelResConfigTest, AnswersOfEachPictureKeepTheOrder) {
  LevelGen gen;
  gen.SetPictures("a", "b");
  // Only y tells the pictures apart, 1 above and 2 below, while x tells the items apart: item 2 is
  // (20, 1) above and (20, 2) below.
  for (int i = 0; i < 3; ++i) gen.AddItem({i * 10.f, 1}, {i * 10.f, 2});
  const std::vector<PictureAnswer> lower = gen.levelResConfig.GenerateAnswers(1);
  ASSERT_EQ(lower.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lower[i].Order, i);
    EXPECT_EQ(lower[i].Position, (Vec2{i * 10.f, 2}));
    EXPECT_FALSE(lower[i].Matched);
  }
  EXPECT_EQ(gen.levelResConfig.GenerateAnswers(0)[2].Position, (Vec2{20, 1}));

  // An item that is not in the level is refused and the list stays as it was.
  const std::shared_ptr<LevelItemPos> stranger = std::make_shared<LevelItemPos>();
  EXPECT_FALSE(gen.RemoveItem(stranger));
  EXPECT_EQ(gen.levelResConfig.ItemsPos.size(), 3u);
  EXPECT_TRUE(gen.RemoveItem(gen.levelResConfig.ItemsPos[1]));
  // After item 1 is removed, item 2 moves up into its place, so index 1 now answers (20, 1).
  EXPECT_EQ(gen.levelResConfig.GenerateAnswers(0)[1].Position, (Vec2{20, 1}));
  // A level without items uploads an empty array.
  EXPECT_EQ(LevelGen().GetUploadConfig(), Json::Array());
}

class CommunityRecordsTest : public EngineTest {};

TEST_F(CommunityRecordsTest, LocalStoreOpensOnTheSampleKeepsTheBinaryTreeAndGivesIdOne) {
  // Nothing saved in this run: the level that comes with the game, pictures and all.
  const std::optional<LevelResConfig> sample = LevelResManager::LoadLevelConfig();
  ASSERT_TRUE(sample);
  EXPECT_EQ(sample->LevelId, "1");
  EXPECT_EQ(sample->ItemsPos.size(), 3u);
  for (const std::string& picture : sample->Pictures) {
    EXPECT_TRUE(FileExists(Content::Current().FilePath(picture))) << picture;
  }

  LevelGen gen;
  gen.SetPictures("/photos/a.jpg", "/photos/b.jpg");
  gen.AddItem({1, 2}, {3, 4});
  gen.Save();
  ASSERT_TRUE(LevelResManager::lastSavedLevel());
  // lastSavedLevel holds a file name only, to be joined to the save folder.
  const std::string path =
      LevelResManager::GetSavePath() + "/" + *LevelResManager::lastSavedLevel();
  const std::optional<std::string> bytes = ReadFile(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->front(), '\x02');  // an object node, not JSON text
  std::optional<LevelResConfig> loaded = LevelResManager::LoadLevelConfig();
  ASSERT_TRUE(loaded);
  // LevelGen was given no id, yet the level loads with "1", the same id as the sample.
  EXPECT_EQ(loaded->LevelId, "1");
  EXPECT_EQ(loaded->ItemsPos[0]->Pos[1], (Vec2{3, 4}));
  // The file named last is gone: another saved one is taken.
  std::filesystem::rename(path, LevelResManager::GetSavePath() + "/other.json");
  loaded = LevelResManager::LoadLevelConfig();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Pictures[0], "/photos/a.jpg");
}

TEST_F(CommunityRecordsTest, LikedAndPlayedListsKeepEachIdOnceAndAtMostTwoHundred) {
  UserFav& fav = UserFav::Instance();
  fav.SaveLikes("12");
  fav.SaveLikes("345");
  fav.SaveLikes("12");
  // Saving "12" again neither adds it nor moves it behind "345".
  EXPECT_EQ(fav.likeList, (std::vector<std::string>{"12", "345"}));
  EXPECT_TRUE(fav.IsLike("345"));
  // Ids are compared whole: "3" is not liked although "345" begins with it.
  EXPECT_FALSE(fav.IsLike("3"));
  // The explicit length is needed because the text contains zero bytes, where a plain C string
  // would end. The literals are split because a hex escape takes in every hex digit that follows,
  // so "\x02" and "12" cannot be written as one piece.
  const std::string example{
      "\x01\x02\x00\x00\x00\x03\x02"
      "12"
      "\x03\x03"
      "345",
      14};
  EXPECT_EQ(ReadFile(fav.GetLikesFile()), example);

  // Ids 0 to 199 fill the list exactly, and "new" as entry 201 pushes out the oldest.
  for (int id = 0; id < 200; ++id) fav.SavePlayHistory(std::to_string(id));
  fav.SavePlayHistory("new");
  ASSERT_EQ(fav.historyList.size(), 200u);
  EXPECT_EQ(fav.historyList.front(), "1");
  EXPECT_EQ(fav.historyList.back(), "new");
  // GetList takes from the front: with "0" gone, the first 20 are "1" to "20". A list shorter than
  // the limit comes back whole.
  EXPECT_EQ(UserFav::GetList(fav.historyList, 20).back(), "20");  // "0" dropped out
  EXPECT_EQ(UserFav::GetList({"a", "b"}, 20).size(), 2u);
  // An empty id is not stored, so the count stays at 2.
  fav.SaveLikes("");
  EXPECT_EQ(fav.likeList.size(), 2u);

  // A new run reads both lists back.
  Restart();
  EXPECT_EQ(UserFav::Instance().likeList, (std::vector<std::string>{"12", "345"}));
  EXPECT_EQ(UserFav::Instance().historyList.size(), 200u);
}

TEST_F(CommunityRecordsTest, UnreadableListFilesStartEmpty) {
  const std::string dir = folder.Path() + "/UserFav";
  // The length of 2 keeps the trailing zero byte in the file.
  WriteFileDurably(dir + "/likes", std::string("\x07\x00", 2));
  // An array with old bytes after it is read as the array alone.
  WriteFileDurably(dir + "/history", std::string("\x01\x01\x00\x00\x00\x03\x01"
                                                 "9"
                                                 "\x03\x01",
                                                 10));
  Restart();
  EXPECT_TRUE(UserFav::Instance().likeList.empty());
  EXPECT_EQ(UserFav::Instance().historyList, (std::vector<std::string>{"9"}));
  // Saving works after an unreadable file, and the next run reads the new content in its place.
  UserFav::Instance().SaveLikes("4");
  Restart();
  EXPECT_EQ(UserFav::Instance().likeList, (std::vector<std::string>{"4"}));
}

TEST_F(CommunityRecordsTest, PlayStackTakesRevertsAndCounts) {
  OnlineGameManager& manager = OnlineGameManager::Instance();
  // An empty stack gives null.
  EXPECT_EQ(manager.GetLevelResConfig(), nullptr);
  EXPECT_TRUE(manager.onlineRequest.oldLevelResConfig.empty());
  for (const int count : {4, 5, 3}) {
    auto level = std::make_shared<LevelResConfig>();
    level->LevelId = std::to_string(count);
    for (int i = 0; i < count; ++i) level->ItemsPos.push_back(std::make_shared<LevelItemPos>());
    manager.SetLevelResConfig(level);
  }
  // The sum of the three levels, 4 + 5 + 3. The list beside it runs from the top of the stack
  // down, so the level set last comes first.
  EXPECT_EQ(manager.GetConfigPosCount(), 12);
  EXPECT_EQ(manager.GetConfigPosCountList(), (std::vector<int>{3, 5, 4}));
  EXPECT_EQ(manager.GetLevelResConfig()->LevelId, "3");
  // The line before took the level with 3 items off; the revert brings the stack back to all three
  // levels in their old order.
  manager.LevelResRevert();
  EXPECT_EQ(manager.GetConfigPosCountList(), (std::vector<int>{3, 5, 4}));
  manager.LevelResClear();
  EXPECT_EQ(manager.GetConfigPosCount(), 0);
  manager.LevelResRevert();  // the old stack was emptied by the first revert
  EXPECT_EQ(manager.LevelResCount(), 0);
}

TEST_F(CommunityRecordsTest, ListStatesAreSharedAndTheLastSavedIsCurrent) {
  OnlineGameManager& manager = OnlineGameManager::Instance();
  // Without an argument, GetListData answers for the current list type, and before any save there
  // is none.
  EXPECT_EQ(manager.GetListData(), nullptr);
  auto entries = std::make_shared<std::vector<PhotoFeedModel>>(2);
  // The manager shares this vector with the caller, which is why the size of entries itself goes
  // from 2 to 3 below.
  manager.SetListData(ListType::Post, {entries, 1, 2, 5});
  EXPECT_EQ(manager.GetCurrentListType(), ListType::Post);
  EXPECT_EQ(manager.GetListData()->enterIndex, 1);
  EXPECT_EQ(manager.GetListData(ListType::PlayedHistory), nullptr);
  manager.AddFeedModels(ListType::Post, {PhotoFeedModel{.LevelID = "x"}});
  EXPECT_EQ(entries->size(), 3u);  // the hub's own list grows
  // Photo has no state yet, so adding to it creates one that holds just this entry.
  manager.AddFeedModels(ListType::Photo, {PhotoFeedModel{}});
  EXPECT_EQ(manager.GetListData(ListType::Photo)->feedModels->size(), 1u);
}

}  // namespace
}  // namespace mirelune
