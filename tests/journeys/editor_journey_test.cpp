// A level made in the editor from two photos, one of them upright, sent to a server running on
// its own, then found in the feed by a second player on another data folder and won by tapping
// where the photos differ.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "community/battle/photo_battle_controller.h"
#include "community/battle/photo_game_area.h"
#include "community/editor/answer_build.h"
#include "community/editor/editor_dialogs.h"
#include "community/editor/photo_editor_game_area.h"
#include "community/hub/photo_feed_cell.h"
#include "drive/player.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/picture/resample.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/scenes/scene_navigator.h"
#include "play/pictures/picture_area.h"
#include "support/child_process.h"
#include "support/fetch.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

constexpr float ScreenHeight = 1920;
constexpr int Spot = 90;  // The side of a thing that the lower photo has and the upper lacks.
// The differences, in the level picture's units from its middle.
const std::vector<Vec2> Differences = {{-330, 180}, {60, -120}, {380, 200}};

int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}

// A street by day, in an upright frame: sky above, houses of several colours, a road below.
Bitmap UprightPhoto() {
  Bitmap photo = Bitmap::Blank(1200, 1800);
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      std::uint8_t* p = photo.At(x, y);
      const bool sky = y<700, road = y> 1150;
      const int house = x / 150;
      p[0] = static_cast<std::uint8_t>(sky ? 120 : road ? 90 : 120 + 30 * (house % 4));
      p[1] = static_cast<std::uint8_t>(sky ? 170 : road ? 90 : 80 + 25 * (house % 3));
      p[2] = static_cast<std::uint8_t>(sky ? 230 - y / 8 : road ? 100 : 60 + (y / 40) % 2 * 20);
      p[3] = 255;
    }
  }
  return photo;
}

// The same street as the level shows it, with a red box at each difference.
Bitmap WithDifferences(const Bitmap& upright) {
  Bitmap level = CentreCut(upright, 1024, 700);
  for (const Vec2 at : Differences) {
    const int left = 512 + static_cast<int>(at.x) - Spot / 2;
    const int top = 350 - static_cast<int>(at.y) - Spot / 2;
    for (int y = top; y < top + Spot; ++y) {
      for (int x = left; x < left + Spot; ++x) {
        std::uint8_t* p = level.At(x, y);
        p[0] = 220, p[1] = 30, p[2] = 40;
      }
    }
  }
  return level;
}

class EditorJourney : public testing::Test {
 protected:
  EditorJourney()
      : port(FreePort()),
        server({std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirelune-server",
                "--data", folder / "server", "--port", std::to_string(port)}) {
    url = "http://127.0.0.1:" + std::to_string(port);
    for (int i = 0; i < 500 && !Fetch({.url = url + "/level/lists?userId=0&type=1&page=1"}).Ok();
         ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  void Launch(const std::string& data) {
    player.reset();
    LaunchOptions options;
    options.data = folder / data;
    options.server = url;
    player = std::make_unique<Player>(Player::Setup{.options = options, .scale = 0.25f});
    player->Wait(2);
    while (!player->TopDialog().empty()) {
      player->Back();
      player->Wait(1.5);
    }
  }

  template <class T>
  T* Find() {
    return Stage::Current().SceneRoot().GetInChildren<T>();
  }
  // Steps frames on real time too, for the server's answers, until `done` holds.
  void Until(const std::function<bool()>& done) { ASSERT_TRUE(player->WaitUntil(done, 30)); }
  // A point of a node's rectangle, from its middle, as a tap's screen position.
  static Vec2 Tapped(const Node& node, Vec2 fromMiddle) {
    const Vec2 local = fromMiddle - (node.pivot - anchor::Center) * node.Size();
    const Vec2 screen = Camera::Main().WorldToScreen(node.LocalToWorld(local));
    return {screen.x, ScreenHeight - screen.y};
  }

  void Choose(const std::string& slot, const std::string& file) {
    player->Tap(slot);
    player->Wait(1.5);
    player->Tap("OnGalleryBtnClick");
    player->Wait(0.5);
    player->Pick(file);
    player->Wait(1.5);
    ASSERT_EQ(player->TopDialog(), "CutPicDialog");
    player->Tap("nextBtn");
    player->Wait(1.5);
  }

  ScratchFolder folder;
  int port;
  ChildProcess server;
  std::string url;
  std::unique_ptr<Player> player;
};

TEST_F(EditorJourney, ALevelMadeFromTwoPhotosIsFoundInTheFeedAndWonByAnotherPlayer) {
  const Bitmap upright = UprightPhoto();
  const std::string first = folder / "street upright.jpg";
  const std::string second = folder / "street, changed.jpg";
  ASSERT_TRUE(WriteFileDurably(first, EncodeJpeg(upright, 92)));
  ASSERT_TRUE(WriteFileDurably(second, EncodeJpeg(WithDifferences(upright), 92)));

  Launch("maker");
  SceneNavigator::GotoPhotoEditor();
  player->Wait(2);
  ASSERT_EQ(player->Scene(), "PhotoEditor");
  Choose("upContainerButton", first);
  Choose("downContainerButton", second);
  PhotoEditorGameArea& area = *Find<PhotoEditorGameArea>();
  for (const Vec2 at : Differences) {
    player->Tap(Tapped(*area.upAnswerBuild->container, at));
    player->Wait(0.5);
  }
  ASSERT_EQ(area.downAnswerBuild->getAnswers().size(), Differences.size());
  player->Tap("sendBtn");
  player->Wait(1.5);
  player->Tap("buttons/sendBtn");
  Until([&] { return player->TopDialog() == UploadResultDialog::TemplateName; });
  player->Wait(1.5);
  const auto& result = dynamic_cast<UploadResultDialog&>(*Dialog<>::Top()).dialogContext;
  ASSERT_TRUE(result.LevelId.has_value()) << result.ErrorMsg.value_or("");
  const std::string levelId = *result.LevelId;
  player->Tap("btnPlay");
  player->Wait(2);
  EXPECT_EQ(player->Scene(), "BattleMain");

  Launch("finder");
  SceneNavigator::GotoBattleMain();
  PhotoFeedCell* cell = nullptr;
  Until([&] {
    for (PhotoFeedCell* shown : Stage::Current().SceneRoot().GetAllInChildren<PhotoFeedCell>()) {
      if (shown->feedModel.LevelID == levelId && shown->Owner().IsShown()) cell = shown;
    }
    return cell != nullptr;
  });
  // The hub takes no tap while the scene change's overlay still covers it.
  ASSERT_TRUE(player->Settle());
  player->Tap(Tapped(cell->Owner(), {}));
  Until([&] {
    const PhotoBattleController* play = Find<PhotoBattleController>();
    return player->Scene() == "PhotoBattle" && play && play->Pictures() &&
           !play->Pictures()->upAnswers.empty();
  });
  player->Wait(2.5);
  const Node& picture = Find<PhotoBattleController>()->Pictures()->upArea->Owner();
  for (const Vec2 at : Differences) {
    EXPECT_NE(player->TopDialog(), "PhotoBattleWinDialog")
        << "won before every difference was found";
    player->Tap(Tapped(picture, at));
    player->Wait(0.6);
  }
  Until([&] { return player->TopDialog() == "PhotoBattleWinDialog"; });
}

}  // namespace
}  // namespace mirelune
