// The community's play state for the run: the user levels waiting to be played, the kind of play,
// and the saved state of each feed list, so that the hub can be rebuilt after a play and Next can
// walk on through the list.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "community/levels/level_res_config.h"
#include "foundation/net/photo_feed_model.h"
#include "foundation/singleton.h"

namespace mirelune {

enum class OnlineType { CommonLevle = 0, ChallengeLevel = 1 };

enum class ListType { Photo = 0, Post = 1, PlayedHistory = 2 };

// A feed's entries, shared between a hub list and its saved state.
using FeedModels = std::shared_ptr<std::vector<PhotoFeedModel>>;

// Appends the entries of `more` that `entries` does not list yet, in their order. A level is
// listed once: a page asked for after new levels came in begins with the end of the page before.
void AppendNewEntries(std::vector<PhotoFeedModel>& entries,
                      const std::vector<PhotoFeedModel>& more);

// The saved state of one feed list.
struct ListModel {
  FeedModels feedModels;  // The very list of the hub list that saved it.
  int enterIndex = 0;     // The entry opened last.
  int loadedPage = 0;     // Pages fetched.
  int totalPages = 0;     // The page count of the last reply.
};

// What a feed list hands over when it is saved.
struct ListState {
  FeedModels feedModels;
  int enterIndex = 0;
  int loadedPage = 0;
  int totalPages = 0;
};

class OnlineRequest {
 public:
  OnlineType onlineType = OnlineType::CommonLevle;
  // The level to play next is last.
  std::vector<std::shared_ptr<LevelResConfig>> levelResConfigs;
  // The levels taken for play, the last taken last; kept for a retry.
  std::vector<std::shared_ptr<LevelResConfig>> oldLevelResConfig;
};

class OnlineList {
 public:
  std::map<ListType, ListModel> listDic;
  ListType currentListType = ListType::Photo;
};

class OnlineGameManager : public Singleton<OnlineGameManager> {
 public:
  OnlineRequest onlineRequest;
  OnlineList onlineList;

  void SetLevelResConfig(std::shared_ptr<LevelResConfig> config);
  // Takes the top level for play, keeping it on the old stack; none when no level waits.
  std::shared_ptr<LevelResConfig> GetLevelResConfig();
  // Puts the level taken last back on top, for a retry.
  void LevelResRevert();
  void LevelResClear();
  // Takes these levels off the play stack, wherever they lie.
  void LevelResRemove(const std::vector<std::shared_ptr<LevelResConfig>>& configs);
  // The differences of all the waiting levels, and of each from the top down.
  int GetConfigPosCount() const;
  std::vector<int> GetConfigPosCountList() const;
  int LevelResCount() const { return static_cast<int>(onlineRequest.levelResConfigs.size()); }

  void SetOnlineType(OnlineType type) { onlineRequest.onlineType = type; }
  OnlineType GetOnlineType() const { return onlineRequest.onlineType; }

  void SetListData(ListType type, const ListState& list);
  // The saved state of `type`, or of the list saved last; none when it was never saved.
  ListModel* GetListData(ListType type);
  ListModel* GetListData() { return GetListData(onlineList.currentListType); }
  ListType GetCurrentListType() const { return onlineList.currentListType; }
  void AddFeedModels(ListType type, const std::vector<PhotoFeedModel>& models);
  // At a logout: the saved list of the player's own levels is dropped, and the hub opens on the
  // public feed again, not on a page that belongs to nobody.
  // After the player has changed what the feeds show (a level sent, a name given at a sign-in):
  // the saved public feed and the player's own list, and the feed pages kept from before, are
  // out of date; the hub asks for them afresh.
  void ForgetFeeds();
  // The saved state of `type` no longer matches the list, which is built afresh.
  void ForgetList(ListType type) { onlineList.listDic.erase(type); }
  void ForgetPlayersList() {
    onlineList.listDic.erase(ListType::Post);
    onlineList.currentListType = ListType::Photo;
  }
};

}  // namespace mirelune
