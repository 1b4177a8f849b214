// The way into the daily chain: fetches the day's list of user levels, has every level and both
// its pictures loaded onto the play stack, and opens the play screen once all are there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/net/photo_feed_model.h"

namespace mirelune {

class ApiDailyChallenge;
class LoadPlayInfo;
class Node;

class ChallengeEntrance {
 public:
  static constexpr const char* LoadingTitle = "Loading Level…";

  ChallengeEntrance();
  ~ChallengeEntrance();

  Ref<Node> obj;
  Ref<Component> owner;
  std::vector<PhotoFeedModel> feedModels;
  int progress = 0;

  // The run's one entrance, made on first use.
  static ChallengeEntrance& challengeEntrance();
  static void Enter(Node& obj, Component& owner);

  void ChallengeEnter(Node& obj, Component& owner);
  void LoadInfo(const std::string& info);
  void Clear();
  void OnSuccess(const std::string& success) { LoadInfo(success); }
  void OnCacheRestore(const std::string& cache) { LoadInfo(cache); }
  void OnError(const std::string& error);
  void OnCompleted();
  void OnFail();

 private:
  void Abandon();

  std::unique_ptr<ApiDailyChallenge> request;
  std::vector<std::unique_ptr<LoadPlayInfo>> loads;
  // Each list's loads report under its own number, so that a list given up reports nothing.
  int listNumber = 0;
  bool failed = false;
};

}  // namespace mirelune
