// What the desktop host hands the game as the phone's host would: the remote configuration, the
// gift codes it accepts and the in-house offers, read from one JSON file.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/data/json.h"

namespace mirelune {

struct HostConfig {
  Json remote = Json::Object();
  std::map<std::string, int> giftCodes;  // Code to coins.
  std::optional<Json> offers;

  // "challenge_type" 1 and the standard milestone thresholds; no codes and no offers.
  static HostConfig Defaults();
  // $XDG_CONFIG_HOME/mirelune/host.json, or ~/.config/mirelune/host.json.
  static std::string DefaultPath();
  // What the file leaves out keeps its default. A missing file is no fault; a file that cannot be
  // read or understood is logged in one line naming it and the place, and its part is left out.
  // `required` also logs a missing file.
  static HostConfig Load(const std::string& path, bool required = false);
  static HostConfig FromText(const std::string& text, const std::string& source);
};

}  // namespace mirelune
