/*
 * Loads a level's picture templates and settles which differences one play asks for. Constructing
 * a session lists every difference of the picture, narrows the list by clues, spacing and the
 * level's answer history, then records the outcome. The cap on the count comes from the
 * catalogue's current chapter, so LevelManager must be constructed by then.
 */
#include "catalog/levels/game_session.h"

#include <algorithm>

#include "catalog/levels/answer_recode_manager.h"
#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "engine/data/log.h"

namespace mirelune {
namespace {

// The index stored with each position is the one the history is compared against. A missing
// picture gives an empty list, and so a play without differences.
std::vector<PictureAnswer> AnswersOf(const std::shared_ptr<PictureTemplate>& picture) {
  std::vector<PictureAnswer> answers;
  if (!picture) return answers;
  for (int i = 0; i < static_cast<int>(picture->diffItems.size()); ++i) {
    answers.emplace_back(picture->diffItems[i].anchoredPosition, i);
  }
  return answers;
}

// The first two chapters ask for fewer differences while a picture has plenty.
int Cap(const ChapterInfo* chapter, int overlays) {
  if (!chapter || chapter->IsFlexibleMode()) return GameSession::MostDifferences;
  // Only counts above 4 are cut: 5 overlays give 3 in chapter 1 and 4 in chapter 2, while 4
  // overlays give 4 in both.
  if (chapter->Id == 1) return overlays > 4 ? 3 : overlays;
  if (chapter->Id == 2) return overlays > 4 ? 4 : overlays;
  return GameSession::MostDifferences;
}

}  // namespace

GameLevel GameLevel::LoadLevel(const ChapterInfo*, const mirelune::LevelInfo& levelInfo) {
  GameLevel level;
  level.Id = levelInfo.Id;
  level.LevelOrder = levelInfo.Order;
  level.LevelInfo = levelInfo;
  if (levelInfo.MissionType == MissionType::Same) {
    level.PicturePrefab = StoryAssetsManager::GetSamePictureAreaPrefab(level.Id, "a");
    level.PicturePrefabB = StoryAssetsManager::GetSamePictureAreaPrefab(level.Id, "b");
  } else {
    level.PicturePrefab = StoryAssetsManager::GetPictureAreaPrefab(level.Id);
  }
  return level;
}

GameSession::GameSession(GameLevel level) : RawLevel(std::move(level)) {
  Answers = AnswersOf(RawLevel.PicturePrefab);
  if (RawLevel.MissionType() == MissionType::Same) {
    AnswersB = AnswersOf(RawLevel.PicturePrefabB);
  } else if (RawLevel.PicturePrefab) {
    // Both pictures start from a template without visible overlays; the play shows its own.
    for (DiffItemTemplate& item : RawLevel.PicturePrefab->diffItems) item.active = false;
  }
  ChooseAnswers();
  // Saving comes after the choice, because ChooseAnswers may reset the level's history and the
  // record must then receive this play.
  AnswerRecodeManager::Instance().SaveAnswer(*this);
}

void GameSession::ChooseAnswers() {
  // The full list moves out so that all[i] stays difference i while Answers is rebuilt from the
  // chosen ones.
  const std::vector<PictureAnswer> all = std::move(Answers);
  const int n = static_cast<int>(all.size());
  const LevelInfo& slot = RawLevel.LevelInfo;
  std::vector<int>* history = AnswerRecodeManager::Instance().GetLevelAnswers(RawLevel.Id);
  LevelManager& catalogue = LevelManager::Instance();
  const int max = std::min(n, Cap(catalogue.GetChapter(catalogue.CurrentChapter()), n));

  std::vector<PictureAnswer> chosen;
  if (slot.IsClue) {
    for (const auto& clue : slot.Clues) {
      if (clue->Order < 1 || clue->Order > n) {
        Log("Level {}: clue {} names no difference of its picture, and is left out", slot.Id,
            clue->Order);
      } else if (static_cast<int>(chosen.size()) >= max) {
        Log("Level {}: clue {} finds no place in a play of {} differences, and is left out",
            slot.Id, clue->Order, max);
      } else {
        // Order is 1-based, so clue 3 takes all[2]. Clue differences skip the spacing and history
        // tests.
        chosen.push_back(all[clue->Order - 1]);
      }
    }
  }
  // This holds even when the slot is not a clue slot, which keeps clue differences out of ordinary
  // plays.
  const auto carriesClue = [&](int i) {
    return std::ranges::any_of(slot.Clues, [i](const auto& clue) { return clue->Order == i + 1; });
  };
  // A place exactly LeastSpacing away is accepted. A difference already chosen lies at distance 0
  // from itself, so the second pass cannot add it twice.
  const auto tooClose = [&](int i) {
    return std::ranges::any_of(chosen, [&](const PictureAnswer& placed) {
      return Distance(placed.Position, all[i].Position) < LeastSpacing;
    });
  };
  const auto pass = [&] {
    for (int i = 0; i < n && static_cast<int>(chosen.size()) < max; ++i) {
      if (carriesClue(i) || tooClose(i)) continue;
      if (history && std::ranges::find(*history, i) != history->end()) continue;
      chosen.push_back(all[i]);
    }
  };
  pass();
  // With 5 well-spaced differences, no clues, a cap of 3 and a history of 0, 1, 2, the first pass
  // takes 3 and 4, and the second adds 0. Spacing still applies, so a play can end below max.
  if (static_cast<int>(chosen.size()) < max) {
    // The level has shown all it can: its history starts again with this play.
    AnswerRecodeManager::Instance().ResetAnswer(RawLevel.Id);
    // The lambda holds history by reference, so clearing it turns the history test off for the
    // second pass and avoids reading a list that was just reset.
    history = nullptr;
    pass();
  }
  Answers = std::move(chosen);
}

}  // namespace mirelune
