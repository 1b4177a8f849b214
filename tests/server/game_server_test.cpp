/*
 * Starts a real server over a scratch folder for each test and talks to it over HTTP, reading the
 * JSON it answers with. Requests name only a path: Send puts the running server's address before
 * it, Ask parses the reply and Get goes on to its data, while Upload and LogIn build their
 * requests on Ask. The data folder and the clock live outside the server object, so a test can
 * replace the server or move the time and see what lasts.
 */
#include "server/game_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/picture/codec.h"
#include "support/fetch.h"
#include "support/sample_levels.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr auto Post = HttpRequest::Method::Post;
constexpr const char* OnePair = R"([{"pos":[["12.50","-3.00"],["12.50","4.00"]]}])";

class Server : public testing::Test {
 protected:
  // Thirteen black pictures, each with one white pixel as its difference.
  Server() {
    WriteSampleLevels(folder);
    Restart();
  }

  // emplace destroys the old server before it builds the new one, so the two never hold the port
  // or the data folder together.
  void Restart() {
    server.emplace(GameServer::Options{.dataFolder = folder / "data",
                                       .contentFolder = folder.Path(),
                                       .unixTime = [this] { return now.load(); }});
  }

  HttpResponse Send(HttpRequest request) {
    request.url = server->Url() + request.url;
    return Fetch(std::move(request));
  }
  Json Ask(HttpRequest request) { return Json::Parse(Send(std::move(request)).body).value(); }
  Json Get(const std::string& path) { return Ask({.url = path})["data"]; }

  Json Upload(const std::string& user, const std::string& lower, const std::string& ext) {
    return Ask(
        {.url = "/level/upload",
         .method = Post,
         .form = {{"userId", user}, {"file1", dot, "../a"}, {"file2", lower, "b"}, {"ext", ext}}});
  }

  // uniqId is fixed, so a second call with another name logs in the same player and renames them.
  std::string LogIn(const std::string& name) {
    const Json body = Json::Object({{"authType", 1}, {"uniqId", "x'y"}, {"firstName", name}});
    return Ask({.url = "/user/login", .method = Post, .body = body.ToString()})["data"]["userId"]
        .AsString();
  }

  const std::string dot = EncodePng({1, 1, {255, 255, 255, 255}});
  ScratchFolder folder;
  // The server's clock, set by the tests. It is atomic because the server may read it on a thread
  // other than the test's.
  std::atomic<std::int64_t> now = 0;
  // Declared last, so that it is destroyed first, while the clock that its callback reads still
  // exists.
  std::optional<GameServer> server;
};

TEST_F(Server, StartsWithTwelveSamplesThatDifferWhereTheySay) {
  const Json feed = Get("/level/lists?userId=0&type=1&page=1&sortType=0");
  EXPECT_EQ(feed["lists"].Size(), 12u);
  EXPECT_EQ(feed["lists"][0]["user"]["userNick"].AsString(), "Mirelune");

  const Json level = Get("/level/details?id=1");
  const auto brightness = [&](const char* key) {
    // The byte is read out before the decoded picture, a temporary, is gone; returning the pointer
    // from At would leave it dangling.
    return *DecodePicture(Fetch({.url = level[key].AsString()}).body).value().At(10, 3);
  };
  EXPECT_EQ(level["ext"].ToString(), R"([{"pos":[["2.50","4.50"],["2.50","4.50"]]}])");
  EXPECT_GT(brightness("imgUrl1") - brightness("imgUrl2"), 200);
}

TEST_F(Server, UploadsArePagedNewestFirstAndOutliveARestart) {
  const std::string user = LogIn("Wren");
  // Ids 1 to 12 are the samples, so these become 13 to 21. At twenty levels a page, the 21 fill
  // one page and leave one for the second.
  for (int i = 0; i < 9; ++i) Upload(user, dot, OnePair);
  Get("/counter/upload?id=21&type=1");
  for (int i = 0; i < 2; ++i) Get("/counter/upload?id=21&type=2");
  const int port = server->Port();
  Restart();
  EXPECT_EQ(server->Port(), port);
  EXPECT_EQ(LogIn("Pip"), user);

  const Json first = Get("/level/lists?userId=0&type=1&page=1");
  EXPECT_EQ(first["pageCount"].AsInt(), 2);
  EXPECT_EQ(first["lists"][0]["level"]["likeCount"].AsInt(), 1);
  EXPECT_EQ(first["lists"][0]["level"]["playCount"].AsInt(), 2);
  EXPECT_EQ(first["lists"][0]["user"]["userNick"].AsString(), "Pip");
  EXPECT_EQ(Get("/level/lists?userId=0&type=1&page=2")["lists"].Size(), 1u);
  EXPECT_EQ(Get("/level/lists?type=2&page=1&userId=" + user)["lists"].Size(), 9u);
  EXPECT_EQ(Get("/level/localLists?id=3,999,21")["lists"].Size(), 2u);
  EXPECT_EQ(Get("/level/levelLists?id=3,21")[1]["ext"].ToString(), OnePair);
  EXPECT_EQ(Get("/user/match?userId=1")["lists"][2]["userId"].AsString(), user);
}

TEST_F(Server, TheDailyThreeHoldAllDay) {
  const Json morning = Get("/level/dailyLists?userId=0&page=1");
  EXPECT_EQ(morning["lists"].Size(), 3u);
  Upload("1", dot, OnePair);
  // The last second of the day that began at 0: a day has 86400.
  now = 86399;
  EXPECT_EQ(Get("/level/dailyLists?userId=0&page=1"), morning);
}

