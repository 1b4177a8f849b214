// The login through the identity provider: its client's login, then the profile request, which
// builds the player's record. It reports once, success or failure, and removes itself a second
// later.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "community/ports.h"
#include "engine/scene/component.h"
#include "foundation/net/user_info.h"

namespace mirelune {

class BaseLogin : public Component {
 public:
  static constexpr float RemoveDelay = 1;

  virtual void Login() {}
  virtual void Logout() {}

  std::optional<UserInfo> userInfo;
  std::function<void(const UserInfo&)> OnLoginSuccess;
  std::function<void(const std::string&)> OnLoginFail;

  void NotifySuccess();
  void NotifyError(const std::string& error);
  void OnLoginComplete();
};

class FacebookLogin final : public BaseLogin {
 public:
  static constexpr const char* ProfileQuery =
      "/me?fields=id,first_name,last_name,name,email,picture";
  static constexpr const char* PictureQuery = "/me/picture?type=square&height=128&width=128";
  static constexpr const char* NotInited = "Facebook SDK is not inited yet!";
  static constexpr const char* Cancelled = "User cancelled login";
  static constexpr const char* NoResult = "No IResult!";

  Action OnInitialized;

  // Adds a new login to the object; every call adds one.
  static FacebookLogin& Instance(Node& gameObject);
  // The test user of the development setting; none when it is not given or not a user record.
  static std::optional<UserInfo> GetTestUser();

  void Login() override;
  void Logout() override;
  void RequestProfilePic();
  void HandleProfilePic() {}
  void OnInitFail();

 private:
  FacebookClient* Client() const;
  void OnInitComplete();
  void OnHideUnity(bool isGameShown);
  void StartLogin();
  void OnLoginResult();
  void OnProfile(FacebookClient::ProfileResult result);
};

}  // namespace mirelune
