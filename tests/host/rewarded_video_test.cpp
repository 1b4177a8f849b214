/*
 * Sends the bridge the messages that the host would send and checks what comes of them: app
 * events, saved preferences, the game's time scale and calls back to the host. The fixture writes
 * the events down as text in the order they arrive, so a comparison covers order and repeats too.
 * Calls made while the bridge starts are cleared before a test begins, which lets a test count
 * only its own.
 */
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/device.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/events/reg.h"
#include "foundation/settings/player_prefs.h"
#include "host/analytics/user_behaviour.h"
#include "host/videos/android_ad_bridge.h"
#include "host/videos/app_reward_ad.h"
#include "host/videos/interstitial_ads.h"
#include "host_fixture.h"

namespace mirelune {
namespace {

class RewardedVideo : public HostTest {
 protected:
  RewardedVideo() {
    host.answers = {
        {"getValueByKey", 100}, {"isKeyEnable", false}, {"isLoadAdOnVideoClose", false}};
    bridge = Make<AndroidAdBridge>(AndroidAdBridge::ReceiverName);
    listener = Stage::Current().Persistent().AddChild("listener");
    for (const char* type : {"hintVideoRewarded", "moreTimeVideoRewarded"}) {
      // Rewards carry a string and the other events carry nothing, so they are separate event
      // types and need separate listeners; a reward with empty data is written down as
      // hintVideoRewarded().
      Reg::Current().EventDispatcher.AddEventListener<AppEvent<std::string>>(
          type, *listener, [this](const AppEvent<std::string>& event) {
            heard.push_back(event.type + "(" + event.data + ")");
          });
    }
    for (const char* type :
         {"hintVideoClosed", "moreTimeVideoClosed", "doubleVideoLoaded", "video_uploaded"}) {
      Reg::Current().EventDispatcher.AddEventListener<AppEvent<>>(
          type, *listener, [this](const AppEvent<>& event) { heard.push_back(event.type); });
    }
    host.calls.clear();
  }

