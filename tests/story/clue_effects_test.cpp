// The spark that flies to the bar, the clue that needs no puzzle, and the full-screen clue card.
#include <gmock/gmock.h>

#include <optional>

#include "catalog/levels/level_manager.h"
#include "catalog/progress/clue_recode_manager.h"
#include "engine/scene/stage.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/events/game_events.h"
#include "foundation/widgets/animated_button.h"
#include "story/clues/clue_collection.h"
#include "story/clues/clue_fireworks_anim.h"
#include "story/clues/important_clue_dialog.h"
#include "story_test.h"

namespace mirelune {
namespace {

using testing::Contains;

class ClueEffects : public StoryTest {
 protected:
  void SetUp() override { StartWith({{"current_lvl", Json(2)}}); }

  // Only for levels that carry a clue: front needs a list that is not empty. Level ids join
  // chapter and level, 108 being the eighth level of chapter 1.
  std::shared_ptr<Clue> ClueOfLevel(int levelId) {
    return LevelManager::Instance().LevelInfos().at(levelId).Clues.front();
  }
  Node* Below(std::string_view name) { return Stage::Current().SceneRoot().FindBelow(name); }
};

TEST_F(ClueEffects, TheSparkShowsAfterAMomentAndLandsAfterItsWholeFlight) {
  int landed = 0;
  story::ClueFireworksAnim::Show({0, 3}, {-4, -8}, [&] { ++landed; });
  player->Wait(0.3);
  // At 0.3 s the spark exists but is hidden; by 0.5 s it shows. It is still flying at 1.55 s and
  // has landed, with its node removed, by 1.7 s.
  ASSERT_NE(Below("spark"), nullptr);
  EXPECT_FALSE(Below("spark")->IsActive());
  player->Wait(0.2);
  EXPECT_TRUE(Below("spark")->IsActive());
  player->Wait(1.05);  // 1.55 s in.
  EXPECT_EQ(landed, 0);
  player->Wait(0.15);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(Below("ClueFireworks"), nullptr);
}

TEST_F(ClueEffects, TheClueWithoutAPuzzleEndsSolvedAtEveryOpening) {
  const std::shared_ptr<Clue> envelope = ClueOfLevel(108);
  // The order matters: the second round finds the clue analysed by the first, so the callback must
  // run once, then not at all.
  for (const bool analysedBefore : {false, true}) {
    SCOPED_TRACE(analysedBefore);
    int analysed = 0;
    ASSERT_TRUE(MiniGameDialog::OpenForClue(envelope, [&] { ++analysed; }));
    player->Wait(1);
    auto& dialog = *dynamic_cast<ImportantClueDialog*>(Dialog<>::Top());
    EXPECT_TRUE(ClueRecodeManager::IsClueAnalysed(*envelope));
    EXPECT_EQ(analysed, analysedBefore ? 0 : 1);
    EXPECT_EQ(dialog.clueText->text, *envelope->TextAnswer);
    EXPECT_TRUE(dialog.okBtn->Owner().IsShown());
    EXPECT_THAT(TakeEvents(), Contains("find_clue_check_finish"));
    dialog.Close();
    // Lets the dialog leave, so that Top in the next round is the newly opened one.
    player->Wait(1);
  }
}

TEST_F(ClueEffects, TheClueCardOffersAnalysisOnlyForAPuzzleStillToSolve) {
  struct Case {
    int level;
    bool offered;
  };
  for (const Case c : {Case{104, true}, Case{108, false}}) {
    SCOPED_TRACE(c.level);
    const std::shared_ptr<Clue> clue = ClueOfLevel(c.level);
    // Empty until the card answers, so that no answer yet can be told from an answer of false.
    std::optional<bool> told;
    story::ClueCollection* card =
        story::ClueCollection::Collect(Stage::Current().SceneRoot(), 1, clue->GetSprite(false),
                                       clue, [&](bool analyse) { told = analyse; });
    ASSERT_NE(card, nullptr);
    player->Wait(1);
    EXPECT_EQ(card->checkBtn->IsActive(), c.offered);
    EXPECT_EQ(ClueRecodeManager::IsClueAnalysed(*clue), !c.offered)
        << "no puzzle: analysed at once";
    // Without a puzzle there is no analyse button, and the card is left by its hint instead.
    player->Tap(c.offered ? "OnAnalyse" : "hint");
    player->Wait(0.1);
    // Asks whether the optional is still empty. The answer comes between 0.1 and 0.25 s after the
    // tap, and is true for both cards.
    EXPECT_FALSE(told);
    player->Wait(0.15);
    EXPECT_EQ(told, std::optional<bool>(true));
    player->Wait(0.5);
    EXPECT_EQ(Below("ClueCollection"), nullptr);
  }
}

TEST_F(ClueEffects, TheClueCardGoesWhenTheClockRunsOut) {
  const std::shared_ptr<Clue> clue = ClueOfLevel(104);
  std::optional<bool> told;
  story::ClueCollection::Collect(Stage::Current().SceneRoot(), 1, clue->GetSprite(false), clue,
                                 [&](bool analyse) { told = analyse; });
  player->Wait(1);
  // The card must answer for itself here, with no tap: false, where a tap on it gave true.
  GameEvents::Current().GameTimeoutEvent.Raise();
  player->Wait(1);
  EXPECT_EQ(told, std::optional<bool>(false));
  EXPECT_EQ(Below("ClueCollection"), nullptr);
}

}  // namespace
}  // namespace mirelune
