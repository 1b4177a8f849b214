// The dialogs of a level whose clock ran out: more time for coins or a video, the lost level
// with retry and home, and the time's-up page with its hearts.
#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "play/play_services.h"

namespace mirelune {

class CoinGroup;
class EnergyGroup;
class AnimatedButton;
class RewardedVideoButton;
class FadeGroup;
template <class... T>
struct AppEvent;

// Neither constructor sets PlayHintOnFail, so a caller that wants the hint video must set it
// afterwards.
struct TimeOutDialogContext : DialogContext {
  TimeOutDialogContext() = default;
  TimeOutDialogContext(int chapter, bool isStart) : Chapter(chapter), IsStart(isStart) {}
  TimeOutDialogContext(int chapter, bool isStart, float playDelay)
      : Chapter(chapter), IsStart(isStart), PlayDelay(playDelay) {}
  int Chapter = 0;
  bool IsStart = false;
  float PlayDelay = 0;
  bool PlayHintOnFail = false;
};

// Coins buy the time at once, a video pays it on closing, and both end in CloseAndAddTime.
class TimeOutDialog final : public Dialog<TimeOutDialogContext> {
 public:
  // Also the time that FailureDialog adds after its video.
  static constexpr float ExtraSeconds = 60;
  static constexpr float BackgroundAlpha = 0.6f;

  Wired<RewardedVideoButton> videoButton{"videoButton"};
  // Looked up by Show from the context's chapter; the dialog does not delete it.
  const ChapterInfo* chapterInfo = nullptr;
  // True from showing the video to its close; blocks a second tap.
  bool isClickVideoBtn = false;
  // Set by the reward message and read at the close. OfferMoreTimeVideo writes to it by reference.
  bool isRewarded = false;

  void Show() override;
  bool HandleBackEvent() override;
  float GetBackgroundAlpha() override { return BackgroundAlpha; }
  void OnAddTime();
  void OnWatchAdClicked();
  void OnCloseClick();
  void GoToFailDialog();

 private:
  void OnDestroy() override;
  void ShowLoading(bool loading);
  void CloseAndAddTime();
};

struct LoseEnergyDialogContext : DialogContext {};

// Takes its heart a moment after opening, through HeartStep, so the player sees the count drop.
// The count follows EnergyChangeEvent and not the return value of the wallet call.
class LoseEnergyDialog final : public Dialog<LoseEnergyDialogContext> {
 public:
  Wired<Image> energyImg{"energyImg"};
  Wired<Text> energyCount{"energyCount"}, energyCountAnim{"energyCountAnim"};
  Wired<Node> infiniteImg{"infiniteImg"};
  Wired<AnimatedButton> retryBtn{"retryBtn"};
  // Runs when the count's animation ends, or at once if either count text is not wired. It is
  // passed on at every energy change, so it can run more than once.
  Action consumeCallback;

  void Show() override;
  bool HandleBackEvent() override;
  void OnRetryClick();
  void OnCloseClicked();
  void GoHome();

 private:
  void OnDestroy() override;
  void HeartStep();
  void OnEnergyChange(int energy);
  void OnRetry();
};

struct FailureDialogContext : DialogContext {
  // Zero or less keeps the panel's own picture.
  int StoryId = 0;
  bool FromChallenge = false;  // Try again returns to the challenge.
};

// Unlike LoseEnergyDialog it takes the heart inside Show. Its video gives one heart back as well
// as the extra time.
class FailureDialog final : public Dialog<FailureDialogContext> {
 public:
  Wired<FadeGroup> btn1{"btn1"}, heartGroup{"heartGroup"};
  Wired<Image> panelImage{"panelImage"};
  Wired<Image> energyImg{"energyImg"};
  Wired<Text> energyCount{"energyCount"}, energyCountAnim{"energyCountAnim"};
  Wired<Node> infiniteImg{"infiniteImg"};
  Wired<Text> titleText{"titleText"};
  Wired<AnimatedButton> addTimeButton{"addTimeButton"};
  Wired<Node> addTimeVideo{"addTimeVideo"}, addTimeLoading{"addTimeLoading"};
  Wired<CoinGroup> coinGroupButton{"coinGroupButton"};  // The header's counters.
  Wired<EnergyGroup> energyGroupButton{"energyGroupButton"};
  // True while a heart is owed for a watched video. Whoever clears it, the close handler or
  // OnDestroy, must pay that heart.
  bool isRewarded = false;
  bool isClickVideoBtn = false;

  void Show() override;
  bool HandleBackEvent() override;
  void OnTryAgain();
  void OnLevelListClicked();
  void OnExtraTimeBtnClick();

 private:
  void OnDestroy() override;
  void OnEnergyChange(int energy);
  void ShowExtraTime(bool loaded);
};

// Tells that a level cannot be played because its picture is missing, and leads to the list.
class LevelMissingDialog final : public Dialog<> {
 public:
  static constexpr const char* Message = "This level's picture could not be found.";

  bool HandleBackEvent() override;
  void OnLevelListClicked();
};

}  // namespace mirelune
