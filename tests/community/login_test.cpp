/*
 * Runs the login from a tap on the top bar to the stored player, with a scripted provider in
 * FakeClient and a loopback server whose reply a test can change. A tap without a stored Facebook
 * player starts a login in place of its own action; the provider's result is posted to the server,
 * and only a reply with a user id gets stored. Tests then look at LoginHelper, the dialog stack
 * and the jump counter. FakeClient calls back within the call, so the provider's half is done when
 * the tap returns, while the server's half needs frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "community/community_plugs.h"
#include "community/login/facebook_login.h"
#include "community/login/feed_top_bars.h"
#include "community/ports.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/dialogs/message_dialogs.h"
#include "foundation/net/login_helper.h"
#include "foundation/net/loopback_server.h"
#include "foundation/net/web_image.h"
#include "foundation/ports.h"
#include "foundation/settings/player_prefs.h"
#include "support/engine_fixture.h"
#include "support/server_address.h"

namespace mirelune {
namespace {

// A provider whose player signs in, or cancels, as the test says.
class FakeClient final : public FacebookClient {
 public:
  bool IsInitialized() const override { return initialized; }
  // Reports completion even when initialises is false, so a caller has to ask IsInitialized for
  // the result.
  void Init(Action onInitComplete, std::function<void(bool)>) override {
    initialized = initialises;
    Run(onInitComplete);
  }
  void ActivateApp() override {}
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                Action onResult) override {
    asked = permissions;
    // Set before the callback runs, because the callback carries no result and its receiver has to
    // ask IsLoggedIn. A cancelled login calls back as well.
    loggedIn = accepts;
    ++logins;
    Run(onResult);
  }
  bool IsLoggedIn() const override { return loggedIn; }
  void API(const std::string& query, std::function<void(ProfileResult)> onResult) override {
    this->query = query;
    onResult(std::map<std::string, std::string>{
        {"name", "Ada Lovelace"}, {"first_name", "Ada"}, {"last_name", "Lovelace"}});
  }
  // The token text is distinctive, so that a test can search the saved preferences for it.
  std::optional<AccessToken> CurrentAccessToken() const override {
    return AccessToken{"SECRETTOKEN", "4242"};
  }
  void LogOut() override {
    loggedIn = false;
    ++logouts;
  }
  std::string PictureHost() const override { return "http://pictures.test"; }
  std::string TestUserText() const override { return testUser; }

  // By default the player accepts and the login succeeds; a test changes just the flag it is
  // about.
  bool initialises = true, initialized = false, accepts = true, loggedIn = false;
  int logins = 0, logouts = 0;
  std::vector<std::string> asked;
  std::string query, testUser;
};

class LoginTest : public EngineTest {
 protected:
  LoginTest()
      : server([this](const std::string&) {
          // The reply can be changed by a test while the server is answering, so both sides take
          // the lock.
          const std::lock_guard lock(guard);
          return LoopbackServer::Reply(200, answer);
        }) {
    Plug<GameServerPort>(std::make_shared<ServerAddress>(server.url));
    Plug<FacebookClient>(client);
    PlugCommunity();
    Templates::Current().Add("Dialogs/ErrorMsgDialog", [](Node& parent) -> Node& {
      Node& layer = parent.AddChild("ErrorMsgDialog");
      layer.Add<ErrorMsgDialog>();
      return layer;
    });
    bar = &canvas->AddChild("bar").Add<FeedsTopBar>();
    bar->jumpCallBack = [this] { ++jumps; };
    Step();
  }

  // Steps until the login under way has ended one way or the other.
  void Served() {
    // Only a Facebook player ends the wait, so a Google player stored beforehand does not cut it
    // short. A cancelled login meets neither condition and would use up all 4000 rounds, which is
    // why that test calls Wait instead.
    for (int i = 0; i < 4000; ++i) {
      Step();
      if (ErrorShown() || (LoginHelper::GetLoginUserInfo() &&
                           LoginHelper::GetLoginUserInfo()->AuthType == AuthType::Facebook)) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    Wait(0.2);
  }

  bool ErrorShown() const {
    for (Dialog<>* dialog : Dialog<>::Stacked()) {
      // The first error dialog found decides, and it counts only if it carries the login failure
      // text.
      if (auto* error = dynamic_cast<ErrorMsgDialog*>(dialog)) {
        return error->dialogContext.Msg == BaseFeedTopBar::LoginFailMessage;
      }
    }
    return false;
  }

  // The lock and the reply are declared before the server whose handler uses them, so they are
  // built first and destroyed last.
  std::mutex guard;
  std::string answer = R"({"code":0,"msg":"","data":{"userId":"77"}})";
  LoopbackServer server;
  std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
  FeedsTopBar* bar = nullptr;
  int jumps = 0;
};

TEST_F(LoginTest, ATapThatNeedsAPlayerLogsInAndTheNextTapDoesItsWork) {
  bar->OnUserInfoBtnClick();
  EXPECT_EQ(jumps, 0);
  EXPECT_EQ(client->asked, (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_EQ(client->query, FacebookLogin::ProfileQuery);
  Served();
  const std::optional<UserInfo> stored = LoginHelper::GetLoginUserInfo();
  ASSERT_TRUE(stored);
  // The server's answer supplies the player's own id, while the provider's account id is kept
  // beside it and also forms the picture address.
  EXPECT_EQ(stored->Id, "77");
  EXPECT_EQ(stored->ThirdPartyUserId, "4242");
  EXPECT_EQ(stored->Picture, "http://pictures.test/4242/picture?type=large");
  EXPECT_EQ(stored->Name, "Ada Lovelace");
  EXPECT_EQ(CPlayerPrefs::GetString(LoginHelper::PREF_KEY, "").find("SECRETTOKEN"),
            std::string::npos);
  const std::string sent = server.Heads().at(0);
  // rfind from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(sent.rfind("POST /user/login", 0), 0u);
  EXPECT_FALSE(ErrorShown());

  // The provider's component goes a second after its report.
  Wait(1.1);
  EXPECT_EQ(canvas->GetAllInChildren<FacebookLogin>().size(), 0u);
  // The same tap now does its own work: one jump, and still the single login from before.
  bar->OnUserInfoBtnClick();
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(client->logins, 1);
}

TEST_F(LoginTest, AServerReplyWithoutAPlayerIsAFailedLoginAndStoresNothing) {
  for (const char* reply :
       {R"({"code":0,"msg":"","data":{}})", R"({"code":0,"msg":"","data":{"userId":""}})",
        R"({"code":1,"msg":"no"})", "<html>"}) {
    SCOPED_TRACE(reply);
    {
      // The inner block releases the lock before the tap, so the server's handler can take it to
      // answer.
      const std::lock_guard lock(guard);
      answer = reply;
    }
    bar->OnCreateBtnClick();
    Served();
    EXPECT_FALSE(LoginHelper::GetLoginUserInfo());
    EXPECT_TRUE(ErrorShown());
    // Closed before the next round, because an error still on the stack would end Served at once
    // and pass for the new reply's failure.
    Dialog<>::Top()->Close();
    Wait(1);
  }
}

TEST_F(LoginTest, ACancelledLoginShowsAndStoresNothingAndTheNextTapStartsAnew) {
  client->accepts = false;
  bar->OnUserInfoBtnClick();
  Wait(0.5);
  EXPECT_FALSE(LoginHelper::GetLoginUserInfo());
  EXPECT_FALSE(ErrorShown());
  // A cancelled login ends at the provider and sends the server nothing.
  EXPECT_TRUE(server.Heads().empty());
  client->accepts = true;
  bar->OnUserInfoBtnClick();
  EXPECT_EQ(client->logins, 2);
  Served();
  EXPECT_TRUE(LoginHelper::GetLoginUserInfo());
}

TEST_F(LoginTest, OnlyAStoredProviderPlayerCountsAndLogoutForgetsIt) {
  LoginHelper::SaveUserInfo({.Id = "5", .AuthType = AuthType::Google});
  // The check has a side effect: for a player of another kind it starts a login, whose result then
  // replaces the stored one.
  EXPECT_FALSE(bar->CheckIsLogin());  // starts a login instead
  Served();
  EXPECT_EQ(LoginHelper::GetLoginUserInfo()->AuthType, AuthType::Facebook);

  auto& page = canvas->AddChild("page").Add<UserInfoTopBar>();
  page.jumpCallBack = [this] { ++jumps; };
  Step();
  // The player is forgotten and the provider logged out within the call, but the jump follows
  // later, between 0.9 and 1.1 seconds.
  page.OnLogoutClick();
  EXPECT_FALSE(LoginHelper::GetLoginUserInfo());
  EXPECT_EQ(client->logouts, 1);
  Wait(0.9);
  EXPECT_EQ(jumps, 0);
  Wait(0.2);
  EXPECT_EQ(jumps, 1);
}

TEST_F(LoginTest, TheUserPageShowsAStoredNameOnOneLine) {
  LoginHelper::SaveUserInfo({.Id = "5",
                             .Name = "Ada\nLovelace\x07",
                             .Picture = server.url + "/me.png",
                             .AuthType = AuthType::Facebook});
  Node& node = canvas->AddChild("page");
  auto& page = node.Add<UserInfoTopBar>();
  // The page's text and picture are set by hand before the first frame.
  page.userName = node.AddChild("userName").Add<Text>("", 40);
  page.profilePicture = node.AddChild("profilePicture").Add<WebImage>();
  Step();
  EXPECT_EQ(page.userName->text, "Ada Lovelace");
}

TEST_F(LoginTest, TheTestUserComesFromTheDevelopmentSetting) {
  EXPECT_FALSE(FacebookLogin::GetTestUser());
  // The JSON uses the stored field names; an auth_type of 1 has to read back as
  // AuthType::Facebook.
  client->testUser =
      R"({"id":"9","name":"Test Person","first_name":"Test","last_name":"Person",)"
      R"("picture":"","token":"abc","auth_type":1,"third_party_user_id":"31","email":"t@e.st"})";
  const std::optional<UserInfo> user = FacebookLogin::GetTestUser();
  ASSERT_TRUE(user);
  EXPECT_EQ(user->AuthType, AuthType::Facebook);
  EXPECT_EQ(user->ThirdPartyUserId, "31");
}

}  // namespace
}  // namespace mirelune
