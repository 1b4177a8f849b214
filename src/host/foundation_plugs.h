// What the host bridge offers the foundation through its ports: the host's clock request and the
// remote configuration's score mode and pacing.
#pragma once

#include "foundation/ports.h"

namespace mirelune {

class HostFacade final : public HostFacadePort {
 public:
  void SyncTime() override;
  bool IsNotchScreen() const override;
};

class RemoteConfig final : public ConfigPort {
 public:
  bool ShouldScoreMode() const override;
  int GetInterstialInterval() const override;
};

// Plugs both in for the run.
void PlugHostIntoFoundation();

}  // namespace mirelune
