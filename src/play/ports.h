// What the level screen needs from the story side and the promotions, which lie above it. Each
// has a plain default, so that a level can be played when nothing is plugged in.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/core/services.h"

namespace mirelune {

class Node;

class StoryScenes {
 public:
  virtual ~StoryScenes() = default;

  // The chapter opening under `parent`; false, creating nothing, when the chapter has none.
  virtual bool ShowOpening(Node& parent, int chapter, int level, Action onComplete) = 0;
  // The chapter's ending at the top level; false when the chapter has none.
  virtual bool ShowEnding(int chapter, Action completion) = 0;
  // The clue's flight from a found difference to its slot, in world positions.
  virtual void ShowClueFireworks(Vec2 from, Vec2 to, Action onComplete) = 0;
  // The prompt of a chapter's truth puzzle; `onClose` runs once, when its dialogs are gone.
  virtual void ShowFindAnswer(int chapter, Action onClose) = 0;
};

// The maker's own offers of other apps, which the level-complete dialog shows. Empty: no offers.
class Promotions {
 public:
  virtual ~Promotions() = default;

  // Makes the floating video offer under `container` at the start of a level, when the level is
  // one that shows it, so that its video is fetched while the level is played.
  virtual bool CreateFloatingVideo(Node& container) = 0;
  // The floating video offer, at one of the anchors; false when there is none to show.
  virtual bool ShowFloatingVideo(const std::vector<Node*>& anchors) = 0;
  // The full-screen picture offer after the game's very last level, loaded while it is played.
  virtual void PrepareFinalOffer() = 0;
  virtual bool IsFinalOfferLoaded() const = 0;
  virtual void ShowFinalOffer() = 0;
};

namespace Opening {
bool Show(Node& parent, int chapter, int level, Action onComplete);
}
namespace ClueFireworksAnim {
void Show(Vec2 from, Vec2 to, Action onComplete);
}
namespace FindAnswerDialog {
void ShowDialog(int chapter, Action onClose);
}
namespace StoryEnding {
bool Show(int chapter, Action completion);
}

}  // namespace mirelune
