/*
 * Fills a chapter's bar and lights its markers. InitClass gives the markers their values before
 * SetValue runs, because the count is compared with those values. The comparison happens in the
 * callback passed to the progress bar, not in SetValue itself.
 */
#include "catalog/progress/chapter_progress_bar.h"

#include <cmath>

#include "catalog/progress/chapter_progress_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/progress_bar.h"

namespace mirelune {

void ProgressClass::Setup(int value) {
  classValue = value;
  if (text) text->text = std::to_string(value);
}

void ProgressClass::Setup(int value, float posX) {
  Setup(value);
  Owner().anchoredPosition.x = posX;
}

void ProgressClass::TryCollected(int value, bool isInit) {
  // A lit marker stays lit, even if a later count is lower, and repeat calls do not replay the
  // sound or the tweens.
  if (value < classValue || isCollected) return;
  isCollected = true;
  Node& icon = iconImg->Owner();
  icon.SetActive(true);
  icon.scale = {0, 0};
  // At init the end state is set at once, without sound; otherwise the icon grows from the zero
  // scale set above.
  if (isInit) {
    classText->Owner().scale = {0, 0};
    icon.scale = {1, 1};
    return;
  }
  DoScale(classText->Owner(), 0, CollectSeconds).SetEase(Ease::OutBack);
  DoScale(icon, 1, CollectSeconds).SetEase(Ease::OutBack);
  SoundManager::CollectStar();
}

void ChapterProgressBar::Init(int chapterId) {
  chapter = chapterId;
  ChapterProgressManager& stars = ChapterProgressManager::Instance();
  const int total = stars.GetChapterTotalAnswerCount(chapter);
  InitClass(total);
  // Without isAutoSet the text goes on showing the total that InitClass wrote, until SetValue
  // replaces it with the count.
  if (isAutoSet) SetValue(stars.GetChapterAnswerCount(chapter), total, false, nullptr);
}

void ChapterProgressBar::Init(int current, int total) {
  InitClass(total);
  SetValue(current, total, false, nullptr);
}

void ChapterProgressBar::SetValue(int current, int total, bool isWithAnimation, Action onComplete) {
  if (totalAnswerTxt) totalAnswerTxt->text = std::to_string(current);
  // A total of 0 gives an empty bar instead of a division by zero.
  const float share = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0;
  // onComplete runs before the markers are tried, so it must not count on their being lit already.
  progressBar->SetValue({share, 1, isWithAnimation,
                         [this, current, isWithAnimation, onComplete = std::move(onComplete)] {
                           Run(onComplete);
                           for (const Ref<ProgressClass>& marker : classTxtes) {
                             if (marker) marker->TryCollected(current, !isWithAnimation);
                           }
                         }});
}

// The standard's marker stands where the fill ends at the standard, measured from the full end.
void ChapterProgressBar::InitClass(int total) {
  if (totalAnswerTxt) totalAnswerTxt->text = std::to_string(total);
  // The same product and rounding as in IsReachStandard, so that the marker and the check agree: a
  // total of 30 gives 27.
  const int classValue =
      static_cast<int>(std::floor(ChapterProgressManager::threshold * static_cast<float>(total)));
  if (classTxtes.size() > 2 && classTxtes[2]) classTxtes[2]->Setup(total);
  if (classTxtes.size() > 1 && classTxtes[1] && total > 0) {
    // With a length of 300, a total of 30 and a standard of 27, the marker stands at -300 * 3 / 30
    // = -30.
    const float length = progressBar->progressMaxSize - progressBar->progressMinSize;
    classTxtes[1]->Setup(
        classValue, -length * static_cast<float>(total - classValue) / static_cast<float>(total));
  }
}

}  // namespace mirelune
