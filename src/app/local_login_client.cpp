#include "app/local_login_client.h"

#include <cstdlib>

#include "community/ports.h"
#include "desktop/local_profile_login.h"
#include "engine/core/services.h"
#include "foundation/net/http_client_builder.h"

namespace mirelune {
namespace {

// The development setting that holds the test user's record.
constexpr const char* TestUserSetting = "MIRELUNE_TEST_USER";

class LocalLoginClient final : public FacebookClient {
 public:
  bool IsInitialized() const override { return profiles.IsInitialized(); }
  void Init(Action onInitComplete, std::function<void(bool)>) override {
    // Its sheet is one of the game's own, so the game never hides behind it.
    profiles.Init(onInitComplete);
  }
  void ActivateApp() override {}
  void LogInWithReadPermissions(const std::vector<std::string>&, Action onResult) override {
    profiles.LogIn(std::move(onResult));
  }
  bool IsLoggedIn() const override { return profiles.IsLoggedIn(); }
  void API(const std::string&, std::function<void(ProfileResult)> onResult) override {
    const std::optional<LocalProfileLogin::Profile>& profile = profiles.CurrentProfile();
    if (!profile) return onResult(std::nullopt);
    onResult(std::map<std::string, std::string>{{"id", profile->id},
                                                {"name", profile->name},
                                                {"first_name", profile->firstName},
                                                {"last_name", profile->lastName}});
  }
  std::optional<AccessToken> CurrentAccessToken() const override {
    const std::optional<LocalProfileLogin::Profile>& profile = profiles.CurrentProfile();
    if (!profile) return std::nullopt;
    return AccessToken{profiles.Token(), profile->id};
  }
  void LogOut() override { profiles.LogOut(); }
  // Local profiles have no pictures of their own: the game server gives each the same face.
  std::string PictureHost() const override {
    return HttpClientBuilder::DefaultBaseUrl() + "/users";
  }
  std::string TestUserText() const override {
    const char* text = std::getenv(TestUserSetting);
    return text ? text : "";
  }

 private:
  LocalProfileLogin profiles;
};

}  // namespace

void PlugLocalLoginClient() { Plug<FacebookClient>(std::make_shared<LocalLoginClient>()); }

}  // namespace mirelune
