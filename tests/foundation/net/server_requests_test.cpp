/*
 * Runs the request classes end to end against a real GameServer in the same process, which the
 * fixture fills with sample levels and makes known through GameServerPort. Ask hooks up the
 * callbacks, starts a request and steps frames until one of them fires, then tells which one it
 * was and what it carried. The tests chain requests: level ids from a feed page or an upload go
 * into later ones, and LogIn stores the user before the upload tests send anything.
 */
#include "foundation/net/server_requests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "foundation/net/login_helper.h"
#include "foundation/ports.h"
#include "server/game_server.h"
#include "support/engine_fixture.h"
#include "support/sample_levels.h"
#include "support/server_address.h"

namespace mirelune {
namespace {

// The game against its own server on loopback, whose sample levels come from tiny pictures.
class ServerRequestsTest : public EngineTest {
 protected:
  // The levels are written before the server is given their folder, and the server must be running
  // before its address can be plugged in.
  ServerRequestsTest() {
    WriteSampleLevels(content);
    server.emplace(
        GameServer::Options{.dataFolder = content / "data", .contentFolder = content.Path()});
    Plug<GameServerPort>(std::make_shared<ServerAddress>(server->Url()));
  }

  // `how` is "success", "cache" or "error", and stays empty if nothing was reported in time.
  // `reply` is a default Json when the text does not parse or the request failed.
  struct Outcome {
    std::string how;
    Json reply;
    std::string text;
  };

