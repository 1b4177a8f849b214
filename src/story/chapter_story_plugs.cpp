/*
 * Connects the StoryScenes port to the classes that show the chapter scenes. PlugChapterStory
 * registers one shared ChapterStoryScenes, and its overrides do nothing but forward. The object
 * holds no state: callbacks are passed on to the scene classes, and the answers for openings and
 * endings are whatever those classes return.
 */
#include "story/chapter_story_plugs.h"

#include "play/ports.h"
#include "story/clues/clue_fireworks_anim.h"
#include "story/openings/opening.h"
#include "story/openings/story_ending.h"
#include "story/truth/find_answer_dialog.h"

namespace mirelune {
namespace {

class ChapterStoryScenes final : public StoryScenes {
 public:
  bool ShowOpening(Node& parent, int chapter, int level, Action onComplete) override {
    return story::Opening::Show(parent, chapter, level, std::move(onComplete));
  }
  bool ShowEnding(int chapter, Action completion) override {
    return story::StoryEnding::Show(chapter, std::move(completion));
  }
  void ShowClueFireworks(Vec2 from, Vec2 to, Action onComplete) override {
    story::ClueFireworksAnim::Show(from, to, std::move(onComplete));
  }
  void ShowFindAnswer(int chapter, Action onClose) override {
    story::FindAnswerDialog::ShowDialog(chapter, onClose);
  }
};

}  // namespace

void PlugChapterStory() { Plug<StoryScenes>(std::make_shared<ChapterStoryScenes>()); }

}  // namespace mirelune
