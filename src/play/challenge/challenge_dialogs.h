// The challenge's dialogs: the end of a run, with its score, revive, bought time, heart reward
// and ways on, and the unlocking of the challenge's hint.
#pragma once

#include <functional>

#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "play/challenge/challenge_rules.h"
#include "play/play_services.h"

namespace mirelune {

// Naming the type is enough for the Wired members below; a source file that works with a button
// needs its full header.
class AnimatedButton;

struct ChallengeTimeOutDialogContext : DialogContext {
  ChallengeTimeOutDialogContext() = default;
  // Explicit, so a bare chapter number never turns into a context unnoticed.
  explicit ChallengeTimeOutDialogContext(int chapter) : Chapter(chapter) {}
  int Chapter = 1;
  bool IsStart = false;
  bool CanRevive = true;
  bool PlayHintOnFail = false;
  // Empty unless the opener sets it. Calling an empty std::function throws, so it has to be tested
  // first.
  std::function<void(Vec2)> RewardCallBack;
  // The type is written with its namespace because the field takes the same name. Left at its
  // defaults, RewardScore is 0, so IsAchievedReward() is already true while GetRewardCount() gives
  // 0.
  mirelune::ChallengeScore ChallengeScore;
};

class ChallengeTimeOutDialog final : public Dialog<ChallengeTimeOutDialogContext> {
 public:
  static constexpr const char* TemplateName = "ChallengeTimeOutDialog";
  static constexpr float BackgroundAlpha = 0.6f;
  static constexpr float ReviveCloseDelay = 1;
  static constexpr const char* ShareText =
      "I got {} score on the 'Mirelune' challenge, come and beat me. ";

  Wired<AnimatedButton> consumeCoinButton{"consumeCoinButton"};
  Wired<Node> videoButton{"videoButton"}, videoLoading{"videoLoading"};
  Wired<Text> scoreText{"scoreText"}, bestScore{"bestScore"};
  Wired<AnimatedButton> rewardBtn{"rewardBtn"}, reviveBtn{"reviveBtn"};
  const ChapterInfo* chapterInfo = nullptr;
  bool isRewarded = false;
  bool isClickVideoBtn = false;
  bool hasShared = false;

  void Show() override;
  // Returns true and does nothing else: it neither closes the dialog nor takes one of the ways on
  // below.
  bool HandleBackEvent() override { return true; }
  float GetBackgroundAlpha() override { return BackgroundAlpha; }

  void OnReviveButtonClick();
  void OnRewardClick();
  void OnAddTime();
  void OnWatchAdClicked();
  void GoToFailDialog();
  void OnRetryClick();
  void OnCloseClick();
  void OnHomeClick();

 private:
  void OnDestroy() override;
  void ShowLoading(bool loading);
  void CloseAndAddTime();
  bool leaving = false;
};

struct UnlockHintDialogContext : DialogContext {
  // May be empty, like RewardCallBack above, so test it before the call.
  std::function<void()> OnHintUnlocked;
};

// Declaring Close() here would hide the base's other Close overloads, so a using-declaration keeps
// them callable on this dialog.
class UnlockHintDialog final : public Dialog<UnlockHintDialogContext> {
 public:
  static constexpr const char* TemplateName = "UnlockHintDialog";
  static constexpr float BackgroundAlpha = 0.6f;

  Wired<Node> videoButton{"videoButton"}, videoLoading{"videoLoading"};
  bool isRewarded = false;
  bool isClickVideoBtn = false;

  void Show() override;
  using Dialog::Close;
  // The run waits while the offer is open, and goes on once it has gone.
  void Close() override;
  float GetBackgroundAlpha() override { return BackgroundAlpha; }
  void OnCoinClicked();
  void OnVideoAdClicked();

 private:
  void OnDestroy() override;
  void ShowLoading(bool loading);
  void Unlock();
  bool unlocked = false;
};

}  // namespace mirelune
