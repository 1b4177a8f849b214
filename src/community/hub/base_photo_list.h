// A paged, scrolling grid of level cells in the hub, fetched page by page from the game server as
// the player scrolls. Only the cells of the rows in view exist; they are reused as the grid moves.
// The grid's state is saved when a tapped level has loaded, and rebuilt from there when the hub
// opens again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "community/levels/online_game_manager.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "foundation/net/server_requests.h"

namespace mirelune {

class AnimatedButton;
class GridLayout;
class PhotoFeedCell;
class PhotoFeedCellContainer;
class ScrollView;

enum class RequestState { None = 0, Done = 1, Requesting = 2, Fail = 3 };

class BasePhotoList : public Component {
 public:
  static constexpr float FirstPlaceDelay = 0.01f;
  static constexpr float RefreshSlideSeconds = 0.5f;
  static constexpr int PagesAhead = 3;  // Entries left below the last placed cell.

  // Set by the template.
  Wired<Node> nullHint{"nullHint"};
  Wired<Node> scrollContent{"scrollContent"};
  std::string containerTemplate;
  std::string cellTemplate;
  Wired<ScrollView> scrollRect{"scrollRect"};
  // Gives the columns, the cell size and the spacing; the list places the slots itself.
  Wired<GridLayout> gridLayoutGroup{"gridLayoutGroup"};
  Wired<Node> loading{"loading"};
  Wired<AnimatedButton> retryBtn{"retryBtn"};

  std::vector<Ref<PhotoFeedCellContainer>> cellContainers;
  std::vector<Ref<PhotoFeedCell>> cellReusePool;
  int minCellIndex = 0, maxCellIndex = 0;
  int minRowIndex = 0, maxRowIndex = 0;
  RequestState requestState = RequestState::None;
  bool isFilled = false;
  bool isStart = false;
  int listType = 1;
  FeedModels feedModels = std::make_shared<std::vector<PhotoFeedModel>>();
  int enterIndex = 0;
  int loadedPage = 0;
  int totalPages = 0;
  ListType listModelType = ListType::Photo;

  void OnCellClicked(const PhotoFeedModel& feedModel);
  // The three-level run's entry; only on a list of at least three distinct entries.
  void OnOnlineBattleClicked(const PhotoFeedModel& feedModel);
  void OnRefreshClick();
  void OnValueChanged(Vec2 value);
  void LoadData(bool isForceRequest);
  void ScrollToCell(int index);

  virtual void RefreshData() { LoadData(false); }
  virtual void CheckLoad();
  virtual int GetListType() const = 0;
  virtual void RequestData(bool isForceRequest);
  virtual void OnFeedsSuccess(const std::string& data);
  virtual void OnFeedsError(const std::string& error);
  virtual void FillList();
  virtual void ElementInit(PhotoFeedCellContainer& cellContainer,
                           const PhotoFeedModel& levelCellInfo, int index);

  float RowHeight() const;
  int Columns() const;
  // The number of entries that have a cell in place.
  int PlacedCells() const { return maxCellIndex - minCellIndex; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

  // Drops every entry and the cells that show them, and forgets the paging.
  void Empty();
  // Empties the list and asks for its first page again, past any reply still under way.
  void Restart();

  // Sends a feed request on the list's object, with the list's success and error steps. Only the
  // request sent last is heard: one sent again, or sent afresh for another player, would otherwise
  // add its page a second time.
  template <class Api, class Sending>
  void Send(Sending send) {
    auto request = std::make_unique<Api>(Owner());
    const int serial = ++sentRequests;
    request->OnSuccess = request->OnCacheRestore = [this, serial](const std::string& text) {
      if (serial == sentRequests) OnFeedsSuccess(text);
    };
    request->OnError = [this, serial](const std::string& text) {
      if (serial == sentRequests) OnFeedsError(text);
    };
    Api& sent = *request;
    // The request before may be the one calling; it goes with the next.
    previousRequest = std::move(currentRequest);
    currentRequest = std::move(request);
    send(sent);
  }

 private:
  void PlaceVisibleCells();
  void ComputeRows();
  void PlaceCells();
  void RecycleCell(int index);
  void GiveCell(int index);
  void PlaceSlot(Node& slot, int index) const;
  void RecycleAll();

  std::unique_ptr<BaseAPI> currentRequest;
  std::unique_ptr<BaseAPI> previousRequest;
  int sentRequests = 0;
};

// The public feed; its first ten cells carry the "hot" tag.
class PhotoLevelList final : public BasePhotoList {
 public:
  static constexpr int HotCells = 10;

  int GetListType() const override { return 1; }
  void ElementInit(PhotoFeedCellContainer& cellContainer, const PhotoFeedModel& levelCellInfo,
                   int index) override;

 protected:
  void OnStart() override;
};

// The player's own levels.
class UserPostsList final : public BasePhotoList {
 public:
  int GetListType() const override { return 2; }
  void ElementInit(PhotoFeedCellContainer& cellContainer, const PhotoFeedModel& levelCellInfo,
                   int index) override;
  // After another player has signed in, the list is started again with that player's levels.
  void CheckPlayer();

 protected:
  void OnStart() override;

 private:
  std::optional<std::string> owner;  // Whose levels the list holds, once it has started.
};

// The levels the player has played, asked for by their ids.
class UserPlayHistoryList final : public BasePhotoList {
 public:
  static constexpr int Asked = 20;

  int GetListType() const override { return 1; }
  void RequestData(bool isForceRequest) override;
  void ElementInit(PhotoFeedCellContainer& cellContainer, const PhotoFeedModel& levelCellInfo,
                   int index) override;

 protected:
  void OnStart() override;
};

}  // namespace mirelune
