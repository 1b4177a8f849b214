/*
 * Runs an opening as a chain of tween sequences, each starting the next from a callback: picture
 * fade, characters one by one, title and box, reading time, exit. The static Show only builds the
 * object and fills its texts; the motion begins in OnStart. A skip jumps straight to PlayOutAnim,
 * and the isSkiped and isPlayingOutAnim flags keep callbacks still pending from carrying the chain
 * on or starting the exit twice.
 */
#include "story/openings/opening.h"

#include <fmt/core.h>

#include "catalog/levels/level_manager.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/custom_util.h"
#include "foundation/events/game_events.h"
#include "foundation/time/timer.h"
#include "story/openings/opening_telescope.h"

namespace mirelune::story {

void OpeningCharacter::OnCreate() {
  image = Owner().Need<Image>();
  rectTransform = Owner();
}

void OpeningCharacter::OnStart() {
  Node& rect = Owner();
  initPosX = rect.anchoredPosition.x;
  // Half the screen plus half its own width: on a 1080-pixel screen a character 300 wide starts
  // 690 from its place, so initPosX 100 gives 790 on the right or -590 on the left.
  const float away = Camera::Main().ScreenPixels().x / 2 + rect.Width() / 2;
  movePosX = moveDirection == MoveDirection::RightToLeft ? initPosX + away : initPosX - away;
  rect.anchoredPosition.x = movePosX;
}

void OpeningCharacter::Show(int index, Action whenShown) {
  onComplete = std::move(whenShown);
  PlayInAnim(index);
}

// The index changes nothing here. With the default times a character reports after 0 + 0.45 + 3 =
// 3.45 s; one with autoMoveOut reports only when its slide out has ended, so the next waits for it
// to leave.
void OpeningCharacter::PlayInAnim(int) {
  Sequence& sequence = NewSequence(*this);
  sequence.AppendInterval(startDelay)
      .Append(DoAnchorPosX(Owner(), initPosX, moveDuration).SetEase(Ease::OutBack))
      .AppendInterval(stayDuration)
      .AppendCallback([this] {
        if (autoMoveOut) {
          PlayOutAnim(nullptr);
        } else {
          Run(onComplete);
        }
      });
  inAnim = sequence;
}

void OpeningCharacter::PlayOutAnim(Action outAnimComplete) {
  if (isPlayingOutAnim) return;
  isPlayingOutAnim = true;
  // A character still sliding in turns round where it is.
  if (inAnim) inAnim->Kill();
  DoAnchorPosX(Owner(), movePosX, moveDuration)
      .SetEase(Ease::InBack)
      .OnComplete([this, outAnimComplete = std::move(outAnimComplete)] {
        Owner().Destroy();
        if (autoMoveOut) Run(onComplete);
        Run(outAnimComplete);
      });
}

// On false the callback is never run, so the caller must go on by itself. A StoryId of 7 looks up
// Prefabs/Opening/C007.
bool Opening::Show(Node& parent, int chapter, int level, Action onComplete) {
  const ChapterInfo* info = LevelManager::Instance().GetChapter(chapter);
  if (!info || info->Description.empty()) return false;
  const Template* found =
      Templates::Current().Find(fmt::format(fmt::runtime(TemplatePath), info->StoryId));
  if (!found) return false;
  Opening* opening = Instantiate(*found, parent).Need<Opening>();
  if (!opening) return false;
  return opening->Show(*info, level, std::move(onComplete));
}

bool Opening::Show(const ChapterInfo& chapter, int, Action whenDone) {
  chapterInfo = &chapter;
  onComplete = std::move(whenDone);
  if (title) title->text = chapter.Title;
  if (dialogTxt) dialogTxt->text = chapter.Description;
  return true;
}

void Opening::OnStart() {
  // Read before PlayAnim lifts the title, or the drop in DialogAnim would end at the lifted place.
  if (titleRectT) titleInitPosY = titleRectT->anchoredPosition.y;
  PlayAnim();
  // The callback does nothing but must be there: the telescope removes itself only when it was
  // given one.
  if (telescope) OpeningTelescope::Show(telescope, [] {});
}

void Opening::PlayAnim() {
  if (sceneImg) sceneImg->color.a = 0;
  if (titleRectT) {
    titleRectT->anchoredPosition.y = titleRectT->Height();
    // Out of its place it is out of sight, and is kept hidden until it drops in.
    titleRectT->SetActive(false);
  }
  Timer::Schedule(
      DialogSizeDelay,
      [this] {
        if (!dialog || !dialogTxt) return;
        // The box gets the text's height plus the padding, so 400 of text makes it 610 tall.
        const float textHeight = dialogTxt->HeightAt(dialogTxt->Owner().Width());
        dialog->sizeDelta.y = textHeight + DialogPadding;
      },
      *this);
  if (dialog) dialog->scale.y = 0;
  Sequence& sequence = NewSequence(*this);
  if (sceneImg) sequence.Append(DoFade(*sceneImg, 1, SceneFade));
  sequence.AppendCallback([this] { ShowCharacters([this] { DialogAnim(); }); });
}

void Opening::ShowCharacters(Action whenAllShown) {
  // Without this, a character's report after a skip would bring in the next one, and at last the
  // title and box, during the exit.
  if (isSkiped) return;
  // The index starts at -1, so with three characters the calls see 0, 1 and 2, and the fourth sees
  // 3 and runs whenAllShown.
  ++showCharacterIndex;
  if (showCharacterIndex < static_cast<int>(characters.size())) {
    currentCharacter = characters[showCharacterIndex];
    if (currentCharacter) {
      currentCharacter->Show(showCharacterIndex,
                             [this, whenAllShown] { ShowCharacters(whenAllShown); });
    } else {
      ShowCharacters(std::move(whenAllShown));
    }
    return;
  }
  Run(whenAllShown);
}

void Opening::DialogAnim() {
  Sequence& sequence = NewSequence(*this);
  if (titleRectT) {
    titleRectT->SetActive(true);
    sequence.Append(DoAnchorPosY(*titleRectT, titleInitPosY, 0.3f).SetEase(Ease::OutBack));
  }
  if (dialog) sequence.Append(DoScaleY(*dialog, 1, 0.25f).SetEase(Ease::OutCubic));
  sequence.AppendInterval(ReadSeconds).AppendCallback([this] { PlayOutAnim(); });
}

void Opening::OnSkip() {
  if (isSkiped || isPlayingOutAnim) return;
  isSkiped = true;
  PlayOutAnim();
}

void Opening::PlayOutAnim() {
  if (isPlayingOutAnim) return;
  isPlayingOutAnim = true;
  GameEvents::Current().OpeningOutEvent.Raise();
  Sequence& sequence = NewSequence(*this);
  if (dialog) sequence.Append(DoScaleY(*dialog, 0, 0.25f).SetEase(Ease::InCubic));
  sequence.AppendInterval(0.1f);
  if (titleRectT) {
    sequence.Append(DoAnchorPosY(*titleRectT, titleRectT->Height(), 0.3f).SetEase(Ease::InBack));
  }
  // The pause outlasts the characters' default 0.45 s slide, so they are gone before the rest
  // fades.
  sequence.AppendCallback([this] { HideCharacters(); }).AppendInterval(0.65f);
  if (Tween* fade = CustomUtil::DoGroupFade(Owner(), 0, 0.8f)) {
    sequence.Append(*fade);
  } else {
    sequence.AppendInterval(0.8f);
  }
  sequence.AppendCallback([this] {
    if (!onComplete) return;
    // Copied out first, since the member belongs to the object being destroyed.
    const Action done = onComplete;
    Owner().Destroy();
    Run(done);
  });
}

void Opening::HideCharacters() {
  for (OpeningCharacter* character : characters) {
    if (character) character->PlayOutAnim(nullptr);
  }
}

}  // namespace mirelune::story
