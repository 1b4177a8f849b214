/*
 * Shows a paged list of levels as a scrolling grid in which entries get a light slot and cells are
 * handed out by visible rows. Data goes from LoadData through RequestData to OnFeedsSuccess and
 * FillList; scrolling goes through OnValueChanged to PlaceVisibleCells and may ask for the next
 * page. minCellIndex and maxCellIndex hold the range last filled, its end exclusive. Derived lists
 * set listModelType before the base OnStart, which looks up the saved list by it, and then change
 * the request or the look of a cell.
 */
#include "community/hub/base_photo_list.h"

#include <algorithm>

#include "community/feeds/user_fav.h"
#include "community/hub/photo_feed_cell.h"
#include "community/levels/search_failure_dialog.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/net/login_helper.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/platform_utils.h"

namespace mirelune {

float BasePhotoList::RowHeight() const {
  // Without a grid the height is 1 rather than 0, because ComputeRows divides by it.
  return gridLayoutGroup ? gridLayoutGroup->cellSize.y + gridLayoutGroup->spacing.y : 1;
}

int BasePhotoList::Columns() const {
  return gridLayoutGroup ? std::max(gridLayoutGroup->columns, 1) : 1;
}

void BasePhotoList::OnStart() {
  isStart = true;
  if (loading) loading->SetActive(false);
  cellContainers.clear();
  cellReusePool.clear();
  listType = GetListType();
  if (scrollRect) scrollRect->onValueChanged.Add(*this, &BasePhotoList::OnValueChanged);

  if (ListModel* saved = OnlineGameManager::Instance().GetListData(listModelType)) {
    if (saved->feedModels && !saved->feedModels->empty() &&
        saved->enterIndex < static_cast<int>(saved->feedModels->size())) {
      // The vector is shared with the saved model, not copied, so pages appended later land in
      // both.
      feedModels = saved->feedModels;
      enterIndex = saved->enterIndex;
      loadedPage = saved->loadedPage;
      totalPages = saved->totalPages;
      FillList();
      return;
    }
  }
  feedModels = std::make_shared<std::vector<PhotoFeedModel>>();
  loadedPage = 0;
  LoadData(false);
}

void BasePhotoList::OnDestroy() {
  if (scrollRect) scrollRect->onValueChanged.Remove(*this);
}

void BasePhotoList::LoadData(bool isForceRequest) {
  // One request runs at a time, which lets OnValueChanged call this on every scroll event near the
  // end of the list.
  if (requestState == RequestState::Requesting) return;
  requestState = RequestState::Requesting;
  if (loading) loading->SetActive(true);
  if (retryBtn) retryBtn->Owner().SetActive(false);
  RequestData(isForceRequest);
}

void BasePhotoList::RequestData(bool isForceRequest) {
  // When all pages are loaded, the last one is asked for again: with 5 of 5 loaded, loadedPage
  // drops to 4 and page 5 is requested.
  if (totalPages != 0 && loadedPage >= totalPages) loadedPage = totalPages - 1;
  const int page = loadedPage + 1;
  Send<ApiLevelFeed>([this, page, isForceRequest](ApiLevelFeed& feed) {
    feed.Request(listType, page, isForceRequest);
  });
}

void BasePhotoList::OnFeedsSuccess(const std::string& data) {
  requestState = RequestState::Done;
  if (loading) loading->SetActive(false);
  const PhotoFeedModelList page = ApiLevelFeed::ParseResponse(data);
  AppendNewEntries(*feedModels, page.PhotoFeedModels);
  // Advances only on success, so a retry after an error asks for the same page.
  loadedPage += 1;
  totalPages = page.PagesCount;
  FillList();
}

void BasePhotoList::OnFeedsError(const std::string&) {
  requestState = RequestState::Fail;
  if (loading) loading->SetActive(false);
  if (retryBtn) retryBtn->Owner().SetActive(true);
}

void BasePhotoList::FillList() {
  isFilled = true;
  if (scrollContent) scrollContent->SetActive(true);
  // The hint goes as soon as there is something to show, as after a Refresh that found levels.
  if (nullHint) nullHint->SetActive(feedModels->empty());
  if (!scrollContent) return;
  // Adds only the slots that are lacking. Those from earlier pages, or from before a refresh, are
  // used again.
  while (cellContainers.size() < feedModels->size()) {
    const int index = static_cast<int>(cellContainers.size());
    auto* slot = InstantiateAt<PhotoFeedCellContainer>(containerTemplate, *scrollContent);
    // Without this the loop would not end when no slot can be made, as the count would stay the
    // same.
    if (!slot) break;
    PlaceSlot(slot->Owner(), index);
    slot->Owner().SetActive(false);  // Until it holds a cell.
    cellContainers.emplace_back(*slot);
  }
  // Rounds up, so that a part-filled last row counts: 7 levels in 2 columns take 4 rows.
  const int rows = (static_cast<int>(feedModels->size()) + Columns() - 1) / Columns();
  scrollContent->sizeDelta.y = rows * RowHeight();
  Timer::Schedule(
      FirstPlaceDelay,
      [this] {
        // Only the first fill moves the content to the entry the player left from. Later pages
        // leave the scroll position alone.
        if (isStart) {
          isStart = false;
          if (scrollContent) scrollContent->anchoredPosition = {0, enterIndex * RowHeight()};
        }
        PlaceVisibleCells();
      },
      *this);
}

// Centres the row on the content's top edge; x is the middle of the cell and y its top. With two
// columns of 100 and a gap of 20, a row is 220 wide and the columns stand at -60 and 60. Index 5
// falls in row 2, column 1.
void BasePhotoList::PlaceSlot(Node& slot, int index) const {
  const Vec2 cell = gridLayoutGroup ? gridLayoutGroup->cellSize : Vec2{};
  const Vec2 gap = gridLayoutGroup ? gridLayoutGroup->spacing : Vec2{};
  const int columns = Columns();
  const float rowWidth = columns * cell.x + (columns - 1) * gap.x;
  const int row = index / columns, column = index % columns;
  slot.Floating();
  slot.Pin(anchor::Top,
           {-rowWidth / 2 + cell.x / 2 + column * (cell.x + gap.x), -row * RowHeight()});
  slot.pivot = anchor::Top;
  slot.Sized(cell);
}

void BasePhotoList::OnValueChanged(Vec2) {
  // After Empty the content may still move while the list waits for data, and there is nothing to
  // place until FillList has run.
  if (!isFilled) return;
  PlaceVisibleCells();
  const int count = static_cast<int>(feedModels->size());
  // PagesAhead is compared with entries, not pages: the next page is requested once the filled
  // range ends within that many entries of the list's end. After a failed request, scrolling here
  // also tries again.
  if (loadedPage < totalPages && maxCellIndex > count - PagesAhead) LoadData(false);
}

void BasePhotoList::PlaceVisibleCells() {
  ComputeRows();
  PlaceCells();
}

void BasePhotoList::ComputeRows() {
  const float viewport = scrollRect ? scrollRect->Owner().Height() : 0;
  const float y = scrollContent ? scrollContent->anchoredPosition.y : 0;
  const float h = RowHeight();
  // With rows of 200, a viewport of 900 and the content at 450, this gives 2 and 7: rows 2 to 6
  // are at least partly in view. Content pulled past the top can give a negative row, which
  // PlaceCells raises to 0.
  minRowIndex = static_cast<int>(y / h);
  maxRowIndex = static_cast<int>((viewport + y) / h) + 1;
}

void BasePhotoList::PlaceCells() {
  const int columns = Columns();
  const int count = static_cast<int>(feedModels->size());
  const int first = std::max(minRowIndex * columns, 0);
  const int end = std::min(maxRowIndex * columns, count);
  // Most scroll events stay within the same rows, and then no cell is touched.
  if (first == minCellIndex && end == maxCellIndex) return;
  const int oldMin = minCellIndex, oldMax = maxCellIndex;
  if (oldMin < first) {
    // Going from cells 4–11 to 8–15 recycles 4 to 7 here, and the loop below then needs cells for
    // 12 to 15. The bound at oldMax matters on a long jump down, where the new range starts beyond
    // the old one.
    for (int i = oldMin; i < first && i < oldMax; ++i) RecycleCell(i);
  }
  if (end >= oldMin) {
    for (int i = end; i < oldMax; ++i) RecycleCell(i);
  }
  const int slots = static_cast<int>(cellContainers.size());
  for (int i = first; i < end && i < slots; ++i) {
    // Only slots that were outside the old range need a cell, but ElementInit runs for the whole
    // range, so cells that stayed are filled again too.
    if (i < oldMin || i >= oldMax) GiveCell(i);
    if (PhotoFeedCellContainer* slot = cellContainers[i]) ElementInit(*slot, (*feedModels)[i], i);
  }
  minCellIndex = first;
  maxCellIndex = end;
}

void BasePhotoList::RecycleCell(int index) {
  if (index < 0 || index >= static_cast<int>(cellContainers.size())) return;
  PhotoFeedCellContainer* slot = cellContainers[index];
  if (!slot || !slot->Element()) return;
  // Goes into the pool before the slot lets go of it, since the slot is where the cell is looked
  // up.
  cellReusePool.emplace_back(*slot->Element());
  slot->SetElement(nullptr);
}

void BasePhotoList::GiveCell(int index) {
  PhotoFeedCellContainer* slot = cellContainers[index];
  if (!slot) return;
  PhotoFeedCell* cell = nullptr;
  // A pooled reference may be empty because its cell has been destroyed, so entries are popped
  // until a live one turns up or the pool runs out.
  while (!cell && !cellReusePool.empty()) {
    cell = cellReusePool.back();
    cellReusePool.pop_back();
  }
  if (cell) {
    cell->Owner().SetParent(slot->Owner(), false);
    cell->Owner().anchoredPosition = {0, 0};
  } else {
    cell = InstantiateAt<PhotoFeedCell>(cellTemplate, slot->Owner());
  }
  // This may be null when no cell could be made; ElementInit checks for that.
  slot->SetElement(cell);
}

// Works from the current range, so it has to run before Empty sets both ends to 0.
void BasePhotoList::RecycleAll() {
  for (int i = minCellIndex; i < maxCellIndex; ++i) RecycleCell(i);
}

void BasePhotoList::ElementInit(PhotoFeedCellContainer& cellContainer,
                                const PhotoFeedModel& levelCellInfo, int) {
  PhotoFeedCell* cell = cellContainer.Element();
  if (!cell) return;
  cell->SetFeedModel(levelCellInfo);
  cell->SetCellClickListener([this](const PhotoFeedModel& feedModel) { OnCellClicked(feedModel); });
  // A pooled cell may have been marked hot at an earlier index, so the mark is cleared each time.
  // PhotoLevelList sets it again after this call.
  cell->SetIsHot(false);
}

void BasePhotoList::OnCellClicked(const PhotoFeedModel& feedModel) {
  const auto found = std::find(feedModels->begin(), feedModels->end(), feedModel);
  // An entry that is not found gives the list's size. OnStart refuses a saved index that high and
  // loads from the first page instead.
  enterIndex = static_cast<int>(found - feedModels->begin());
  OnlineGameManager::Instance().SetOnlineType(OnlineType::CommonLevle);
  SceneNavigator::GotoPhotoBattle(*feedModels, feedModel, *this, Guard([this] {
    OnlineGameManager::Instance().SetListData(listModelType,
                                              {feedModels, enterIndex, loadedPage, totalPages});
  }),
                                  [] { SearchFailureDialog::ShowDialog(); });
}

void BasePhotoList::OnOnlineBattleClicked(const PhotoFeedModel& feedModel) {
  const auto found = std::find(feedModels->begin(), feedModels->end(), feedModel);
  enterIndex = static_cast<int>(found - feedModels->begin());
  OnlineGameManager& manager = OnlineGameManager::Instance();
  manager.LevelResClear();
  manager.SetOnlineType(OnlineType::CommonLevle);
  SceneNavigator::GotoOnlineBattle(*feedModels, feedModel, 3, *this, Guard([this] {
    OnlineGameManager::Instance().SetListData(listModelType,
                                              {feedModels, enterIndex, loadedPage, totalPages});
  }),
                                   [] { SearchFailureDialog::ShowDialog(); });
}

void BasePhotoList::Empty() {
  if (scrollContent) scrollContent->SetActive(false);
  // The cells in place go back to the pool, so that no old entry shows in the new grid.
  RecycleAll();
  feedModels->clear();
  isFilled = false;
  // With totalPages at 0 the cap in RequestData does not apply, so the next request is for page 1.
  loadedPage = totalPages = minCellIndex = maxCellIndex = 0;
}

void BasePhotoList::OnRefreshClick() {
  Empty();
  if (scrollContent) DoAnchorPos(*scrollContent, {0, 0}, RefreshSlideSeconds);
  LoadData(true);
  PlatformUtils::ReportEvent("online", "home", "refresh");
}

void BasePhotoList::Restart() {
  Empty();
  // The requests are dropped and the state reset before LoadData, which would otherwise return
  // because one is still marked as running.
  currentRequest.reset();
  previousRequest.reset();
  requestState = RequestState::None;
  if (nullHint) nullHint->SetActive(false);
  if (scrollContent) scrollContent->anchoredPosition = {0, 0};
  LoadData(false);
}

void BasePhotoList::CheckLoad() {
  // A hidden list does nothing here, so its pending state is dealt with on a later call, when it
  // is active.
  if (!Owner().IsActive()) return;
  switch (requestState) {
    case RequestState::Fail:
      if (retryBtn) retryBtn->Owner().SetActive(true);
      break;
    case RequestState::Requesting:
      // A request cut off while the list was hidden is sent again.
      requestState = RequestState::Done;
      LoadData(false);
      break;
    case RequestState::Done:
      // Reached only after a request has finished, so the hint does not show while an empty list
      // is still waiting for its first answer.
      if (feedModels->empty() && nullHint) nullHint->SetActive(true);
      break;
    case RequestState::None:
      break;
  }
}

void BasePhotoList::ScrollToCell(int index) {
  if (!scrollContent) return;
  scrollContent->anchoredPosition.y = std::max(0.f, RowHeight() * (index - 1));
}

void PhotoLevelList::OnStart() {
  listModelType = ListType::Photo;
  BasePhotoList::OnStart();
  if (retryBtn) retryBtn->onClick.Add(*this, [this] { RefreshData(); });
}

void PhotoLevelList::ElementInit(PhotoFeedCellContainer& cellContainer,
                                 const PhotoFeedModel& levelCellInfo, int index) {
  BasePhotoList::ElementInit(cellContainer, levelCellInfo, index);
  if (PhotoFeedCell* cell = cellContainer.Element()) cell->SetIsHot(index < HotCells);
}

namespace {

std::string StoredPlayerId() {
  const std::optional<UserInfo> player = LoginHelper::GetLoginUserInfo();
  // A player who is not logged in has the id "", so logging in or out counts as a change of player
  // in CheckPlayer.
  return player ? player->Id.value_or("") : std::string();
}

}  // namespace

void UserPostsList::OnStart() {
  listModelType = ListType::Post;
  owner = StoredPlayerId();
  BasePhotoList::OnStart();
}

void UserPostsList::CheckPlayer() {
  // owner has no value until OnStart has run, so an earlier call does not restart a list that has
  // yet to make its first request.
  if (!owner || *owner == StoredPlayerId()) return;
  // Updated before Restart, so that the next call finds the same player and leaves the new request
  // alone.
  owner = StoredPlayerId();
  Restart();
}

void UserPostsList::ElementInit(PhotoFeedCellContainer& cellContainer,
                                const PhotoFeedModel& levelCellInfo, int index) {
  BasePhotoList::ElementInit(cellContainer, levelCellInfo, index);
  if (PhotoFeedCell* cell = cellContainer.Element()) cell->HightLightLike();
}

void UserPlayHistoryList::OnStart() {
  listModelType = ListType::PlayedHistory;
  BasePhotoList::OnStart();
}

// The levels played last, the latest first: a level played today is the one a player looks for.
void UserPlayHistoryList::RequestData(bool) {
  const std::vector<std::string>& played = UserFav::Instance().historyList;
  const std::size_t asked = std::min(played.size(), static_cast<std::size_t>(Asked));
  // New ids are appended to the history, so reading it from the back gives the latest first: for
  // a, b, c, d and an Asked of 3, the request holds d, c, b. An empty history still sends a
  // request, with no ids.
  const std::vector<std::string> ids(played.rbegin(), played.rbegin() + asked);
  Send<ApiLevelList>([ids](ApiLevelList& list) { list.Request(ids); });
}

void UserPlayHistoryList::ElementInit(PhotoFeedCellContainer& cellContainer,
                                      const PhotoFeedModel& levelCellInfo, int index) {
  BasePhotoList::ElementInit(cellContainer, levelCellInfo, index);
  if (PhotoFeedCell* cell = cellContainer.Element()) cell->HightLightLike();
}

}  // namespace mirelune