TEST_F(Server, RefusesBadRequestsStoresNothingAndServesOn) {
  // One fault in each, among them a missing id, text after a number, page zero and an id too large
  // for 64 bits.
  for (const char* path :
       {"/level/details", "/level/details?id=99", "/level/details?id=1%20OR%201",
        "/level/lists?userId=0&type=1&page=0", "/counter/upload?id=1&type=3",
        "/counter/upload?id=99&type=1", "/level/lists?type=1&page=1", "/level/levelLists?id=1,x",
        "/level/nothing", "/level/details?id=99999999999999999999"}) {
    const Json reply = Ask({.url = path});
    EXPECT_GT(reply["code"].AsInt(), 0) << path;
    EXPECT_NE(reply["msg"].AsString(), "");
  }
  const std::string pair = std::string(OnePair).substr(1, std::string(OnePair).size() - 2);
  std::string sixPairs = "[" + pair;
  for (int more = 0; more < 5; ++more) sixPairs += "," + pair;
  sixPairs += "]";
  // Shows that the text is well-formed, so that its refusal below is for the number of pairs.
  ASSERT_EQ(Json::Parse(sixPairs).value().Size(), 6u) << sixPairs;
  for (const std::string& ext :
       {std::string(), std::string("[]"), std::string("[7]"), std::string(R"([{"pos":[[1,2]]}])"),
        std::string(R"([{"pos":[[1,2],["nan",2]]}])"), std::string("{\"pos\":1}"), sixPairs}) {
    EXPECT_GT(Upload("1", dot, ext)["code"].AsInt(), 0) << ext;
  }
  // The length is given because the bytes hold zeros, at the first of which a plain C string would
  // end.
  EXPECT_GT(Upload("1", std::string("GIF89a\x01\x00\x01\x00", 10), OnePair)["code"].AsInt(), 0);
  EXPECT_GT(
      Ask({.url = "/level/upload", .method = Post, .form = {{"file1", dot, "a"}}})["code"].AsInt(),
      0);
  // Forty bytes keep the PNG signature and the size chunk, 33 together, but not the pixels, so a
  // look at the header alone would let it pass.
  EXPECT_GT(Upload("1", dot.substr(0, 40), OnePair)["code"].AsInt(), 0);
  EXPECT_GT(Upload("77", dot, OnePair)["code"].AsInt(), 0);
  // 17 << 20 is 17 MiB, more than the server takes in; the HTTP status tells of this refusal.
  EXPECT_EQ(Send({.url = "/user/login", .method = Post, .body = std::string(17 << 20, ' ')}).status,
            413);
  EXPECT_EQ(Send({.url = "/user/match", .headers = {{"Content-Encoding", "gzip"}}}).status, 415);
  EXPECT_EQ(Send({.url = "/user/match", .headers = {{"Range", "bytes=0-1,9999-99999"}}}).status,
            200);
  // The first free id after the twelve samples: the refused uploads neither stored a level nor
  // used up a number.
  EXPECT_EQ(Upload("1", dot, OnePair)["data"]["id"].AsString(), "13");
}

TEST_F(Server, BuildsPictureAddressesFromItsOwnAddressWhateverACallerNamesAsHost) {
  const auto pictures = [this](const std::string& host) {
    const std::vector<std::pair<std::string, std::string>> headers = {{"Host", host}};
    const Json level = Ask({.url = "/level/details?id=1", .headers = headers})["data"];
    const Json feed = Ask({.url = "/level/lists?userId=0&type=1&page=1", .headers = headers});
    return std::vector<std::string>{level["imgUrl1"].AsString(), level["imgUrl2"].AsString(),
                                    feed["data"]["lists"][0]["level"]["previewUrl"].AsString()};
  };
  for (const std::string& url : pictures("evil.example")) {
    EXPECT_EQ(url.rfind(server->Url() + "/pictures/", 0), 0u) << url;
  }
  // A server that players reach by another name gives that name.
  server.reset();
  server.emplace(GameServer::Options{.dataFolder = folder / "data",
                                     .contentFolder = folder.Path(),
                                     .publicUrl = "http://games.example:8080"});
  for (const std::string& url : pictures("evil.example:80")) {
    EXPECT_EQ(url.rfind("http://games.example:8080/pictures/", 0), 0u) << url;
  }
}

TEST_F(Server, AnswersOthersWhileCallersStallOrHangUp) {
  std::vector<int> stalled;
  for (int i = 0; i < 8; ++i) {
    const int caller = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(server->Port())),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(caller, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Half of the callers never end their headers; the other half promise 900 bytes of body and
    // send two.
    const std::string half = i % 2 ? "GET /level/details?id=1 HTTP/1.1\r\nHost: x\r\n"
                                   : "POST /level/upload HTTP/1.1\r\nContent-Length: 900\r\n\r\nab";
    // MSG_NOSIGNAL turns a write to a closed connection into an error; the signal would end the
    // whole test run.
    send(caller, half.data(), half.size(), MSG_NOSIGNAL);
    stalled.push_back(caller);
  }
  EXPECT_EQ(Get("/level/details?id=1")["id"].AsString(), "1");
  for (const int caller : stalled) close(caller);
  EXPECT_EQ(Get("/level/details?id=2")["id"].AsString(), "2");
}

TEST_F(Server, NeverSharesAPort) {
  EXPECT_THROW(GameServer({.dataFolder = folder / "other", .port = server->Port()}),
               std::runtime_error);
  EXPECT_EQ(Get("/level/details?id=1")["id"].AsString(), "1");
  // The port kept with this data is taken by the running server, so one that was not told its port
  // picks another instead of throwing.
  EXPECT_NE(GameServer({.dataFolder = folder / "data"}).Port(), server->Port());
}

}  // namespace
}  // namespace mirelune
