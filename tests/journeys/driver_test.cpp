/*
 * Feeds text commands to a Driver and checks both its Json answers and what they did to the
 * running game. In the fixture's tests each line goes through Say to a Driver around a live
 * Player, so a test can mix commands with direct calls on the Player or on the current Stage. An
 * answer carries "ok", an "error" text when the line is refused, and any data asked for. The last
 * test instead pipes lines into the built program and checks its printed answers and exit status.
 */
#include "drive/driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/scene/samples.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

class DriverTest : public testing::Test {
 protected:
  // On the home screen, with the day's reward of a first start taken.
  DriverTest() {
    // The order matters: the reward dialog needs time to open before Back can close it, and the
    // last wait lets it go. Later tests count on an empty dialog list.
    player.Wait(2);
    player.Back();
    player.Wait(3);
  }

  Json Say(std::string_view line) { return driver.Answer(line); }

  // Declared in the order of need: the player opens the folder's path and the driver works on the
  // player. Destruction runs in reverse, so the player ends before its folder does.
  ScratchFolder folder;
  Player player{{.options = {.data = folder.Path()}, .scale = 0.1f, .startsAt = 1'700'000'000}};
  Driver driver{player};
};

TEST_F(DriverTest, RefusesWhatItCannotReadInOneAnswer) {
  for (const char* line :
       {"bogus",     "wait",          "wait soon",    "wait -1", "tap 10",   "tap 10 20 30",
        "down 1 10", "move x 10 20",  "up",           "draw 0",  "draw 1.5", "set",
        "set k",     "set k {",       "set k [1, 2]", "shot",    "show",     "show Nowhere",
        "tree now",  "send Receiver", "tap OnQuit"}) {
    const Json answer = Say(line);
    EXPECT_FALSE(answer["ok"].AsBool()) << line;
    EXPECT_FALSE(answer["error"].AsString().empty()) << line;
  }
  // None of the refused lines may have acted in part, the tap on OnQuit included.
  EXPECT_FALSE(player.HasQuit());
}

TEST_F(DriverTest, DescribesTheScreenAndTapsThroughTheRealInputPath) {
  const Json tree = Say("tree");
  ASSERT_TRUE(tree["ok"].AsBool());
  EXPECT_EQ(tree["scene"].AsString(), "Home");
  EXPECT_TRUE(tree["dialogs"].IsArray());
  // Points into `tree`, which therefore has to stay alive and unchanged for the rest of the test.
  const Json* leave = nullptr;
  for (const Json& node : tree["nodes"].Items()) {
    if (node["path"].AsString().ends_with("/HandleBackEvent")) leave = &node;
  }
  ASSERT_NE(leave, nullptr);
  EXPECT_TRUE((*leave)["button"].AsBool());

  // Screen pixels from the top left, so the middle of the rectangle is where to tap.
  const Json& rect = (*leave)["rect"];
  // The rectangle is x, y, width, height. The lower bound keeps a tap 10 pixels above it on the
  // screen; the upper one shows that y counts down from the top. With [20, 40, 100, 80] the first
  // tap lands at (70, 30), outside, and the second at (70, 80), the middle.
  EXPECT_GT(rect[1].AsFloat(), 10);
  EXPECT_LT(rect[1].AsFloat(), 400);
  Say(fmt::format("tap {} {}", rect[0].AsFloat() + rect[2].AsFloat() / 2, rect[1].AsFloat() - 10));
  Say("wait 1");
  EXPECT_EQ(Say("tree")["dialogs"].Size(), 0u) << "a tap just above the button";
  const Json tapped = Say(fmt::format("tap {} {}", rect[0].AsFloat() + rect[2].AsFloat() / 2,
                                      rect[1].AsFloat() + rect[3].AsFloat() / 2));
  EXPECT_TRUE(tapped["ok"].AsBool());
  Say("wait 1");
  EXPECT_EQ(Say("tree")["dialogs"], Json::Array({"QuitDialog"}));
  player.Tap("btnQuit");
  EXPECT_TRUE(player.HasQuit());
}

TEST_F(DriverTest, StoresSettingsThatOutliveARestart) {
  // The values are written as JSON, which is why the name needs its quotes. 0.5 is exact in
  // binary, so it compares equal after the round trip.
  EXPECT_TRUE(Say("set coins 250")["ok"].AsBool());
  EXPECT_TRUE(Say("set name \"Wren\"")["ok"].AsBool());
  EXPECT_TRUE(Say("set volume 0.5")["ok"].AsBool());
  EXPECT_TRUE(Say("restart")["ok"].AsBool());
  const Json prefs = Say("prefs")["prefs"];
  EXPECT_EQ(prefs["coins"], Json(250));
  EXPECT_EQ(prefs["name"], Json("Wren"));
  EXPECT_EQ(prefs["volume"], Json(0.5f));
  EXPECT_EQ(Say("tree")["scene"].AsString(), "Home");
}

TEST_F(DriverTest, AnswersEvenAfterARestartHasFailed) {
  // The data folder is taken away while the game runs.
  std::filesystem::rename(folder.Path(), folder.Path() + ".gone");
  // A plain file now holds the path, so the restart can neither find its folder there nor create a
  // new one.
  ASSERT_TRUE(WriteFileDurably(folder.Path(), "not a folder"));

  const Json restart = Say("restart");
  EXPECT_FALSE(restart["ok"].AsBool());
  EXPECT_NE(restart["error"].AsString().find("data folder"), std::string::npos);
  // With the restart failed, these otherwise valid lines must be refused, not crash.
  for (const char* line : {"tree", "tap 1 1", "list", "prefs", "wait 1"}) {
    EXPECT_FALSE(Say(line)["ok"].AsBool()) << line;
  }
  // The file has to go first, since a folder can't be renamed onto a plain file.
  std::filesystem::remove(folder.Path());
  std::filesystem::rename(folder.Path() + ".gone", folder.Path());
  EXPECT_TRUE(Say("restart")["ok"].AsBool());
  EXPECT_EQ(Say("tree")["scene"].AsString(), "Home");
}

TEST_F(DriverTest, ListsAndShowsSamples) {
  int opened = 0;
  Samples::Current().Add("LanternDialog", [&] { ++opened; });
  std::vector<std::string> screens;
  const Json listed = Say("list");
  for (const Json& name : listed["screens"].Items()) screens.push_back(name.AsString());
  EXPECT_TRUE(std::ranges::is_sorted(screens));
  EXPECT_THAT(screens, testing::IsSupersetOf({"Home", "LanternDialog"}));
  EXPECT_TRUE(Say("show LanternDialog")["ok"].AsBool());
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Say("show Home")["ok"].AsBool());
}

TEST_F(DriverTest, NamesTheOpenDialogsByTheirTemplates) {
  const Json listed = Say("list");
  std::string dialog;
  // Screens include scenes and other samples, so only a name with a template under "Dialogs/"
  // counts; the last such name is used.
  for (const Json& name : listed["screens"].Items()) {
    if (Templates::Current().Find("Dialogs/" + name.AsString())) dialog = name.AsString();
  }
  if (dialog.empty()) GTEST_SKIP() << "no dialog has a sample yet";
  EXPECT_EQ(Say("tree")["dialogs"], Json::Array());
  ASSERT_TRUE(Say("show " + dialog)["ok"].AsBool());
  Say("wait 1");
  EXPECT_EQ(Say("tree")["dialogs"], Json::Array({dialog}));
}

TEST_F(DriverTest, TypesIntoTheFieldThatHasTheFocus) {
  Samples::Current().Add("NameField", [] {
    Node& canvas = Stage::Current().SceneRoot().AddChild("Canvas");
    canvas.Add<Canvas>();
    Node& field = canvas.AddChild("nameField").Sized({600, 120});
    Node& shown = field.AddChild("text").Fill();
    field.Add<InputField>().textView = shown.Add<Text>("", 60);
  });
  ASSERT_TRUE(Say("show NameField")["ok"].AsBool());
  EXPECT_FALSE(Say("type Wren")["ok"].AsBool()) << "no field has the focus yet";

  // The middle of a 1080 by 1920 screen, where the 600 by 120 field lies. The tap gives it the
  // focus that typing needs.
  Say("tap 540 960");
  EXPECT_TRUE(Say("type Wren Ashdown")["ok"].AsBool());
  const Json tree = Say("tree");
  const Json* field = nullptr;
  for (const Json& node : tree["nodes"].Items()) {
    if (node["path"].AsString().ends_with("/nameField")) field = &node;
  }
  ASSERT_NE(field, nullptr);
  EXPECT_EQ((*field)["text"].AsString(), "Wren Ashdown");
  EXPECT_TRUE((*field)["focused"].AsBool());
}

TEST_F(DriverTest, DrawsFramesAndShotsAtTheChosenScale) {
  const Json timing = Say("draw 3");
  ASSERT_TRUE(timing["ok"].AsBool());
  EXPECT_GT(timing["worst_ms"].AsDouble(), 0);
  EXPECT_LE(timing["median_ms"].AsDouble(), timing["worst_ms"].AsDouble());

  ASSERT_TRUE(Say("shot " + folder / "home.png")["ok"].AsBool());
  const auto picture = DecodePicture(ReadFile(folder / "home.png").value_or(""));
  ASSERT_TRUE(picture);
  // A tenth of 1080 by 1920, from the fixture's scale of 0.1.
  EXPECT_EQ(picture->width, 108);
  EXPECT_EQ(picture->height, 192);
}

TEST_F(DriverTest, SendsHostMessagesWithTheirText) {
  Node& receiver = Stage::Current().Persistent().AddChild("Receiver");
  std::string heard = "nothing";
  HostMessages::Current().Listen(receiver, "GiftCodeReceiver", "OnGiftCode",
                                 [&](const std::string& text) { heard = text; });
  EXPECT_TRUE(Say("send GiftCodeReceiver OnGiftCode {\"code\": \"A B\"}")["ok"].AsBool());
  EXPECT_EQ(heard, "{\"code\": \"A B\"}");
  // Without a text the listener is still called, with an empty string, which replaces the earlier
  // message.
  EXPECT_TRUE(Say("send GiftCodeReceiver OnGiftCode")["ok"].AsBool());
  EXPECT_EQ(heard, "");
}

TEST(DriverProgram, AnswersEveryLineAndEndsCleanlyAtTheEndOfInput) {
  ScratchFolder folder;
  // The program is looked for beside the test's own binary, so both must be built into the same
  // folder.
  const auto program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirelune-drive";
  // The doubled backslashes leave the line breaks for the shell's printf. Four lines go in, one of
  // them blank, and three answers come out, as a blank line gets none. The status is that of the
  // pipeline's last command, the program.
  const std::string output =
      OutputOf(fmt::format("printf 'wait 0.5\\n\\nnonsense\\nprefs\\n' | {} --data {} --scale 0.1 "
                           "--no-host 2>/dev/null; echo status $?",
                           program.string(), folder.Path()));
  // The home screen has stored what its first visit keeps, such as the day's reward.
  EXPECT_THAT(output, testing::MatchesRegex("\\{\"ok\":true\\}\n"
                                            "\\{\"ok\":false,\"error\":\"There is no command "
                                            "\\\\\"nonsense\\\\\".\"\\}\n"
                                            "\\{\"ok\":true,\"prefs\":\\{.*\\}\\}\n"
                                            "status 0\n"));

  // Here the error stream is kept, because the refusal must name the option at fault. The empty
  // input keeps the program from waiting for commands.
  const std::string refused =
      OutputOf(fmt::format("{} --screen 5x5 </dev/null 2>&1; echo status $?", program.string()));
  EXPECT_NE(refused.find("--screen"), std::string::npos) << refused;
  EXPECT_NE(refused.find("status 2"), std::string::npos) << refused;
}

}  // namespace
}  // namespace mirelune
