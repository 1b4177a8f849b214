/*
 * Holds two lists of level ids in memory, read from binary JSON files when the instance is made
 * and written back whole whenever an id is added. The methods that also upload record the id first
 * and then send a counter request, whether or not the list changed. Those requests live in a list
 * kept for the run and are cleared out once their carrier is gone.
 */
#include "community/feeds/user_fav.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/services.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/engine.h"
#include "foundation/net/server_requests.h"

namespace mirelune {
namespace {

// The counter request: its reply says only that the count has gone up, so the feed pages kept
// from before show the old count; it ends with its carrier.
void Count(Node& carrier, int type, const std::string& levelId) {
  struct Requests {
    std::vector<std::unique_ptr<ApiUserLogUpload>> sent;
  };
  std::vector<std::unique_ptr<ApiUserLogUpload>>& sent = PerRun<Requests>().sent;
  // Requests whose carrier is gone have ended.
  std::erase_if(sent, [](const auto& request) { return !request->gameObject; });
  // The request is stored before it is sent, so it outlives this call and is still there when its
  // reply arrives.
  auto& request = sent.emplace_back(std::make_unique<ApiUserLogUpload>(carrier));
  request->OnSuccess = [](const std::string&) { BaseAPI::ForgetKeptReplies(ApiLevelFeed::Path); };
  request->Request(type, levelId);
}

}  // namespace

UserFav& UserFav::Instance() { return PerRun<UserFav>(); }

UserFav::UserFav() : persistentDataPath(Engine::Current().platform.dataFolder) {
  Restore(likeList, GetLikesFile());
  Restore(historyList, GetHistoryFile());
}

bool UserFav::IsLike(const std::string& levelId) const {
  return std::find(likeList.begin(), likeList.end(), levelId) != likeList.end();
}

void UserFav::SaveLikesAndUpload(const std::string& levelId, Node& carrier) {
  SaveLikes(levelId);
  Count(carrier, ApiUserLogUpload::Like, levelId);
}

void UserFav::SavePlayHistoryAndUpload(const std::string& levelId, Node& carrier) {
  SavePlayHistory(levelId);
  Count(carrier, ApiUserLogUpload::Play, levelId);
}

void UserFav::SaveLikes(const std::string& levelId) { SaveList(likeList, levelId, GetLikesFile()); }

void UserFav::SavePlayHistory(const std::string& levelId) {
  SaveList(historyList, levelId, GetHistoryFile());
}

std::vector<std::string> UserFav::GetList(const std::vector<std::string>& levelList, int num) {
  // A negative num also gives the whole list.
  if (num < 0 || static_cast<std::size_t>(num) >= levelList.size()) return levelList;
  return {levelList.begin(), levelList.begin() + num};
}

void UserFav::SaveList(std::vector<std::string>& levelList, const std::string& levelId,
                       const std::string& file) {
  if (levelId.empty()) return;
  // The folder is needed only before the first write; a list that already holds ids has been read
  // from it or written to it.
  if (levelList.empty()) MakeDir();
  // An id that is already listed keeps its place, so the order is that of first recording: playing
  // a level again does not move it to the end.
  if (std::find(levelList.begin(), levelList.end(), levelId) != levelList.end()) return;
  if (levelList.size() >= static_cast<std::size_t>(MAX_NUM)) {
    // Leaves MAX_NUM - 1 ids so that the new one makes the list full. At 200 ids one goes; a file
    // that held 250 would lose 51.
    levelList.erase(levelList.begin(), levelList.end() - (MAX_NUM - 1));
  }
  levelList.push_back(levelId);
  Json ids = Json::Array();
  for (const std::string& id : levelList) ids.Add(id);
  WriteFileDurably(file, ids.ToBinary());
}

void UserFav::Restore(std::vector<std::string>& levelList, const std::string& file) {
  if (!levelList.empty() || !FileExists(file)) return;
  const std::optional<std::string> bytes = ReadFile(file);
  std::string error;
  const std::optional<Json> tree = bytes ? Json::FromBinary(*bytes, &error) : std::nullopt;
  if (!tree || !tree->IsArray()) {
    // The error text is empty when the file could not be read or its content is not an array,
    // hence the general message.
    Log("{}: {}", file, error.empty() ? std::string("not a list of level ids") : error);
    SetAside(file);
    return;
  }
  for (const Json& id : tree->Items()) levelList.push_back(id.AsString());
}

void UserFav::MakeDir() const {
  // With an error code passed in, a folder that cannot be made does not throw.
  std::error_code error;
  std::filesystem::create_directories(GetDir(), error);
}

}  // namespace mirelune
