// The score mode's other result page: the play's finds and verdict beside the chapter's bar in
// one card, with the coin-or-spin gift for a video, Retry, Next and the way back to the levels.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "play/play_services.h"
#include "play/results/double_video.h"

namespace mirelune {

template <class... T>
struct AppEvent;
class ChapterProgressBar;
class DoneGameGuide;
class LevelRecorder;
class RewardedAdButton;

struct DoneGameDialogContext : DialogContext {
  bool isFirstPass = false;
  bool isChapterEnd = false;
  bool floatVideoAd = false;
  bool inHouseAdLargeImg = false;
  std::shared_ptr<LevelRecorder> levelRecorder;
};

class DoneGameDialog final : public Dialog<DoneGameDialogContext> {
 public:
  static constexpr const char* TemplateName = "DoneGameDialog";
  static constexpr float BarDelay = 1;
  static constexpr float PopSeconds = 0.1f;
  static constexpr float ButtonDelay = 0.6f;
  static constexpr float GiftButtonDelay = 2.2f;
  static constexpr float InHouseAdDelay = 3;
  // By the finished flag.
  static constexpr std::array<const char*, 2> evaluateStrs = {"Didn't find all the differences",
                                                              "Found all the differences"};

  // Set by the template.
  Wired<ChapterProgressBar> chapterProgressBar{"chapterProgressBar"};
  Wired<Text> levelTxt{"levelTxt"}, thisAnswerTxt{"thisAnswerTxt"}, evaluateTxt{"evaluateTxt"},
      guideCountTxt{"guideCountTxt"};
  Wired<Image> evaluateImg{"evaluateImg"};
  Wired<DoneGameGuide> doneGameGuide{"doneGameGuide"};
  std::array<Sprite, 2> classSprite;  // By the finished flag.
  std::vector<Ref<Node>> scaleBtn;
  WiredList<Node> floatVideoAdPositions{"floatVideoAdPositions"};
  Wired<Node> flashShadow{"flashShadow"};
  Wired<Text> adRewardCoinText{"adRewardCoinText"};
  Wired<RewardedAdButton> adButton{"adButton"};
  Wired<Node> spinContainer{"spinContainer"};
  Wired<FadeGroup> rewardGroup{"rewardGroup"};

  float startFlashShadowX = 0;
  int currentCount = 0;  // The chapter's stars that the bar shows.
  bool isShowRewardBtn = false;
  bool isInHouseAdShown = false;
  bool isRewarded = false;
  bool isClickVideoBtn = false;
  DoubleVideoGift owedGift;  // while `isRewarded`
  GiftType mGiftType = GiftType::Coin;

  void Show() override;
  // The set-up that counts the play's finds out of all the differences it offered.
  void ShowFoundOfOffered();

  void OnRetryClick();
  void OnNextClick();
  void OnBackClick();
  void OnRewardVideoClicked();

 protected:
  void OnDestroy() override;

 private:
  int Chapter() const;
  int Slot() const;
  int LevelNumber() const;
  void FillChapterBar();
  void TryGuide();
  void PopButtons();
  void ShowGift();
  void SetVideoLoading(bool loading);
  void StartVideoButtonLoop();
  void OnVideoLoaded();
  void OnVideoReward();
  void OnVideoClosed();
  bool ShowInHouseAd();

  Ref<Tween> videoLoop;
};

}  // namespace mirelune
