// Stands in for the phone's host layer inside the game's own process: it answers every host
// class and method that the game calls, draws toasts and stand-in videos over the game, copies
// shares to the clipboard, opens web links in the browser, keeps analytics in a file, and sends
// nothing off the machine.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/analytics_log.h"
#include "desktop/host_config.h"
#include "engine/platform/host.h"
#include "engine/platform/launch_options.h"

namespace mirelune {

class VideoCard;

class DesktopHost final : public Host {
 public:
  enum class Notification { Hint, Chapter, Clue };

  struct Options {
    HostConfig config = HostConfig::Defaults();
    // The link that the game was opened with: a gift code's, or a shared level's.
    std::optional<std::string> launchLink;
    // The game was opened from one of the host's notifications.
    std::optional<Notification> notification;
  };

  struct CallRecord {
    std::string className;
    std::string method;
    std::vector<HostValue> args;
  };

  static constexpr const char* AppId = "town.mirelune.game";
  static constexpr const char* VersionName = "1.0.0";
  static constexpr const char* StateFile = "host-state.json";
  static constexpr const char* AnalyticsFile = "analytics.jsonl";
  static constexpr std::size_t MaxKeptCalls = 4096;

  explicit DesktopHost(Options options);
  // As the program's options ask: --host-config or the desktop's own host.json, --link and
  // --notification.
  static std::unique_ptr<DesktopHost> FromOptions(const LaunchOptions& options);
  ~DesktopHost() override;

  // "hint", "chapter" or "clue"; none for any other text.
  static std::optional<Notification> NotificationNamed(const std::string& name);

  // Takes the run's data folder, and keeps its state there.
  void OnLaunch() override;
  std::string ApplicationId() const override { return AppId; }
  bool HasClass(const std::string& className) const override;
  // A method that the class lacks throws, as it would on the phone.
  HostValue Call(const std::string& className, const std::string& method,
                 const std::vector<HostValue>& args) override;
  // Web links only, in the system's browser.
  void OpenUrl(const std::string& url) override;
  // A shared level's link opens the level, and a gift code's goes to the start bridge; any other
  // is logged and dropped.
  void OpenLink(const std::string& url) override;

  // What the game asked of the host since the last time this was asked.
  std::vector<CallRecord> TakeCalls() { return std::exchange(calls, {}); }
  const std::vector<std::string>& Toasts() const { return toasts; }
  const std::string& Clipboard() const { return clipboard; }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
  bool IsVideoShowing() const;

 private:
  using Method = std::function<HostValue(const std::vector<HostValue>& args)>;

  void DefineActivity();
  void DefineUtility();
  void DefineAnalytics();
  void DefineAdBridge();
  void DefineRemoteConfig();
  void Define(const char* classPattern, const std::string& method, Method body);

  void ShowToast(const std::string& message);
  void Share(const std::string& text);
  void OpenWebLink(const std::string& url, const std::string& nothingToOpen);
  void ReapBrowsers();
  void Analytics(const std::string& channel, const Json& event);
  HostValue VerifyGiftCode(const std::string& code);
  HostValue LaunchLink();
  void ShowVideo(int viewId);
  void SaveState() const;

  Options options;
  std::string dataFolder;
  // A scripted run opens no browser and touches no clipboard.
  bool scripted = true;
  std::optional<AnalyticsLog> analytics;
  std::map<std::pair<std::string, std::string>, Method> methods;
  std::set<std::string> classes;
  std::vector<CallRecord> calls;
  std::vector<std::string> toasts;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<int> browsers;  // The openers that may still run.
  std::map<int, bool> loadedVideos;
  Ref<VideoCard> video;
  int compressions = 0;
  // Owns the host's work off the main thread.
  struct Lifetime final : Object {
  } alive;

  // Kept in the data folder across runs. The codes paid by older versions; newer ones are in the
  // game's settings store.
  std::set<std::string> redeemedCodes;
  bool notificationsOn = true;
  std::int64_t lastQuitMilliseconds = 0;
  std::int64_t lastActiveMilliseconds = 0;
};

}  // namespace mirelune
