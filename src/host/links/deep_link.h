// Shared user levels: opens one when the host hands over its link, and makes the text with which
// a level is shared.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace mirelune {

struct ShareLevelContent {
  std::string Title;
  std::string Content;
};

class DeepLink final : public ComponentSingleton<DeepLink> {
 public:
  static constexpr const char* ReceiverName = "DeepLink";
  // The web address of the site that shows shared levels.
  static constexpr const char* ShareSiteAddress = "https://mirelune.town";
  static constexpr const char* ShareLevelPath = "/share/level/";

  static ShareLevelContent MakeShareContent(const std::string& levelId);

  // Host message.
  void OpenLevel(const std::string& levelId);

 protected:
  void OnCreate() override;
};

}  // namespace mirelune
