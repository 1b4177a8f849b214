// The match records and the avatars of competitors, downloaded from a scripted server.
#include <chrono>
#include <thread>

#include "community/battle/match_info_manager.h"
#include "engine/picture/codec.h"
#include "foundation/net/loopback_server.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

// LoadInfo wants a component besides the image. This one adds nothing of its own.
struct Runner : Component {};

class Avatars : public EngineTest {
 protected:
  Avatars()
      : server([this](const std::string& target) {
          // Counted before the path is looked at, so a request answered with 404 counts too.
          ++asked;
          if (target == "/face.png")
            return LoopbackServer::Reply(200, EncodePng(Bitmap::Blank(4, 4)));
          return LoopbackServer::Reply(404, "");
        }) {
    runner = &canvas->AddChild("runner").Add<Runner>();
    image = &canvas->AddChild("avatar").Add<Image>();
  }

  // Spends at least 400 ms of real time, since a download over a socket does not follow the
  // frames. It has no early exit, so it can also show that nothing came.
  void Settle() {
    for (int i = 0; i < 400; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Declared before the server, so it is ready before the handler can add to it and is destroyed
  // after the server.
  std::atomic<int> asked = 0;
  LoopbackServer server;
  Ref<Runner> runner;
  Ref<Image> image;
};

TEST_F(Avatars, EachCompetitorObjectKeepsItsOwnPictureAndAFailedOneIsTriedAgain) {
  MatchInfoManager& manager = MatchInfoManager::Instance();
  const Competitor first("7", "Ada", server.url + "/face.png");
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a second object is the test
  const Competitor twin = first;
  int shown = 0;
  manager.LoadInfo(*image, first, *runner, [&] { ++shown; });
  Settle();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(image->sprite);
  // No frame runs before the next check, so the callback must have run inside LoadInfo.
  manager.LoadInfo(*image, first, *runner, [&] { ++shown; });
  EXPECT_EQ(shown, 2) << "a kept picture shows at once";
  // The twin has the same ID and address, yet is fetched anew: two objects, two kept pictures, two
  // requests.
  manager.LoadInfo(*image, twin, *runner, [&] { ++shown; });
  Settle();
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(manager.ComparerPhoto.size(), 2u);
  EXPECT_EQ(asked, 2);

  const Competitor gone("8", "Bo", server.url + "/gone.png");
  // Emptied so that the check below cannot pass or fail on the picture left by the earlier loads.
  image->sprite = {};
  manager.LoadInfo(*image, gone, *runner, [&] { ++shown; });
  Settle();
  EXPECT_EQ(shown, 3);
  EXPECT_FALSE(image->sprite);
  manager.LoadInfo(*image, gone, *runner, [&] { ++shown; });
  Settle();
  EXPECT_EQ(asked, 4) << "a failed avatar is asked for again";
}

TEST_F(Avatars, ARecordReadsItsFieldsAndTheDefaultCompetitorIsMadeOnce) {
  const Competitor parsed = Competitor::Parse(
      Json::Parse(R"({"ID":"12","Name":"Cy","Avatar":"http://a/b.png"})").value());
  EXPECT_EQ(parsed.ID, "12");
  EXPECT_EQ(parsed.Name, "Cy");
  EXPECT_EQ(parsed.Avatar, "http://a/b.png");
  // The server's numeric id 42 becomes the text "42".
  const Competitor fromServer(BattleUserInfo{42, "Dee", "http://c/d.png"});
  EXPECT_EQ(fromServer.ID, "42");
  EXPECT_EQ(fromServer.Name, "Dee");

  MatchInfoManager& manager = MatchInfoManager::Instance();
  const Competitor& self = manager.UserInfo();
  EXPECT_EQ(self.ID, "00001");
  EXPECT_FALSE(self.Name.empty());
  // Compares addresses: a second call must return the same object, not an equal one.
  EXPECT_EQ(&manager.UserInfo(), &self);
  EXPECT_EQ(manager.BattleUsersInfo(), nullptr);
}

}  // namespace
}  // namespace mirelune
