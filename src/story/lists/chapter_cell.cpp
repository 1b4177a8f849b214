/*
 * Fills a chapter cell from its data and the current unlock rules, and answers taps on it.
 * SetChapterInfo comes first: it stores the chapter that SetProgress and OnClick need, then passes
 * one locked answer to both the lock and the progress display. PlayUnlockAnimation expects a cell
 * that is showing its lock, and ends by unlocking it.
 */
#include "story/lists/chapter_cell.h"

#include <cmath>

#include "catalog/levels/level_manager.h"
#include "catalog/progress/chapter_progress_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "host/analytics/analytic_helper.h"
#include "host/config/config_controller.h"
#include "story/lists/unlock_rules.h"

namespace mirelune {
namespace {

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// An index outside the list leaves the picture as it was, so short or empty sprite lists do no
// harm.
void TakeSprite(const Ref<Image>& image, const std::vector<Sprite>& sprites, int index) {
  if (image && index >= 0 && index < static_cast<int>(sprites.size())) {
    image->sprite = sprites[index];
  }
}

}  // namespace

void ChapterCell::SetChapterInfo(const ChapterInfo& info, Sprite cover) {
  // Only the address is kept, so the chapter data must outlive the cell.
  chapterInfo = &info;
  if (chapterText) chapterText->text = info.Title;
  if (coverImage) coverImage->sprite = std::move(cover);
  const bool locked = UnlockRules::Now().IsChapterLocked(info.Id);
  SetLocked(locked);
  SetProgress(locked);
}

void ChapterCell::SetLocked(bool locked) {
  if (cellButton) cellButton->interactable = !locked;
  if (lockedMask) lockedMask->Owner().SetActive(locked);
}

void ChapterCell::SetProgress(bool isLocked) {
  Show(progressBar, false);
  if (!TestHelper::ShouldScoreMode() || !chapterInfo) {
    Show(classGroup, false);
    Show(proGroup, false);
    return;
  }

  const int id = chapterInfo->Id;
  const UnlockRules rules = UnlockRules::Now();
  Show(proGroup, !isLocked);
  // With passedChapter at 2, chapter 2 gives 1 < 2 and is passed, while chapter 3 gives 2 < 2 and
  // is not.
  const bool passed = id - 1 < rules.passedChapter;
  // The chapter under way also earns its grade once its last level is won: with passedChapter at
  // 2, chapter 3 with 10 levels qualifies when passedLevel reaches 10.
  const bool allWon = id == rules.passedChapter + 1 &&
                      rules.passedLevel >= static_cast<int>(chapterInfo->LevelList.size());
  Show(classGroup, passed || allWon);
  // A locked chapter is neither passed nor fully won, so its grade has already been hidden above.
  if (isLocked) return;

  ChapterProgressManager& progress = ChapterProgressManager::Instance();
  const int collected = progress.GetChapterAnswerCount(id);
  const int total = progress.GetChapterTotalAnswerCount(id);
  // A chapter with nothing to collect, 0 of 0, counts as complete.
  const bool complete = collected >= total;
  if (proTxt) {
    proTxt->text = std::to_string(collected) + "/" + std::to_string(total);
    if (complete) proTxt->color = Color::White();
  }
  TakeSprite(answerImg, answerSprites, complete ? 1 : 0);
  TakeSprite(proImg, proSprites, complete ? 1 : 0);

  std::string gradeName;
  const int grade = progress.GetChapterClass(id, gradeName);
  // Only grades 0 and 1 have a picture; any other value hides the group again, even if it was
  // shown above.
  if (grade == 0 || grade == 1) {
    TakeSprite(classImg, classSprites, grade);
  } else {
    Show(classGroup, false);
  }
}

void ChapterCell::SetChapterFrame(Sprite frameSprite) {
  if (frameImage) frameImage->sprite = std::move(frameSprite);
}

void ChapterCell::PlayUnlockAnimation() {
  Sequence& unlock = NewSequence(*this);
  if (lockPart2) {
    Node& shackle = lockPart2->Owner();
    // The target is fixed from the shackle's height at the time of the call: from y 40 it rises to
    // 40 + 28 = 68.
    unlock.Append(DoAnchorPosY(shackle, shackle.anchoredPosition.y + ShackleRise, 0.5f)
                      .SetEase(Ease::OutExpo));
    unlock.Append(DoRotate(shackle, {0, 180, 0}, 0.5f));
  }
  if (lockedMask) unlock.Append(DoFade(*lockedMask, 0, 0.5f));
  // The particles are checked when the step runs and not when it is queued, because they may be
  // gone by then.
  unlock.AppendCallback([particles = particleUnlock] {
    if (!particles) return;
    particles->Owner().SetActive(true);
    particles->Play();
  });
  if (frameImage) {
    Node& frame = frameImage->Owner();
    unlock.Append(DoScale(frame, 1.08f, 0.25f));
    unlock.Append(DoScale(frame, 1, 0.35f).SetEase(Ease::OutBounce));
  }
  // Unlocking comes last because it switches the mask off, which would cut its fade short, and
  // lets the button take taps. With every part present that is 0.5 + 0.5 + 0.5 + 0.25 + 0.35 = 2.1
  // seconds after the start.
  unlock.AppendCallback([this] { SetLocked(false); });
}

void ChapterCell::OnClick() {
  if (!chapterInfo) return;
  const LevelManager& levels = LevelManager::Instance();
  // A player who stands at level 1 of this chapter skips the level list and goes straight into the
  // level.
  if (levels.CurrentLevel() == 1 && levels.CurrentChapter() == chapterInfo->Id) {
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
  } else {
    SceneNavigator::GotoLevelList(chapterInfo->Id);
  }
  FirebaseAnalyticsUtil::recordUserBehavior("Chapter_click");
}

}  // namespace mirelune
