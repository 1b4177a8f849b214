/*
 * Checks which calls the analytics helpers make to the host and which counters and flags they
 * store. The fixture plugs in a fixed place in the story and one purse that acts as both coin and
 * wallet port; tests then call a helper and read the calls the fake host recorded. Most milestone
 * tests first call UseRemoteKeys, which rebuilds the engine around a host that answers by key and
 * still passes its calls on for recording. Sent empties that record, so each check covers only the
 * calls since the last one.
 */
#include "engine/core/services.h"
#include "foundation/settings/player_prefs.h"
#include "host/analytics/analytic_helper.h"
#include "host/analytics/remote_analytics.h"
#include "host/analytics/user_behaviour.h"
#include "host_fixture.h"

namespace mirelune {
namespace {

// Throws if the argument is missing or is not text, so a call of the wrong form fails the test
// instead of being misread.
std::string Arg(const FakeHost::Record& call, std::size_t index) {
  return std::get<std::string>(call.args.at(index));
}

class Analytics : public HostTest {
 protected:
  Analytics() {
    Plug<LevelCataloguePort>(std::make_shared<Place>(2, 3, 7));
    Plug<CoinPort>(purse);
    Plug<WalletPort>(purse);
    Thresholds({});
  }

  // The host's remote keys: these thresholds and switches, every other at the caller's default.
  void Thresholds(std::map<std::string, int> values, std::set<std::string> switchedOn = {}) {
    host.answers.erase("getValueByKey");
    // Both sets are replaced, not merged: a key left out goes back to its standard value, and
    // leaving out switchedOn turns the switches off.
    thresholds = std::move(values);
    on = std::move(switchedOn);
  }

  struct Milestones {
    std::vector<std::string> social;  // Social-network app events.
    std::vector<std::string> named;   // Named events.
  };
  // Splits the recorded calls by method name and keeps the first argument, the event's name. The
  // whole record is then cleared, including calls of other methods.
  Milestones Sent() {
    Milestones sent;
    for (const FakeHost::Record& call : host.calls) {
      if (call.method == "logEvent") sent.social.push_back(Arg(call, 0));
      if (call.method == "sendEvent") sent.named.push_back(Arg(call, 0));
    }
    host.calls.clear();
    return sent;
  }

  std::shared_ptr<Purse> purse = std::make_shared<Purse>();
  std::map<std::string, int> thresholds;
  std::set<std::string> on;

 private:
  // The fake host answers by method alone, so the remote keys are answered here.
  struct RemoteKeys final : Host {
    // Both pointers are borrowed and are set by UseRemoteKeys, which has to run before the engine
    // uses this host.
    Analytics* test = nullptr;
    FakeHost* inner = nullptr;
    std::string ApplicationId() const override { return inner->ApplicationId(); }
    bool HasClass(const std::string& name) const override { return inner->HasClass(name); }
    HostValue Call(const std::string& className, const std::string& method,
                   const std::vector<HostValue>& args) override {
      // Forwarded before anything else, so that the call is recorded even when the answer is
      // replaced below.
      HostValue answer = inner->Call(className, method, args);
      // The first argument, if there is one, must be text, because std::get throws on another
      // type.
      const std::string key = args.empty() ? "" : std::get<std::string>(args[0]);
      if (method == "isKeyEnable") return test->on.contains(key);
      if (method == "getValueByKey") {
        const auto found = test->thresholds.find(key);
        // A threshold set by the test wins over the standard table.
        if (found != test->thresholds.end()) return found->second;
        // The standard values, which a real host keeps in its remote configuration.
        static const std::map<std::string, int> standard = {
            {"evt_fb_lfz", 50}, {"evt_aw_lfz", 50}, {"evt_fb_fvi", 1},  {"evt_aw_fvi", 1},
            {"evt_fb_rv1", 25}, {"evt_aw_rv1", 25}, {"evt_fb_rv2", 40}, {"evt_aw_rv2", 40},
            {"evt_fb_hsi", 3},  {"evt_aw_hsi", 3}};
        // A key found in neither map throws, so a test for a new milestone has to supply its
        // threshold or extend the table.
        return standard.at(key);
      }
      return answer;
    }
    void OpenUrl(const std::string&) override {}
  };

 protected:
  void UseRemoteKeys() {
    keys.test = this;
    keys.inner = &host;
    // The old engine is taken down before the new one is built with the key-aware host. The ports
    // are plugged in afterwards so that they belong to the new engine.
    engine.reset();
    engine.emplace(Platform{clock, random, screen, folder.Path(), &keys, true});
    Plug<LevelCataloguePort>(std::make_shared<Place>(2, 3, 7));
    Plug<CoinPort>(purse);
    Plug<WalletPort>(purse);
  }

