// A chapter's closing scene: an animation of its own that removes itself when it has played and
// then lets the level go on to its result.
#pragma once

#include "foundation/widgets/effects.h"

namespace mirelune::story {

class StoryEnding final : public Destroyable {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Ending/C{:03}";

  Action Completion;

  // Made at the top of the scene; false when the chapter has no ending.
  static bool Show(int chapter, Action completion);
  // Called by the ending's animation at its end.
  void Destroy() override;
};

}  // namespace mirelune::story
