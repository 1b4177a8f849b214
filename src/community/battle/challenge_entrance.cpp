/*
 * Fetches a list of levels, loads each one and opens the battle scene when the loads have reported
 * in full. ChallengeEnter sends the request, and both a fresh and a cached reply go through
 * LoadInfo, which clears the previous round and starts one loader per entry. The loaders report to
 * OnCompleted or OnFail, which share the progress count and the failed flag. An empty list or a
 * failure ends in the search failure dialog.
 */
#include "community/battle/challenge_entrance.h"

#include "community/levels/load_play_info.h"
#include "community/levels/online_game_manager.h"
#include "community/levels/search_failure_dialog.h"
#include "engine/core/services.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/net/server_requests.h"
#include "foundation/scenes/scene_navigator.h"

namespace mirelune {
namespace {

struct SharedEntrance {
  std::unique_ptr<ChallengeEntrance> entrance;
};

}  // namespace

// Defined here because the header just declares ApiDailyChallenge and LoadPlayInfo, and destroying
// their unique_ptrs needs the full types.
ChallengeEntrance::ChallengeEntrance() = default;
ChallengeEntrance::~ChallengeEntrance() = default;

ChallengeEntrance& ChallengeEntrance::challengeEntrance() {
  auto& shared = PerRun<SharedEntrance>().entrance;
  if (!shared) shared = std::make_unique<ChallengeEntrance>();
  return *shared;
}

void ChallengeEntrance::Enter(Node& obj, Component& owner) {
  challengeEntrance().ChallengeEnter(obj, owner);
}

void ChallengeEntrance::ChallengeEnter(Node& node, Component& runner) {
  obj = node;
  owner = runner;
  request = std::make_unique<ApiDailyChallenge>(node);
  // The handlers are set before Request, so that no answer can arrive without one.
  request->OnError = [this](const std::string& error) { OnError(error); };
  request->OnSuccess = [this](const std::string& text) { OnSuccess(text); };
  request->OnCacheRestore = [this](const std::string& text) { OnCacheRestore(text); };
  request->Request(1, false);
  LevelTransitionDialog::StartLoading(LoadingTitle);
}

void ChallengeEntrance::LoadInfo(const std::string& info) {
  const std::optional<Json> reply = Json::Parse(info);
  // A reply that does not parse goes on as an empty Json instead of being dereferenced.
  const Json data = reply ? (*reply)["data"] : Json();
  Log("Daily challenge: {}", data["levelId"].AsString());
  feedModels = PhotoFeedModel::CreateModelList(data["lists"]);
  if (feedModels.empty()) {
    SearchFailureDialog::ShowDialog();
    LevelTransitionDialog::EndLoading(true);
    return;
  }
  Clear();
  Node* carrier = obj;
  Component* runner = owner;
  if (!carrier || !runner) return;
  // Read after Clear has raised listNumber; a number taken earlier would never match, and the
  // reports of this list would be ignored.
  const int number = listNumber;
  // Goes through the list backwards, so the last entry's load is the first to be started.
  for (auto entry = feedModels.rbegin(); entry != feedModels.rend(); ++entry) {
    auto& load = loads.emplace_back(std::make_unique<LoadPlayInfo>(*carrier, *runner));
    load->LoadInfo(
        entry->LevelID,
        [this, number] {
          // If list 1 is replaced by list 2 while its loads are running, their late reports carry
          // 1, differ from listNumber and change nothing.
          if (number == listNumber) OnCompleted();
        },
        [this, number] {
          if (number == listNumber) OnFail();
        });
  }
}

// Resets the counters along with the loaded levels, so that progress from an earlier list cannot
// count towards the next one.
void ChallengeEntrance::Clear() {
  OnlineGameManager::Instance().LevelResClear();
  progress = 0;
  failed = false;
  ++listNumber;
  loads.clear();
}

void ChallengeEntrance::OnCompleted() {
  // After one failure the remaining loads may still finish, but they can no longer open the scene.
  if (failed) return;
  ++progress;
  // Two reports are expected for each level, so a list of three opens the scene on the sixth.
  if (progress != 2 * static_cast<int>(feedModels.size())) return;
  // The type is set before the scene change, so it already holds when the battle scene starts.
  OnlineGameManager::Instance().SetOnlineType(OnlineType::ChallengeLevel);
  SceneNavigator::GotoPhotoBattle();
}

void ChallengeEntrance::OnError(const std::string& error) {
  Log("Daily challenge failed: {}", error);
  SearchFailureDialog::ShowDialog();
  LevelTransitionDialog::EndLoading(true);
}

void ChallengeEntrance::OnFail() {
  Abandon();
  SearchFailureDialog::ShowDialog();
  LevelTransitionDialog::EndLoading(true);
}

void ChallengeEntrance::Abandon() {
  // A chain that cannot be opened leaves no level of it behind for a later single level.
  failed = true;
  OnlineGameManager& online = OnlineGameManager::Instance();
  // Removes what each of these loads pushed, by its own handle, rather than clearing everything as
  // Clear does.
  for (const auto& load : loads) online.LevelResRemove(load->Pushed());
}

}  // namespace mirelune