  Ref<AndroidAdBridge> bridge;
  Ref<Node> listener;
  std::vector<std::string> heard;
};

TEST_F(RewardedVideo, OutcomesBecomeEventsNamedByPlacement) {
  // Id 3 is the hint placement and 7 the double video; only the one reward raises the saved count,
  // not the close or the load.
  Send("AndroidAdBridge", "OnAdRewarded", "3");
  Send("AndroidAdBridge", "OnAdClosed", "3");
  Send("AndroidAdBridge", "OnAdLoaded", "7");
  EXPECT_EQ(heard, (std::vector<std::string>{"hintVideoRewarded()", "hintVideoClosed",
                                             "doubleVideoLoaded"}));
  EXPECT_EQ(CPlayerPrefs::GetInt("appevent_reward_video"), 1);
}

TEST_F(RewardedVideo, UnknownAndUnreadableViewIdsChangeNothing) {
  // The last one matters: a parser that stops at the first character that is no digit would read
  // "3 " as the hint's id.
  for (const char* viewId : {"11", "2", "three", "", "3 "}) {
    Send("AndroidAdBridge", "OnAdRewarded", viewId);
    Send("AndroidAdBridge", "OnAdClosed", viewId);
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(CPlayerPrefs::HasKey("appevent_reward_video"));
}

TEST_F(RewardedVideo, AClosedVideoLoadsTheNextWhenTheHostWantsIt) {
  host.answers["isLoadAdOnVideoClose"] = true;
  Send("AndroidAdBridge", "OnAdClosed", "10");
  EXPECT_EQ(heard, std::vector<std::string>{"moreTimeVideoClosed"});
  ASSERT_EQ(host.Of("loadAd").size(), 1u);
  EXPECT_EQ(host.Of("loadAd")[0].args, std::vector<HostValue>{10});

  host.calls.clear();
  // The same bridge gets the new answer, so the host's wish is read at each close and not kept
  // from the start.
  host.answers["isLoadAdOnVideoClose"] = false;
  Send("AndroidAdBridge", "OnAdClosed", "10");
  EXPECT_TRUE(host.Of("loadAd").empty());
}

// No other video can be shown while one plays, and the host sends nothing when they can again:
// the end of a video tells of every placement that is ready.
TEST_F(RewardedVideo, TheGameStandsStillWhileAVideoPlaysAndTheOthersAreReadyAfter) {
  host.answers["isAdLoadedWhenShow"] = true;
  Send("AndroidAdBridge", "OnVideoShown");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(heard.empty());
  Send("AndroidAdBridge", "OnVideoClosed");
  EXPECT_EQ(Time::Scale(), 1);
  // The host calls every placement ready, but this is the only loaded event that the fixture
  // listens for.
  EXPECT_EQ(heard, std::vector<std::string>{"doubleVideoLoaded"});
}

TEST_F(RewardedVideo, TryingAVideoThatIsNotReadyShowsNothingButCountsTheWatch) {
  Plug<LevelCataloguePort>(std::make_shared<Place>(1, 4, 4));
  host.answers["isAdLoadedWhenShow"] = false;
  EXPECT_FALSE(VideoController::Instance().TryLookVideo(&AppRewardAd::MoreTime()));
  EXPECT_TRUE(host.Of("showAd").empty());
  EXPECT_EQ(UserBehaviour::Instance().GetLevelVideoCnt(GameMode::Common), 1);

  host.answers["isAdLoadedWhenShow"] = true;
  EXPECT_TRUE(VideoController::Instance().TryLookVideo(&AppRewardAd::MoreTime()));
  EXPECT_EQ(host.Of("showAd")[0].args, std::vector<HostValue>{10});
  EXPECT_EQ(CPlayerPrefs::GetInt("free_coins_video_cnt_new"), 1);  // Only the shown one.
}

TEST_F(RewardedVideo, TheReferKeywordIsKeptAndReported) {
  Send("AndroidAdBridge", "OnReferKeyword", "abc");
  EXPECT_EQ(CPlayerPrefs::GetString("launcher_keyword"), "abc");
  EXPECT_EQ(host.Of("sendRealTimeEvents")[0].args,
            (std::vector<HostValue>{"mini_mode", "abc", "receive"}));

  // After a new launch the bridge finds the keyword saved before it and has no need to ask the
  // host.
  Launch(true);
  host.calls.clear();
  Make<AndroidAdBridge>(AndroidAdBridge::ReceiverName);
  EXPECT_TRUE(host.Of("getUserKeyword").empty());
}

// The settings file is rewritten at every save: a host's keyword of any length must not swell it.
TEST_F(RewardedVideo, AReferKeywordIsKeptAtMostAFewHundredLettersLong) {
  const std::string accent = "\xC3\xA9";  // two bytes, one letter
  // Grows to the last whole letter that fits, so one more accent is sure to pass the limit,
  // whether that is even or odd.
  std::string longest;
  while (longest.size() + accent.size() <= AndroidAdBridge::MaxKeywordBytes) longest += accent;
  const std::string overLast = longest + accent;
  // The leading x shifts each two-byte letter by one, so the limit falls inside a letter in one of
  // the two accented keywords. With a limit of 300, overLast would be cut between letters at 300,
  // while the x version would have a letter on bytes 300 and 301 and keep 299.
  for (const std::string& keyword : {std::string(100'000, 'k'), "x" + overLast, overLast}) {
    // A saved keyword would keep the new bridge from asking the host, and the path at the start
    // would go untested.
    Settings().DeleteKey("launcher_keyword");
    host.answers["getUserKeyword"] = keyword;
    Launch(true);
    Make<AndroidAdBridge>(AndroidAdBridge::ReceiverName);
    const std::string atStart = CPlayerPrefs::GetString("launcher_keyword");
    Send("AndroidAdBridge", "OnReferKeyword", keyword);
    const std::string received = CPlayerPrefs::GetString("launcher_keyword");
    for (const std::string& kept : {atStart, received}) {
      EXPECT_LE(kept.size(), AndroidAdBridge::MaxKeywordBytes);
      EXPECT_TRUE(keyword.starts_with(kept));
      EXPECT_GE(kept.size(), AndroidAdBridge::MaxKeywordBytes - 1) << "cut between two letters";
      EXPECT_NE(static_cast<unsigned char>(kept.back()), 0xC3) << "never inside a letter";
    }
  }
}

TEST_F(RewardedVideo, OtherNoticesRefreshTheConfigurationAndAnnounceUploads) {
  Send("AndroidAdBridge", "OnReUpdate");
  ASSERT_EQ(host.Of("getConfigString").size(), 1u);
  EXPECT_EQ(host.Of("getConfigString")[0].args.back(), HostValue(std::string("1")));
  Send("AndroidAdBridge", "OnVideoUploaded");
  EXPECT_EQ(heard, std::vector<std::string>{"video_uploaded"});
}

TEST_F(RewardedVideo, InterstitialsAreNeverShownAndTheNextStepRunsAtOnce) {
  bool ran = false;
  AdHelper::ShowInterstialAd([&] { ran = true; }, nullptr, "retry");
  EXPECT_TRUE(ran);
  ran = false;
  // Here false tells the caller that nothing was shown and the callback has not run, so going on
  // is left to the caller; ShowInterstialAd runs it before returning.
  EXPECT_FALSE(AdHelper::ShowOnLineInterstitialAd(
      true, [&] { ran = true; }, nullptr, "retry"));
  EXPECT_FALSE(ran);
  EXPECT_FALSE(AppInterstialAd::IsAdLoadedWhenShow(AdViewIDConstants::Win));
  EXPECT_TRUE(host.Of("showAd").empty());
}

}  // namespace
}  // namespace mirelune
