/*
 * Answers the game's calls to its host on a desktop computer. A call names a class and a method,
 * and a table filled by the constructor maps that pair to a small function. Results that come
 * later, such as those for photos, gift codes and video ads, go back as messages posted to a named
 * receiver. OnLaunch supplies the data folder, the analytics file and the saved state, and the
 * destructor writes that state back. In a scripted run links and shared texts are recorded, but
 * neither the browser nor the real clipboard is touched.
 */
#include "desktop/desktop_host.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "desktop/video_card.h"
#include "engine/core/workers.h"
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/picture/codec.h"
#include "engine/picture/resample.h"
#include "engine/platform/clock.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"

namespace mirelune {
namespace {

// The class names of the host layer; "{0}" is the application identifier.
constexpr const char* Activity = "{0}.HostActivity";
constexpr const char* Utility = "{0}.util.Utility";
constexpr const char* AnalyticsHelper = "{0}.analytics.AnalyticsHelper";
constexpr const char* FirebaseAnalyticsHelper = "{0}.analytics.FirebaseAnalyticsHelper";
constexpr const char* AggregateAnalytics = "{0}.analytics.AggregateAnalytics";
constexpr const char* AdBridge = "{0}.adbridge.VideoAdBridge";
constexpr const char* RemoteConfigHelper = "{0}.config.RemoteConfigHelper";

// Where the host addresses its messages.
constexpr const char* AdBridgeReceiver = "AndroidAdBridge";
constexpr const char* GiftCodeReceiver = "GiftCodeMonitor";
constexpr const char* DeepLinkReceiver = "DeepLink";
constexpr const char* StartBridgeReceiver = "AppStartBridge";
constexpr const char* EditorReceiver = "PhotoEditorController";

// The gift codes spent, kept in the game's own settings store and left for the game to save: it
// saves them with the coins it then owes, so that no kill between two saves can spend a code and
// lose its coins, nor pay a code twice.
constexpr const char* SpentGiftCodesKey = "host_spent_gift_codes";

// Reads the settings afresh at each call, so a code marked a moment ago is already seen. A store
// without the entry reads as "[]", which is no codes.
std::set<std::string> SpentGiftCodes() {
  std::set<std::string> codes;
  const std::optional<Json> stored = Json::Parse(Settings().GetString(SpentGiftCodesKey, "[]"));
  if (!stored || !stored->IsArray()) {
    Log("The spent gift codes are not understood; none is taken as spent.");
    return codes;
  }
  for (const Json& code : stored->Items()) codes.insert(code.AsString());
  return codes;
}

// Rewrites the whole list with the code added; going through a set keeps a code from being listed
// twice.
void SpendGiftCode(const std::string& code) {
  std::set<std::string> codes = SpentGiftCodes();
  codes.insert(code);
  Json list = Json::Array();
  for (const std::string& spent : codes) list.Add(spent);
  Settings().SetString(SpentGiftCodesKey, list.ToString());
}

constexpr const char* CompressedFolder = "Compressed";
constexpr std::size_t MaxLevelIdLength = 64;
constexpr int CompressedSide = 1280;
constexpr int CompressedQuality = 85;

constexpr const char* Copied = "Copied to the clipboard.";
constexpr const char* NoStorePage = "There is no store page to open on this computer.";
constexpr const char* NoFeedbackAddress = "There is no feedback address on this computer.";
constexpr const char* NoLink = "This link cannot be opened here.";
constexpr const char* AppShareText =
    "Come and solve the mystery of Mirelune with me: find the differences, gather the clues!";

std::string ClassName(const char* pattern) {
  // The pattern arrives as a parameter, so it cannot be checked while compiling; fmt::runtime
  // moves that check to the call.
  return fmt::format(fmt::runtime(pattern), DesktopHost::AppId);
}

// A text left out at the end of the arguments reads as empty, while an argument of another type
// throws. IntArg and BoolArg are stricter and throw in both cases. The empty text is static
// because a reference is returned. Messages count from one, so index 0 is "argument 1".
const std::string& TextArg(const std::vector<HostValue>& args, std::size_t index) {
  static const std::string none;
  if (index >= args.size()) return none;
  const std::string* text = std::get_if<std::string>(&args[index]);
  if (!text) throw std::invalid_argument(fmt::format("argument {} is not a text", index + 1));
  return *text;
}

int IntArg(const std::vector<HostValue>& args, std::size_t index) {
  const int* value = index < args.size() ? std::get_if<int>(&args[index]) : nullptr;
  if (!value) throw std::invalid_argument(fmt::format("argument {} is not an integer", index + 1));
  return *value;
}

bool BoolArg(const std::vector<HostValue>& args, std::size_t index) {
  const bool* value = index < args.size() ? std::get_if<bool>(&args[index]) : nullptr;
  if (!value) throw std::invalid_argument(fmt::format("argument {} is not a boolean", index + 1));
  return *value;
}

bool IsWebLink(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

// The id of a shared level's web link, ".../share/level/ID", when the link is one.
std::optional<std::string> SharedLevelId(const std::string& url) {
  if (!IsWebLink(url)) return std::nullopt;
  constexpr std::string_view path = "/share/level/";
  const std::size_t at = url.find(path, url.find("//") + 2);
  if (at == std::string::npos) return std::nullopt;
  std::string id = url.substr(at + path.size());
  // Cuts off what follows the id: "a-17?from=x" becomes "a-17". When none of these characters is
  // there, find_first_of gives npos and the whole rest is kept.
  id = id.substr(0, id.find_first_of("/?#"));
  // The id goes on into the game's requests, so only an id's own letters pass.
  const bool plain =
      !id.empty() && id.size() <= MaxLevelIdLength && std::ranges::all_of(id, [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
      });
  if (!plain) return std::nullopt;
  return id;
}

// A photo no larger than the game shows it, as a JPEG at `target`; the photo's own path when it
// cannot be read or written.
std::string CompressPhoto(const std::string& path, const std::string& target) {
  const std::optional<std::string> bytes = ReadFile(path);
  std::string error;
  const std::optional<Bitmap> photo = bytes ? DecodePicture(*bytes, &error) : std::nullopt;
  if (!photo) {
    Log("The photo {} cannot be compressed: {}", path, bytes ? error : "it cannot be read");
    return path;
  }
  const std::string jpeg =
      EncodeJpeg(ShrinkToFit(*photo, CompressedSide, CompressedSide), CompressedQuality);
  // The target's path is given back only when the picture was encoded and written; an empty JPEG
  // counts as a failure and is not written.
  return !jpeg.empty() && WriteFileDurably(target, jpeg) ? target : path;
}

std::int64_t NowMilliseconds() {
  // Multiplied before the cast, so a fraction of a second is kept: 12.5 seconds become 12500.
  return static_cast<std::int64_t>(Clock::Current().UnixSeconds() * 1000);
}

void Post(const char* receiver, const char* method, std::string text = {}) {
  HostMessages::Current().Post(receiver, method, std::move(text));
}

// The game's own link of its one command, "mirelune://giftcode?code=...".
bool IsGiftCodeLink(std::string_view url) {
  constexpr std::string_view prefix = "mirelune://giftcode";
  return url.starts_with(prefix) &&
         (url.size() == prefix.size() ||
          std::string_view("/?#").find(url[prefix.size()]) != std::string_view::npos);
}

// A shared level's link opens the level; gives whether the link was one.
bool OpenSharedLevel(const std::string& url) {
  const std::optional<std::string> levelId = SharedLevelId(url);
  if (levelId) Post(DeepLinkReceiver, "OpenLevel", *levelId);
  return levelId.has_value();
}

}  // namespace

DesktopHost::DesktopHost(Options given) : options(std::move(given)) {
  for (const char* pattern : {Activity, Utility, AnalyticsHelper, FirebaseAnalyticsHelper,
                              AggregateAnalytics, AdBridge, RemoteConfigHelper}) {
    // HasClass answers from this set and Define does not add to it, so a new class has to be
    // listed here as well as given its methods.
    classes.insert(ClassName(pattern));
  }
  // Many of the functions defined from here on capture this, so the host must stay where it was
  // built for as long as they can be called.
  DefineActivity();
  DefineUtility();
  DefineAnalytics();
  DefineAdBridge();
  DefineRemoteConfig();
}

std::unique_ptr<DesktopHost> DesktopHost::FromOptions(const LaunchOptions& launch) {
  Options options;
  options.config = launch.hostConfig.empty() ? HostConfig::Load(HostConfig::DefaultPath())
                                             : HostConfig::Load(launch.hostConfig, true);
  if (!launch.link.empty()) options.launchLink = launch.link;
  options.notification = NotificationNamed(launch.notification);
  return std::make_unique<DesktopHost>(std::move(options));
}

void DesktopHost::OnLaunch() {
  const Platform& platform = Engine::Current().platform;
  // Until this has run the data folder is empty and there is no analytics file: SaveState then
  // writes nothing and Analytics drops its line.
  dataFolder = platform.dataFolder;
  scripted = platform.scripted;
  analytics.emplace(dataFolder + "/" + AnalyticsFile);

  const std::string statePath = dataFolder + "/" + StateFile;
  const std::optional<std::string> text = ReadFile(statePath);
  if (!text) return;
  const std::optional<Json> state = Json::Parse(*text);
  if (!state || !state->IsObject()) {
    Log("{}: not understood; the host starts from its defaults.", statePath);
    // Set aside because SaveState writes to this same path.
    SetAside(statePath);
    return;
  }
  for (const Json& code : (*state)["redeemedGiftCodes"].Items()) {
    // Codes get into this set only from the state file. A newly spent code is marked in the game's
    // settings instead, and VerifyGiftCode asks both.
    redeemedCodes.insert(code.AsString());
  }
  // A state without this entry means notifications are on; without the Has test it would not be
  // told apart from a stored false.
  notificationsOn = !state->Has("notificationsOn") || (*state)["notificationsOn"].AsBool();
  lastQuitMilliseconds = (*state)["lastQuitMilliseconds"].AsInt64();
}

DesktopHost::~DesktopHost() {
  ReapBrowsers();
  // The time of the last call stands for the time of quitting. When no call has set it, nothing is
  // saved and the earlier quit time stays in the file.
  if (lastActiveMilliseconds > 0) {
    lastQuitMilliseconds = lastActiveMilliseconds;
    SaveState();
  }
}

std::optional<DesktopHost::Notification> DesktopHost::NotificationNamed(const std::string& name) {
  if (name == "hint") return Notification::Hint;
  if (name == "chapter") return Notification::Chapter;
  if (name == "clue") return Notification::Clue;
  // Any other name, the empty one included, gives no notification, and the questions about
  // notifications then all answer false.
  return std::nullopt;
}

bool DesktopHost::HasClass(const std::string& className) const {
  return classes.contains(className);
}

HostValue DesktopHost::Call(const std::string& className, const std::string& method,
                            const std::vector<HostValue>& args) {
  // Nobody may ask for them in a long run, so only the newest are kept.
  if (calls.size() >= MaxKeptCalls) calls.erase(calls.begin(), calls.begin() + MaxKeptCalls / 2);
  // The call is recorded before the method is looked up, so a call to an unknown method is on
  // record too.
  calls.push_back({className, method, args});
  lastActiveMilliseconds = NowMilliseconds();
  const auto found = methods.find({className, method});
  if (found == methods.end()) {
    throw std::runtime_error(fmt::format("The host class {} has no method {}.", className, method));
  }
  try {
    return found->second(args);
  } catch (const std::invalid_argument& wrong) {
    // The argument readers do not know which method they serve, so the names are added here,
    // giving for example "...showAd: argument 1 is not an integer." Other exceptions pass through
    // unchanged.
    throw std::runtime_error(fmt::format("{}.{}: {}.", className, method, wrong.what()));
  }
}

void DesktopHost::Define(const char* classPattern, const std::string& method, Method body) {
  // Defining the same class and method again replaces the earlier function.
  methods[{ClassName(classPattern), method}] = std::move(body);
}

void DesktopHost::DefineActivity() {
  const auto nothing = [](const std::vector<HostValue>&) { return HostValue(); };
  const auto notified = [this](Notification kind) {
    return [this, kind](const std::vector<HostValue>&) {
      // The option may hold no notification at all, and an empty optional equals no kind, so the
      // answer is then false.
      return HostValue(options.notification == kind);
    };
  };
  Define(Activity, "logEvent", [this](const auto& args) {
    Analytics("app_event", Json::Object({{"name", TextArg(args, 0)}}));
    return HostValue();
  });
  Define(Activity, "sendFeedback", [this](const auto&) {
    ShowToast(NoFeedbackAddress);
    return HostValue();
  });
  Define(Activity, "gotoGooglePlayPage", [this](const auto&) {
    ShowToast(NoStorePage);
    return HostValue();
  });
  Define(Activity, "getVersionName",
         [](const auto&) { return HostValue(std::string(VersionName)); });
  Define(Activity, "shareApp", [this](const auto&) {
    Share(AppShareText);
    return HostValue();
  });
  Define(Activity, "shareContent", [this](const auto& args) {
    Share(TextArg(args, 0));
    return HostValue();
  });
  Define(Activity, "getUserKeyword", [](const auto&) { return HostValue(std::string()); });
  Define(Activity, "isFromHintNotify", notified(Notification::Hint));
  // NotificationNamed knows no kind for this, so the answer is fixed.
  Define(Activity, "isFromUnlimitedEnergyNotify", [](const auto&) { return HostValue(false); });
  Define(Activity, "isFromNewChapterNotify", notified(Notification::Chapter));
  Define(Activity, "isFromClueNotify", notified(Notification::Clue));
  for (const char* record : {"recordHearts", "recordCurrnetPlayLevel", "recordLeftClueCount",
                             "recordMaxPassedLevel", "recordMaxLevelCount"}) {
    // The numbers are not kept. Reading the argument still matters: a call without an integer
    // throws instead of passing unnoticed.
    Define(Activity, record, [](const auto& args) {
      (void)IntArg(args, 0);
      return HostValue();
    });
  }
  Define(Activity, "recordNextChapterTitle", [](const auto& args) {
    (void)TextArg(args, 0);
    return HostValue();
  });
  Define(Activity, "isNotificationOn", [this](const auto&) { return HostValue(notificationsOn); });
  Define(Activity, "setIsNotificationOn", [this](const auto& args) {
    notificationsOn = BoolArg(args, 0);
    SaveState();
    return HostValue();
  });
  Define(Activity, "getDoubleTestMode", [](const auto&) { return HostValue(0); });
  Define(Activity, "getRetentionTestMode", [](const auto&) { return HostValue(0); });
  Define(Activity, "isUserBehaviorLogEnable", [](const auto&) { return HostValue(true); });
  Define(Activity, "getConfigString", [this](const auto& args) {
    // The texts themselves are not used, only their count is checked; the answer is the whole
    // remote configuration as one JSON text.
    if (args.size() != 11) throw std::invalid_argument("eleven texts are due");
    return HostValue(options.config.remote.ToString());
  });
  Define(Activity, "showToast", [this](const auto& args) {
    ShowToast(TextArg(args, 0));
    return HostValue();
  });
  Define(Activity, "hideAndroidSplash", nothing);
  Define(Activity, "getLaunchURLString", [this](const auto&) { return LaunchLink(); });
  Define(Activity, "getReferKeyword", nothing);
  Define(Activity, "verifyGiftCode",
         [this](const auto& args) { return VerifyGiftCode(TextArg(args, 0)); });
}

void DesktopHost::DefineUtility() {
  Define(Utility, "shareContent", [this](const auto& args) {
    Share(TextArg(args, 0) + "\n" + TextArg(args, 1));
    return HostValue();
  });
  Define(Utility, "log", [](const auto& args) {
    Log("{}", TextArg(args, 0));
    return HostValue();
  });
  Define(Utility, "logcat", [](const auto& args) {
    Log("{}", TextArg(args, 0));
    return HostValue();
  });
  Define(Utility, "ratingUsOnTrigger", [](const auto&) { return HostValue(false); });
  // The picture is shrunk off the main thread; its new path comes back as the host's message.
  Define(Utility, "compressImage", [this](const auto& args) {
    // Path and target are copies, since the work goes on after this call has returned and its
    // arguments may be gone.
    const std::string path = TextArg(args, 0);
    // The counter keeps the names apart when two photos are sent within the same millisecond.
    const std::string target = fmt::format("{}/{}/photo_{}_{}.jpg", dataFolder, CompressedFolder,
                                           NowMilliseconds(), ++compressions);
    Workers::Start(
        alive, [path, target] { return CompressPhoto(path, target); },
        [](std::string done) { Post(EditorReceiver, "OnCompressed", std::move(done)); });
    // This is only where the file is meant to go. The path to rely on is the one in the
    // OnCompressed message, which is the original photo when compressing failed.
    return HostValue(target);
  });
  Define(Utility, "isAppInstalled", [](const auto&) { return HostValue(false); });
  Define(Utility, "openInMarketWithUrl", [this](const auto& args) {
    const std::string& url = TextArg(args, 0);
    OpenWebLink(url, NoStorePage);
    // True means that the link was a web link, not that a browser was found for it.
    return HostValue(IsWebLink(url));
  });
  Define(Utility, "getHttpHeader", [](const auto&) {
    return HostValue(
        Json::Object({{"app", AppId}, {"version", VersionName}, {"platform", "desktop"}})
            .ToString());
  });
  Define(Utility, "trackTrVideoAdClickLog", [this](const auto& args) {
    Analytics("offer_click", Json::Object({{"appId", TextArg(args, 0)},
                                           {"package", TextArg(args, 1)},
                                           {"category", TextArg(args, 2)},
                                           {"adId", TextArg(args, 3)}}));
    return HostValue();
  });
  Define(Utility, "GetLastQuitTime", [this](const auto&) {
    // With no earlier quit known the present time is given, so the time away comes out as about
    // zero and not as decades.
    return HostValue(lastQuitMilliseconds > 0 ? lastQuitMilliseconds : NowMilliseconds());
  });
  Define(Utility, "syncTimestamp", [](const auto&) {
    // Sent as text in whole seconds, while the quit time above is in milliseconds.
    Post(AdBridgeReceiver, "OnTimestampSynced",
         std::to_string(static_cast<std::int64_t>(Clock::Current().UnixSeconds())));
    return HostValue();
  });
}

void DesktopHost::DefineAnalytics() {
  const auto event = [this](const char* channel) {
    // The channel is held as a bare pointer, which is fine for the string literals given below; a
    // temporary string's text would be gone by the time of the call.
    return [this, channel](const std::vector<HostValue>& args) {
      Analytics(channel, Json::Object({{"category", TextArg(args, 0)},
                                       {"action", TextArg(args, 1)},
                                       {"label", TextArg(args, 2)}}));
      return HostValue();
    };
  };
  Define(AnalyticsHelper, "sendEvents", event("event"));
  Define(AnalyticsHelper, "sendRealTimeEvents", event("real_time_event"));
  Define(AnalyticsHelper, "getTestUserGroup", [](const auto&) { return HostValue(); });
  Define(FirebaseAnalyticsHelper, "sendEvent", [this](const auto& args) {
    Json event = Json::Object({{"name", TextArg(args, 0)}});
    const std::optional<Json> params = Json::Parse(TextArg(args, 1));
    // Parameters that parse as JSON are nested as such; anything else is kept as plain text, so
    // the event is written either way.
    event.Set("params", params ? *params : Json(TextArg(args, 1)));
    Analytics("named_event", event);
    return HostValue();
  });
  Define(AggregateAnalytics, "logEvent", [this](const auto& args) {
    Analytics("aggregate_event",
              Json::Object({{"id", TextArg(args, 0)}, {"params", TextArg(args, 1)}}));
    return HostValue();
  });
}

void DesktopHost::DefineAdBridge() {
  Define(AdBridge, "loadAd", [this](const auto& args) {
    const int viewId = IntArg(args, 0);
    // Nothing is fetched here: loading is a mark for this view, and the message that it succeeded
    // is posted straight away.
    loadedVideos[viewId] = true;
    Post(AdBridgeReceiver, "OnAdLoaded", std::to_string(viewId));
    return HostValue();
  });
  Define(AdBridge, "showAd", [this](const auto& args) {
    ShowVideo(IntArg(args, 0));
    return HostValue();
  });
  const auto loaded = [this](const std::vector<HostValue>& args) {
    // The same two conditions as in ShowVideo: the view has an unused load and no other video is
    // on screen.
    return HostValue(loadedVideos[IntArg(args, 0)] && !IsVideoShowing());
  };
  Define(AdBridge, "isAdLoaded", loaded);
  Define(AdBridge, "isAdLoadedWhenShow", loaded);
  Define(AdBridge, "isLoadAdOnVideoClose", [](const auto& args) {
    (void)IntArg(args, 0);
    return HostValue(true);
  });
  Define(AdBridge, "logMsg", [](const auto& args) {
    Log("{}", TextArg(args, 0));
    return HostValue();
  });
  Define(AdBridge, "getTransferFlowAds", [this](const auto&) {
    // Without configured offers the answer is an empty value, not a JSON text with an empty list.
    if (!options.config.offers) return HostValue();
    return HostValue(Json::Object({{"offers", *options.config.offers}}).ToString());
  });
}

void DesktopHost::DefineRemoteConfig() {
  Define(RemoteConfigHelper, "isKeyEnable", [this](const auto& args) {
    return HostValue(options.config.remote[TextArg(args, 0)].AsBool());
  });
  Define(RemoteConfigHelper, "getValueByKey", [this](const auto& args) {
    return HostValue(options.config.remote[TextArg(args, 0)].AsInt());
  });
}

void DesktopHost::ShowToast(const std::string& message) {
  // One text goes for each one added, so the list holds the newest MaxKeptCalls.
  if (toasts.size() >= MaxKeptCalls) toasts.erase(toasts.begin());
  toasts.push_back(message);
  Log("Toast: {}", message);
  Node& overlay = Stage::Current().Persistent();
  // A new toast replaces the one still showing. It is found by name, so this works only while the
  // toast's node is called "Toast".
  if (Node* old = overlay.FindChild("Toast")) old->Destroy();
  Instantiate([&message](Node& parent) -> Node& { return MakeToast(parent, message).Owner(); },
              overlay);
}

void DesktopHost::Share(const std::string& text) {
  clipboard = text;
  // The text is remembered in either case, but a scripted run leaves the computer's clipboard
  // alone.
  if (!scripted) Screen::CopyToClipboard(text);
  ShowToast(Copied);
}

void DesktopHost::OpenUrl(const std::string& url) { OpenWebLink(url, NoLink); }

// Web links go to the browser as one argument of its own, never through a shell.
void DesktopHost::OpenWebLink(const std::string& url, const std::string& nothingToOpen) {
  if (!IsWebLink(url)) {
    ShowToast(nothingToOpen);
    return;
  }
  openedUrls.push_back(url);
  Log("Opening {} in the browser.", url);
  if (scripted) return;
  // The argument list of posix_spawnp holds pointers to writable characters, so the program's name
  // and the link each get a buffer of their own.
  char program[] = "xdg-open";
  std::string link = url;
  char* argv[] = {program, link.data(), nullptr};
  ReapBrowsers();
  pid_t child = 0;
  // The error comes back as the return value, with zero for success; a child that was not started
  // must not be added to the list.
  if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
    ShowToast("No browser could be found to open the link.");
    return;
  }
  browsers.push_back(child);
}

// The opener may wait for the browser, so the game never waits for it; those that have ended are
// collected later.
void DesktopHost::ReapBrowsers() {
  // With WNOHANG, waitpid gives 0 while the child still runs, its id once it has ended and -1 on
  // an error. Only the 0 keeps an entry, so an ended child is collected once and then forgotten.
  std::erase_if(browsers, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void DesktopHost::Analytics(const std::string& channel, const Json& event) {
  Json line = Json::Object({{"time", Clock::Current().UnixSeconds()}, {"channel", channel}});
  // The event's own entries stand beside the time and the channel, so an event should not use
  // those two names itself.
  for (const auto& [key, value] : event.Members()) line.Set(key, value);
  if (analytics) analytics->Append(line);
}

// A good code pays once per install; the answer comes back as the host's message. The code is
// judged and marked spent as the game hears that answer, in the same step in which the game owes
// its coins, so that no save in between can hold the mark without the coins.
HostValue DesktopHost::VerifyGiftCode(const std::string& code) {
  const auto found = options.config.giftCodes.find(code);
  const std::optional<int> coins =
      found == options.config.giftCodes.end() ? std::nullopt : std::optional(found->second);
  HostMessages::Current().PostComposed(
      GiftCodeReceiver, "OnGiftCodeVerificationCallback",
      [code, coins, paidBefore = redeemedCodes.contains(code)] {
        // The game tells the cases apart by number: 2 for an unknown code, 1 for a used one and 0
        // for a good one.
        if (!coins) {
          return Json::Object({{"code", 2}, {"msg", "This gift code is not valid."}}).ToString();
        }
        // paidBefore was taken when the code was sent, but the settings are asked now. If one code
        // is sent twice before the first answer is heard, the second answer therefore finds it
        // spent.
        if (paidBefore || SpentGiftCodes().contains(code)) {
          return Json::Object({{"code", 1}, {"msg", "This gift code has been used already."}})
              .ToString();
        }
        SpendGiftCode(code);
        // The amount travels nested: a code worth 50 answers with "data" holding "params" holding
        // "diamond" 50.
        const Json params = Json::Object({{"diamond", *coins}});
        return Json::Object(
                   {{"code", 0}, {"msg", ""}, {"data", Json::Object({{"params", params}})}})
            .ToString();
      });
  return HostValue();
}

// Any other link is the game's to read.
HostValue DesktopHost::LaunchLink() {
  // A shared level's link has already been posted to its receiver by this test, so returning it as
  // well would hand the game the same link twice.
  if (!options.launchLink || OpenSharedLevel(*options.launchLink)) return HostValue();
  return HostValue(*options.launchLink);
}

// LaunchLink hands a link it does not know to the game, but here it is dropped with a log line;
// only shared levels and gift codes get through.
void DesktopHost::OpenLink(const std::string& url) {
  if (OpenSharedLevel(url)) return;
  if (IsGiftCodeLink(url)) {
    Post(StartBridgeReceiver, "HandleOpenURL", url);
  } else {
    Log("The link {} is not one the game opens; it is dropped.", url);
  }
}

// None of the methods here clears the handle; it has to read null once the card is gone, or no
// second video could be shown.
bool DesktopHost::IsVideoShowing() const { return video.Get() != nullptr; }

void DesktopHost::ShowVideo(int viewId) {
  if (!loadedVideos[viewId] || IsVideoShowing()) {
    Post(AdBridgeReceiver, "OnAdFailure", std::to_string(viewId));
    return;
  }
  // One load is good for one showing, so the game must call loadAd again before the next.
  loadedVideos[viewId] = false;
  Post(AdBridgeReceiver, "OnVideoShown");
  VideoCard& card =
      Instantiate<VideoCard>([](Node& parent) -> Node& { return MakeVideoCard(parent).Owner(); },
                             Stage::Current().Persistent());
  // The callbacks run after this method has returned, so each keeps its own copy of the id as
  // text.
  const std::string id = std::to_string(viewId);
  // The reward is posted ahead of the two closing messages, so the game hears of it before the ad
  // counts as closed. A card closed early posts the same two without the reward.
  card.onWatched = [id] {
    Post(AdBridgeReceiver, "OnAdRewarded", id);
    Post(AdBridgeReceiver, "OnAdClosed", id);
    Post(AdBridgeReceiver, "OnVideoClosed");
  };
  card.onClosedEarly = [id] {
    Post(AdBridgeReceiver, "OnAdClosed", id);
    Post(AdBridgeReceiver, "OnVideoClosed");
  };
  video = card;
}

void DesktopHost::SaveState() const {
  Json codes = Json::Array();
  for (const std::string& code : redeemedCodes) codes.Add(code);
  const Json state = Json::Object({{"redeemedGiftCodes", codes},
                                   {"notificationsOn", notificationsOn},
                                   {"lastQuitMilliseconds", lastQuitMilliseconds}});
  // Without a data folder the path would begin at the root of the file system, so nothing is
  // written.
  if (!dataFolder.empty()) WriteFileDurably(dataFolder + "/" + StateFile, state.ToIndentedString());
}

}  // namespace mirelune