  // Sets the callbacks of `api`, lets `send` start it and steps frames until it is answered.
  template <class Api, class Send>
  Outcome Ask(Api& api, Send send) {
    // The callbacks write to this local by reference, so `api` must not report again after Ask has
    // returned.
    Outcome outcome;
    api.OnSuccess = [&](const std::string& text) {
      outcome = {"success", Json::Parse(text).value_or(Json()), text};
    };
    api.OnCacheRestore = [&](const std::string& text) {
      outcome = {"cache", Json::Parse(text).value_or(Json()), text};
    };
    api.OnError = [&](const std::string& text) { outcome = {"error", Json(), text}; };
    send();
    // With at least 200 microseconds a frame, the limit allows four seconds or more before giving
    // up.
    for (int frame = 0; outcome.how.empty() && frame < 20000; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return outcome;
  }

  // Logs in at the server first, because the user id comes from its reply, and then saves the
  // record with that id through LoginHelper.
  std::string LogIn() {
    const UserInfo user{
        .FirstName = "Ada", .AuthType = AuthType::Facebook, .ThirdPartyUserId = "fb"};
    ApiUserLogin login(*canvas);
    const Outcome answer = Ask(login, [&] { login.Request(user); });
    EXPECT_EQ(answer.how, "success") << answer.text;
    UserInfo stored = user;
    stored.Id = answer.reply["data"]["userId"].AsString();
    LoginHelper::SaveUserInfo(stored);
    return *stored.Id;
  }

  // Declared before `server` so that it is destroyed after it: the server's data and content
  // folders both lie inside.
  ScratchFolder content;
  std::optional<GameServer> server;
};

TEST_F(ServerRequestsTest, ReadsTheFeedsAndCachesAPageForTenMinutes) {
  ApiLevelFeed feed(*canvas);
  const Outcome first = Ask(feed, [&] { feed.Request(1, 1, false); });
  ASSERT_EQ(first.how, "success") << first.text;
  const PhotoFeedModelList page = ApiLevelFeed::ParseResponse(first.text);
  EXPECT_EQ(page.PagesCount, 1);
  ASSERT_EQ(page.PhotoFeedModels.size(), 12u);
  EXPECT_FALSE(page.PhotoFeedModels[0].LevelID.empty());

  // A new object gets the cached page, so the cache does not belong to the object that made the
  // first request.
  ApiLevelFeed again(*canvas);
  EXPECT_EQ(Ask(again, [&] { again.Request(1, 1, false); }).how, "cache");
  // Moves the fixture's clock one second past the 600 that a page is kept, so no real waiting is
  // needed.
  clock.Advance(601);
  ApiLevelFeed later(*canvas);
  EXPECT_EQ(Ask(later, [&] { later.Request(1, 1, false); }).how, "success");

  ApiDailyChallenge daily(*canvas);
  const Outcome today = Ask(daily, [&] { daily.Request(1, false); });
  EXPECT_EQ(today.reply["data"]["lists"].Size(), 3u) << today.text;

  const std::string a = page.PhotoFeedModels[0].LevelID;
  const std::string b = page.PhotoFeedModels[1].LevelID;
  ApiLevelList played(*canvas);
  const Outcome listed = Ask(played, [&] { played.Request({a, b}); });
  EXPECT_EQ(ApiLevelFeed::ParseResponse(listed.text).PhotoFeedModels.size(), 2u) << listed.text;

  ApiPlayListInfo records(*canvas);
  const Outcome both = Ask(records, [&] { records.Request({a, b}); });
  EXPECT_EQ(both.reply["data"].Size(), 2u) << both.text;

  ApiPlayInfo details(*canvas);
  const Outcome one = Ask(details, [&] { details.Request(a); });
  EXPECT_EQ(one.reply["data"]["id"].AsString(), a) << one.text;
  ApiPlayInfo unknown(*canvas);
  // An id the server does not know comes back through OnError, not as an empty success.
  EXPECT_EQ(Ask(unknown, [&] { unknown.Request("999999"); }).how, "error");
}

TEST_F(ServerRequestsTest, ALoggedInPlayerUploadsLikesAndIsMatched) {
  // The auth type is sent as its number, and unset fields are sent as null rather than left out.
  EXPECT_EQ(ApiUserLogin::ConvertBody({.AuthType = AuthType::Facebook, .ThirdPartyUserId = "x"}),
            R"({"authType":1,"uniqId":"x","firstName":null,"lastName":null,)"
            R"("profileUrl":null,"email":null})");
  const std::string userId = LogIn();
  EXPECT_FALSE(userId.empty());

  WriteFileDurably(content / "one.jpg", EncodeJpeg(Bitmap::Blank(32, 32), 90));
  // The upper-case extension is deliberate: the upload has to accept it beside the lower-case one.
  WriteFileDurably(content / "two.PNG", EncodePng(Bitmap::Blank(32, 32)));
  // The coordinates are strings, so "12.50" must keep its last zero to equal the `ext` that the
  // server returns further down.
  const Json config = Json::Parse(R"([{"pos":[["12.50","-3.00"],["12.50","4.00"]]}])").value();
  ApiUploadLevel upload(*canvas, config);
  upload.AddPics(content / "one.jpg", content / "two.PNG");
  const Outcome added = Ask(upload, [&] { upload.Request(); });
  ASSERT_EQ(added.how, "success") << added.text;
  const std::string levelId = added.reply["data"]["id"].AsString();

  ApiUserLogUpload like(*canvas);
  EXPECT_EQ(Ask(like, [&] { like.Request(ApiUserLogUpload::Like, levelId); }).how, "success");
  ApiPlayInfo details(*canvas);
  const Outcome record = Ask(details, [&] { details.Request(levelId); });
  EXPECT_EQ(record.reply["data"]["ext"], config) << record.text;

  ApiLevelFeed feed(*canvas);
  const Outcome newest = Ask(feed, [&] { feed.Request(1, 1, true); });
  const PhotoFeedModelList page = ApiLevelFeed::ParseResponse(newest.text);
  ASSERT_FALSE(page.PhotoFeedModels.empty());
  // The fresh upload leads the page, ahead of the sample levels, and carries the id from the login
  // and the one like sent above.
  EXPECT_EQ(page.PhotoFeedModels[0].LevelID, levelId);
  EXPECT_EQ(page.PhotoFeedModels[0].AuthorID, userId);
  EXPECT_EQ(page.PhotoFeedModels[0].LikeCount, 1);

  ApiMatch match(*canvas);
  const Outcome users = Ask(match, [&] { match.Request(); });
  EXPECT_GE(users.reply["data"]["lists"].Size(), 1u) << users.text;
}

TEST_F(ServerRequestsTest, AnUnreadablePictureEndsTheUploadWithoutSendingIt) {
  LogIn();
  WriteFileDurably(content / "one.jpg", EncodeJpeg(Bitmap::Blank(32, 32), 90));
  ApiUploadLevel upload(*canvas, Json::Array());
  // The first picture is readable and the second does not exist, so one bad file is enough to end
  // the upload.
  upload.AddPics(content / "one.jpg", content / "missing.jpg");
  const Outcome failed = Ask(upload, [&] { upload.Request(); });
  EXPECT_EQ(failed.how, "error");
  EXPECT_FALSE(failed.text.empty());
  ApiLevelFeed feed(*canvas);
  const Outcome page = Ask(feed, [&] { feed.Request(1, 1, true); });
  // As many entries as the feed test finds in the untouched sample content.
  EXPECT_EQ(ApiLevelFeed::ParseResponse(page.text).PhotoFeedModels.size(), 12u);
}

}  // namespace
}  // namespace mirelune
