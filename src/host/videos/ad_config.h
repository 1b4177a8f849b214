// Records of the host's ad set-up: which network serves a placement, and how.
#pragma once

#include <string>
#include <vector>

namespace mirelune::Mixora {

// AdKeyConfig::ad_network holds a network as a plain number, and IsFaceBook and IsAdmob compare it
// with 1 and 2, so AudienceNetwork and Admob must keep these values.
enum class ADNetworkType {
  None = 0,
  AudienceNetwork = 1,
  Admob = 2,
  Mopub = 4,
  Vungle = 7,
  Network8 = 8,
  AppLovin = 9,
  MopubBanner = 10,
};

struct AdKeyConfig {
  AdKeyConfig() = default;
  // Leaves weight and key_style at 0.
  AdKeyConfig(int network, std::string key, int priority)
      : ad_network(network), key(std::move(key)), priority(priority) {}

  int ad_network = 0;
  std::string key;
  int priority = 0;
  int weight = 0;
  int key_style = 0;

  bool IsFaceBook() const { return ad_network == 1; }
  bool IsAdmob() const { return ad_network == 2; }
};

struct AdPositionConfig {
  int enable = 0;
  int style = 0;
  int load_type = 0;
  int display_interval = 0;
  std::vector<AdKeyConfig> ads;
};

}  // namespace mirelune::Mixora
