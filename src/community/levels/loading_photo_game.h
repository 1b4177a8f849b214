// Loads user levels for play: one by id, the entry after a given one of a feed (fetching the next
// page of the public feed past its end), or a group in one request. It shows the busy dialog
// meanwhile and reports completion once every picture is in. One load runs at a time: a new one
// ends the one before, and a load that fails or is given up leaves nothing on the play stack.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "community/levels/load_play_info.h"
#include "community/levels/online_game_manager.h"
#include "foundation/ports.h"

namespace mirelune {

class ApiLevelFeed;

class LoadingPhotoGame final : public PhotoGameLoader {
 public:
  static constexpr const char* LoadingTitle = "Loading Level…";

  ~LoadingPhotoGame() override;

  void LoadEnter(const std::string& levelId, Component& owner, Action onCompleted,
                 Action onError) override;
  void LoadListEnter(const std::vector<std::string>& levelIds, int count, Component& owner,
                     Action onCompleted, Action onError) override;
  void LoadEnter(const std::vector<PhotoFeedModel>& feedModels, PhotoFeedModel& feedModel,
                 Component& owner, Action onCompleted, Action onError) override;
  // The next page of the public feed, and its first level.
  void FeedOutOfBounds(Component& owner, Action onCompleted, Action onError);
  void RequestData(bool isForceRequest);

  Action onCompleted;
  Action onError;
  Ref<Component> owner;
  int donePicCount = 0;
  PhotoFeedModelList photoFeedModelList;
  ListType currentListType = ListType::Photo;

  // Whether a load is under way.
  bool IsLoading() const { return current != nullptr; }

 private:
  struct Load {
    int serial = 0;
    std::int64_t endedOnFrame = 0;
    Ref<Node> carrier;
    std::unique_ptr<LoadPlayInfo> info;
    std::unique_ptr<ApiLevelFeed> feed;
  };

  // Ends the load under way, if any, taking its levels off the play stack.
  void Abandon();
  Load& Begin(Component& owner, Action onCompleted, Action onError);
  // Begins a load of levels to play: the play stack emptied, the loading dialog up, and the level
  // loader made on the carrier.
  Load& BeginLevels(Component& owner, Action onCompleted, Action onError);
  bool IsCurrent(int serial) const { return current && current->serial == serial; }
  void OnLoadCompleted(int serial);
  void OnLoadListCompleted(int serial, int count);
  void OnLoadFail(int serial);
  void OnFeedsSuccess(int serial, const std::string& text);
  void OnFeedsError(int serial);
  // Drops the carrier. The load itself may be the one calling, so it is freed a frame later.
  void Retire();

  std::unique_ptr<Load> current;
  std::vector<std::unique_ptr<Load>> retired;
  int serials = 0;
};

}  // namespace mirelune
