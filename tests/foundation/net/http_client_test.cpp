/*
 * Tests the network layer from building a URL to the cache on disk. Requests go to a loopback
 * server that picks its reply by path and keeps the head of each request, so counting heads shows
 * whether the network was used. Replies are reported during engine frames, hence the loops that
 * step until an answer comes. Cache times follow the fixture's clock, which a test can advance by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/data/digest.h"
#include "engine/data/files.h"
#include "foundation/net/base_api.h"
#include "foundation/net/content_type_util.h"
#include "foundation/net/loopback_server.h"
#include "foundation/net/server_requests.h"
#include "foundation/net/simple_cache.h"
#include "foundation/ports.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

TEST(HttpClientBuilder, BuildsTheUrlWithEscapedParameters) {
  // The question mark appears only with the first parameter. Commas stay as they are, so lists of
  // ids remain readable, and a second "id" is dropped in favour of the first. Other text is
  // escaped byte by byte, so é becomes %C3%A9.
  const std::pair<HttpClientBuilder, std::string> cases[] = {
      {HttpClientBuilder("http://h"), "http://h"},
      {HttpClientBuilder("http://h").Param("page", 2), "http://h?page=2"},
      {HttpClientBuilder("http://h")
           .Path("level/lists")
           .Param("userId", 0)
           .Param("type", 1)
           .Param("page", 2)
           .Param("sortType", 0),
       "http://h/level/lists?userId=0&type=1&page=2&sortType=0"},
      // A typed or linked id cannot add parameters or change the path.
      {HttpClientBuilder("http://h").Path("level/details").Param("id", "7&userId=1/../x y"),
       "http://h/level/details?id=7%26userId%3D1%2F..%2Fx%20y"},
      {HttpClientBuilder("http://h").Param("id", "a,b,c").Param("id", "d"), "http://h?id=a,b,c"},
      {HttpClientBuilder("http://h").Param("name", "\xC3\xA9"), "http://h?name=%C3%A9"},
  };
  for (const auto& [builder, url] : cases) EXPECT_EQ(builder.Build(), url);
}

TEST(ContentTypeUtil, GivesTheTypeByExtension) {
  // Case does not matter, and a dot in a folder name is no extension. A path without an extension
  // gives an empty type, while an unknown extension gives the general binary one.
  const std::pair<const char*, const char*> cases[] = {{"a/b/PHOTO.JPG", "image/jpeg"},
                                                       {"x.jpe", "image/jpeg"},
                                                       {"x.jpeg", "image/jpeg"},
                                                       {"x.png", "image/png"},
                                                       {"dir.d/noext", ""},
                                                       {"", ""},
                                                       {"x.gif", "application/octet-stream"}};
  for (const auto& [path, type] : cases) EXPECT_EQ(ContentTypeUtil::GetFileContentType(path), type);
}

class TestApi : public BaseAPI {
 public:
  using BaseAPI::BaseAPI;

  // The parameter is fixed, so the same path always gives the same URL and with it the same cache
  // entry.
  void Request(const std::string& url, const std::string& path) {
    SendRequest(HttpClientBuilder(url).Path(path).Param("id", "1"));
  }
};

class NetTest : public EngineTest {
 protected:
  struct Outcome {
    std::string how;
    std::string text;
  };

  // Sends one request and steps frames until it is reported.
  Outcome Ask(const LoopbackServer& server, const std::string& path, bool cache = false,
              bool force = false) {
    // The api and the outcome are both locals, and the callbacks write to the outcome by
    // reference, so the function must stay in its loop until the reply is in.
    TestApi api(*canvas);
    api.IsSaveCache = cache;
    api.ForceRequest = force;
    Outcome outcome;
    api.OnSuccess = [&](const std::string& text) { outcome = {"success", text}; };
    api.OnError = [&](const std::string& text) { outcome = {"error", text}; };
    api.OnCacheRestore = [&](const std::string& text) { outcome = {"cache", text}; };
    api.Request(server.url, path);
    // Each round sleeps for at least 200 microseconds, so the limit is no less than four seconds.
    // After that the outcome stays empty, and the caller's comparison fails instead of the test
    // hanging.
    for (int frame = 0; outcome.how.empty() && frame < 20000; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return outcome;
  }

  // Matches by prefix because the target still carries its query, as in "/ok?id=1". Anything
  // unknown falls through to the 503 at the end.
  static std::string Answer(const std::string& target) {
    if (target.starts_with("/ok")) return LoopbackServer::Reply(200, R"({"code":0,"data":1})");
    if (target.starts_with("/refused"))
      return LoopbackServer::Reply(200, R"({"code":1,"msg":"No"})");
    if (target.starts_with("/negative")) return LoopbackServer::Reply(200, R"({"code":-1})");
    if (target.starts_with("/nocode")) return LoopbackServer::Reply(200, R"({"data":2})");
    if (target.starts_with("/page")) return LoopbackServer::Reply(200, "<html>Sign in</html>");
    if (target.starts_with("/array")) return LoopbackServer::Reply(200, "[1]");
    if (target.starts_with("/empty")) return LoopbackServer::Reply(200, "");
    // Promises 90 bytes and sends one, which stands for a connection lost midway.
    if (target.starts_with("/cut")) return "HTTP/1.0 200 OK\r\nContent-Length: 90\r\n\r\n{";
    return LoopbackServer::Reply(503, "busy");
  }

  LoopbackServer server{Answer};
};

TEST_F(NetTest, AppliesTheReplyRulesAndCachesOnlyGoodReplies) {
  // A code of -1 or none at all counts as success, while a code of 1 is a refusal whose msg
  // becomes the error text. An empty third column means that the wording is left open, though some
  // text must be given.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ok", "success", R"({"code":0,"data":1})"},
      {"negative", "success", R"({"code":-1})"},
      {"nocode", "success", R"({"data":2})"},
      {"refused", "error", "No"},
      {"page", "error", BaseAPI::UnreadableReply},
      {"array", "error", BaseAPI::UnreadableReply},
      {"empty", "error", "Data is empty!"},
      {"cut", "error", ""},
      {"busy", "error", ""},
  };
  for (const auto& [path, how, text] : cases) {
    const Outcome first = Ask(server, path, true);
    EXPECT_EQ(first.how, how) << path;
    if (*text) {
      EXPECT_EQ(first.text, text) << path;
    }
    if (first.how == "error") {
      EXPECT_FALSE(first.text.empty()) << path;
      // Nothing was cached, so the network is asked again.
      EXPECT_EQ(Ask(server, path, true).how, "error") << path;
    }
  }
  // Three paths succeed and are asked once; six fail and are asked twice, since errors are not
  // cached: 3 + 6 * 2 = 15.
  EXPECT_EQ(server.Heads().size(), 15u);
}

TEST_F(NetTest, ServesAFreshCachedReplyWithoutTheNetworkUntilForced) {
  EXPECT_EQ(Ask(server, "ok", true).how, "success");
  const Outcome cached = Ask(server, "ok", true);
  EXPECT_EQ(cached.how, "cache");
  // The cache gives the text back with a newline at its end, which the network reply did not have.
  EXPECT_EQ(cached.text, "{\"code\":0,\"data\":1}\n");
  EXPECT_EQ(server.Heads().size(), 1u);
  // Forcing passes over the cached reply even though it is still fresh.
  EXPECT_EQ(Ask(server, "ok", true, true).how, "success");
  EXPECT_EQ(server.Heads().size(), 2u);
  // Uncached requests always go to the network.
  EXPECT_EQ(Ask(server, "ok").how, "success");
  EXPECT_EQ(server.Heads().size(), 3u);
  EXPECT_NE(server.Heads()[0].find("GET /ok?id=1 "), std::string::npos);
}

TEST_F(NetTest, ADamagedCachedReplyIsFetchedAnewAndReplaced) {
  ASSERT_EQ(Ask(server, "ok", true).how, "success");
  // Rebuilds the name of the cache file: the MD5 of the full URL in hex, then Base64. The URL must
  // match the one that TestApi builds, parameter included.
  const std::string key = Md5Hex(HttpClientBuilder(server.url).Path("ok").Param("id", "1").Build());
  const std::string file = folder / (std::string(SimpleCache::DIR) + "/" + Base64Encode(key));
  ASSERT_TRUE(FileExists(file));
  // One reply is cut off inside its JSON and the other has nothing but the newline. Neither may be
  // handed out as a cached answer.
  for (const std::string& damaged : {std::string("{\"code\":0,\"da"), std::string("\n")}) {
    WriteFileDurably(file, damaged);
    EXPECT_EQ(Ask(server, "ok", true).how, "success") << damaged;
    EXPECT_EQ(Ask(server, "ok", true).how, "cache") << "the fresh reply took its place";
  }
  // One request fills the cache and each of the two damaged files costs one more.
  EXPECT_EQ(server.Heads().size(), 3u);
}

class Identity : public HttpHeaderPort {
 public:
  std::string GetHttpHeader() const override { return "device=7"; }
};

class Address : public GameServerPort {
 public:
  explicit Address(std::string url) : url(std::move(url)) {}
  // Ends in a slash, yet the targets checked below begin with a single one.
  std::string BaseUrl() override { return url + "/"; }
  std::string url;
};

TEST_F(NetTest, AnonymousRequestsSendTheirParametersInOrder) {
  Plug<GameServerPort>(std::make_shared<Address>(server.url));
  // The api objects are kept in variables until the loop below has seen all five requests arrive.
  auto feed = std::make_unique<ApiLevelFeed>(*canvas);
  feed->Request(1, 2, false);
  auto daily = std::make_unique<ApiDailyChallenge>(*canvas);
  daily->Request(3, false);
  auto list = std::make_unique<ApiLevelList>(*canvas);
  list->Request({"a", "b", "c"});
  auto count = std::make_unique<ApiUserLogUpload>(*canvas);
  count->Request(ApiUserLogUpload::Play, "9 9");
  auto match = std::make_unique<ApiMatch>(*canvas);
  match->Request();
  for (int frame = 0; server.Heads().size() < 5 && frame < 20000; ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::vector<std::string> targets;
  for (const std::string& head : server.Heads())
    targets.push_back(head.substr(0, head.find(" HTTP")));
  // The requests may arrive in any order, so the targets are sorted. The order of the parameters
  // within each target is still compared exactly.
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(targets,
            (std::vector<std::string>{
                "GET /counter/upload?id=9%209&type=2", "GET /level/dailyLists?userId=0&page=3",
                "GET /level/lists?userId=0&type=1&page=2&sortType=0",
                "GET /level/localLists?userId=0&id=a,b,c", "GET /user/match?userId=1"}));
}

TEST_F(NetTest, SendsHeadersBodyAndFormInOrder) {
  Plug<HttpHeaderPort>(std::make_shared<Identity>());
  TestApi api(*canvas);
  bool done = false;
  api.OnSuccess = [&](const std::string&) { done = true; };
  HttpClientBuilder builder(server.url);
  builder.Path("ok").Method(HttpMethod::Post).Header("A", "1").Body("{\"x\":\"\xC3\xA9\"}");
  builder.ContentType("application/json");
  api.SendRequest(builder);
  for (int frame = 0; !done && frame < 20000; ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(done);
  const std::string head = server.Heads().at(0);
  EXPECT_NE(head.find("POST /ok "), std::string::npos);
  // The caller's own headers come first, then the one from the plugged port under the name
  // Basic-Info, then the content type.
  EXPECT_LT(head.find("A: 1"), head.find("Basic-Info: device=7"));
  EXPECT_LT(head.find("Basic-Info: device=7"), head.find("Content-Type: application/json"));
}

TEST_F(NetTest, ADestroyedHostHearsNothing) {
  Node& host = canvas->AddChild("host");
  TestApi api(host);
  bool told = false;
  api.OnSuccess = api.OnError = [&](const std::string&) { told = true; };
  api.Request(server.url, "ok");
  Step();
  // The api object itself lives on, so it is the loss of its host node that must silence both
  // callbacks.
  host.Destroy();
  Wait(1);
  EXPECT_FALSE(told);
}

TEST_F(NetTest, CacheExpiresAfterItsSecondAndEvictsTheOldestBeyondItsLimit) {
  SimpleCache& cache = SimpleCache::Instance();
  // The lifetime is 10 seconds, with the last second included: the entry is still read at 10 and
  // is gone at 11.
  cache.SaveCache("fresh", "a", 10);
  clock.Advance(10);
  EXPECT_EQ(cache.ReadCache("fresh"), "a\n");
  clock.Advance(1);
  EXPECT_EQ(cache.ReadCache("fresh"), std::nullopt);
  cache.SaveCache("late", "b", 500);
  // Fills the index to one entry over MAX_CACHE_FILE, which is 1001 and the size at which it
  // settles.
  for (std::size_t i = cache.cacheFileDic.size(); i < SimpleCache::MAX_CACHE_FILE + 1; ++i) {
    cache.SaveCache("k" + std::to_string(i), "c", 1000);
  }
  EXPECT_EQ(cache.cacheFileDic.size(), 1001u);
  const std::string dir = folder.Path() + "/HttpCache/";
  // Expired entries are no longer read, but their files stay until they are evicted.
  EXPECT_TRUE(FileExists(dir + Base64Encode("fresh")));
  // One entry more pushes out the oldest, "fresh", together with its file. The count is 1001
  // again, and the next oldest, "late", is kept.
  cache.SaveCache("new", "d", 1000);
  EXPECT_EQ(cache.cacheFileDic.size(), 1001u);
  EXPECT_FALSE(FileExists(dir + Base64Encode("fresh")));
  EXPECT_TRUE(FileExists(dir + Base64Encode("late")));
  // The index is read back by the next run.
  Restart();
  EXPECT_EQ(SimpleCache::Instance().cacheFileDic.size(), 1001u);
  EXPECT_EQ(SimpleCache::Instance().ReadCache("late"), "b\n");
}

TEST_F(NetTest, AnUnreadableIndexStartsAnEmptyCache) {
  // Written before the test first touches the cache, so that loading the index meets bytes it
  // cannot parse.
  ASSERT_TRUE(WriteFileDurably(folder.Path() + "/HttpCache/dic", "\x09garbage"));
  EXPECT_TRUE(SimpleCache::Instance().cacheFileDic.empty());
  EXPECT_EQ(Ask(server, "ok", true).how, "success");
  Restart();
  // The damaged index was replaced by a good one when the reply was stored, so that single entry
  // survives the restart.
  EXPECT_EQ(SimpleCache::Instance().cacheFileDic.size(), 1u);
}

}  // namespace
}  // namespace mirelune
