/*
 * Forwards each request to the plugged StoryScenes. With none plugged, the functions that return
 * nothing run their callback at once, so that play goes on.
 */
#include "play/ports.h"

namespace mirelune {

bool Opening::Show(Node& parent, int chapter, int level, Action onComplete) {
  StoryScenes* story = Plugged<StoryScenes>();
  // With no story plugged, this gives false and leaves onComplete unrun, so the caller has to go
  // on by itself.
  return story && story->ShowOpening(parent, chapter, level, std::move(onComplete));
}

void ClueFireworksAnim::Show(Vec2 from, Vec2 to, Action onComplete) {
  if (StoryScenes* story = Plugged<StoryScenes>()) {
    story->ShowClueFireworks(from, to, std::move(onComplete));
  } else {
    Run(onComplete);
  }
}

void FindAnswerDialog::ShowDialog(int chapter, Action onClose) {
  if (StoryScenes* story = Plugged<StoryScenes>()) {
    story->ShowFindAnswer(chapter, std::move(onClose));
  } else {
    Run(onClose);
  }
}

bool StoryEnding::Show(int chapter, Action completion) {
  StoryScenes* story = Plugged<StoryScenes>();
  return story && story->ShowEnding(chapter, std::move(completion));
}

}  // namespace mirelune
