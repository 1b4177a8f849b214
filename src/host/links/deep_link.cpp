/*
 * Opens the level named in an "OpenLevel" host message through the scene navigator, and builds the
 * share text from the class's constants.
 */
#include "host/links/deep_link.h"

#include "engine/platform/host.h"
#include "foundation/scenes/scene_navigator.h"

namespace mirelune {

ShareLevelContent DeepLink::MakeShareContent(const std::string& levelId) {
  // The id is appended unchanged: "a1" ends the text with "/share/level/a1".
  return {"I Bet You Can't Find All Differences!",
          std::string("Come and find! #Mirelune. ") + ShareSiteAddress + ShareLevelPath + levelId};
}

void DeepLink::OnCreate() {
  ComponentSingleton::OnCreate();
  HostMessages::Current().Listen(*this, ReceiverName, "OpenLevel",
                                 [this](const std::string& levelId) { OpenLevel(levelId); });
}

void DeepLink::OpenLevel(const std::string& levelId) {
  // The inner lambda holds its own copy of the id, so it does not depend on the caller's string.
  SceneNavigator::LeaveFor(Guard(
      [this, levelId] { SceneNavigator::GotoPhotoBattle(levelId, *this, nullptr, nullptr); }));
}

}  // namespace mirelune
