// Which chapters and levels are open, from how far the player has come: every chapter up to the
// one after the last passed, every level of a passed chapter, and in the chapter under way each
// level won and the next one.
#pragma once

namespace mirelune {

struct UnlockRules {
  int passedChapter = 0;  // The last chapter whose every level is won.
  int passedLevel = 0;    // The last level won in the chapter after it.

  // As the player's progress stands now.
  static UnlockRules Now();

  bool IsChapterLocked(int chapter) const { return passedChapter + 1 < chapter; }
  bool IsLevelLocked(int chapter, int order) const {
    if (chapter <= passedChapter) return false;
    if (chapter > passedChapter + 1) return true;
    return order > passedLevel + 1;
  }
};

}  // namespace mirelune
