/*
 * Checks when the app runs a game server of its own and when it uses one named in its options.
 * Each test builds an App from Given() and then asks Port() for the address; that request, and not
 * the building of the App, is expected to start the server and create server.db in the scratch
 * folder.
 */
#include "app/embedded_game_server.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "engine/data/json.h"
#include "engine/device.h"
#include "support/fetch.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

class EmbeddedGameServerTest : public testing::Test {
 protected:
  App::Given Given(std::string server = {}) {
    return {clock, random, screen, nullptr, {.data = folder.Path(), .server = std::move(server)},
            true};
  }

  // Looks up what is plugged in at the time of the call, so an App must exist by then.
  static GameServerPort& Port() { return *Plugged<GameServerPort>(); }

  ScratchFolder folder;
  ManualClock clock{1'700'000'000};
  Random random{1};
  Screen screen = Screen::Offscreen({1080, 1920}, 0.1f);
};

TEST_F(EmbeddedGameServerTest, StartsOnTheFirstRequestOnLoopbackWithItsDatabaseInTheDataFolder) {
  // Lives outside the block because the first App has to be gone before the second takes over the
  // same data folder.
  int port = 0;
  {
    App app(Given());
    EXPECT_FALSE(std::filesystem::exists(folder / "server.db")) << "started before it was needed";
    const std::string url = Port().BaseUrl();
    ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << url;
    EXPECT_EQ(Port().BaseUrl(), url) << "a second request started a second server";
    EXPECT_TRUE(std::filesystem::exists(folder / "server.db"));
    // The last colon stands before the port; the first one belongs to the scheme.
    port = std::stoi(url.substr(url.rfind(':') + 1));

    const HttpResponse reply = Fetch({.url = url + "/level/lists?userId=0&type=1&page=1"});
    ASSERT_EQ(reply.status, 200) << reply.error;
    const Json answer = Json::Parse(reply.body).value();
    EXPECT_EQ(answer["code"].AsInt(), 0);
    EXPECT_EQ(answer["data"]["lists"].Items().size(), 12u) << reply.body;
  }
  // The next run asks at the same address, so the replies it cached by URL stay good.
  App again(Given());
  EXPECT_EQ(Port().BaseUrl(), "http://127.0.0.1:" + std::to_string(port));
}

TEST_F(EmbeddedGameServerTest, AServerNamedOnTheCommandLineIsUsedAndNoneIsStarted) {
  App app(Given("http://192.0.2.7:9000"));
  EXPECT_EQ(Port().BaseUrl(), "http://192.0.2.7:9000");
  EXPECT_FALSE(std::filesystem::exists(folder / "server.db"));
}

}  // namespace
}  // namespace mirelune
