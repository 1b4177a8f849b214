/*
 * Builds a HostConfig by laying a JSON file's values over built-in ones. Load finds and reads the
 * file, then hands its text to FromText, which starts from Defaults and treats "remote",
 * "giftCodes" and "offers" separately, so a fault in one leaves the others in force. A file that
 * can't be used ends in a log line and a usable configuration, not in an error for the caller.
 */
#include "desktop/host_config.h"

#include <cstdlib>

#include "engine/data/files.h"
#include "engine/data/log.h"

namespace mirelune {
namespace {

// The host's own values of the keys that the game asks its remote-configuration class for.
constexpr std::pair<const char*, int> MilestoneThresholds[] = {
    {"evt_fb_lfz", 50}, {"evt_aw_lfz", 50}, {"evt_fb_fvi", 1},  {"evt_aw_fvi", 1},
    {"evt_fb_rv1", 25}, {"evt_aw_rv1", 25}, {"evt_fb_rv2", 40}, {"evt_aw_rv2", 40},
    {"evt_fb_hsi", 3},  {"evt_aw_hsi", 3},  {"evt_fb_hsv", 5},  {"evt_aw_hsv", 5},
};

void Complain(const std::string& source, const std::string& place, const std::string& what) {
  Log("{}: {} {}; the defaults stand there.", source, place, what);
}

// nlohmann's texts open with a bracketed code that says nothing to a player.
std::string Plain(std::string error) {
  // Cuts through the first "] ": "[json.exception.parse_error.101] parse error" becomes "parse
  // error". A text without that pair stays whole.
  if (error.starts_with('[')) {
    if (const std::size_t end = error.find("] "); end != std::string::npos) error.erase(0, end + 2);
  }
  return error;
}

}  // namespace

HostConfig HostConfig::Defaults() {
  HostConfig config;
  config.remote.Set("challenge_type", 1);
  for (const auto& [key, value] : MilestoneThresholds) config.remote.Set(key, value);
  return config;
}

std::string HostConfig::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative or empty XDG_CONFIG_HOME is passed over, so that the variable can't make the path
  // depend on the working folder.
  if (xdg && *xdg == '/') return std::string(xdg) + "/mirelune/host.json";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.config/mirelune/host.json";
}

HostConfig HostConfig::Load(const std::string& path, bool required) {
  if (!FileExists(path)) {
    if (required) Log("{}: there is no such file; the defaults are used.", path);
    return Defaults();
  }
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    Log("{}: cannot be read; the defaults are used.", path);
    return Defaults();
  }
  return FromText(*text, path);
}

HostConfig HostConfig::FromText(const std::string& text, const std::string& source) {
  HostConfig config = Defaults();
  std::string error;
  const std::optional<Json> file = Json::Parse(text, &error);
  if (!file || !file->IsObject()) {
    Log("{}: {}; the defaults are used.", source,
        file ? "the top is not a JSON object" : Plain(error));
    return config;
  }

  // Has, below, tells a key of the wrong type, which is logged, from an absent one, which is
  // normal and passes silently.
  if (const Json& remote = (*file)["remote"]; remote.IsObject()) {
    // Keys are set one by one over the defaults: a file that gives just "evt_fb_rv1" leaves
    // "evt_fb_rv2" at 40.
    for (const auto& [key, value] : remote.Members()) config.remote.Set(key, value);
  } else if (file->Has("remote")) {
    Complain(source, "\"remote\"", "is not an object");
  }

  if (const Json& codes = (*file)["giftCodes"]; codes.IsObject()) {
    for (const auto& [code, coins] : codes.Members()) {
      // Comparing the two readings rejects fractions: 2.5 equals no int, while 100.0 passes as
      // 100. Zero is accepted, and a bad entry costs its own code alone.
      if (coins.IsNumber() && coins.AsDouble() == coins.AsInt() && coins.AsInt() >= 0) {
        config.giftCodes[code] = coins.AsInt();
      } else {
        Complain(source, "\"giftCodes\".\"" + code + "\"", "is not a whole number of coins");
      }
    }
  } else if (file->Has("giftCodes")) {
    Complain(source, "\"giftCodes\"", "is not an object");
  }

  if (const Json& offers = (*file)["offers"]; offers.IsArray()) {
    config.offers = offers;
  } else if (file->Has("offers")) {
    Complain(source, "\"offers\"", "is not a list");
  }
  return config;
}

}  // namespace mirelune
