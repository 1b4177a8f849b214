#include "story/lists/unlock_rules.h"

#include <gtest/gtest.h>

namespace mirelune {
namespace {

struct Case {
  UnlockRules rules;
  int chapter;
  int order;  // 0 asks about the chapter itself.
  bool locked;
};

class Unlocking : public testing::TestWithParam<Case> {};

TEST_P(Unlocking, OpensChaptersAndLevelsAsFarAsThePlayerHasCome) {
  const Case& c = GetParam();
  const bool locked =
      c.order == 0 ? c.rules.IsChapterLocked(c.chapter) : c.rules.IsLevelLocked(c.chapter, c.order);
  EXPECT_EQ(locked, c.locked) << "passed " << c.rules.passedChapter << "/" << c.rules.passedLevel
                              << ", chapter " << c.chapter << " level " << c.order;
}

INSTANTIATE_TEST_SUITE_P(Progress, Unlocking,
                         testing::Values(
                             // A first start: chapter 1 and its first level only.
                             Case{{0, 0}, 1, 0, false}, Case{{0, 0}, 2, 0, true},
                             Case{{0, 0}, 1, 1, false}, Case{{0, 0}, 1, 2, true},
                             Case{{0, 0}, 2, 1, true},
                             // Two chapters passed and three levels of the third won.
                             Case{{2, 3}, 1, 0, false}, Case{{2, 3}, 3, 0, false},
                             Case{{2, 3}, 4, 0, true}, Case{{2, 3}, 1, 8, false},
                             Case{{2, 3}, 2, 8, false}, Case{{2, 3}, 3, 4, false},
                             Case{{2, 3}, 3, 5, true}, Case{{2, 3}, 4, 1, true},
                             // Every chapter passed.
                             Case{{6, 0}, 6, 9, false}, Case{{6, 0}, 7, 0, false}));

}  // namespace
}  // namespace mirelune
