/*
 * Runs the upload tool against a game server with its own data folder and checks what arrives
 * there. Prepare writes a level to disk the way the tool reads it and queues its name;
 * AwaitUploads then runs frames until enough uploads are counted. The test reads the result back
 * over HTTP, so it covers the way from the files to the server's list and details.
 */
#include "community/editor/sync_picture_answer.h"

#include <chrono>
#include <thread>

#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "foundation/ports.h"
#include "server/game_server.h"
#include "support/engine_fixture.h"
#include "support/fetch.h"
#include "support/server_address.h"

namespace mirelune {
namespace {

class SyncTool : public EngineTest {
 protected:
  SyncTool() : server({.dataFolder = folder / "server"}) {
    Plug<GameServerPort>(std::make_shared<ServerAddress>(server.Url()));
  }

  // A prepared level in the tool's folders: its configuration and its two pictures.
  void Prepare(SyncPictureAnswer& tool, const std::string& name, int differences) {
    Json ext = Json::Array();
    for (int i = 0; i < differences; ++i) {
      ext.Add(Json::Object({{"pos", Json::Array({Json::Array({"10.00", "20.00"}),
                                                 Json::Array({"30.00", "40.00"})})}}));
    }
    WriteFileDurably(tool.uploadConfigPath + "/" + name,
                     Json::Object({{"imgUrl1", ""}, {"imgUrl2", ""}, {"ext", ext}}).ToString());
    for (const char* side : {"_a", "_b"}) {
      WriteFileDurably(tool.uploadPicturePath + "/" + name + side + ".png",
                       EncodePng(Bitmap::Blank(64, 44)));
    }
    tool.fileNames.push(name);
  }

  void AwaitUploads(const SyncPictureAnswer& tool, int count) {
    // At most 2000 rounds with 2 ms of sleep, so 4 seconds or more, and then it returns without
    // failing: the caller must check uploadCount itself.
    for (int i = 0; i < 2000 && tool.uploadCount < count; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  GameServer server;
};

TEST_F(SyncTool, UploadsEveryPreparedLevelInTurnAndRecordsWhatWent) {
  SyncPictureAnswer tool(*canvas);
  Prepare(tool, "harbour", 2);
  Prepare(tool, "square", 3);
  tool.StartUpLoad();
  AwaitUploads(tool, 2);
  EXPECT_EQ(tool.uploadCount, 2) << "the last name waiting goes too";
  EXPECT_TRUE(tool.fileNames.empty());

  tool.RecodeFinishConfig();
  const std::string written = ReadFile(tool.finishConfigPath).value_or("");
  EXPECT_EQ(written, tool.finishConfig[0] + "," + tool.finishConfig[1]);
  const Json newest =
      Json::Parse(Fetch({.url = server.Url() + "/level/lists?userId=0&type=1&page=1"}).body)
          .value_or(Json());
  ASSERT_GT(newest["data"]["lists"].Size(), 0u);
  // The names are taken as from a stack: "square" with 3 differences goes up first and "harbour"
  // with 2 last. The newest level is listed first, so finding 2 differences here proves the order.
  const std::string id = newest["data"]["lists"][0]["level"]["levelId"].AsString();
  const Json details =
      Json::Parse(Fetch({.url = server.Url() + "/level/details?id=" + id}).body).value_or(Json());
  EXPECT_EQ(details["data"]["ext"].Size(), 2u) << "the first name pushed is uploaded last";
}

}  // namespace
}  // namespace mirelune
