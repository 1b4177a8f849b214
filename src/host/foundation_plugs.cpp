/*
 * Forwards the foundation's port calls to the host's static helpers and keeps no state of its own.
 * The ports get these answers only once PlugHostIntoFoundation has run.
 */
#include "host/foundation_plugs.h"

#include <memory>

#include "engine/core/services.h"
#include "host/config/config_controller.h"
#include "host/platform_utils.h"

namespace mirelune {

void HostFacade::SyncTime() { PlatformUtils::SyncTime(); }
bool HostFacade::IsNotchScreen() const { return PlatformUtils::IsNotchScreen(); }

std::string HostHttpHeader::GetHttpHeader() const {
  // The port returns a plain string, so a missing header becomes an empty one.
  return PlatformUtils::GetHttpHeader().value_or("");
}

bool RemoteConfig::ShouldScoreMode() const { return TestHelper::ShouldScoreMode(); }
int RemoteConfig::GetInterstialInterval() const {
  return ConfigController::GetInterstialInterval();
}

void PlugHostIntoFoundation() {
  Plug<HostFacadePort>(std::make_shared<HostFacade>());
  Plug<HttpHeaderPort>(std::make_shared<HostHttpHeader>());
  Plug<ConfigPort>(std::make_shared<RemoteConfig>());
}

}  // namespace mirelune
