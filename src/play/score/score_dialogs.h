// The score mode's dialogs: the failed play after the third wrong tap, the chapter that ended
// below its standard, the score-mode result page with its stars and chapter bar, and the
// one-time guide to the chapter's goal.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "play/results/win_dialog.h"

namespace mirelune {

class AnimatedButton;
class ChapterProgressBar;
class EnergyGroup;
class LevelRecorder;
class Tween;
class WinDialogAnimation;

// Takes no context: the level to show and to retry is asked of LevelManager, which a failed play
// leaves on the same level.
class GameFailDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "GameFailDialog";

  Wired<Text> levelTxt{"levelTxt"};
  Wired<AnimatedButton> retryBtn{"retryBtn"};
  Wired<EnergyGroup> energyGroup{"energyGroup"};

  static void ShowDialog();
  void Show() override;
  bool HandleBackEvent() override;
  void OnRetryClickEvent();
  void OnCloseEvent();
};

// Carries no data; the dialog finds its chapter through LevelManager.
struct NoReachStandardDialogContext : DialogContext {};

class NoReachStandardDialog final : public Dialog<NoReachStandardDialogContext> {
 public:
  static constexpr const char* TemplateName = "NoReachStandardDialog";

  Wired<ChapterProgressBar> chapterProgressBar{"chapterProgressBar"};

  static void ShowDialog();
  void Show() override;
  bool HandleBackEvent() override;
  void OnCloseClick();
};

// Part of the result page rather than a dialog of its own: it is switched on and off in place and
// hands control back through clickCallback.
class DoneGameGuide final : public Component {
 public:
  // The stored name of the shown-once flag; under another name the guide would appear again for
  // players who have seen it.
  static constexpr const char* GuideKey = "done_game_first_guide";

  Wired<Text> totalTxt{"totalTxt"};
  Wired<Node> arrow{"arrow"};
  Wired<Node> rectTransform{"rectTransform"};
  // Held from Init until the click, which empties it.
  Action clickCallback;

  bool TryShowFirstGuide(Action onClick);
  void Init(Action onClick);
  void OnClickEvent();

 protected:
  void OnDestroy() override;

 private:
  Ref<Tween> arrowTween;
};

// Next and replay each have their own lock, and only Next goes through the chapter bar; the replay
// button enters the level directly.
class FlexibleWinDialog final : public WinDialog {
 public:
  static constexpr const char* TemplateName = "FlexibleWinDialog";
  // Longer than the bar's slide, so the page is still fading while the later steps run.
  static constexpr float FadeOutSeconds = 2;
  // Also times the pause after the slide and the page's return after an offer.
  static constexpr float BarSlideSeconds = 0.5f;

  Wired<Node> findTip{"findTip"};
  Wired<EnergyGroup> energyGroup{"energyGroup"};
  Wired<Node> starGroup{"starGroup"};
  Wired<DoneGameGuide> doneGameGuide{"doneGameGuide"};
  Wired<ChapterProgressBar> chapterProgressBar{"chapterProgressBar"};
  Wired<WinDialogAnimation> winDialogAnimation{"winDialogAnimation"};
  // Stays set once Next is tapped; from then on offerShown alone decides whether another tap does
  // anything.
  bool isClickNext = false;
  bool isClickToLevel = false;
  // The button last tapped, whose position GotoLevel passes to the energy group.
  Ref<Node> clickBtn;

  static void ShowDialog(bool isFirstPass, bool isChapterEnd, bool floatVideoAd,
                         bool inHouseAdLargeImg, std::shared_ptr<LevelRecorder> levelRecorder,
                         std::vector<std::shared_ptr<Clue>> collectClues);
  void Show() override;
  bool HandleBackEvent() override;
  void OnBackBtnClicked() override;
  void OnLevelListClicked() override;
  void NextClick() override;
  void GotoLevel() override;

 protected:
  void OnDestroy() override;

 private:
  void ChapterBarSequence();
  void SlideBarBackThenNext();
  void OnNext();
  bool UnlockAnnouncementApplies() const;

  // Kept so that OnDestroy can stop them.
  Ref<Tween> chapterProTween, tipTween;
  bool offerShown = false;
};

}  // namespace mirelune
