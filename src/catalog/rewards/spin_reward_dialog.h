// The lucky spin: eight prizes round an empty centre, over which a highlight runs, slows down
// and stops on a prize drawn by weight; one more run is offered for a rewarded video.
#pragma once

#include <optional>
#include <vector>

#include "catalog/rewards/reward_manager.h"
#include "engine/draw/sprite.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class Image;
class Text;

struct SpinRewardDialogContext : DialogContext {
  bool IsGuideSpin = false;
  bool DisableSpinAgain = false;
  bool PopupWithAnimation = false;
  // The first run's prize when the video that paid for the spin has drawn it, and the wallet owes
  // it already.
  std::optional<SpinRewardItemValue> OwedPrize;
};

class SpinRewardItem final : public Component {
 public:
  Wired<Image> itemBg{"itemBg"};
  Wired<Image> itemImage{"itemImage"};
  Wired<Image> heart{"heart"};
  Wired<Image> heartInfinity{"heartInfinity"};
  Wired<Image> shinningImg{"shinningImg"};
  Wired<Image> highlightImg{"highlightImg"};
  Wired<Image> selectImg{"selectImg"};
  Wired<Image> questionMarkImage{"questionMarkImage"};
  Wired<Text> itemText{"itemText"};
  Wired<Text> heartNum{"heartNum"};
  Wired<Text> heartTimeText{"heartTimeText"};
  Sprite defaultBg;
  Sprite selectedBg;
  SpinRewardItemValue itemValue;
  Ref<Tween> selectedAnim;

  void SetItemValue(const SpinRewardItemValue& value);
  void SetHilightShowing(bool on);
  void SetSelected();
  void Reset();
};

class SpinRewardDialog final : public Dialog<SpinRewardDialogContext> {
 public:
  static constexpr const char* Name = "SpinRewardDialog";
  static constexpr float DURATION = 0.08f;
  static constexpr int CenterIndex = 4;
  static constexpr int SteadySteps = 25;  // steps after which each waits longer
  static constexpr int LeastSteps = 35;   // steps before the run may stop
  static constexpr float SlowDown = 0.025f;
  static constexpr float PrizeDelay = 0.5f;
  static constexpr float PopupSeconds = 0.5f;
  static constexpr int MostRuns = 2;
  static constexpr int GiftReminderMinutes = 10;

  Wired<Node> dialogContainer{"dialogContainer"};
  Wired<AnimatedButton> spinButton{"spinButton"};
  Wired<AnimatedButton> spinOK{"spinOK"};
  Wired<Image> loadingImage{"loadingImage"};
  Wired<Image> videoIconImage{"videoIconImage"};
  Wired<Node> contentTransform{"contentTransform"};
  Template itemPrefab;

  std::vector<SpinRewardItemValue> itemValues;
  std::vector<Ref<SpinRewardItem>> items;
  std::vector<int> indexSortList{0, 1, 2, 5, 8, 7, 6, 3};
  int selectedItemIndex = -1;
  int selectedSortItemIndex = -1;
  int spinTargetIndex = 0;
  float switchDuration = DURATION;
  int switchCount = 0;
  bool isSpinning = false;
  bool isRewarded = false;
  bool isClickVideoBtn = false;  // Spin again asked for a video, which has not closed yet
  int spinTimes = 0;
  double lastTime = 0;
  bool prizeDue = false;          // a prize is drawn and not yet given
  bool showingLastPrize = false;  // closed mid-run, it shows the prize before it goes

  // A prize drawn by weight, as a run draws it, and owed by the wallet from now on.
  static SpinRewardItemValue OweDrawnPrize();
  // An owed prize given straight into the wallet.
  static void PayOwedPrize(const SpinRewardItemValue& prize);

  // The game's time stands still while the spin is open, also when a video closes over it.
  bool ShouldPauseGame() override { return true; }
  void Show() override;
  void OnSpinClicked();
  void OnOkClicked();
  void OnCloseBtnClicked();
  using Dialog<>::Close;
  void Close() override;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // A run: its prize is drawn and owed, then the highlight runs to it.
  void Spin();
  void Draw();
  void Run();
  void Step();
  void Highlight(int place);
  void GetReward();
  // Without the effects the prize goes straight into the wallet.
  void GivePrize(int index, bool withEffects);
  void AfterGetReward(bool canSpinAgain, bool showOk);
  void ShowSpinButton();
};

// The coin reward: "+300", flown into the wallet when the dialog closes.
struct RewardDialogContext : DialogContext {
  int Coins = 0;
  // The wallet owes them already, since the video that paid them reported its reward.
  bool AlreadyOwed = false;
};

class RewardDialog final : public Dialog<RewardDialogContext> {
 public:
  static constexpr const char* Name = "RewardDialog";
  static constexpr float CloseDelay = 1;

  Wired<Text> coinText{"coinText"};
  Wired<Node> coinsIconTransform{"coinsIconTransform"};
  bool isClosing = false;
  bool owing = false;  // the coins are shown and not yet handed to the fly-in

  static void ShowReward(int coins);
  static void ShowOwedReward(int coins);

  // The game's time stands still until the coins have flown, also when the video that paid them
  // closes behind the dialog.
  bool ShouldPauseGame() override { return true; }
  void Show() override;
  using Dialog<>::Close;
  void Close() override;

 protected:
  void OnDestroy() override;
};

struct GiftRemindDialogContext : DialogContext {
  GiftRemindDialogContext() = default;
  explicit GiftRemindDialogContext(bool isShowDesc, int freeTime = 0)
      : isShowDesc(isShowDesc), freeTime(freeTime) {}

  bool isShowDesc = false;
  int freeTime = 0;  // minutes
};

// The notice of a timed infinite life.
class GiftRemindDialog final : public Dialog<GiftRemindDialogContext> {
 public:
  static constexpr const char* Name = "GiftRemindDialog";

  Wired<Text> messageText{"messageText"};

  void Show() override;
};

struct ChapterRewardDialogContext : DialogContext {
  bool IsShowHeart = false;
  bool IsShowHint = false;
  Action OnCloseAction;
};

// A reward of full hearts and free hints.
class ChapterRewardDialog final : public Dialog<ChapterRewardDialogContext> {
 public:
  static constexpr const char* Name = "ChapterRewardDialog";
  static constexpr int RewardHints = 2;

  Wired<Node> hearts{"hearts"};
  Wired<Node> hints{"hints"};

  void Show() override;
  void OnRewardBtnClick();
};

// A decorative wheel that spins down to rest in five seconds.
class LuckySpinButton final : public Component {
 public:
  static constexpr float SpinSeconds = 5;
  static constexpr float DegreesPerSecond = 200;

  Ref<Image> wheel;
  float duration = SpinSeconds;
  bool isStopped = false;
  bool isLoop = false;

  void Stop() { isStopped = true; }
  void SetLoop(bool loop) { isLoop = loop; }

 protected:
  void OnUpdate() override;
};

}  // namespace mirelune
