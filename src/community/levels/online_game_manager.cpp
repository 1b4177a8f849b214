/*
 * Holds two stacks of levels and a map of saved feed lists. A level is pushed on the waiting
 * stack, moves to the old stack when it is taken for play, and returns from there on a revert;
 * clearing and removing touch the waiting stack alone. SetListData replaces a list's state as a
 * whole, while AddFeedModels extends its entries.
 */
#include "community/levels/online_game_manager.h"

#include <algorithm>

#include "foundation/net/server_requests.h"

namespace mirelune {

void OnlineGameManager::SetLevelResConfig(std::shared_ptr<LevelResConfig> config) {
  if (config) onlineRequest.levelResConfigs.push_back(std::move(config));
}

std::shared_ptr<LevelResConfig> OnlineGameManager::GetLevelResConfig() {
  std::vector<std::shared_ptr<LevelResConfig>>& waiting = onlineRequest.levelResConfigs;
  if (waiting.empty()) return nullptr;
  std::shared_ptr<LevelResConfig> top = std::move(waiting.back());
  waiting.pop_back();
  // The old stack and the caller share one record, so a retry gets the same object back with its
  // loaded textures.
  onlineRequest.oldLevelResConfig.push_back(top);
  return top;
}

void OnlineGameManager::LevelResRevert() {
  std::vector<std::shared_ptr<LevelResConfig>>& old = onlineRequest.oldLevelResConfig;
  if (old.empty()) return;
  onlineRequest.levelResConfigs.push_back(std::move(old.back()));
  old.pop_back();
}

void OnlineGameManager::LevelResClear() { onlineRequest.levelResConfigs.clear(); }

void OnlineGameManager::LevelResRemove(
    const std::vector<std::shared_ptr<LevelResConfig>>& configs) {
  // Records are matched by pointer, not by LevelId: another record of the same level stays on the
  // stack.
  std::erase_if(onlineRequest.levelResConfigs, [&configs](const auto& config) {
    return std::find(configs.begin(), configs.end(), config) != configs.end();
  });
}

int OnlineGameManager::GetConfigPosCount() const {
  int count = 0;
  for (const int each : GetConfigPosCountList()) count += each;
  return count;
}

std::vector<int> OnlineGameManager::GetConfigPosCountList() const {
  std::vector<int> counts;
  const std::vector<std::shared_ptr<LevelResConfig>>& waiting = onlineRequest.levelResConfigs;
  // Levels pushed with 5, 3 and then 7 differences are listed as 7, 3, 5, the order in which they
  // will be played.
  for (auto level = waiting.rbegin(); level != waiting.rend(); ++level) {
    counts.push_back(static_cast<int>((*level)->ItemsPos.size()));
  }
  return counts;
}

void OnlineGameManager::ForgetFeeds() {
  ForgetList(ListType::Photo);
  ForgetList(ListType::Post);
  BaseAPI::ForgetKeptReplies(ApiLevelFeed::Path);
}

void OnlineGameManager::SetListData(ListType type, const ListState& list) {
  onlineList.currentListType = type;
  ListModel& model = onlineList.listDic[type];
  model.enterIndex = list.enterIndex;
  model.loadedPage = list.loadedPage;
  model.totalPages = list.totalPages;
  // The pointer is shared, so entries that AddFeedModels appends later also appear in the list
  // that handed it over.
  model.feedModels = list.feedModels;
}

ListModel* OnlineGameManager::GetListData(ListType type) {
  const auto found = onlineList.listDic.find(type);
  // The pointer leads into the map: it stays valid while other types are added, but not after
  // ForgetList has erased this type.
  return found == onlineList.listDic.end() ? nullptr : &found->second;
}

void AppendNewEntries(std::vector<PhotoFeedModel>& entries,
                      const std::vector<PhotoFeedModel>& more) {
  for (const PhotoFeedModel& entry : more) {
    // Entries just appended are checked too: A, B extended by B, C, C becomes A, B, C. The entry
    // already held is kept and not updated.
    const bool listed = std::ranges::any_of(
        entries, [&entry](const PhotoFeedModel& held) { return held.LevelID == entry.LevelID; });
    if (!listed) entries.push_back(entry);
  }
}

void OnlineGameManager::AddFeedModels(ListType type, const std::vector<PhotoFeedModel>& models) {
  ListModel& model = onlineList.listDic[type];
  if (!model.feedModels) model.feedModels = std::make_shared<std::vector<PhotoFeedModel>>();
  AppendNewEntries(*model.feedModels, models);
}

}  // namespace mirelune
