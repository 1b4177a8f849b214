/*
 * Keeps the player's login as one JSON text in the preferences and answers questions about it by
 * parsing that text again, so no copy can go stale. The uploader mode is held apart from it, as
 * per-run state that is not written to the preferences.
 */
#include "foundation/net/login_helper.h"

#include "engine/core/services.h"
#include "foundation/ports.h"
#include "foundation/settings/player_prefs.h"

namespace mirelune {
namespace {

struct UploaderMode {
  bool on = false;
  std::vector<std::string> ids;
};

}  // namespace

bool& LoginHelper::isUploadUser() { return PerRun<UploaderMode>().on; }

std::vector<std::string>& LoginHelper::UploadUserIDs() { return PerRun<UploaderMode>().ids; }

void LoginHelper::SaveUserInfo(const UserInfo& user) {
  CPlayerPrefs::SetString(PREF_KEY, UserInfo::ConvertToJson(user).ToString());
}

std::optional<UserInfo> LoginHelper::GetLoginUserInfo() {
  if (!CPlayerPrefs::HasKey(PREF_KEY)) return std::nullopt;
  return UserInfo::Parse(CPlayerPrefs::GetString(PREF_KEY));
}

bool LoginHelper::IsLoggedIn() { return GetLoginUserInfo().has_value(); }

bool LoginHelper::IsLoggedIn(AuthType authType) {
  // Uploader mode passes for every auth type, even with no record stored; the overload without an
  // argument does not look at it.
  if (isUploadUser()) return true;
  const std::optional<UserInfo> user = GetLoginUserInfo();
  return user && user->AuthType == authType;
}

bool LoginHelper::Logout(Node& object) {
  const std::optional<UserInfo> user = GetLoginUserInfo();
  if (!user) return false;
  if (user->AuthType == AuthType::Facebook) {
    if (SocialLoginPort* provider = Plugged<SocialLoginPort>()) provider->Logout(object);
    // The record goes even when no login provider is plugged in.
    CPlayerPrefs::DeleteKey(PREF_KEY);
  }
  return true;
}

}  // namespace mirelune
