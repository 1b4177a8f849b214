// The community hub: the public feed under the feeds bar, and the player's page with its two
// lists under its own bar. It opens on the list that was saved last, so that after a play the
// player finds the same list, scrolled to the level last opened.
#pragma once

#include <memory>

#include "foundation/net/server_requests.h"
#include "foundation/scenes/base_controller.h"

namespace mirelune {

class BaseFeedTopBar;
class SyncPictureAnswer;
class BasePhotoList;
class UserInfoBar;

class BattleMainController final : public BaseController {
 public:
  Wired<Node> photoListBar{"photoListBar"};
  Wired<Node> userListBar{"userListBar"};
  Wired<BasePhotoList> photoLevelList{"photoLevelList"};
  Wired<BasePhotoList> historyList{"historyList"};
  Wired<BasePhotoList> postsList{"postsList"};
  Wired<BaseFeedTopBar> photoTopBar{"photoTopBar"};
  Wired<BaseFeedTopBar> userTopBar{"userTopBar"};
  Wired<UserInfoBar> userInfoBar{"userInfoBar"};
  // The level sync tool, made only for an uploader.
  std::unique_ptr<SyncPictureAnswer> syncPictureAnswer;

  BattleMainController();
  ~BattleMainController() override;

  void OnBackClicked();
  bool HandleBackEvent() override;
  void OnChallengeClick();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowUserPage();
  void ShowFeedPage();

  std::unique_ptr<ApiMatch> match;
};

}  // namespace mirelune
