// What the host bridge offers the foundation through its ports: the host's clock request, the
// identity sent with every server request, and the remote configuration's score mode and pacing.
#pragma once

#include "foundation/ports.h"

namespace mirelune {

class HostFacade final : public HostFacadePort {
 public:
  void SyncTime() override;
  bool IsNotchScreen() const override;
};

// The host's identity text, sent as "Basic-Info" with every server request.
class HostHttpHeader final : public HttpHeaderPort {
 public:
  std::string GetHttpHeader() const override;
};

class RemoteConfig final : public ConfigPort {
 public:
  bool ShouldScoreMode() const override;
  int GetInterstialInterval() const override;
};

// Plugs them all in for the run.
void PlugHostIntoFoundation();

}  // namespace mirelune
