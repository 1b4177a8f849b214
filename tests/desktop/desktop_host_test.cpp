/*
 * Runs DesktopHost under an engine with a hand-moved clock and an offscreen screen, calls it by
 * class and method name, and checks its answers, messages, toasts and files. An answer comes back
 * from the call itself, while a message waits for a frame before listeners hear it, so the Desktop
 * fixture steps after a call and collects what was heard. Launching again in the same scratch
 * folder stands for another run of the same install. The tests of HostConfig and AnalyticsLog at
 * the top need no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "desktop/analytics_log.h"
#include "desktop/desktop_host.h"
#include "desktop/host_config.h"
#include "desktop/video_card.h"
#include "engine/data/files.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/picture/codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "kit/theme.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// The host is addressed by these exact strings. One method name may be served under two of them
// with different arguments: shareContent takes a title and a body under Utility, but a single text
// under Activity.
constexpr const char* Activity = "town.mirelune.game.HostActivity";
constexpr const char* Utility = "town.mirelune.game.util.Utility";
constexpr const char* AdBridge = "town.mirelune.game.adbridge.VideoAdBridge";
constexpr const char* Remote = "town.mirelune.game.config.RemoteConfigHelper";

// A wrong part costs only itself. In the third case the list given for "remote" is ignored,
// "lots", 2.5 and -1 are no amounts, so only code D counts, and offers that are an object are left
// out. Text that does not parse gives nothing at all: the fourth case breaks off after a whole
// level_time of 90, yet 0 is expected.
TEST(HostFile, WhatItLeavesOutOrGetsWrongKeepsItsDefault) {
  struct Case {
    std::string text;
    int challengeType;
    int levelTime;
    std::size_t codes;
    // Whether offers were given, not whether there are some: the empty list of the first case
    // counts as given.
    bool offers;
  };
  const Case cases[] = {
      {R"({"remote": {"level_time": 90}, "giftCodes": {"A": 5, "B": 7}, "offers": []})", 1, 90, 2,
       true},
      {R"({"remote": {"challenge_type": 2}})", 2, 0, 0, false},
      {R"({"remote": [1], "giftCodes": {"A": "lots", "B": 2.5, "C": -1, "D": 3}, "offers": {}})", 1,
       0, 1, false},
      {R"({"remote": {"level_time": 90},)", 1, 0, 0, false},
      {"[]", 1, 0, 0, false},
      {"", 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const HostConfig config = HostConfig::FromText(c.text, "host.json");
    EXPECT_EQ(config.remote["challenge_type"].AsInt(), c.challengeType);
    EXPECT_EQ(config.remote["level_time"].AsInt(), c.levelTime);
    // No case names this key, so its 25 shows that the defaults survive beside whatever the text
    // sets.
    EXPECT_EQ(config.remote["evt_fb_rv1"].AsInt(), 25);
    EXPECT_EQ(config.giftCodes.size(), c.codes);
    EXPECT_EQ(config.offers.has_value(), c.offers);
  }
}

TEST(HostFile, AMissingFileIsTheDefaults) {
  ScratchFolder folder;
  // Nothing has written host.json in this folder, so Load must cope with its absence without
  // failing.
  const HostConfig config = HostConfig::Load(folder / "host.json", true);
  EXPECT_EQ(config.remote["challenge_type"].AsInt(), 1);
  EXPECT_TRUE(config.giftCodes.empty());
  EXPECT_FALSE(config.offers);
}

TEST(AnalyticsFile, KeepsItsNewestLinesWithinItsCap) {
  ScratchFolder folder;
  AnalyticsLog log(folder / "analytics.jsonl", 1000);
  // The 200 lines come to 1890 bytes: ten of 8, ninety of 9 and a hundred of 10. The cap of 1000
  // therefore forces old lines out.
  for (int i = 0; i < 200; ++i) log.Append(Json::Object({{"n", i}}));
  const std::optional<std::string> text = ReadFile(log.Path());
  ASSERT_TRUE(text);
  EXPECT_LE(text->size(), 1000u);
  // The trimmed file must begin at the start of a line, as a cut in the middle of one would leave
  // broken JSON.
  EXPECT_TRUE(text->starts_with("{\"n\":"));
  EXPECT_TRUE(text->ends_with("{\"n\":199}\n"));
}

class Desktop : public testing::Test {
 protected:
  Desktop() { Launch(); }

  // Starts a new run over the same folder, clock and random source. What the earlier run left on
  // disk is still there, while the host and the engine are made afresh.
  void Launch(DesktopHost::Options options = {}) {
    // The engine was given a pointer to the host, so it goes first here and is made last below.
    engine.reset();
    host.reset();
    // Gives tests that name no codes the one they use. A caller's own codes are left as they are.
    if (options.config.giftCodes.empty()) options.config.giftCodes = {{"SPRING", 500}};
    host.emplace(std::move(options));
    engine.emplace(Platform{clock, random, screen, folder.Path(), &*host, true});
    // A message sent during the launch still reaches the listeners added below, because it is
    // delivered in a later frame.
    host->OnLaunch();
    for (const char* receiver :
         {"AndroidAdBridge", "GiftCodeMonitor", "DeepLink", "AppStartBridge"}) {
      // Each receiver is paired with each method, 40 listeners in all, so that a message sent to
      // the wrong receiver is recorded under that name instead of being missed.
      for (const char* method : {"OnVideoShown", "OnVideoClosed", "OnAdLoaded", "OnAdRewarded",
                                 "OnAdClosed", "OnAdFailure", "OnTimestampSynced",
                                 "OnGiftCodeVerificationCallback", "OpenLevel", "HandleOpenURL"}) {
        // The receiver and the method are copied as pointers to string literals, which stay valid
        // after the loops end.
        engine->messages.Listen(listener, receiver, method, [this, receiver, method](auto& text) {
          heard.push_back(std::string(receiver) + "." + method + "(" + text + ")");
        });
      }
    }
  }

  void Step() {
    clock.Advance(1.0 / 60);
    engine->Frame(false);
  }
  // Passes game time only, without sleeping. The frame count is cut to a whole number: 3.1 seconds
  // are 186 frames.
  void Wait(double seconds) {
    for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) Step();
  }

  // Takes the answer first and then runs one frame, in which the messages sent by the call are
  // heard. Tests that must look at the state before that frame use host->Call directly.
  HostValue Call(const char* className, const char* method,
                 const std::vector<HostValue>& args = {}) {
    HostValue answer = host->Call(className, method, args);
    Step();
    return answer;
  }

  // Empties the list as it hands it over, so each check sees only what came since the last one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  ScratchFolder folder;
  // The timestamp test expects this very number back, in whole seconds.
  ManualClock clock{1'700'000'000};
  Random random{1};
  Screen screen = Screen::Offscreen({1080, 1920}, 0.25f);
  // Declared before the engine, so it is destroyed after it: the engine holds a pointer to it.
  std::optional<DesktopHost> host;
  std::optional<Engine> engine;
  // The object in whose name the listeners are registered. It needs no content.
  struct Listener : Object {
  } listener;
  std::vector<std::string> heard;
};

TEST_F(Desktop, AVideoSendsItsMessagesInTheOrderThatListenersRelyOn) {
  Call(AdBridge, "loadAd", {3});
  EXPECT_EQ(Heard(), std::vector<std::string>{"AndroidAdBridge.OnAdLoaded(3)"});
  EXPECT_EQ(host->Call(AdBridge, "isAdLoadedWhenShow", {3}), HostValue(true));

  Call(AdBridge, "showAd", {3});
  EXPECT_TRUE(host->IsVideoShowing());
  // Showing a video uses up its load, so the same id must be loaded again before another showing.
  EXPECT_EQ(host->Call(AdBridge, "isAdLoaded", {3}), HostValue(false));
  // Long enough for the video to run to its end. The reward must come before the closing, and
  // OnVideoClosed last.
  Wait(3.1);
  EXPECT_FALSE(host->IsVideoShowing());
  EXPECT_EQ(Heard(), (std::vector<std::string>{
                         "AndroidAdBridge.OnVideoShown()", "AndroidAdBridge.OnAdRewarded(3)",
                         "AndroidAdBridge.OnAdClosed(3)", "AndroidAdBridge.OnVideoClosed()"}));

  Call(AdBridge, "loadAd", {10});
  Call(AdBridge, "showAd", {10});
  // Throws away the messages of loading and showing, to leave only those of the closing.
  Heard();
  // Closing before the end earns nothing: OnAdRewarded must be missing from the messages below.
  Stage::Current().Persistent().GetInChildren<VideoCard>()->CloseEarly();
  Step();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"AndroidAdBridge.OnAdClosed(10)",
                                               "AndroidAdBridge.OnVideoClosed()"}));
}

TEST_F(Desktop, TheBackKeyClosesAVideoAndNeverReachesTheGame) {
  Call(AdBridge, "loadAd", {9});
  Call(AdBridge, "showAd", {9});
  Heard();
  engine->input.Post({InputEvent::Kind::Back});
  Step();
  // The host has taken the key within this frame, so the game does not see it as pressed.
  EXPECT_FALSE(engine->input.BackPressed());
  // The messages of the closing need this further frame to be heard.
  Step();
  EXPECT_FALSE(host->IsVideoShowing());
  EXPECT_EQ(Heard(), (std::vector<std::string>{"AndroidAdBridge.OnAdClosed(9)",
                                               "AndroidAdBridge.OnVideoClosed()"}));
  // With no video up the same key does reach the game, so the host holds it back only during a
  // video.
  engine->input.Post({InputEvent::Kind::Back});
  Step();
  EXPECT_TRUE(engine->input.BackPressed());
}

TEST_F(Desktop, AVideoThatIsNotLoadedFails) {
  // Id 7 was not loaded. The single failure message is all that may come, with no OnVideoShown or
  // OnVideoClosed around it.
  Call(AdBridge, "showAd", {7});
  EXPECT_FALSE(host->IsVideoShowing());
  EXPECT_EQ(Heard(), std::vector<std::string>{"AndroidAdBridge.OnAdFailure(7)"});
}

// A code is spent by the game's save that owes its coins: a kill before that save leaves it to be
// used again, never spent with its coins lost.
TEST_F(Desktop, AGiftCodePaysOncePerInstall) {
  // The whole message is compared: code 0 means paid, and 500 is the amount that Launch sets for
  // SPRING.
  const std::vector<std::string> paid{
      R"(GiftCodeMonitor.OnGiftCodeVerificationCallback({"code":0,"msg":"","data":{"params":{"diamond":500}}}))"};
  Call(Activity, "verifyGiftCode", {"SPRING"});
  EXPECT_EQ(Heard(), paid);

  // Nothing is written until the game saves the coins it owes: killed now, the code stays unspent.
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
    EXPECT_EQ(ReadFile(file.path()).value_or("").find("SPRING"), std::string::npos) << file.path();
  }

  Launch();  // The same install, another run, after the game saved.
  Call(Activity, "verifyGiftCode", {"SPRING"});
  // Codes are told apart by case. "spring" is unknown and gets code 2, while the spent "SPRING"
  // gets code 1.
  Call(Activity, "verifyGiftCode", {"spring"});
  const std::vector<std::string> answers = Heard();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_NE(answers[0].find(R"("code":1)"), std::string::npos);
  EXPECT_NE(answers[1].find(R"("code":2)"), std::string::npos);
}

// The code is marked spent only as the game hears the answer, in the step in which it owes the
// coins: a save of the store before then, or a kill, finds neither. Asked twice before hearing,
// the code still pays once.
TEST_F(Desktop, AGiftCodeIsSpentOnlyAsTheGameHearsItsAnswer) {
  // Looks at the settings in memory, whereas the check of settings.json below looks at what was
  // saved.
  const auto marked = [] {
    return Settings().ToJson().ToString().find("SPRING") != std::string::npos;
  };
  // Called on the host directly, so that no frame runs and both answers are still waiting when the
  // settings are saved.
  host->Call(Activity, "verifyGiftCode", {"SPRING"});
  host->Call(Activity, "verifyGiftCode", {"SPRING"});
  Settings().Save();  // Some other change saved before the answers reach the game.
  EXPECT_FALSE(marked());
  EXPECT_EQ(ReadFile(folder / "settings.json").value_or("").find("SPRING"), std::string::npos);
  Step();
  EXPECT_TRUE(marked());
  const std::vector<std::string> answers = Heard();
  ASSERT_EQ(answers.size(), 2u);
  // The answers are settled one after the other as they are delivered: the first marks the code
  // and pays, and the second finds it marked.
  EXPECT_NE(answers[0].find(R"("diamond":500)"), std::string::npos);
  EXPECT_NE(answers[1].find(R"("code":1)"), std::string::npos);
}

TEST_F(Desktop, SharesGoToTheClipboardAndSaySo) {
  Call(Utility, "shareContent", {"Title", "Body"});
  // The later share replaces the earlier one on the clipboard, though each shows a toast of its
  // own.
  Call(Activity, "shareContent", {"Score 12"});
  EXPECT_EQ(host->Clipboard(), "Score 12");
  EXPECT_EQ(host->Toasts(),
            (std::vector<std::string>{"Copied to the clipboard.", "Copied to the clipboard."}));
  EXPECT_TRUE(Stage::Current().Persistent().FindChild("Toast"));
  // These 180 frames outlast the toast, whose node must then be gone from the stage and not merely
  // hidden.
  Wait(3);
  EXPECT_FALSE(Stage::Current().Persistent().FindChild("Toast"));
}

// A message from outside may be of any length: whatever it is, it stays inside the pill at a size
// that can be read, cut where it does not fit.
TEST_F(Desktop, AToastsWordsStayInsideItsPill) {
  // The words offer places to break a line. The letters offer none and take two bytes each, 6000
  // in all. The sixty wide capitals below cannot be broken at a blank either, but are short enough
  // to have to appear whole.
  std::string words, letters;
  for (int i = 0; i < 800; ++i) words += "word ";
  for (int i = 0; i < 3000; ++i) letters += "\xC3\xA9";
  const std::string shortWord(60, 'W');
  for (const std::string& message : {std::string("Network error"), words, letters, shortWord}) {
    SCOPED_TRACE(message.substr(0, 20));
    Call(Activity, "showToast", {message});
    Step();
    const Node* shown = Stage::Current().Persistent().FindBelow("message");
    ASSERT_TRUE(shown);
    const Text& text = *shown->Get<Text>();
    EXPECT_LE(text.Extent().Size().y, shown->Height());
    EXPECT_LE(text.Extent().Size().x, shown->Width());
    EXPECT_GE(text.ShownSize(), kit::type::Small) << "shrunk past reading";
    // Under 100 bytes the text must be shown complete, and a longer one must be cut.
    if (message.size() < 100) {
      EXPECT_EQ(text.text, message);
    } else {
      EXPECT_TRUE(text.text.ends_with("\u2026"));
      // The ellipsis is three bytes in UTF-8. Without it, what is shown must be the beginning of
      // the message, unchanged.
      EXPECT_TRUE(message.starts_with(text.text.substr(0, text.text.size() - 3)));
      EXPECT_GT(text.text.size(), 60u) << "as much as fits is kept";
    }
  }
}

TEST_F(Desktop, OnlyWebLinksAreOpened) {
  EXPECT_EQ(Call(Utility, "openInMarketWithUrl", {"https://example.org/app"}), HostValue(true));
  EXPECT_EQ(Call(Utility, "openInMarketWithUrl", {"market://details?id=x"}), HostValue(false));
  host->OpenUrl("file:///etc/passwd");
  // The refusal goes by the scheme. This link is http, so it is opened as it stands, blanks and
  // semicolon included.
  host->OpenUrl("http://example.org/a b;rm -rf");
  EXPECT_EQ(host->OpenedUrls(),
            (std::vector<std::string>{"https://example.org/app", "http://example.org/a b;rm -rf"}));
  Call(Activity, "gotoGooglePlayPage");
  Call(Activity, "sendFeedback");
  EXPECT_EQ(host->Toasts().back(), "There is no feedback address on this computer.");
  EXPECT_EQ(host->Toasts().size(), 4u);
}

TEST_F(Desktop, TheLaunchTellsItsLinkAndItsNotification) {
  Launch({.launchLink = "mirelune://giftcode?code=SPRING",
          .notification = DesktopHost::Notification::Clue});
  EXPECT_EQ(Call(Activity, "getLaunchURLString"), HostValue("mirelune://giftcode?code=SPRING"));
  EXPECT_EQ(Call(Activity, "isFromClueNotify"), HostValue(true));
  EXPECT_EQ(Call(Activity, "isFromHintNotify"), HostValue(false));

  // A shared level is told by a message, its query left off, and getLaunchURLString then gives an
  // empty answer, so the game does not get the link twice.
  Launch({.launchLink = "https://mirelune.town/share/level/123?from=chat"});
  EXPECT_EQ(Call(Activity, "getLaunchURLString"), HostValue());
  EXPECT_EQ(Heard(), std::vector<std::string>{"DeepLink.OpenLevel(123)"});

  // An id that would carry more into the game's requests is no shared level's.
  const std::string odd = "https://mirelune.town/share/level/12&userId=7";
  Launch({.launchLink = odd});
  EXPECT_EQ(Call(Activity, "getLaunchURLString"), HostValue(odd));
  EXPECT_TRUE(Heard().empty());
}

// A link that reaches the game while it runs goes to the receiver that opens it, or nowhere.
TEST_F(Desktop, ALaterLinkGoesToTheReceiverThatOpensItOrNowhere) {
  const struct {
    std::string link;
    std::vector<std::string> heard;
  } cases[] = {
      {"mirelune://giftcode?code=SPRING",
       {"AppStartBridge.HandleOpenURL(mirelune://giftcode?code=SPRING)"}},
      {"https://mirelune.town/share/level/123?from=chat", {"DeepLink.OpenLevel(123)"}},
      {"mirelune://quit?now=1", {}},
      {"mirelune://giftcodes?code=SPRING", {}},
      {"https://mirelune.town/share/level/12&userId=7", {}},
      {"file:///etc/passwd", {}},
      {"", {}},
  };
  // The heard bound here hides the fixture's member of that name, which Heard() reads.
  for (const auto& [link, heard] : cases) {
    host->OpenLink(link);
    Step();
    EXPECT_EQ(Heard(), heard) << link;
  }
}

TEST_F(Desktop, ItAnswersWithTheRemoteConfigurationAndTheMachinesClock) {
  // Ten empty strings and a "0" make up the eleven arguments.
  std::vector<HostValue> eleven(10, std::string());
  eleven.emplace_back(std::string("0"));
  const HostValue config = Call(Activity, "getConfigString", eleven);
  EXPECT_EQ(Json::Parse(std::get<std::string>(config)).value()["challenge_type"].AsInt(), 1);
  EXPECT_EQ(Call(Remote, "getValueByKey", {"evt_aw_lfz"}), HostValue(50));
  EXPECT_EQ(Call(Remote, "isKeyEnable", {"evt_fb_lfz_on"}), HostValue(false));

  Call(Utility, "syncTimestamp");
  // Three earlier calls have moved the clock by 0.05 seconds, which does not show in whole
  // seconds.
  EXPECT_EQ(Heard(), std::vector<std::string>{"AndroidAdBridge.OnTimestampSynced(1700000000)"});
}

TEST_F(Desktop, AnalyticsAreKeptInTheDataFolder) {
  Call("town.mirelune.game.analytics.AnalyticsHelper", "sendEvents", {"gift_code", "success", ""});
  Call("town.mirelune.game.analytics.FirebaseAnalyticsHelper", "sendEvent",
       {"level_finish", R"({"wrong_count":1})"});
  // Both helpers write to the same file, each with its own shape of line. The params arrive as
  // text but must be stored as an object, not as a quoted string.
  const std::optional<std::string> log = ReadFile(folder / "analytics.jsonl");
  ASSERT_TRUE(log);
  EXPECT_NE(log->find(R"("channel":"event","category":"gift_code","action":"success")"),
            std::string::npos);
  EXPECT_NE(log->find(R"("name":"level_finish","params":{"wrong_count":1})"), std::string::npos);
}

TEST_F(Desktop, APhotoIsShrunkAndItsNewPathSentBack) {
  // Launch does not listen for this receiver, so the test adds its own listener, which records the
  // bare path.
  engine->messages.Listen(listener, "PhotoEditorController", "OnCompressed",
                          [this](auto& path) { heard.push_back(path); });
  WriteFileDurably(folder / "photo.png", EncodePng(Bitmap::Blank(3000, 2000)));
  // The answer already names the path that the later message will carry.
  const HostValue promised = Call(Utility, "compressImage", {folder / "photo.png"});
  Wait(0.1);
  const std::vector<std::string> paths = Heard();
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(HostValue(paths[0]), promised);
  const std::optional<std::string> bytes = ReadFile(paths[0]);
  ASSERT_TRUE(bytes);
  const std::optional<Bitmap> shrunk = DecodePicture(*bytes);
  ASSERT_TRUE(shrunk);
  // The width goes from 3000 to 1280, and the PNG becomes a JPEG.
  EXPECT_EQ(shrunk->width, 1280);
  EXPECT_EQ(PictureFormatOf(*bytes), PictureFormat::Jpeg);

  // With nothing to shrink, the path that was asked for comes back as it was, so the game still
  // hears an answer.
  Call(Utility, "compressImage", {folder / "missing.jpg"});
  Wait(0.1);
  EXPECT_EQ(Heard(), std::vector<std::string>{folder / "missing.jpg"});
}

TEST_F(Desktop, WhatItLacksFailsAsAPhonesHostWould) {
  EXPECT_TRUE(host->HasClass(Activity));
  EXPECT_FALSE(host->HasClass("town.mirelune.game.Other"));
  EXPECT_THROW(host->Call(Activity, "noSuchMethod", {}), std::runtime_error);
  // The id must be a number, and a text in its place throws instead of being converted.
  EXPECT_THROW(host->Call(AdBridge, "loadAd", {"three"}), std::runtime_error);
  // Calls that threw are recorded too, while HasClass is not a call. Taking the list empties it.
  EXPECT_EQ(host->TakeCalls().size(), 2u);
  EXPECT_TRUE(host->TakeCalls().empty());
}

}  // namespace
}  // namespace mirelune
