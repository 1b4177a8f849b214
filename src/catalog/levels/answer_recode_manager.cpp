/*
 * Keeps a list of answer orders for each level in memory and stores the whole set as one JSON
 * record. The manager loads the record when it is constructed; SaveAnswer appends a session's
 * orders and writes everything again. Loading and saving both add through RecodeLevelAnswer, which
 * keeps a single entry for each level.
 */
#include "catalog/levels/answer_recode_manager.h"

#include <algorithm>

#include "catalog/levels/game_session.h"
#include "catalog/record_file.h"
#include "engine/data/json.h"

namespace mirelune {

void AnswerRecodeData::RecodeLevelAnswer(int levelId, const std::vector<int>& orders) {
  if (std::vector<int>* list = Find(levelId)) {
    // Repeats are kept: [1, 2] followed by [2, 5] gives [1, 2, 2, 5].
    list->insert(list->end(), orders.begin(), orders.end());
  } else {
    levelAnswers.emplace_back(levelId, orders);
  }
}

// The pointer leads into the vector, so it must not be used after a level has been added or
// erased.
std::vector<int>* AnswerRecodeData::Find(int levelId) {
  const auto found =
      std::ranges::find(levelAnswers, levelId, &decltype(levelAnswers)::value_type::first);
  return found == levelAnswers.end() ? nullptr : &found->second;
}

Json AnswerRecodeData::ToRecord() const {
  // An empty history is written as an object and a filled one as an array of pairs, which is why
  // FromRecord has to read both.
  Json levels = levelAnswers.empty() ? Json::Object() : Json::Array();
  for (const auto& [levelId, orders] : levelAnswers) {
    Json shown = Json::Array();
    for (int order : orders) shown.Add(order);
    levels.Add(Json::Object({{"Key", levelId}, {"Value", std::move(shown)}}));
  }
  return Json::Object({{"levelAnswers", std::move(levels)}});
}

// Both forms of the map are read: an array of Key and Value pairs, and an object keyed by id.
AnswerRecodeData AnswerRecodeData::FromRecord(const Json& record) {
  AnswerRecodeData data;
  const Json& levels = record["levelAnswers"];
  const auto read = [&](int levelId, const Json& shown) {
    std::vector<int> orders;
    for (const Json& order : shown.Items()) orders.push_back(order.AsInt());
    data.RecodeLevelAnswer(levelId, orders);
  };
  // A level id that occurs twice ends as one entry, with its orders joined in file order.
  for (const Json& entry : levels.Items()) read(entry["Key"].AsInt(), entry["Value"]);
  for (const auto& [name, shown] : levels.Members()) read(Json(name).AsInt(), shown);
  return data;
}

AnswerRecodeManager::AnswerRecodeManager() {
  if (const std::optional<Json> record = record_file::Load(FileName())) {
    answerRecodeData = AnswerRecodeData::FromRecord(*record);
  }
}

std::string AnswerRecodeManager::FileName() { return record_file::InDataFolder("/ABCSDE.dat"); }

void AnswerRecodeManager::ResetAnswer(int levelId) {
  std::erase_if(answerRecodeData.levelAnswers,
                [levelId](const auto& entry) { return entry.first == levelId; });
}

void AnswerRecodeManager::SaveAnswer(const GameSession& gameSession) {
  std::vector<int> orders;
  for (const PictureAnswer& answer : gameSession.Answers) orders.push_back(answer.Order);
  // Adds to the level's earlier orders; to replace them, ResetAnswer must be called first.
  answerRecodeData.RecodeLevelAnswer(gameSession.RawLevel.Id, orders);
  record_file::Save(FileName(), answerRecodeData.ToRecord());
}

}  // namespace mirelune
