/*
 * Runs the whole App on a scratch folder, a hand-moved clock, a seeded random source and an
 * offscreen screen. Given packs these into what App starts from, and Run steps the clock and the
 * frames together. The tests cover starting up, keeping and saving settings, refusing a data
 * folder, and a link that comes early.
 */
#include "app/app.h"

#include <gtest/gtest.h>

#include "engine/data/files.h"
#include "engine/device.h"
#include "engine/scene/stage.h"
#include "host/links/gift_code_reward_dialog.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

class AppTest : public testing::Test {
 protected:
  App::Given Given(std::string data) {
    return {clock, random, screen, nullptr, {.data = std::move(data), .link = "mirelune://x"},
            true};
  }

  // The first scene comes in behind the scene change's overlay.
  void Run(App& app, double seconds = 1) {
    // One second is 60 frames. The clock stands still unless it is advanced here, so it has to
    // move before each frame.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      clock.Advance(1.0 / 60);
      app.Frame(false);
    }
  }

  ScratchFolder folder;
  ManualClock clock{1'700'000'000};
  Random random{1};
  Screen screen = Screen::Offscreen({1080, 1920}, 0.1f);
};

TEST_F(AppTest, OpensTheHomeSceneWithItsOptionsAtHand) {
  App app(Given(folder / "data"));
  Run(app);
  EXPECT_EQ(app.GetEngine().scenes.ActiveName(), "Home");
  EXPECT_EQ(LaunchOptions::Current().link, "mirelune://x");
  // The canonical path can only be taken of a folder that exists, so this also shows that App made
  // it.
  EXPECT_EQ(LaunchOptions::Current().data, std::filesystem::canonical(folder / "data"));
}

TEST_F(AppTest, ARestartOnTheSameFolderKeepsTheSettings) {
  {
    // The inner scope destroys the first App before the second one opens the same folder.
    App app(Given(folder.Path()));
    Settings().SetInt("answer", 42);
  }
  App again(Given(folder.Path()));
  EXPECT_EQ(Settings().GetInt("answer"), 42);
}

TEST_F(AppTest, SavesTheSettingsWhenAsked) {
  App app(Given(folder.Path()));
  Settings().SetString("name", "Wren");
  app.Save();
  // Read from disk while the App is still running, so the value can't come from its shutdown.
  Prefs stored(folder / "settings.json");
  EXPECT_EQ(stored.GetString("name"), "Wren");
}

TEST_F(AppTest, RefusesAFolderThatAnotherCopyHolds) {
  App first(Given(folder.Path()));
  try {
    App second(Given(folder.Path()));
    FAIL() << "A second copy started on the same data folder";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("Another copy"), std::string::npos) << error.what();
  }
  // The first copy goes on as before.
  Run(first);
  EXPECT_EQ(first.GetEngine().scenes.ActiveName(), "Home");
}

// A later launch's link that comes before the start bridge listens for links waits for it.
TEST_F(AppTest, ALinkThatComesWhileTheGameStartsOpensItsGiftBoxOnceItHasStarted) {
  ASSERT_TRUE(WriteFileDurably(folder / "host.json", R"({"giftCodes": {"SPRING": 500}})"));
  LaunchOptions options{.data = folder / "data", .hostConfig = folder / "host.json"};
  const std::unique_ptr<Host> host = App::MakeHost(options);
  App app({clock, random, screen, host.get(), options, true});
  app.OpenLink("mirelune://giftcode?code=SPRING");
  Run(app, 3);
  const auto* box = Stage::Current().Root().GetInChildren<GiftCodeRewardDialog>();
  ASSERT_TRUE(box) << "the link was lost";
  EXPECT_EQ(box->reward, 500);
}

TEST_F(AppTest, RefusesAFolderThatCannotBeMade) {
  // A plain file stands where the path needs a folder, so nothing can be made beneath it.
  ASSERT_TRUE(WriteFileDurably(folder / "file", "not a folder"));
  EXPECT_THROW(App(Given(folder / "file/data")), std::runtime_error);
}

}  // namespace
}  // namespace mirelune
