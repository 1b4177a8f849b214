/*
 * Fills two registries in one call: Templates gets the builders that make the story's screens, and
 * Samples gets small actions that show one of them on its own. The neighbouring Register functions
 * run first, then the clue effects, the clue dialog and the truth puzzles are added here. What is
 * stored is a builder or a lambda, so no screen is built during registration.
 */
#include "templates/story/chapter_story_templates.h"

#include "engine/scene/samples.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "story/clues/clue_collection.h"
#include "story/clues/clue_fireworks_anim.h"
#include "story/clues/important_clue_dialog.h"
#include "story/truth/find_answer_dialog.h"
#include "templates/story/clue_dialogs.h"
#include "templates/story/clue_effects.h"
#include "templates/story/endings.h"
#include "templates/story/mini_game_sheet.h"
#include "templates/story/minigames/arrangement_games.h"
#include "templates/story/minigames/color_gradation_template.h"
#include "templates/story/minigames/jigsaw_games.h"
#include "templates/story/minigames/lock_games.h"
#include "templates/story/minigames/pick_and_drag_games.h"
#include "templates/story/minigames/puzzle_templates.h"
#include "templates/story/openings.h"
#include "templates/story/truth_dialogs.h"

namespace mirelune {

void RegisterChapterStoryTemplates() {
  Templates& templates = Templates::Current();
  Samples& samples = Samples::Current();
  // Puts the builder under "Dialogs/" plus its name, so "ChapterPuzzleMail" becomes
  // "Dialogs/ChapterPuzzleMail". Samples keep the bare name, and the two clue effects bring a
  // whole path of their own.
  const auto dialog = [&templates](const std::string& name, Template build) {
    templates.Add("Dialogs/" + name, std::move(build));
  };

  RegisterOpenings();
  RegisterEndings();
  RegisterLockGames();
  RegisterRotationGames();
  RegisterPickAndDragGames();
  RegisterArrangementGames();
  RegisterJigsawGames();
  RegisterColorGradationGame();
  RegisterOlderPuzzles();
  templates.Add(story::ClueFireworksAnim::TemplatePath, MakeClueFireworks);
  templates.Add(story::ClueCollection::TemplatePath, MakeClueCollection);
  dialog(ImportantClueDialog::TemplateName, MakeImportantClueDialog);
  samples.Add(ImportantClueDialog::TemplateName,
              [] { ShowSampleMiniGame(ImportantClueDialog::TemplateName); });

  dialog("ChapterPuzzleOptions", MakeChapterPuzzleOptions);
  dialog("ChapterPuzzleMail", MakeChapterPuzzleMail);
  dialog("ChapterPuzzleNote", MakeChapterPuzzleNote);
  dialog("ChapterPuzzlePhone", MakeChapterPuzzlePhone);
  dialog("ChapterPuzzleMaze", MakeChapterPuzzleMaze);
  dialog(story::FindAnswerDialog::TemplateName, MakeFindAnswerDialog);
  // Chapters count from 1 and Designs from 0, so chapter 1 takes "ChapterPuzzleOptions" and
  // chapter 5 "ChapterPuzzleMaze". A higher bound needs another name in Designs, or the index runs
  // past its end. The lambda copies the chapter because the loop variable is gone when the sample
  // runs.
  for (int chapter = 1; chapter <= 5; ++chapter) {
    static constexpr const char* Designs[] = {"ChapterPuzzleOptions", "ChapterPuzzleMail",
                                              "ChapterPuzzleNote", "ChapterPuzzlePhone",
                                              "ChapterPuzzleMaze"};
    samples.Add(Designs[chapter - 1], [chapter] { ShowSampleTruth(chapter); });
  }
  samples.Add("ClueFireworks", [] { story::ClueFireworksAnim::Show({0, 2}, {-3, -8}, nullptr); });
  samples.Add("ClueCollection", [] {
    const std::shared_ptr<Clue> clue = FirstClueFor("NecklaceDialog");
    // Without a clue the sample shows nothing, since the call below reads the clue's sprite.
    if (!clue) return;
    story::ClueCollection::Collect(Stage::Current().SceneRoot(), 1, clue->GetSprite(false), clue,
                                   nullptr);
  });
  samples.Add(story::FindAnswerDialog::TemplateName,
              [] { story::FindAnswerDialog::ShowDialog(1, nullptr); });
}

}  // namespace mirelune
