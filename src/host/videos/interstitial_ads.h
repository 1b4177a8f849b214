// Interstitial ads, which this game never shows: no interstitial is ever ready, and the caller's
// next step runs at once.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace mirelune {

class Component;

class AppInterstialAd {
 public:
  static bool IsAdLoadedWhenShow(int) { return false; }
  static bool isAdLoaded(int) { return false; }
  static void ShowAd(int) {}
  static void LoadAd(int) {}
};

class AdHelper {
 public:
  // Runs `action` before it returns; every tenth level also starts the retry pacing again.
  static void ShowInterstialAd(const Action& action, const Component* behaviour,
                               const std::string& eventName);
  // Counts the retry and answers false, without running `action`.
  static bool ShowOnLineInterstitialAd(bool isAddLoding, const Action& action,
                                       const Component* behaviour, const std::string& eventName);
};

}  // namespace mirelune
