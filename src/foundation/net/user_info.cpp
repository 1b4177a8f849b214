/*
 * Converts a player's record to JSON and back for storage. Both directions must use the same key
 * names, and a missing text is written as null so that it reads back as missing.
 */
#include "foundation/net/user_info.h"

namespace mirelune {
namespace {

Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

std::optional<std::string> TextOf(const Json& record, std::string_view key) {
  // Null gives none, while an empty text stays an empty text.
  const Json& value = record[key];
  if (value.IsNull()) return std::nullopt;
  return value.AsString();
}

}  // namespace

Json UserInfo::ConvertToJson(const UserInfo& user) {
  // The id is the exception: a missing one is stored as "" and so reads back as present but empty.
  return Json::Object({{"id", Json(user.Id.value_or(""))},
                       {"name", TextOrNull(user.Name)},
                       {"first_name", TextOrNull(user.FirstName)},
                       {"last_name", TextOrNull(user.LastName)},
                       {"picture", TextOrNull(user.Picture)},
                       {"auth_type", Json(static_cast<int>(user.AuthType))},
                       {"third_party_user_id", TextOrNull(user.ThirdPartyUserId)},
                       {"email", TextOrNull(user.Email)}});
}

std::optional<UserInfo> UserInfo::Parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::optional<Json> record = Json::Parse(text);
  // Valid JSON that is not an object, such as a bare number, is refused too.
  if (!record || !record->IsObject()) return std::nullopt;
  UserInfo user;
  user.Id = TextOf(*record, "id");
  user.Name = TextOf(*record, "name");
  user.FirstName = TextOf(*record, "first_name");
  user.LastName = TextOf(*record, "last_name");
  user.Picture = TextOf(*record, "picture");
  // Stored as a number, so existing records depend on the AuthType values staying as they are.
  user.AuthType = static_cast<mirelune::AuthType>((*record)["auth_type"].AsInt());
  user.ThirdPartyUserId = TextOf(*record, "third_party_user_id");
  user.Email = TextOf(*record, "email");
  return user;
}

}  // namespace mirelune
