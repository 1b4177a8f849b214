/*
 * Keeps the clue records in memory and mirrors them to one file. Load fills them when the
 * component is created, and each Save method changes its list and then rewrites the whole file.
 * The static questions go through Ensure, which makes the keeper if there is none. Clues and
 * answers are vectors of pairs searched from the front, which keeps them in the order in which
 * they were first saved.
 */
#include "catalog/progress/clue_recode_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "catalog/record_file.h"
#include "engine/scene/stage.h"

namespace mirelune {
namespace {

template <class Pairs, class Key>
auto FindKey(Pairs& pairs, const Key& key) {
  return std::ranges::find_if(pairs, [&](const auto& entry) { return entry.first == key; });
}

template <class Pairs, class Key, class Value>
void Put(Pairs& pairs, const Key& key, Value value) {
  // A known key keeps its place and only its value changes; a new one goes to the end.
  if (auto found = FindKey(pairs, key); found != pairs.end()) {
    found->second = std::move(value);
  } else {
    pairs.emplace_back(key, std::move(value));
  }
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number in range: 12x stops at the x and gives none, as do an empty
  // text and a number too large for int.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

ClueRecodeManager::ClueRecodeData::ClueRecodeData(const ClueRecodeManager& records)
    : showAnswerList(records.ShowAnswerRecode) {
  // The key is left out of the file, as Load rebuilds it from the clue.
  for (const auto& [key, clue] : records.ClueRecode) clueList.push_back(clue);
  for (const auto& [chapter, answer] : records.AnswerRecode) {
    answerList.push_back(fmt::format("{}_{}", chapter, answer));
  }
}

Json ClueRecodeManager::ClueRecodeData::ToRecord() const {
  Json clues = Json::Array();
  for (const Clue& clue : clueList) clues.Add(clue.ToRecord());
  Json answers = Json::Array();
  for (const std::string& answer : answerList) answers.Add(answer);
  Json shown = Json::Array();
  for (int chapter : showAnswerList) shown.Add(chapter);
  return Json::Object({{"clueList", std::move(clues)},
                       {"answerList", std::move(answers)},
                       {"showAnswerList", std::move(shown)}});
}

std::string ClueRecodeManager::FileName() { return record_file::InDataFolder("/N8s4KR.ngl"); }

void ClueRecodeManager::OnCreate() {
  ComponentSingleton::OnCreate();
  Load();
}

ClueRecodeManager& ClueRecodeManager::Ensure() {
  if (ClueRecodeManager* keeper = Instance()) return *keeper;
  return Stage::Current().Persistent().AddChild("ClueRecodeManager").Add<ClueRecodeManager>();
}

void ClueRecodeManager::Load() {
  ClueRecode.clear();
  AnswerRecode.clear();
  const std::optional<Json> record = record_file::Load(FileName());
  if (!record) return;
  for (const Json& node : (*record)["clueList"].Items()) {
    Clue clue = Clue::FromRecord(node);
    // Being in the file counts as analysed, whatever flag the stored clue carries.
    clue.IsAnalysed = true;
    // Taken before the move below, which may leave the clue without the parts its key is built
    // from.
    const std::string key = clue.RecordKey();
    Put(ClueRecode, key, std::move(clue));
  }
  for (const Json& node : (*record)["answerList"].Items()) {
    const std::string text = node.AsString();
    // 3_1 splits into chapter 3 and answer 1. An entry without an underscore, or with a part that
    // is not a whole number, is skipped and the rest still load.
    const std::size_t split = text.find('_');
    if (split == std::string::npos) continue;
    const auto chapter = WholeNumber(std::string_view(text).substr(0, split));
    const auto answer = WholeNumber(std::string_view(text).substr(split + 1));
    // When a chapter is listed twice, the later entry wins.
    if (chapter && answer) Put(AnswerRecode, *chapter, *answer);
  }
  for (const Json& node : (*record)["showAnswerList"].Items()) {
    ShowAnswerRecode.push_back(node.AsInt());
  }
}

void ClueRecodeManager::Write() const {
  record_file::Save(FileName(), ClueRecodeData(*this).ToRecord());
}

bool ClueRecodeManager::IsClueAnalysed(const Clue& clue) {
  const ClueRecodeManager& keeper = Ensure();
  const auto found = FindKey(keeper.ClueRecode, clue.RecordKey());
  return found != keeper.ClueRecode.end() && found->second.IsAnalysed;
}

bool ClueRecodeManager::IsShowAnswer(int chapterId) {
  const ClueRecodeManager& keeper = Ensure();
  return std::ranges::find(keeper.ShowAnswerRecode, chapterId) != keeper.ShowAnswerRecode.end();
}

bool ClueRecodeManager::GetAnswer(int chapterId, int& answer) {
  const ClueRecodeManager& keeper = Ensure();
  const auto found = FindKey(keeper.AnswerRecode, chapterId);
  // SaveAnswerRecode accepts 0 as well, so callers must tell a chosen 0 from no choice by the
  // return value.
  answer = found == keeper.AnswerRecode.end() ? 0 : found->second;
  return found != keeper.AnswerRecode.end();
}

void ClueRecodeManager::SaveClueRecode(const Clue& clue) {
  Put(ClueRecode, clue.RecordKey(), clue);
  Write();
}

void ClueRecodeManager::SaveClueRecodes(const std::vector<const Clue*>& clues) {
  // The pointers must not be null. Clues with the same key end up as one entry, holding the last
  // of them.
  for (const Clue* clue : clues) Put(ClueRecode, clue->RecordKey(), *clue);
  Write();
}

void ClueRecodeManager::SaveAnswerRecode(int chapterId, int answer) {
  Put(AnswerRecode, chapterId, answer);
  Write();
}

void ClueRecodeManager::SaveShowAnswerRecode(int chapterId) {
  // A chapter is added once however often it is revealed; the file is written either way.
  if (std::ranges::find(ShowAnswerRecode, chapterId) == ShowAnswerRecode.end()) {
    ShowAnswerRecode.push_back(chapterId);
  }
  Write();
}

}  // namespace mirelune
