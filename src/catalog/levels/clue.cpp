/*
 * Reads clues from content documents, picks the text and sprite a clue shows, and converts clues
 * to and from the clue record. The analysed text or sprite appears when mini-games are on and the
 * clue has one; GetText also needs the record to call the clue analysed, while GetSprite can be
 * told to skip that question.
 */
#include "catalog/levels/clue.h"

#include <fmt/core.h>

#include "catalog/progress/clue_recode_manager.h"
#include "engine/draw/content.h"
#include "host/config/config_controller.h"

namespace mirelune {
namespace {

// None and an empty string both count as unfilled, so the display falls back in either case.
bool IsFilled(const Clue::Text_& text) { return text && !text->empty(); }

Json TextOrNull(const Clue::Text_& text) { return text ? Json(*text) : Json(); }

bool MiniGamesOn() { return TestHelper::ShouldMiniGameMode(-1); }

}  // namespace

// Null becomes none, but an empty string stays a present text. TextOrNull writes the same
// distinction back, so a record round trip keeps it.
std::optional<std::string> OptionalText(const Json& value) {
  if (value.IsNull()) return std::nullopt;
  return value.AsString();
}

std::shared_ptr<Clue> Clue::ParseClue(int levelId, const Json& node) {
  auto clue = std::make_shared<Clue>();
  clue->LevelId = levelId;
  clue->Order = node["order"].AsInt();
  clue->Key = OptionalText(node["key"]);
  clue->KeyAnswer = OptionalText(node["key_answer"]);
  clue->Text = OptionalText(node["text"]);
  clue->TextAnswer = OptionalText(node["text_answer"]);
  clue->PuzzleDialog = OptionalText(node["puzzleDialog"]);
  clue->GameGuide = OptionalText(node["game_guide"]);
  const Json& answer = node["answer"];
  clue->IsAnswer = answer.IsNumber() && answer.AsDouble() == 1;
  return clue;
}

std::string Clue::RecordKey() const { return fmt::format("{}_{}", LevelId, Order); }

std::string Clue::GetText() const {
  // The record is asked here, not the IsAnalysed member, so SetAnalyse alone does not change what
  // is shown.
  if (MiniGamesOn() && IsFilled(TextAnswer) && ClueRecodeManager::IsClueAnalysed(*this)) {
    return *TextAnswer;
  }
  return IsFilled(Text) ? *Text : EmptyText;
}

Sprite Clue::GetSprite(bool forceChecked) const {
  // forceChecked replaces only the record's answer; mini-games must still be on and KeyAnswer
  // filled.
  const bool analysed = MiniGamesOn() && IsFilled(KeyAnswer) &&
                        (forceChecked || ClueRecodeManager::IsClueAnalysed(*this));
  return GetSprite(analysed ? *KeyAnswer : Key.value_or(""));
}

Sprite Clue::GetSprite(const std::string& key) {
  return Content::Current().LoadSprite(fmt::format("Clues/{}", key));
}

Json Clue::ToRecord() const {
  // These names must match those in FromRecord. They differ from the content document's, such as
  // "KeyAnswer" against "key_answer", so ParseClue cannot read a record.
  return Json::Object({{"LevelId", LevelId},
                       {"Order", Order},
                       {"Key", TextOrNull(Key)},
                       {"KeyAnswer", TextOrNull(KeyAnswer)},
                       {"Text", TextOrNull(Text)},
                       {"TextAnswer", TextOrNull(TextAnswer)},
                       {"IsAnalysed", IsAnalysed},
                       {"PuzzleDialog", TextOrNull(PuzzleDialog)},
                       {"GameGuide", TextOrNull(GameGuide)},
                       {"IsAnswer", IsAnswer}});
}

Clue Clue::FromRecord(const Json& node) {
  Clue clue;
  clue.LevelId = node["LevelId"].AsInt();
  clue.Order = node["Order"].AsInt();
  clue.Key = OptionalText(node["Key"]);
  clue.KeyAnswer = OptionalText(node["KeyAnswer"]);
  clue.Text = OptionalText(node["Text"]);
  clue.TextAnswer = OptionalText(node["TextAnswer"]);
  clue.IsAnalysed = node["IsAnalysed"].AsBool();
  clue.PuzzleDialog = OptionalText(node["PuzzleDialog"]);
  clue.GameGuide = OptionalText(node["GameGuide"]);
  clue.IsAnswer = node["IsAnswer"].AsBool();
  return clue;
}

}  // namespace mirelune
