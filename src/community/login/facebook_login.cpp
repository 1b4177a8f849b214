/*
 * Carries a login through the plugged client as a chain of callbacks: initialise, ask for
 * permissions, request the profile, then build the player's record. Each step fetches the client
 * afresh and tests it before use, because the answers come later and the client may have changed
 * by then. Results leave through OnLoginSuccess and OnLoginFail, so both should be set before
 * Login is called. Either notification also schedules the component's removal.
 */
#include "community/login/facebook_login.h"

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/data/log.h"
#include "engine/scene/node.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/time/timer.h"

namespace mirelune {
namespace {

std::string Field(const std::map<std::string, std::string>& profile, const std::string& key) {
  const auto found = profile.find(key);
  return found == profile.end() ? std::string() : found->second;
}

}  // namespace

void BaseLogin::NotifySuccess() {
  if (userInfo && OnLoginSuccess) OnLoginSuccess(*userInfo);
  OnLoginComplete();
}

void BaseLogin::NotifyError(const std::string& error) {
  if (OnLoginFail) OnLoginFail(error);
  OnLoginComplete();
}

void BaseLogin::OnLoginComplete() {
  // Removal waits because the callers are still running inside this component; OnProfile, for one,
  // goes on to end the loading dialog.
  Timer::Schedule(
      RemoveDelay, [this] { Remove(); }, *this);
}

FacebookLogin& FacebookLogin::Instance(Node& gameObject) { return gameObject.Add<FacebookLogin>(); }

std::optional<UserInfo> FacebookLogin::GetTestUser() {
  const FacebookClient* client = Plugged<FacebookClient>();
  return client ? UserInfo::Parse(client->TestUserText()) : std::nullopt;
}

FacebookClient* FacebookLogin::Client() const { return Plugged<FacebookClient>(); }

void FacebookLogin::Login() {
  FacebookClient* client = Client();
  if (!client) {
    NotifyError(NotInited);
    return;
  }
  if (client->IsInitialized()) {
    client->ActivateApp();
    StartLogin();
    return;
  }
  client->Init(Guard([this] { OnInitComplete(); }),
               Guard([this](bool isGameShown) { OnHideUnity(isGameShown); }));
}

void FacebookLogin::OnInitComplete() {
  FacebookClient* client = Client();
  if (!client || !client->IsInitialized()) {
    Log("Failed to Initialize the Facebook SDK");
    return;
  }
  client->ActivateApp();
  StartLogin();
}

void FacebookLogin::OnHideUnity(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void FacebookLogin::StartLogin() {
  // The callback comes before the client is fetched, so the test below sees whatever the callback
  // changed.
  Run(OnInitialized);
  FacebookClient* client = Client();
  if (!client || !client->IsInitialized()) {
    NotifyError(NotInited);
    return;
  }
  client->LogInWithReadPermissions({"public_profile", "email"}, Guard([this] { OnLoginResult(); }));
}

void FacebookLogin::OnLoginResult() {
  FacebookClient* client = Client();
  if (!client || !client->IsLoggedIn()) {
    NotifyError(Cancelled);
    return;
  }
  // Opened only after a successful login; OnProfile closes it on both of its paths.
  LoadingDialog::StartLoading();
  client->API(ProfileQuery, Guard([this](FacebookClient::ProfileResult result) {
                OnProfile(std::move(result));
              }));
}

void FacebookLogin::OnProfile(FacebookClient::ProfileResult result) {
  const FacebookClient* client = Client();
  const std::optional<FacebookClient::AccessToken> token =
      client ? client->CurrentAccessToken() : std::nullopt;
  // A missing client leaves the token empty, so past this test the client can be used without
  // another check.
  if (!result || !token || token->UserId.empty()) {
    NotifyError(NoResult);
  } else {
    // A profile may leave out what the player did not share; the record then holds what there is.
    std::string name = Field(*result, "name");
    const std::string first = Field(*result, "first_name");
    const std::string last = Field(*result, "last_name");
    // A first name "Ann" and a last name "Lee" make "Ann Lee"; with no last name, the first stands
    // alone.
    if (name.empty()) name = last.empty() ? first : first + " " + last;
    // The record must be in place before NotifySuccess, which hands it to the handler. A profile
    // with only the name "Ann Lee" gets it as its first name too.
    userInfo = UserInfo{
        .Name = name,
        .FirstName = first.empty() ? name : first,
        .LastName = last,
        .Picture = client->PictureHost() + "/" + token->UserId + "/picture?type=large",
        .Token = token->TokenString,
        .AuthType = AuthType::Facebook,
        .ThirdPartyUserId = token->UserId,
        .Email = Field(*result, "email"),
    };
    NotifySuccess();
  }
  LoadingDialog::EndLoading(false);
}

void FacebookLogin::Logout() {
  FacebookClient* client = Client();
  if (!client) return;
  if (client->IsInitialized()) {
    client->ActivateApp();
    client->LogOut();
    return;
  }
  // A client has to be initialised before it can log out. The first callback captures nothing of
  // the component and looks the client up again when it runs.
  client->Init(
      [] {
        if (FacebookClient* ready = Plugged<FacebookClient>()) {
          ready->ActivateApp();
          ready->LogOut();
        }
      },
      Guard([this](bool isGameShown) { OnHideUnity(isGameShown); }));
}

void FacebookLogin::RequestProfilePic() {
  if (FacebookClient* client = Client()) client->API(PictureQuery, [](auto) {});
}

void FacebookLogin::OnInitFail() { Log("FB init fail!"); }

}  // namespace mirelune
