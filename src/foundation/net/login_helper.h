// Stores, reads and removes the logged-in player's record, and says who is logged in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/net/user_info.h"

namespace mirelune {

class Node;

class LoginHelper {
 public:
  static constexpr const char* PREF_KEY = "UserAuth";

  // The uploader mode, off unless something turns it on, and the ids it uploads under.
  static bool& isUploadUser();
  static std::vector<std::string>& UploadUserIDs();

  static void SaveUserInfo(const UserInfo& user);
  // Read afresh each time; none when nobody is logged in.
  static std::optional<UserInfo> GetLoginUserInfo();
  static bool IsLoggedIn();
  static bool IsLoggedIn(AuthType authType);
  // Logs a Facebook user out at the provider and forgets the record; false when none is stored.
  static bool Logout(Node& object);
};

}  // namespace mirelune
