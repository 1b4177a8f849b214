// Fetches the record of one user level, or of several in one request, puts each on the play
// stack and has its two pictures loaded. Every loaded picture calls the completion once, so a
// level is complete after two calls; every failure calls the failure action.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "community/levels/level_res_config.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "foundation/net/server_requests.h"

namespace mirelune {

class Component;
class Node;

class LoadPlayInfo {
 public:
  // The request runs on `carrier` and the downloads on `owner`; either one's end ends that work
  // without a callback, and so does dropping this object.
  LoadPlayInfo(Node& carrier, Component& owner);

  void LoadInfo(const std::string& id, Action OnCompleted, Action OnFail);
  void LoadInfos(const std::vector<std::string>& ids, Action OnCompleted, Action OnFail);

  // The records this load has put on the play stack, in the order pushed.
  const std::vector<std::shared_ptr<LevelResConfig>>& Pushed() const { return pushed; }

  Ref<Node> carrier;
  Ref<Component> owner;
  std::string levelId;
  std::vector<std::string> levelIds;
  Action onCompleted;
  Action onFail;

 private:
  void OnDetails(const std::string& text);
  void OnList(const std::string& text);
  void Push(const std::shared_ptr<LevelResConfig>& record);
  void Fail();

  std::unique_ptr<ApiPlayInfo> playInfo;
  std::unique_ptr<ApiPlayListInfo> playListInfo;
  std::vector<std::shared_ptr<LevelResConfig>> pushed;
};

}  // namespace mirelune
