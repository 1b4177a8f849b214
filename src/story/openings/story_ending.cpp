/*
 * Places a chapter's ending in the scene and keeps its callback, which Destroy runs after the
 * removal.
 */
#include "story/openings/story_ending.h"

#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "engine/scene/templates.h"

namespace mirelune::story {

bool StoryEnding::Show(int chapter, Action completion) {
  const Template* found =
      Templates::Current().Find(fmt::format(fmt::runtime(TemplatePath), chapter));
  if (!found) return false;
  StoryEnding* ending = Instantiate(*found, Stage::Current().SceneRoot()).Need<StoryEnding>();
  if (!ending) return false;
  ending->Completion = std::move(completion);
  return true;
}

void StoryEnding::Destroy() {
  // An ending already gone returns here, so its completion is not run again.
  if (!IsAlive()) return;
  const Action completion = Completion;
  Destroyable::Destroy();
  Run(completion);
}

}  // namespace mirelune::story
