/*
 * Keeps the player's record for a top bar and carries a login from the provider to the game
 * server. CheckIsLogin does not wait: it answers true, or starts a login and answers false, and
 * the rest comes back through OnProviderLogin and then OnLoginSuccess or OnLoginError. The
 * provider fills userInfo, the server's reply adds its id, and only then is the record stored. The
 * two derived bars put their buttons on top of this path.
 */
#include "community/login/feed_top_bars.h"

#include "community/feeds/shown_name.h"
#include "community/levels/online_game_manager.h"
#include "community/login/facebook_login.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/dialogs/message_dialogs.h"
#include "foundation/net/login_helper.h"
#include "foundation/net/web_image.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/platform_utils.h"

namespace mirelune {

void BaseFeedTopBar::OnStart() { ReadStoredUser(); }

void BaseFeedTopBar::ReadStoredUser() {
  userInfo = LoginHelper::GetLoginUserInfo();
  DownloadProfilePicture();
}

void BaseFeedTopBar::DownloadProfilePicture() {
  if (userInfo && userInfo->Picture && !userInfo->Picture->empty()) LoadUserInfo();
}

void BaseFeedTopBar::LoadUserInfo() {
  if (profilePicture && userInfo) profilePicture->SetWebSprite(userInfo->Picture.value_or(""));
}

bool BaseFeedTopBar::CheckIsLogin() {
  if (LoginHelper::IsLoggedIn(AuthType::Facebook)) return true;
  PlatformUtils::ReportEvent("user", "fb_login", "start");
  FacebookLogin& provider = FacebookLogin::Instance(Owner());
  // Both handlers are set before Login is called, since it can fail at once: without a client it
  // reports NotInited before it returns.
  provider.OnLoginSuccess = Guard([this](const UserInfo& user) { OnProviderLogin(user); });
  provider.OnLoginFail = [](const std::string& message) {
    PlatformUtils::ReportEvent("user", "fb_login", "fail_" + message);
  };
  provider.Login();
  return false;
}

void BaseFeedTopBar::OnProviderLogin(const UserInfo& user) {
  PlatformUtils::ReportEvent("user", "fb_login", "success");
  userInfo = user;
  LoadingDialog::StartLoading();
  // The replaced request is kept alive through one more login and freed at the next, so two at
  // most are held.
  previousLogin = std::move(login);
  login = std::make_unique<ApiUserLogin>(Owner());
  login->OnSuccess = [this](const std::string& data) { OnLoginSuccess(data); };
  login->OnError = [this](const std::string& error) { OnLoginError(error); };
  login->Request(user);
}

void BaseFeedTopBar::OnLoginSuccess(const std::string& data) {
  const std::optional<Json> reply = Json::Parse(data);
  // The id may come as text or as a number; it is stored as text either way.
  const Json& id = reply ? (*reply)["data"]["userId"] : Json();
  // A reply that names no player is no login: nothing is stored.
  if (!userInfo || !(id.IsString() || id.IsNumber()) || id.AsString().empty()) {
    OnLoginError(BaseAPI::UnreadableReply);
    return;
  }
  // The server's id goes in before the save, so the stored record names the player as the game
  // server does.
  userInfo->Id = id.AsString();
  LoginHelper::SaveUserInfo(*userInfo);
  // The server now names the player's levels as this sign-in does.
  OnlineGameManager::Instance().ForgetFeeds();
  DownloadProfilePicture();
  LoadingDialog::EndLoading(false);
  PlatformUtils::ReportEvent("user", "login", "success");
}

void BaseFeedTopBar::OnLoginError(const std::string&) {
  LoadingDialog::EndLoading(false);
  ErrorMsgDialog::ShowMsg(LoginFailMessage);
  PlatformUtils::ReportEvent("user", "login", "fail");
}

void FeedsTopBar::OnCreateBtnClick() {
  // A login started here does not lead on to the editor: CheckIsLogin answers false, and the
  // button has to be pressed again afterwards.
  if (CheckIsLogin()) SceneNavigator::GotoPhotoEditor();
  PlatformUtils::ReportEvent("online", "home", "create");
}

void FeedsTopBar::OnBackClick() { SceneNavigator::GoHome(); }

void FeedsTopBar::OnUserInfoBtnClick() {
  if (CheckIsLogin()) Run(jumpCallBack);
  PlatformUtils::ReportEvent("online", "home", "user_center");
}

void UserInfoTopBar::OnStart() {
  BaseFeedTopBar::OnStart();
  if (backBtn) backBtn->onClick.Add(*this, &UserInfoTopBar::OnBackClick);
}

void UserInfoTopBar::OnDestroy() {
  if (backBtn) backBtn->onClick.Remove(*this);
}

void UserInfoTopBar::LoadUserInfo() {
  BaseFeedTopBar::LoadUserInfo();
  if (userName && userInfo) userName->text = NameOnOneLine(userInfo->Name.value_or(""));
}

void UserInfoTopBar::OnBackClick() { Run(jumpCallBack); }

void UserInfoTopBar::OnLogoutClick() {
  LoadingDialog::StartLoading();
  LoginHelper::Logout(Owner());
  // The player's own levels and page go with the player.
  OnlineGameManager::Instance().ForgetPlayersList();
  // The wait is a fixed LogoutSeconds behind the loading dialog; going back does not depend on an
  // answer to the logout.
  Timer::Schedule(
      LogoutSeconds,
      [this] {
        LoadingDialog::EndLoading(false);
        Run(jumpCallBack);
      },
      *this);
  PlatformUtils::ReportEvent("online", "logout", "");
}

}  // namespace mirelune
