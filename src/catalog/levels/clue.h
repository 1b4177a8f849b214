// A clue on one difference of a level: what it shows before and after it is analysed, and which
// mini-game analyses it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/data/json.h"
#include "engine/draw/sprite.h"

namespace mirelune {

class Clue {
 public:
  // An absent text stays none, as the record file tells apart.
  using Text_ = std::optional<std::string>;

  // The dialog name of a clue that needs no mini-game.
  static constexpr const char* NoPuzzle = "None";
  static constexpr const char* EmptyText = "Emmm...";

  int LevelId = 0;
  int Order = 0;  // 1-based index of the difference in the level template's list
  Text_ Key;
  Text_ KeyAnswer;
  Text_ Text;
  Text_ TextAnswer;
  bool IsAnalysed = false;
  Text_ PuzzleDialog;
  Text_ GameGuide;
  bool IsAnswer = false;  // reveals the answer of the previous chapter's truth question

  // Reads a clue object of a content document. The catalogue then saves a clue that needs no
  // mini-game into the clue record as analysed, once all its documents have been read.
  static std::shared_ptr<Clue> ParseClue(int levelId, const Json& node);

  // Under this key the clue record keeps the clue: "12_3" for level 12, order 3.
  std::string RecordKey() const;
  bool NeedsNoPuzzle() const { return PuzzleDialog == NoPuzzle; }

  std::string GetText() const;
  Sprite GetSprite(bool forceChecked) const;
  static Sprite GetSprite(const std::string& key);
  void SetAnalyse(bool isAnalysed) { IsAnalysed = isAnalysed; }

  // The clue as the clue record file writes and reads it.
  Json ToRecord() const;
  static Clue FromRecord(const Json& node);
};

// A text member of a content document: none when absent, converted when of another type.
std::optional<std::string> OptionalText(const Json& value);

}  // namespace mirelune
