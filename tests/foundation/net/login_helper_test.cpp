/*
 * Saves user records through LoginHelper, reads them back from the player preferences, and checks
 * both the stored JSON and the login state that follows from it. One test feeds the parser partial
 * and malformed records directly. The last plugs in a provider that counts its logouts, so it can
 * tell a logout that reached the provider from one that did not.
 */
#include "foundation/net/login_helper.h"

#include <gtest/gtest.h>

#include "foundation/ports.h"
#include "foundation/settings/player_prefs.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

class SocialLogin : public SocialLoginPort {
 public:
  void Logout(Node&) override { ++logouts; }
  int logouts = 0;
};

using LoginHelperTest = EngineTest;

TEST_F(LoginHelperTest, StoresTheRecordWithoutItsToken) {
  // An empty Id is not the same as an unset one: it is stored as "", while the unset fields are
  // stored as null.
  UserInfo user{.Id = "",
                .FirstName = "\xC3\x89lise",
                .Token = "secret",
                .AuthType = AuthType::Facebook,
                .ThirdPartyUserId = "fb1"};
  LoginHelper::SaveUserInfo(user);
  EXPECT_EQ(CPlayerPrefs::GetString(LoginHelper::PREF_KEY),
            "{\"id\":\"\",\"name\":null,\"first_name\":\"\xC3\x89lise\",\"last_name\":null,"
            "\"picture\":null,\"auth_type\":1,\"third_party_user_id\":\"fb1\",\"email\":null}");
  const std::optional<UserInfo> read = LoginHelper::GetLoginUserInfo();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Id, "");
  EXPECT_EQ(read->FirstName, "\xC3\x89lise");
  EXPECT_EQ(read->Name, std::nullopt);
  EXPECT_EQ(read->Token, std::nullopt);
  EXPECT_TRUE(LoginHelper::IsLoggedIn(AuthType::Facebook));
  EXPECT_FALSE(LoginHelper::IsLoggedIn(AuthType::Google));
}

TEST_F(LoginHelperTest, ReadsOlderRecordsAndRefusesBrokenOnes) {
  // An unknown key is ignored, and a missing auth type reads as None.
  const std::optional<UserInfo> old = UserInfo::Parse(R"({"id":"7","legacy":true})");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->Id, "7");
  EXPECT_EQ(old->AuthType, AuthType::None);
  EXPECT_EQ(UserInfo::Parse(""), std::nullopt);
  // This is valid JSON, but an array rather than an object, so it gives no record.
  EXPECT_EQ(UserInfo::Parse("[1]"), std::nullopt);
}

TEST_F(LoginHelperTest, LogsOutOnlyAFacebookUser) {
  auto provider = std::make_shared<SocialLogin>();
  Plug<SocialLoginPort>(provider);
  EXPECT_FALSE(LoginHelper::IsLoggedIn());
  EXPECT_FALSE(LoginHelper::Logout(*canvas));
  EXPECT_EQ(provider->logouts, 0);

  LoginHelper::SaveUserInfo({.Id = "3", .AuthType = AuthType::Google});
  // Logout gives true for a Google user too, yet the record stays and the provider is not called:
  // its count is 1 after the Facebook logout below.
  EXPECT_TRUE(LoginHelper::Logout(*canvas));
  EXPECT_TRUE(LoginHelper::IsLoggedIn());

  LoginHelper::SaveUserInfo({.Id = "3", .AuthType = AuthType::Facebook});
  EXPECT_TRUE(LoginHelper::Logout(*canvas));
  EXPECT_EQ(provider->logouts, 1);
  EXPECT_FALSE(LoginHelper::IsLoggedIn());

  // With this flag set, the Google check passes although nobody was logged in a moment ago.
  LoginHelper::isUploadUser() = true;
  EXPECT_TRUE(LoginHelper::IsLoggedIn(AuthType::Google));
}

}  // namespace
}  // namespace mirelune