  RemoteKeys keys;
};

TEST_F(Analytics, ALostLevelReportsItsFaultsAndTheDifferencesLeft) {
  // These local types show that LogDiffLeft needs no particular classes, only an Id on the level
  // and a Matched on each answer.
  struct LevelInfo {
    int Id;
  };
  struct Answer {
    bool Matched;
  };
  AnalyticHelper::LogDiffLeft(LevelInfo{12}, std::vector<Answer>{{true}, {false}, {true}, {false}},
                              2, 1);
  AnalyticHelper::LogDiffLeft(LevelInfo{5}, std::vector<Answer>{{true}, {true}}, 0, 0);
  const auto sent = host.Of("sendRealTimeEvents");
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].args, (std::vector<HostValue>{"level_fail", "L007_012", "2@1"}));
  // Positions count from 1: the second and fourth answers are unmatched, giving "2_4". The prefix
  // joins the place's level 7 and the Id 12, both padded to three digits.
  EXPECT_EQ(sent[1].args, (std::vector<HostValue>{"diff_left", "L007_012", "2_4"}));
  // With everything matched the event is still sent, carrying an empty list.
  EXPECT_EQ(sent[3].args, (std::vector<HostValue>{"diff_left", "L007_005", ""}));
}

TEST_F(Analytics, AWonLevelIsReportedTwiceAtTheTenthAndThirtiethLevel) {
  host.answers["getRetentionTestMode"] = 2;
  // The arguments do not follow the order of the output: 1 is the number of watched videos and 3
  // the number of faults, yet the real-time text puts the faults first, as "3@1@64".
  AnalyticHelper::LogLevelFinish(10, 1, 3, 64, 112);
  const auto named = host.Of("sendEvent");
  ASSERT_EQ(named.size(), 2u);
  const std::string json =
      R"({"wrong_count":3,"watch_video_count":1,"total_time_used":64,"retention_mode":2,)"
      R"("level_info":"L010_112"})";
  EXPECT_EQ(named[0].args, (std::vector<HostValue>{"level_finish", json}));
  EXPECT_EQ(named[1].args, (std::vector<HostValue>{"level_finish_10", json}));
  EXPECT_EQ(host.Of("sendRealTimeEvents")[0].args,
            (std::vector<HostValue>{"level_finish", "L010_112", "3@1@64"}));

  host.calls.clear();
  // Level 11 is not one of the marked levels, so only the plain event goes out.
  AnalyticHelper::LogLevelFinish(11, 0, 0, 30, 113);
  EXPECT_EQ(host.Of("sendEvent").size(), 1u);
}

TEST_F(Analytics, UserBehaviourIsSentOnlyWhenTheHostAsks) {
  purse->coins = 350;
  host.answers["isUserBehaviorLogEnable"] = false;
  FirebaseAnalyticsUtil::recordUserBehavior("Home_start");
  EXPECT_TRUE(host.Of("sendEvent").empty());

  host.answers["isUserBehaviorLogEnable"] = true;
  FirebaseAnalyticsUtil::recordUserBehavior("Home_start");
  // While the purse is infinite the last field is -1; from here on it is the actual number, 5. The
  // first field is the place's level 7 unless the caller passes one, as the next call does with 4.
  purse->infinite = false;
  FirebaseAnalyticsUtil::recordUserBehavior("Play_pause", 4);
  const auto sent = host.Of("sendEvent");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].args, (std::vector<HostValue>{"Home_start", R"({"info":"7@350@-1"})"}));
  EXPECT_EQ(sent[1].args, (std::vector<HostValue>{"Play_pause", R"({"info":"4@350@5"})"}));
}

TEST_F(Analytics, AMilestoneIsSentOnceForEachThreshold) {
  UseRemoteKeys();
  // The standard threshold is 1, so the first view is enough. The stored flag then keeps the
  // second view from sending the event again.
  RemoteAnalytics::LogLFVideoAdShow();
  EXPECT_EQ(Sent().named, std::vector<std::string>{"finish_video_1"});
  EXPECT_TRUE(CPlayerPrefs::GetBool("adw_vas_1"));
  RemoteAnalytics::LogLFVideoAdShow();
  EXPECT_TRUE(Sent().named.empty());

  // A new threshold makes the milestone due again; the social side waits for its switch.
  Thresholds({{"evt_aw_fvi", 3}, {"evt_fb_fvi", 3}}, {"evt_fb_fvi_on"});
  // The counter has run on through the two earlier views, so this one meets the new threshold of
  // 3. The flag's name contains the threshold, which is why the flag stored for 1 does not block
  // it.
  RemoteAnalytics::LogLFVideoAdShow();
  const Milestones third = Sent();
  EXPECT_EQ(third.named, std::vector<std::string>{"finish_video_3"});
  EXPECT_EQ(third.social, std::vector<std::string>{"fb_mobile_content_view"});
  EXPECT_EQ(CPlayerPrefs::GetInt("lf_video_cnt"), 3);
}

