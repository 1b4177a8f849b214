// The two top bars of the community hub: the feeds bar (back home, make a level, the player's
// page) and the player's page bar (avatar, name, back, log out). Both read the stored player and,
// when a button needs a player and none is logged in, run the whole login: the provider's, then
// the game server's, then the storing of the record.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/net/server_requests.h"
#include "foundation/net/user_info.h"

namespace mirelune {

class AnimatedButton;
class Text;
class WebImage;

class BaseFeedTopBar : public Component {
 public:
  static constexpr const char* LoginFailMessage = "Login fail, please try again!";

  Action jumpCallBack;
  Wired<WebImage> profilePicture{"profilePicture"};
  std::optional<UserInfo> userInfo;

  virtual void DownloadProfilePicture();
  virtual void LoadUserInfo();
  // True when a provider's player is logged in; otherwise starts the login and answers false.
  virtual bool CheckIsLogin();
  // Takes the stored player again, who may have changed since the bar started.
  void ReadStoredUser();

  void OnLoginSuccess(const std::string& data);
  void OnLoginError(const std::string& error);

 protected:
  void OnStart() override;

 private:
  void OnProviderLogin(const UserInfo& user);

  std::unique_ptr<ApiUserLogin> login;
  std::unique_ptr<ApiUserLogin> previousLogin;
};

class FeedsTopBar final : public BaseFeedTopBar {
 public:
  void DownloadProfilePicture() override {}

  void OnCreateBtnClick();
  void OnBackClick();
  void OnUserInfoBtnClick();
};

class UserInfoTopBar final : public BaseFeedTopBar {
 public:
  static constexpr float LogoutSeconds = 1;

  Wired<AnimatedButton> backBtn{"backBtn"};
  Wired<Text> userName{"userName"};

  void LoadUserInfo() override;
  void OnBackClick();
  void OnLogoutClick();

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace mirelune
