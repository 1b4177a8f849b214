// The logged-in player's record, as the settings store keeps it.
#pragma once

#include <optional>
#include <string>

#include "engine/data/json.h"

namespace mirelune {

enum class AuthType { None = 0, Facebook = 1, Google = 2 };

struct UserInfo {
  std::optional<std::string> Id;
  std::optional<std::string> Name;
  std::optional<std::string> FirstName;
  std::optional<std::string> LastName;
  std::optional<std::string> Picture;
  // The provider's access token of this login. It is never stored.
  std::optional<std::string> Token;
  mirelune::AuthType AuthType = mirelune::AuthType::None;
  std::optional<std::string> ThirdPartyUserId;
  std::optional<std::string> Email;

  // The stored form; an empty id is written as the empty text, another absent text as null.
  static Json ConvertToJson(const UserInfo& user);
  // None for an empty text or one that is not a JSON object.
  static std::optional<UserInfo> Parse(const std::string& text);
};

}  // namespace mirelune
