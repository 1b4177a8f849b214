/*
 * Drives each load through a Load object that is current until it ends. Begin retires the earlier
 * load, stores the caller's actions and opens a new Load with its own serial and carrier node.
 * Replies and picture completions come back with that serial and are dropped unless it is still
 * the current one. A load ends through Retire, directly or by way of Abandon, and then the stored
 * action, the failure dialog or the hub follows. Walking past the end of the public feed asks for
 * its next page first and plays on from there.
 */
#include "community/levels/loading_photo_game.h"

#include <algorithm>

#include "community/levels/search_failure_dialog.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/net/server_requests.h"
#include "foundation/scenes/scene_navigator.h"

namespace mirelune {

LoadingPhotoGame::~LoadingPhotoGame() {
  // The stage may be gone already when the run ends.
  current.reset();
  retired.clear();
}

// Takes off just the records that this load pushed; a load of a feed page has no info and has
// pushed none. The removal must come before Retire, which moves current away.
void LoadingPhotoGame::Abandon() {
  if (!current) return;
  if (current->info) OnlineGameManager::Instance().LevelResRemove(current->info->Pushed());
  Retire();
}

// Needs a current load. Afterwards current is null, so IsCurrent turns down any callback of the
// retired load that still arrives.
void LoadingPhotoGame::Retire() {
  if (Node* carrier = current->carrier) carrier->Destroy();
  current->endedOnFrame = Time::Frame();
  retired.push_back(std::move(current));
}

LoadingPhotoGame::Load& LoadingPhotoGame::Begin(Component& caller, Action completed,
                                                Action failed) {
  Abandon();
  // A load that ended on frame 120 survives a Begin on frame 120, which its own callback may have
  // caused, and is freed by the first Begin on a later frame. Until then it stays in retired.
  std::erase_if(retired, [](const auto& load) { return load->endedOnFrame < Time::Frame(); });
  onCompleted = std::move(completed);
  onError = std::move(failed);
  owner = caller;
  donePicCount = 0;
  current = std::make_unique<Load>();
  // Each load gets a number that no earlier one had, so a late callback cannot be taken for one of
  // the new load.
  current->serial = ++serials;
  current->carrier = Stage::Current().SceneRoot().AddChild("LoadingPhotoGame");
  return *current;
}

LoadingPhotoGame::Load& LoadingPhotoGame::BeginLevels(Component& caller, Action completed,
                                                      Action failed) {
  Load& load = Begin(caller, std::move(completed), std::move(failed));
  // The levels are played on their own, whatever an earlier play left waiting.
  OnlineGameManager& manager = OnlineGameManager::Instance();
  // This empties the waiting levels only; those already taken for play stay on the old stack.
  manager.LevelResClear();
  manager.SetOnlineType(OnlineType::CommonLevle);
  LevelTransitionDialog::StartLoading(LoadingTitle);
  load.info = std::make_unique<LoadPlayInfo>(*load.carrier, caller);
  return load;
}

void LoadingPhotoGame::LoadEnter(const std::string& levelId, Component& caller, Action completed,
                                 Action failed) {
  Load& load = BeginLevels(caller, std::move(completed), std::move(failed));
  // The callbacks carry the number and not the reference, because the Load may have been retired
  // or freed by the time they run.
  const int serial = load.serial;
  load.info->LoadInfo(
      levelId, [this, serial] { OnLoadCompleted(serial); }, [this, serial] { OnLoadFail(serial); });
}

void LoadingPhotoGame::LoadListEnter(const std::vector<std::string>& levelIds, int count,
                                     Component& caller, Action completed, Action failed) {
  Load& load = BeginLevels(caller, std::move(completed), std::move(failed));
  const int serial = load.serial;
  load.info->LoadInfos(
      levelIds, [this, serial, count] { OnLoadListCompleted(serial, count); },
      [this, serial] { OnLoadFail(serial); });
}

void LoadingPhotoGame::OnLoadCompleted(int serial) {
  if (!IsCurrent(serial)) return;
  ++donePicCount;
  // Every level pushed by this load has two pictures; a list may bring fewer levels than asked.
  const std::size_t levels = std::max<std::size_t>(current->info->Pushed().size(), 1);
  // Three pushed levels need six completions: the fifth returns here and the sixth goes on. The
  // target is steady because a list reply pushes all its levels before it asks for the first
  // picture.
  if (static_cast<std::size_t>(donePicCount) < 2 * levels) return;
  // The action is copied and the state is reset before it runs, because it may start another load,
  // which overwrites onCompleted and donePicCount.
  const Action completed = onCompleted;
  Retire();
  donePicCount = 0;
  Run(completed);
}

void LoadingPhotoGame::OnLoadListCompleted(int serial, int count) {
  // The reply decides how many levels come: `count` says only how many were asked for, and a
  // reply with fewer must not leave the load waiting for pictures that will never come.
  static_cast<void>(count);
  OnLoadCompleted(serial);
}

// The first failed picture ends the whole load, also when other levels of the list are complete.
// Further failures of the same load stop at the serial check, so they do not run the action or
// open the dialog again.
void LoadingPhotoGame::OnLoadFail(int serial) {
  if (!IsCurrent(serial)) return;
  const Action failed = onError;
  Abandon();
  donePicCount = 0;
  Run(failed);
  LevelTransitionDialog::EndLoading(true);
  SearchFailureDialog::ShowDialog();
}

void LoadingPhotoGame::LoadEnter(const std::vector<PhotoFeedModel>& feedModels,
                                 PhotoFeedModel& feedModel, Component& caller, Action completed,
                                 Action failed) {
  const auto found = std::find(feedModels.begin(), feedModels.end(), feedModel);
  // In a feed of five, the entry at position 2 gives 3, and the last one, at 4, gives 5, which is
  // past the end. An entry that is not in the feed gives 0, so play starts with the first.
  const std::size_t next =
      found == feedModels.end() ? 0 : static_cast<std::size_t>(found - feedModels.begin()) + 1;
  if (next < feedModels.size()) {
    // feedModel is the caller's own variable: it moves on to the entry being loaded, so that the
    // next call continues from there.
    feedModel = feedModels[next];
    LoadEnter(feedModel.LevelID, caller, std::move(completed), std::move(failed));
    return;
  }
  // Fixed before the page is requested, since OnFeedsSuccess files the reply under this list type.
  currentListType = OnlineGameManager::Instance().GetCurrentListType();
  if (currentListType == ListType::Photo) {
    FeedOutOfBounds(caller, std::move(completed), std::move(failed));
  } else {
    SceneNavigator::GotoBattleMain();
  }
}

void LoadingPhotoGame::FeedOutOfBounds(Component& caller, Action completed, Action failed) {
  Begin(caller, std::move(completed), std::move(failed));
  LevelTransitionDialog::StartLoading(LoadingTitle);
  RequestData(false);
}

void LoadingPhotoGame::RequestData(bool isForceRequest) {
  const ListModel* photo = OnlineGameManager::Instance().GetListData(ListType::Photo);
  // With 2 of 3 pages loaded, page 3 is requested; with 3 of 3, the hub opens instead. The request
  // lives on the current load and its carrier, so Begin must have run before.
  if (!photo || photo->loadedPage >= photo->totalPages || !current || !current->carrier) {
    if (current) Retire();
    SceneNavigator::GotoBattleMain();
    return;
  }
  current->feed = std::make_unique<ApiLevelFeed>(*current->carrier);
  const int serial = current->serial;
  current->feed->OnSuccess = current->feed->OnCacheRestore =
      [this, serial](const std::string& text) { OnFeedsSuccess(serial, text); };
  current->feed->OnError = [this, serial](const std::string&) { OnFeedsError(serial); };
  current->feed->Request(1, photo->loadedPage + 1, isForceRequest);
}

void LoadingPhotoGame::OnFeedsSuccess(int serial, const std::string& text) {
  if (!IsCurrent(serial)) return;
  photoFeedModelList = ApiLevelFeed::ParseResponse(text);
  const std::vector<PhotoFeedModel>& page = photoFeedModelList.PhotoFeedModels;
  if (page.empty()) {
    Retire();
    SceneNavigator::GotoBattleMain();
    return;
  }
  OnlineGameManager& manager = OnlineGameManager::Instance();
  manager.AddFeedModels(currentListType, page);
  // The page is counted only once it has arrived with entries; after an error or an empty page,
  // the same page number is asked for again.
  if (ListModel* list = manager.GetListData(currentListType)) list->loadedPage += 1;
  Component* caller = owner;
  // The caller may have gone while the page was loading. The entries are already in the saved list
  // by then, so they are kept for the hub.
  if (!caller) {
    Retire();
    SceneNavigator::GotoBattleMain();
    return;
  }
  // The page becomes the route's list, and its first level is played.
  SceneNavigator::GotoPhotoBattle(page, page.front(), *caller, nullptr, onError);
}

void LoadingPhotoGame::OnFeedsError(int serial) {
  if (!IsCurrent(serial)) return;
  // Retire is enough here, as a feed request has put no levels on the play stack.
  Retire();
  // The busy dialog takes the back key: left under the failure, it would hold the player there.
  LevelTransitionDialog::EndLoading(true);
  SearchFailureDialog::ShowDialog();
}

}  // namespace mirelune
