// What the score mode's result page needs from the lists above it: the announcement that the
// next chapter has opened.
#pragma once

#include "engine/core/object.h"
#include "engine/core/services.h"

namespace mirelune {

class ChapterUnlockNotice {
 public:
  virtual ~ChapterUnlockNotice() = default;
  // `goPlay` leads to the chapters; `onClose` runs when the announcement is closed instead.
  virtual void Show(Action goPlay, Action onClose) = 0;
};

// Shows the plugged announcement; with none plugged, goes straight on through `onClose`.
inline void ShowChapterUnlockNotice(Action goPlay, Action onClose) {
  if (ChapterUnlockNotice* notice = Plugged<ChapterUnlockNotice>()) {
    notice->Show(std::move(goPlay), std::move(onClose));
  } else {
    Run(onClose);
  }
}

}  // namespace mirelune
