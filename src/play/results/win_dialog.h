// The dialog that closes a won level: its title, the chapter's clue board, the next level's
// mission, a gift for a video on some levels, the truth puzzle at a chapter's end, and the ways on.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "play/play_services.h"
#include "play/results/double_video.h"

namespace mirelune {

// Forward declarations are enough here because the dialog only holds wired references to these
// types. A source file that calls into one of them has to include its full definition.
class CoinGroup;
class EnergyGroup;
template <class... T>
struct AppEvent;
class LevelRecorder;
class RewardedAdButton;

// Everything the page needs to know about the play just won. The constructor fills only the first
// five fields. The two offer flags and the recorder keep their defaults (false, false, null), so
// whoever opens the page sets them afterwards when they apply.
struct WinDialogContext : DialogContext {
  WinDialogContext() = default;
  WinDialogContext(int chapter, int level, bool isFirstPass, bool isChapterEnd,
                   std::vector<std::shared_ptr<Clue>> collectClues)
      : Chapter(chapter),
        Level(level),
        IsFirstPass(isFirstPass),
        IsChapterEnd(isChapterEnd),
        CollectClues(std::move(collectClues)) {}
  int Chapter = 0;
  int Level = 0;
  bool IsFirstPass = false;
  bool IsChapterEnd = false;
  // The clues are shared, and the list is taken by value and moved in, so a caller that passes a
  // temporary copies no pointers.
  std::vector<std::shared_ptr<Clue>> CollectClues;
  bool FloatVideoAd = false;       // The level prepared the floating video offer.
  bool InHouseAdLargeImg = false;  // The full-screen offer after the game's very last level.
  // The member has the same name as its type, so the type must stay qualified with the namespace.
  // Unqualified, the name would mean the member inside this struct.
  std::shared_ptr<mirelune::LevelRecorder> LevelRecorder;  // A score-mode play's record.
};

// One cell of the clue board.
class WinDialogNewClue final : public Component {
 public:
  Wired<Button> btn{"btn"};
  Wired<Node> markImg{"markImg"};
  Wired<Node> maskGroup{"maskGroup"};
  Wired<Node> checkGroup{"checkGroup"};
  Wired<Node> newImg{"newImg"};
  Wired<Node> clueScanLight{"clueScanLight"};
  Wired<Node> clueParent{"clueParent"};
  // Holds one action at a time: SetClickEvent replaces the earlier one instead of adding to it.
  Action onClickEvent;

  void SetClickEvent(Action action) { onClickEvent = std::move(action); }
  void OnClickEvent() { Run(onClickEvent); }
  void AlterScanLight(int state);
  void New();
  void HideNew();
  void UpdateClueView(bool value);
  void Hide();

 private:
  void OnStart() override;
};

class WinDialog : public Dialog<WinDialogContext> {
 public:
  // The two delays are in seconds. GiftButtonDelay is 1.6 longer than ButtonDelay, and a change to
  // one does not move the other.
  static constexpr float CLUE_IMG_SIZE = 120;
  static constexpr float ButtonDelay = 0.6f;
  static constexpr float GiftButtonDelay = 2.2f;

  Wired<FadeGroup> btn1{"btn1"}, btn2{"btn2"};
  Wired<Node> iconGroup{"iconGroup"};
  Wired<Image> icon{"icon"};
  WiredList<WinDialogNewClue> clues{"clues"};
  Template cluePicturePrefab;
  Wired<Node> coinContainer{"coinContainer"}, spinContainer{"spinContainer"};
  Wired<Node> flashShadow{"flashShadow"};
  Wired<CoinGroup> coinGroupButton{"coinGroupButton"};  // The header's counters.
  Wired<EnergyGroup> energyGroupButton{"energyGroupButton"};
  Wired<FadeGroup> endingEntryBtn{"endingEntryBtn"};
  Wired<Text> endingEntryText{"endingEntryText"};
  Wired<Text> levelTitle{"levelTitle"};
  Wired<RewardedAdButton> adButton{"adButton"};
  Wired<FadeGroup> rewardGroup{"rewardGroup"};
  WiredList<Node> floatVideoAdPositions{"floatVideoAdPositions"};
  Wired<Text> adRewardCoinText{"adRewardCoinText"};

  std::vector<std::shared_ptr<Clue>> clueList;
  std::vector<Ref<Image>> clueImgList;
  // Both chapter pointers are plain and start null. The dialog does not own what they point to, so
  // it must not delete it, and they need a check before use.
  const ChapterInfo* chapterInfo = nullptr;
  const ChapterInfo* lastChapterInfo = nullptr;
  bool isShowRewardBtn = false;
  bool isShowQuestionBtn = false;
  GiftType mGiftType = GiftType::Coin;
  bool isClickVideoBtn = false;
  // Set together with owedGift: the gift's contents mean something only while this is true.
  bool isRewarded = false;
  DoubleVideoGift owedGift;  // while `isRewarded`
  bool isInHouseAdShown = false;
  float startFlashShadowX = 0;

  void Show() override;
  bool HandleBackEvent() override;
  // These four are virtual, so a derived page can replace where each way on leads while keeping
  // the rest of the dialog.
  virtual void OnBackBtnClicked();
  virtual void OnLevelListClicked();
  virtual void NextClick();
  virtual void GotoLevel();

  void OnNextClick();
  void OnLevelListBtnClicked();
  void OnRewardVideoClicked();
  void OnFindTheTruthClicked();
  void OnAnswerBtnClicked();
  void UpdateClueView(const Clue& clue, int index);
  bool ShowInHouseAd();
  // Not virtual and fixed to false, so a call through this class gets false whatever the level.
  bool ShowHiddenLevel() { return false; }
  // Any gift type other than SpinReward is logged as coin. That includes the default value, so the
  // tag reads coin even before a gift has been chosen.
  std::string GetLogTag() const { return mGiftType == GiftType::SpinReward ? "spin" : "coin"; }
  // The won level's running number.
  int WonLevelNumber() const;

 protected:
  void OnDestroy() override;

 private:
  void BuildClueBoard();
  void PlatButtonAnim();
  void PlayEntry(Node& node, FadeGroup& group, float delay);
  void StartVideoButtonLoop();
  void OnEndingClose();
  void OnVideoLoaded();
  void OnVideoReward();
  void OnVideoClosed();
  void UnRegisterAdCallBack();
  void SetVideoLoading(bool loading);

  Ref<Tween> videoLoop;
};

}  // namespace mirelune
