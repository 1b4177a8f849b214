/*
 * Checks the path of a link from the host to the player's coins: it is split into a command and
 * parameters, a gift code goes to the host for checking, and the host's answer settles the box,
 * the toast, the event and the coins. Most tests post messages to the two receivers that Start
 * makes, then read the outcome from the fake host's recorded calls and from the purse. Each
 * message takes effect in the frame that Send runs, while closing a box needs further frames.
 */
#include "engine/core/services.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/dialog.h"
#include "host/links/app_start_bridge.h"
#include "host/links/deep_link.h"
#include "host/links/gift_code_monitor.h"
#include "host/links/gift_code_reward_dialog.h"
#include "host_fixture.h"

namespace mirelune {
namespace {

// The first equals sign ends a name, and one directly after it is dropped, so x=1=2 gives 1=2 but
// x==2 gives 2. A piece without a name adds nothing. A query that yields no names gives an empty
// map, whereas a link with no query, or with nothing after the question mark, gives no map at all.
TEST(LinkQuery, IsSplitIntoParametersAsWritten) {
  struct Case {
    std::string url;
    std::optional<LinkParameters> parameters;
  };
  const Case cases[] = {
      {"app://giftcode??a=1;b=2&c", LinkParameters{{"a", "1"}, {"b", "2"}, {"c", ""}}},
      {"app://x?x=1=2", LinkParameters{{"x", "1=2"}}},
      {"app://x?x==2", LinkParameters{{"x", "2"}}},
      {"app://x?==", LinkParameters{}},
      {"app://giftcode?code=A&code=B;code=C", LinkParameters{{"code", "A,B,C"}}},
      {"app://x?name=a%20b&&", LinkParameters{{"name", "a%20b"}}},
      {"app://x?q=1#code=2", LinkParameters{{"q", "1"}}},
      {"app://giftcode", std::nullopt},
      {"app://giftcode?", std::nullopt},
      {"not a link", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AppStartBridge::ParseQueryParameters(c.url), c.parameters) << c.url;
  }
}

class Links : public HostTest {
 protected:
  Links() {
    Plug<CoinPort>(purse);
    Templates::Current().Add("Dialogs/GiftCodeRewardDialog", [](Node& parent) -> Node& {
      Node& layer = parent.AddChild("Dialog");
      layer.Add<Canvas>();
      layer.Add<GiftCodeRewardDialog>();
      return layer;
    });
  }

  // The run's receivers, as the start-up makes them, with the host's launch link.
  void Start(std::optional<std::string> launchLink) {
    // Set before any receiver exists, because Make already runs a frame and the bridge handles the
    // launch link within this method.
    if (launchLink) host.answers["getLaunchURLString"] = *launchLink;
    // The monitor is made first, so it is there when the bridge finds a gift code in the launch
    // link. The node names are the receiver names that the tests post to.
    monitor = Make<GiftCodeMonitor>("GiftCodeMonitor");
    bridge = Make<AppStartBridge>("AppStartBridge");
    Step();
  }

  // Null when no dialog is open and also when the top one is of another type.
  GiftCodeRewardDialog* Box() const { return dynamic_cast<GiftCodeRewardDialog*>(Dialog<>::Top()); }

  std::vector<std::string> Toasts() const {
    std::vector<std::string> toasts;
    for (const auto& call : host.Of("showToast"))
      toasts.push_back(std::get<std::string>(call.args[0]));
    return toasts;
  }

  // The fixture keeps its own share, so the counts can still be read after Launch has ended the
  // engine.
  std::shared_ptr<Purse> purse = std::make_shared<Purse>();
  Ref<GiftCodeMonitor> monitor;
  Ref<AppStartBridge> bridge;
};

TEST_F(Links, ALinkNamesItsCommandByItsHostPart) {
  Start(std::nullopt);
  struct Case {
    std::string url;
    std::optional<std::string> command;
  };
  const Case cases[] = {
      {"mirelune://giftcode?code=1", "giftcode"},
      {"https://player@share.example:8443/level?id=3", "share.example"},
      {"mailto:someone", std::nullopt},
      {"giftcode?code=1", std::nullopt},
      {"mire lune://giftcode", std::nullopt},
      {"1app://giftcode", std::nullopt},
      {"", std::nullopt},
  };
  // One bridge takes all the cases in turn, so a refused link must also clear the command before
  // it: mailto:someone follows share.example and has to leave none.
  for (const Case& c : cases) {
    EXPECT_EQ(bridge->ParseOpenUrl(c.url), c.command.has_value()) << c.url;
    EXPECT_EQ(bridge->OpenCommand, c.command) << c.url;
  }
}

TEST_F(Links, ALaunchLinkIsHandledAtOnceAndLaterLinksOnceMonitoringStarts) {
  Start("mirelune://other?code=X");
  EXPECT_EQ(bridge->OpenCommand, "other");
  EXPECT_FALSE(monitor->isMonitoring);
  EXPECT_TRUE(host.Of("verifyGiftCode").empty());
  // 0.15 seconds is nine frames of a sixtieth, by which time the wait after a launch link must be
  // over.
  Wait(0.15);
  EXPECT_TRUE(monitor->isMonitoring);

  Send("AppStartBridge", "HandleOpenURL", "mirelune://giftcode?code=SPRING&code=B");
  ASSERT_EQ(host.Of("verifyGiftCode").size(), 1u);
  EXPECT_EQ(host.Of("verifyGiftCode")[0].args, std::vector<HostValue>{"SPRING,B"});
  EXPECT_TRUE(Box());
}

TEST_F(Links, WithoutALaunchLinkMonitoringStartsAtOnce) {
  Start(std::nullopt);
  EXPECT_TRUE(monitor->isMonitoring);
  // The command fits but there is no code to check, so neither a host call nor a box may follow.
  Send("AppStartBridge", "HandleOpenURL", "mirelune://giftcode");
  EXPECT_TRUE(host.Of("verifyGiftCode").empty());
  EXPECT_FALSE(Box());
}

TEST_F(Links, AGoodCodeOpensTheBoxAndPaysOnceAsItCloses) {
  Start("mirelune://giftcode?code=SPRING");
  ASSERT_TRUE(Box());
  Send("GiftCodeMonitor", "OnGiftCodeVerificationCallback",
       R"({"code":0,"msg":"","data":{"params":{"diamond":50}}})");
  GiftCodeRewardDialog* box = Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->reward, 50);
  EXPECT_TRUE(purse->flown.empty());
  EXPECT_EQ(host.Of("sendEvents")[0].args, (std::vector<HostValue>{"gift_code", "success", ""}));

