#include "community/levels/load_play_info.h"

#include "community/levels/load_asset_manager.h"
#include "community/levels/online_game_manager.h"
#include "engine/data/log.h"
#include "engine/scene/node.h"

namespace mirelune {

LoadPlayInfo::LoadPlayInfo(Node& carrier, Component& owner) : carrier(carrier), owner(owner) {}

void LoadPlayInfo::LoadInfo(const std::string& id, Action OnCompleted, Action OnFail) {
  levelId = id;
  onCompleted = std::move(OnCompleted);
  onFail = std::move(OnFail);
  if (!carrier) return;
  playInfo = std::make_unique<ApiPlayInfo>(*carrier);
  playInfo->OnSuccess =
      playInfo->OnCacheRestore = [this](const std::string& text) { OnDetails(text); };
  playInfo->OnError = [this](const std::string&) { Fail(); };
  playInfo->Request(levelId);
}

void LoadPlayInfo::LoadInfos(const std::vector<std::string>& ids, Action OnCompleted,
                             Action OnFail) {
  levelIds = ids;
  onCompleted = std::move(OnCompleted);
  onFail = std::move(OnFail);
  if (!carrier) return;
  playListInfo = std::make_unique<ApiPlayListInfo>(*carrier);
  playListInfo->OnSuccess =
      playListInfo->OnCacheRestore = [this](const std::string& text) { OnList(text); };
  playListInfo->OnError = [this](const std::string&) { Fail(); };
  playListInfo->Request(levelIds);
}

void LoadPlayInfo::OnDetails(const std::string& text) {
  Log("{}", text);
  const std::optional<Json> reply = Json::Parse(text);
  std::optional<LevelResConfig> record =
      reply ? LevelResConfig::Parse((*reply)["data"]) : std::nullopt;
  if (!record) return Fail();
  // The server's own id for the level, as its lists give it, whatever form the id was asked in
  // (a shared link's "0005" is level 5); the asked id when the reply names none.
  const std::string named = (*reply)["data"]["id"].AsString();
  record->LevelId = named.empty() ? levelId : named;
  Push(std::make_shared<LevelResConfig>(std::move(*record)));
}

void LoadPlayInfo::OnList(const std::string& text) {
  Log("{}", text);
  const std::optional<Json> reply = Json::Parse(text);
  // The levels come under "data"."lists"; a server that gives the array as "data" itself is
  // read the same way.
  Json data = reply ? (*reply)["data"] : Json();
  if (data.IsArray()) data = Json::Object({{"lists", std::move(data)}});
  std::optional<std::vector<LevelResConfig>> records =
      reply ? LevelResConfig::ParseList(data) : std::nullopt;
  if (!records || records->empty()) return Fail();
  // From the last to the first, so that the reply's first level is played first.
  std::vector<std::shared_ptr<LevelResConfig>> levels;
  for (LevelResConfig& record : *records) {
    levels.push_back(std::make_shared<LevelResConfig>(std::move(record)));
  }
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    OnlineGameManager::Instance().SetLevelResConfig(*level);
    pushed.push_back(*level);
  }
  // A kept picture completes at once, and a completion may end this load; so work on copies.
  const Ref<Component> runner = owner;
  const Action done = onCompleted, failed = onFail;
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    for (int index = 0; index < 2 && runner; ++index) {
      LoadAssetManager::Instance().RequestPicAsset(*level, *runner, index, done, failed);
    }
  }
}

void LoadPlayInfo::Push(const std::shared_ptr<LevelResConfig>& record) {
  OnlineGameManager::Instance().SetLevelResConfig(record);
  pushed.push_back(record);
  const Ref<Component> runner = owner;
  const Action done = onCompleted, failed = onFail;
  for (int index = 0; index < 2 && runner; ++index) {
    LoadAssetManager::Instance().RequestPicAsset(record, *runner, index, done, failed);
  }
}

void LoadPlayInfo::Fail() { Run(onFail); }

}  // namespace mirelune
