/*
 * Builds the game server's requests: each Request method fills a builder with its route and
 * parameters and hands it to SendRequest. Most are complete at that point; the level upload is
 * not, and adds its form in OnPost, just before the transfer starts. Player ids come from the
 * stored login record, read again for each request that uses it.
 */
#include "foundation/net/server_requests.h"

#include <filesystem>

#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/engine.h"
#include "foundation/net/content_type_util.h"
#include "foundation/net/login_helper.h"
#include "foundation/time/time_util.h"

namespace mirelune {
namespace {

// The logged-in user's server id, or `anonymous`.
std::string UserId(const char* anonymous) {
  // An empty id counts as none, because UserInfo::ConvertToJson stores a missing id as an empty
  // text.
  const std::optional<UserInfo> user = LoginHelper::GetLoginUserInfo();
  return user && user->Id && !user->Id->empty() ? *user->Id : anonymous;
}

std::string Joined(const std::vector<std::string>& ids) {
  std::string joined;
  // Ids "7" and "9" give "7,9"; an empty list gives an empty text. HttpClientBuilder::Escape
  // leaves the comma alone, so the list reaches the URL in this form.
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
  return joined;
}

// Keeps a missing text apart from an empty one: it is sent as JSON null.
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

void ApiDailyChallenge::Request(int page, bool forceRequest) {
  ForceRequest = forceRequest;
  SendRequest(HttpClientBuilder()
                  .Path("level/dailyLists")
                  .Param("userId", UserId("0"))
                  .Param("page", page));
}

ApiLevelFeed::ApiLevelFeed(Node& host) : BaseAPI(host) {
  IsSaveCache = true;
  Expired = 600;
}

void ApiLevelFeed::Request(int type, int page, bool forceRequest) {
  ForceRequest = forceRequest;
  SendRequest(HttpClientBuilder()
                  .Path(Path)
                  .Param("userId", UserId("0"))
                  .Param("type", type)
                  .Param("page", page)
                  .Param("sortType", 0));
}

PhotoFeedModelList ApiLevelFeed::ParseResponse(const std::string& text) {
  // Text that does not parse is replaced by a default Json value, so the lookups below need no
  // separate failure path.
  const Json reply = Json::Parse(text).value_or(Json());
  return {.PagesCount = reply["data"]["pageCount"].AsInt(),
          .PhotoFeedModels = PhotoFeedModel::CreateModelList(reply["data"]["lists"])};
}

void ApiLevelList::Request(const std::vector<std::string>& levelIdList) {
  SendRequest(HttpClientBuilder()
                  .Path("level/localLists")
                  .Param("userId", UserId("0"))
                  .Param("id", Joined(levelIdList)));
}

void ApiMatch::Request() {
  SendRequest(HttpClientBuilder().Path("user/match").Param("userId", "1"));
}

ApiPlayInfo::ApiPlayInfo(Node& host) : BaseAPI(host) {
  IsSaveCache = true;
  Expired = 86400;
}

void ApiPlayInfo::Request(const std::string& id) {
  SendRequest(HttpClientBuilder().Path("level/details").Param("id", id));
}

ApiPlayListInfo::ApiPlayListInfo(Node& host) : BaseAPI(host) {
  IsSaveCache = true;
  Expired = 86400;
}

void ApiPlayListInfo::Request(const std::vector<std::string>& ids) {
  SendRequest(HttpClientBuilder().Path("level/levelLists").Param("id", Joined(ids)));
}

// Keeps the paths alone; the files are read when the form is filled, so they must still exist
// then.
void ApiUploadLevel::AddPics(std::string pic1, std::string pic2) {
  pic1Path = std::move(pic1);
  pic2Path = std::move(pic2);
}

void ApiUploadLevel::Request() {
  httpClientBuilder = HttpClientBuilder().Path("level/upload").Method(HttpMethod::Post);
  // Must be set before SendRequest. Reading the pictures is put off until the request is about to
  // go out.
  OnPost = [this] {
    if (FillForm()) return;
    // Nothing is sent without both pictures: the client stops, and the caller hears why.
    if (httpClient) httpClient->Remove();
    Fail("The level's pictures could not be read.");
  };
  SendRequest(httpClientBuilder);
}

bool ApiUploadLevel::FillForm() {
  const int startedAt = TimeUtil::GetCurrentServerUnixTimeStamp();
  std::string userId = UserId("1");
  // Uploader mode with ids listed replaces the player's id by one picked at random for each
  // upload. With an empty list the id from above stands.
  if (LoginHelper::isUploadUser() && !LoginHelper::UploadUserIDs().empty()) {
    const std::vector<std::string>& ids = LoginHelper::UploadUserIDs();
    userId = ids[Engine::Current().platform.random.Range(0, static_cast<int>(ids.size()))];
  }
  // Both files are read before the first part is added, so a failure leaves the form untouched.
  const std::optional<std::string> pic1 = ReadFile(pic1Path);
  const std::optional<std::string> pic2 = ReadFile(pic2Path);
  if (!pic1 || !pic2) {
    Log("Cannot read the level's pictures {} and {}", pic1Path, pic2Path);
    return false;
  }
  // The parts must go into the client's own builder, which is the one MakeRequest copies the form
  // from. The member builder is brought level with it at the end.
  HttpClientBuilder& form = httpClient->httpClientBuilder;
  form.MultiPartBody({.name = "userId", .bytes = userId});
  // The part carries the last component of the path as its file name: "/data/pics/a.png" is sent
  // as "a.png", without the folders.
  form.MultiPartBody({.name = "file1",
                      .bytes = *pic1,
                      .fileName = std::filesystem::path(pic1Path).filename().string(),
                      .mimeType = ContentTypeUtil::GetFileContentType(pic1Path)});
  form.MultiPartBody({.name = "file2",
                      .bytes = *pic2,
                      .fileName = std::filesystem::path(pic2Path).filename().string(),
                      .mimeType = ContentTypeUtil::GetFileContentType(pic2Path)});
  form.MultiPartBody({.name = "ext", .bytes = levelConfig.ToString()});
  // Sent in uploader mode alone; other uploads leave the field out altogether.
  if (LoginHelper::isUploadUser()) form.MultiPartBody({.name = "status", .bytes = "1"});
  httpClientBuilder = form;
  Log("duration:{}", TimeUtil::GetCurrentServerUnixTimeStamp() - startedAt);
  return true;
}

void ApiUserLogUpload::Request(int type, const std::string& levelId) {
  HttpClientBuilder builder;
  builder.Path("counter/upload").Param("id", levelId).Param("type", type);
  // Nobody logged in means no userId parameter at all, while a record without an id sends an empty
  // one.
  if (const std::optional<UserInfo> user = LoginHelper::GetLoginUserInfo()) {
    builder.Param("userId", user->Id.value_or(""));
  }
  SendRequest(builder);
}

// The body is never empty, as it is a whole JSON object, so HttpClient sends it as the raw body
// and not as a form.
void ApiUserLogin::Request(const UserInfo& userInfo) {
  SendRequest(HttpClientBuilder()
                  .Path("user/login")
                  .Method(HttpMethod::Post)
                  .Body(ConvertBody(userInfo))
                  .ContentType("application/json"));
}

std::string ApiUserLogin::ConvertBody(const UserInfo& userInfo) {
  // The auth type travels as its enum number, so renumbering AuthType would change what the server
  // receives.
  std::string body = Json::Object({{"authType", Json(static_cast<int>(userInfo.AuthType))},
                                   {"uniqId", TextOrNull(userInfo.ThirdPartyUserId)},
                                   {"firstName", TextOrNull(userInfo.FirstName)},
                                   {"lastName", TextOrNull(userInfo.LastName)},
                                   {"profileUrl", TextOrNull(userInfo.Picture)},
                                   {"email", TextOrNull(userInfo.Email)}})
                         .ToString();
  Log("Upload body:{}", body);
  return body;
}

}  // namespace mirelune
