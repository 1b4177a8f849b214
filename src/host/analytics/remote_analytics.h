// One-time milestone events: each is sent once for each threshold that the host's remote keys
// name, on the social network's channel when its switch is on, and on the other channel always.
#pragma once

#include <string>

namespace mirelune {

class RemoteAnalytics {
 public:
  static constexpr int CountCap = 5000;  // Counting stops one past this.
  static constexpr int LoginDayCap = 99;

  static constexpr const char* LfVideoCountKey = "lf_video_cnt";
  static constexpr const char* VideoCountKey = "free_coins_video_cnt_new";
  static constexpr const char* LoginDaysKey = "login_daynum";
  static constexpr const char* LastLoginDateKey = "last_record_login_datetime";

  static void OnLevelFinish(int level);
  static void LogLFVideoAdShow();
  static void LogVideoAdShow2();
  static void LogVideoAdShow3(int count);
  static void LogLogin();
  static void LogRateUs();

  static std::string GetFirebaseInfo();
  // The flag of a milestone: its tag, "_" and its threshold.
  static std::string GetRecordLog(const std::string& key1, const std::string& key2);
  static bool IsRecordLog(const std::string& key);
  static void SetRecordLog(const std::string& key);

  static int GetLoginCountFBValue();
  static bool IsLoginCountFBLogEnable();
  static int GetLoginCountAdWordsValue();
};

}  // namespace mirelune