  // No frame runs between the two calls, so the second meets a box that is already closing. The
  // list must then hold one entry of 50, not two.
  box->Close();
  box->Close();
  Wait(1);
  EXPECT_EQ(purse->flown, std::vector<int>{50});
}

TEST_F(Links, TheCoinsOfAnOpenBoxAreOwedUntilTheyFlyAndPaidWhenTheGameQuitsFirst) {
  Start("mirelune://giftcode?code=SPRING");
  Send("GiftCodeMonitor", "OnGiftCodeVerificationCallback",
       R"({"code":0,"data":{"params":{"diamond":50}}})");
  EXPECT_EQ(purse->owed, 50) << "kept for the next start, whatever ends this one";
  // Ends the engine while the box is still open, so the debt must be settled during the restart:
  // 50 owed becomes 0, and the coins go from 0 to 50.
  Launch(true);
  EXPECT_EQ(purse->coins, 50);
  EXPECT_EQ(purse->owed, 0);
}

// The amount arrives as text here, "70", and must count like a plain number.
TEST_F(Links, AGoodAnswerAfterTheBoxWasClosedPaysAtOnce) {
  Start("mirelune://giftcode?code=SPRING");
  Box()->Close();
  Wait(1);
  Send("GiftCodeMonitor", "OnGiftCodeVerificationCallback",
       R"({"code":0,"data":{"params":{"diamond":"70"}}})");
  EXPECT_EQ(purse->flown, std::vector<int>{70});
}

TEST_F(Links, EveryOtherAnswerClosesTheBoxWithoutCoins) {
  struct Case {
    std::string answer;
    std::optional<std::string> toast;
    std::string outcome;
  };
  // Code 0 without a positive reward is still a success and shows no toast. A failure shows the
  // host's message, or "Network error" when that is empty. An answer without a code counts as a
  // failure, and one that is no JSON gets a text of its own.
  const Case cases[] = {
      {R"({"code":0})", std::nullopt, "success"},
      {R"({"code":0,"data":{"params":{"diamond":0}}})", std::nullopt, "success"},
      {R"({"code":3,"msg":"This code has expired."})", "This code has expired.", "fail"},
      {R"({"code":1,"msg":""})", "Network error", "fail"},
      {R"({"msg":"no code"})", "no code", "fail"},
      {"<html>", "Unknown error.", "fail"},
  };
  Start(std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Leaves only this case's calls in the record, which the toasts and the first sendEvents below
    // rely on.
    host.calls.clear();
    Send("AppStartBridge", "HandleOpenURL", "mirelune://giftcode?code=A");
    ASSERT_TRUE(Box());
    Send("GiftCodeMonitor", "OnGiftCodeVerificationCallback", c.answer);
    Wait(1);
    EXPECT_FALSE(Box());
    EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{*c.toast} : std::vector<std::string>{});
    EXPECT_EQ(host.Of("sendEvents")[0].args, (std::vector<HostValue>{"gift_code", c.outcome, ""}));
  }
  EXPECT_TRUE(purse->flown.empty());

  host.calls.clear();
  Send("AppStartBridge", "HandleOpenURL", "mirelune://giftcode?code=A");
  // The host's own error text is not shown to the player; the toast is the general one.
  Send("GiftCodeMonitor", "OnGiftCodeVerificationError", "timeout");
  Wait(1);
  EXPECT_FALSE(Box());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Network error"});
}

TEST_F(Links, WithoutAHostNoCheckStarts) {
  // Replaces the engine that the fixture's constructor launched with a host.
  Launch(false);
  Start("mirelune://giftcode?code=SPRING");
  monitor->VerifyGiftCode("SPRING");
  EXPECT_FALSE(Box());
  EXPECT_FALSE(bridge->OpenCommand);
  EXPECT_TRUE(host.calls.empty());
}

TEST(ShareLevel, TheTextEndsInTheLevelsAddress) {
  const ShareLevelContent share = DeepLink::MakeShareContent("123");
  EXPECT_EQ(share.Title, "I Bet You Can't Find All Differences!");
  EXPECT_TRUE(share.Content.starts_with("Come and find! #Mirelune. "));
  EXPECT_TRUE(share.Content.ends_with("/share/level/123"));
}

}  // namespace
}  // namespace mirelune
