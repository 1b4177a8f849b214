/*
 * Keeps one of the hub's two pages active at a time and passes control between them. The saved
 * list type picks the page at start, and each top bar gets a callback that leads to the other
 * page. Showing a page calls CheckLoad on its lists, which then handle their own fetching. For an
 * upload user the start also sends a request whose reply creates and starts the level sync tool.
 */
#include "community/hub/battle_main_controller.h"

#include "community/battle/challenge_entrance.h"
#include "community/editor/sync_picture_answer.h"
#include "community/hub/base_photo_list.h"
#include "community/hub/user_info_bar.h"
#include "community/levels/online_game_manager.h"
#include "community/login/feed_top_bars.h"
#include "engine/data/log.h"
#include "engine/scene/node.h"
#include "foundation/net/login_helper.h"
#include "foundation/scenes/scene_navigator.h"

namespace mirelune {

BattleMainController::BattleMainController() = default;
BattleMainController::~BattleMainController() = default;

void BattleMainController::OnStart() {
  const ListType saved = OnlineGameManager::Instance().GetCurrentListType();
  if (saved == ListType::Photo) {
    if (photoListBar) photoListBar->SetActive(true);
    if (userListBar) userListBar->SetActive(false);
  } else {
    if (photoListBar) photoListBar->SetActive(false);
    if (userListBar) userListBar->SetActive(true);
    // InitPage picks a tab only for Post and PlayedHistory; another value shows this page with its
    // tabs as they were.
    if (userInfoBar) userInfoBar->InitPage(saved);
  }
  if (photoTopBar) photoTopBar->jumpCallBack = Guard([this] { ShowUserPage(); });
  if (userTopBar) userTopBar->jumpCallBack = Guard([this] { ShowFeedPage(); });

  if (LoginHelper::isUploadUser()) {
    match = std::make_unique<ApiMatch>(Owner());
    // One handler serves a live reply and a restored one. The id list belongs to LoginHelper and
    // is filled only while empty, so a later visit to the hub adds no duplicates. A reply that
    // does not parse adds no ids, yet the sync tool is still started.
    match->OnSuccess = match->OnCacheRestore = [this](const std::string& text) {
      std::vector<std::string>& ids = LoginHelper::UploadUserIDs();
      if (ids.empty()) {
        const std::optional<Json> reply = Json::Parse(text);
        for (const Json& user : reply ? (*reply)["data"]["lists"].Items() : std::vector<Json>{}) {
          ids.push_back(user["userId"].AsString());
        }
      }
      syncPictureAnswer = std::make_unique<SyncPictureAnswer>(Owner());
      syncPictureAnswer->UpLoadLevels();
      syncPictureAnswer->StartUpLoad();
    };
    match->OnError = [](const std::string&) { Log("Get upload users error!"); };
    match->Request();
  }
}

void BattleMainController::OnDestroy() {
  if (syncPictureAnswer) syncPictureAnswer->RecodeFinishConfig();
}

void BattleMainController::ShowUserPage() {
  if (photoListBar) photoListBar->SetActive(false);
  if (userListBar) userListBar->SetActive(true);
  // A player may have logged out and another in since the page was last shown.
  if (userTopBar) userTopBar->ReadStoredUser();
  // CheckPlayer must come before CheckLoad, so that the load check meets a list already restarted
  // for the present player. The field is typed as the base list, hence the cast; another kind of
  // list skips this step.
  if (auto* posts = dynamic_cast<UserPostsList*>(postsList.Get())) posts->CheckPlayer();
  if (historyList) historyList->CheckLoad();
  if (postsList) postsList->CheckLoad();
}

void BattleMainController::ShowFeedPage() {
  if (photoListBar) photoListBar->SetActive(true);
  if (userListBar) userListBar->SetActive(false);
  if (photoLevelList) photoLevelList->CheckLoad();
}

void BattleMainController::OnBackClicked() { SceneNavigator::GoHome(); }

bool BattleMainController::HandleBackEvent() {
  OnBackClicked();
  return true;
}

void BattleMainController::OnChallengeClick() { ChallengeEntrance::Enter(Owner(), *this); }

}  // namespace mirelune