TEST_F(Analytics, CountingStopsOnePastFiveThousand) {
  UseRemoteKeys();
  // 5000 is the last count that still goes up. At 5001 the next view returns without counting and
  // without calling the host at all.
  CPlayerPrefs::SetInt("lf_video_cnt", 5000);
  RemoteAnalytics::LogLFVideoAdShow();
  EXPECT_EQ(CPlayerPrefs::GetInt("lf_video_cnt"), 5001);
  host.calls.clear();
  RemoteAnalytics::LogLFVideoAdShow();
  EXPECT_EQ(CPlayerPrefs::GetInt("lf_video_cnt"), 5001);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(Analytics, EveryShownVideoCountsTowardsBothVideoMilestones) {
  UseRemoteKeys();
  // With both thresholds at 2, the second video completes two milestones. They share one event
  // name, hence the pair of equal entries, but each has its own flag.
  Thresholds({{"evt_aw_rv1", 2}, {"evt_aw_rv2", 2}});
  RemoteAnalytics::LogVideoAdShow2();
  EXPECT_TRUE(Sent().named.empty());
  RemoteAnalytics::LogVideoAdShow2();
  EXPECT_EQ(Sent().named, (std::vector<std::string>{"reward_video_2", "reward_video_2"}));
  EXPECT_TRUE(CPlayerPrefs::GetBool("adw_rv1_2"));
  EXPECT_TRUE(CPlayerPrefs::GetBool("adw_rv2_2"));
}

TEST_F(Analytics, LoginDaysCountServerDaysAndNeedTwoVideos) {
  UseRemoteKeys();
  Thresholds({{"evt_aw_hsi", 1}});
  RemoteAnalytics::LogLogin();
  // A second login on the same day must not add a day.
  RemoteAnalytics::LogLogin();
  EXPECT_EQ(CPlayerPrefs::GetInt("login_daynum"), 1);
  EXPECT_TRUE(Sent().named.empty());  // Fewer than two videos so far.

  CPlayerPrefs::SetInt("free_coins_video_cnt_new", 2);
  clock.Advance(24 * 3600);
  // The day threshold of 1 was met earlier, but the videos were missing. Now both hold and the
  // event goes out, named after the threshold 1 and not after the current count of 2.
  RemoteAnalytics::LogLogin();
  EXPECT_EQ(CPlayerPrefs::GetInt("login_daynum"), 2);
  EXPECT_EQ(Sent().named, std::vector<std::string>{"home_start_1"});

  // At 99 the day count is held, while the date of the last login still moves on.
  CPlayerPrefs::SetInt("login_daynum", 99);
  const std::string before = CPlayerPrefs::GetString("last_record_login_datetime");
  clock.Advance(24 * 3600);
  RemoteAnalytics::LogLogin();
  EXPECT_EQ(CPlayerPrefs::GetInt("login_daynum"), 99);
  EXPECT_NE(CPlayerPrefs::GetString("last_record_login_datetime"), before);
}

TEST_F(Analytics, WithoutAHostMilestonesAreStillCountedAndFlagged) {
  Launch(false);
  RemoteAnalytics::OnLevelFinish(50);
  RemoteAnalytics::LogRateUs();
  EXPECT_TRUE(CPlayerPrefs::GetBool("adw_lf_50"));
  // Without a host only the flag for the named event is set; the social one stays unset.
  EXPECT_FALSE(CPlayerPrefs::GetBool("fb_lf_50"));
  EXPECT_TRUE(CPlayerPrefs::GetBool("adw_rate_us_5"));
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(Analytics, VideoWatchesAreCountedPerLevel) {
  UserBehaviour& behaviour = UserBehaviour::Instance();
  behaviour.RecordWacthVideoCnt(4, GameMode::Common);
  behaviour.RecordWacthVideoCnt(4, GameMode::Common);
  EXPECT_EQ(behaviour.GetLevelVideoCnt(GameMode::Common), 2);
  // Another level starts again at 1 instead of adding to the 2 counted for level 4.
  behaviour.RecordWacthVideoCnt(5, GameMode::Common);
  EXPECT_EQ(behaviour.GetLevelVideoCnt(GameMode::Common), 1);
}

}  // namespace
}  // namespace mirelune
