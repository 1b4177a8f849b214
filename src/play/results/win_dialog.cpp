/*
 * Builds the level-complete page: the chapter's clue board, the way onward, and either a video
 * gift or, at a chapter's end, the truth question. Show fills the board first, then decides
 * between gift and question, and only then animates the buttons, since PlatButtonAnim reads that
 * decision. The gift runs through click, reward and close messages, guarded by isClickVideoBtn and
 * isRewarded, with owedGift holding what is due in between. Leaving goes through NextClick, which
 * may put the final offer in the way, or through the level list.
 */
#include "play/results/win_dialog.h"

#include <cctype>
#include <utility>

#include "catalog/counters/coin_group.h"
#include "engine/tween/tweens.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "host/videos/rewarded_video_button.h"
#include "play/ports.h"
#include "play/results/double_video.h"
#include "play/results/story_contexts.h"

namespace mirelune {
namespace {

constexpr const char* ImportantClue = "ImportantClueDialog";
constexpr const char* NoTruthQuestion = "Find the truth";
constexpr float InHouseAdDelay = 3;
constexpr float EntrySeconds = 0.5f;

std::string Upper(std::string text) {
  // The cast keeps bytes above 127 from becoming negative, which toupper does not accept.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A clue may have no dialog name at all or an empty one; both mean no puzzle.
bool HasPuzzle(const Clue& clue) { return clue.PuzzleDialog && !clue.PuzzleDialog->empty(); }

}  // namespace

void WinDialogNewClue::OnStart() {
  if (Button* button = btn) button->onClick.Add(*this, [this] { OnClickEvent(); });
}

void WinDialogNewClue::AlterScanLight(int state) {
  // Only state 1 lights the cell; any other value turns the light off.
  if (Node* light = clueScanLight) light->SetActive(state == 1);
}

void WinDialogNewClue::New() {
  if (Node* badge = newImg) badge->SetActive(true);
}

void WinDialogNewClue::HideNew() {
  if (Node* badge = newImg) badge->SetActive(false);
}

// Uncovers the cell and shows one of two signs: the mark for an analysed clue, the check group for
// one still to be examined.
void WinDialogNewClue::UpdateClueView(bool value) {
  if (Node* cover = maskGroup) cover->SetActive(false);
  if (Node* mark = markImg) mark->SetActive(value);
  if (Node* check = checkGroup) check->SetActive(!value);
}

void WinDialogNewClue::Hide() {
  if (Node* cover = maskGroup) cover->SetActive(true);
  if (Node* mark = markImg) mark->SetActive(false);
  if (Node* check = checkGroup) check->SetActive(false);
  // UpdateClueView does not undo this, so a cell uncovered later has to be enabled separately, as
  // BuildClueBoard does.
  if (Button* button = btn) button->interactable = false;
}

// The level's order in the whole game, not within its chapter; the gift choice and the analytics
// use it.
int WinDialog::WonLevelNumber() const {
  return LevelManager::Instance().GetLevelOrderInGame(dialogContext.Chapter, dialogContext.Level);
}

void WinDialog::Show() {
  Dialog::Show();
  for (FadeGroup* group : {btn1.Get(), btn2.Get(), endingEntryBtn.Get()}) {
    // PlayEntry only fades towards 1, so the groups must start from 0 here.
    if (group) group->alpha = 0;
  }
  clueImgList.clear();
  if (Text* title = levelTitle) title->text = "LEVEL " + std::to_string(dialogContext.Level);
  // Remembered before the loop moves the shine, because the sweep's end is worked out from this
  // starting position.
  if (Node* shine = flashShadow) startFlashShadowX = shine->anchoredPosition.x;
  LevelManager& levels = LevelManager::Instance();
  chapterInfo = levels.GetChapter(dialogContext.Chapter);

  BuildClueBoard();

  const int n = WonLevelNumber();
  isShowRewardBtn = GiftManager::Instance().IsShowRewardButton(n);
  // The question takes the gift's place at the end of a chapter that has a puzzle, so the two are
  // not offered together.
  if (dialogContext.IsChapterEnd && chapterInfo && !chapterInfo->PuzzleDialog.empty()) {
    isShowRewardBtn = false;
    isShowQuestionBtn = true;
  }
  if (Text* reward = adRewardCoinText) {
    reward->text = "+" + std::to_string(RewardManager::GetLevelFinishVideoRewardCoins());
  }

  // The icon announces a special mission in the level after the won one. With no such level the
  // icon group is left as it is.
  if (const LevelInfo* next = levels.GetLevelInfo(chapterInfo, dialogContext.Level + 1)) {
    const bool mission = next->MissionType != MissionType::Normal;
    if (Node* group = iconGroup) group->SetActive(mission);
    if (Image* picture = icon; picture && mission) {
      picture->sprite = StoryAssetsManager::MissionIcon(static_cast<int>(next->MissionType));
    }
  }

  PlatButtonAnim();

  HearDoubleVideo(
      *this, [this] { OnVideoLoaded(); }, [this] { OnVideoReward(); }, [this] { OnVideoClosed(); });

  if (UserStrategy::ShouldShowRateusDialog()) {
    DialogUtil::ShowDialog("RateUsDialog");
    CPlayerPrefs::SetBool("is_rate_us", true);
  }
  if (EnergyGroup* hearts = energyGroupButton) hearts->SetLogTag("Finish_head_live");
  if (CoinGroup* coins = coinGroupButton) coins->SetLogTag("Finish_head_coin");

  // Points out the first newly collected clue if it has a puzzle not yet solved. This must follow
  // BuildClueBoard, whose UpdateClueView calls switch the light and the badge off.
  if (dialogContext.IsFirstPass && !dialogContext.CollectClues.empty()) {
    const Clue& first = *dialogContext.CollectClues.front();
    if (!ClueRecodeManager::IsClueAnalysed(first) && HasPuzzle(first)) {
      for (std::size_t i = 0; i < clueList.size() && i < clues.size(); ++i) {
        // The clue is found by level and order; clueList and clues share their indexes, so the
        // match gives the cell.
        if (clueList[i]->LevelId != first.LevelId || clueList[i]->Order != first.Order) continue;
        if (WinDialogNewClue* cell = clues[i]) {
          cell->AlterScanLight(1);
          cell->New();
        }
        break;
      }
    }
  }

  FirebaseAnalyticsUtil::recordUserBehavior("Finish_show", WonLevelNumber());
  if (Promotions* offers = Plugged<Promotions>(); offers && dialogContext.FloatVideoAd) {
    std::vector<Node*> anchors;
    for (Node* anchor : floatVideoAdPositions) {
      if (anchor) anchors.push_back(anchor);
    }
    offers->ShowFloatingVideo(anchors);
  }
  Timer::Schedule(
      InHouseAdDelay, [this] { ShowInHouseAd(); }, *this);
}

void WinDialog::BuildClueBoard() {
  clueList.clear();
  if (!chapterInfo) return;
  LevelManager& levels = LevelManager::Instance();
  const bool chapterPassed = levels.PassedChapter() >= dialogContext.Chapter;
  std::size_t cell = 0;
  for (const LevelInfo& slot : chapterInfo->LevelList) {
    if (!slot.IsClue) continue;
    for (const std::shared_ptr<Clue>& clue : slot.Clues) {
      if (!clue || clue->IsAnswer) continue;
      // Clues beyond the number of cells are left out.
      if (cell >= clues.size()) break;
      WinDialogNewClue* view = clues[cell];
      const int index = static_cast<int>(cell++);
      // Added even when the cell is not wired, which keeps clueList in step with the cell indexes.
      clueList.push_back(clue);
      if (!view) continue;
      view->Owner().SetActive(true);
      // In a chapter already passed every clue counts as collected. Otherwise, with PassedLevel at
      // 4, clues of levels up to order 4 are open and those of level 5 stay covered.
      const bool collected = chapterPassed || levels.PassedLevel() >= slot.Order;
      Image* picture = nullptr;
      if (Node* place = view->clueParent; place && cluePicturePrefab) {
        picture = Instantiate(cluePicturePrefab, *place).Need<Image>();
      }
      if (picture) picture->Owner().Sized({CLUE_IMG_SIZE, CLUE_IMG_SIZE});
      if (collected) {
        // Comes before UpdateClueView, which looks the picture up in this list to set its sprite.
        if (picture) clueImgList.emplace_back(*picture);
        UpdateClueView(*clue, index);
        view->SetEnabled(true);
        view->SetClickEvent([this, tapped = clue, index] {
          FirebaseAnalyticsUtil::recordUserBehavior("winNew_clue_check");
          if (!tapped->PuzzleDialog) return;
          MiniGameDialogContext context;
          context.isMatched = ClueRecodeManager::IsClueAnalysed(*tapped);
          context.Clue = tapped;
          // A solved clue opens without a finish callback, so replaying it neither saves nor
          // redraws anything here.
          if (!context.isMatched) {
            context.finishCallback = Guard([this, tapped, index] {
              // The clue is marked and saved before the redraw, because UpdateClueView asks
              // ClueRecodeManager whether it is analysed.
              tapped->SetAnalyse(true);
              if (ClueRecodeManager* records = ClueRecodeManager::Instance())
                records->SaveClueRecode(*tapped);
              UpdateClueView(*tapped, index);
            });
          }
          DialogUtil::ShowDialogWithContext(*tapped->PuzzleDialog, std::move(context));
        });
      } else {
        if (picture) {
          // An uncollected clue shows its unsolved sprite as a dark shape, and Hide stops its
          // button from being tapped.
          picture->sprite = clue->GetSprite(false);
          picture->color = Color::Black().WithAlpha(0.6f);
        }
        view->Hide();
      }
    }
  }
  // Cells left over from a chapter with fewer clues are switched off.
  for (std::size_t i = cell; i < clues.size(); ++i) {
    if (WinDialogNewClue* view = clues[i]) view->Owner().SetActive(false);
  }
}

void WinDialog::UpdateClueView(const Clue& clue, int index) {
  bool analysed = ClueRecodeManager::IsClueAnalysed(clue);
  if (index < 0 || index >= static_cast<int>(clues.size())) return;
  WinDialogNewClue* cell = clues[index];
  if (!cell) return;
  cell->AlterScanLight(0);
  cell->HideNew();
  // Important clues have nothing to solve here, and with mini-games off no clue does, so they
  // appear as analysed whatever the record says.
  if (clue.PuzzleDialog == ImportantClue || !TestHelper::ShouldMiniGameMode(-1)) analysed = true;
  cell->UpdateClueView(analysed);
  if (index < static_cast<int>(clueImgList.size())) {
    if (Image* picture = clueImgList[index]) picture->sprite = clue.GetSprite(analysed);
  }
}

// Grows and fades in together, in real time. The caller must have set the group's alpha to 0, as
// only the scale is reset here.
void WinDialog::PlayEntry(Node& node, FadeGroup& group, float delay) {
  node.scale = {0, 0};
  DoFade(group, 1, EntrySeconds).SetDelay(delay).SetRealtime();
  DoScale(node, 1.f, EntrySeconds).SetDelay(delay).SetRealtime();
}

void WinDialog::PlatButtonAnim() {
  const int n = WonLevelNumber();
  float delay = ButtonDelay;
  // When a gift is offered, the onward buttons wait for GiftButtonDelay unless the strategy lifts
  // that wait. Without a gift, or with the question, they use ButtonDelay.
  if (isShowRewardBtn && !isShowQuestionBtn) {
    delay = UserStrategy::IsDoubleBtnNotDelayShow(n) ? ButtonDelay : GiftButtonDelay;
  }
  for (FadeGroup* group : {btn1.Get(), btn2.Get()}) {
    if (!group) continue;
    group->Owner().SetActive(true);
    PlayEntry(group->Owner(), *group, delay);
  }
  // The video button is the gift's own object, so showing the gift below shows it again.
  if (RewardedAdButton* video = adButton) video->Owner().SetActive(false);

  if (isShowQuestionBtn) {
    if (Text* words = endingEntryText; words && chapterInfo) {
      words->text = Upper(chapterInfo->Question.empty() ? NoTruthQuestion : chapterInfo->Question);
    }
    if (FadeGroup* entry = endingEntryBtn) {
      entry->Owner().SetActive(true);
      entry->alpha = 1;
    }
    // The question page ends here, so the gift set up below is never shown beside it.
    return;
  }
  if (FadeGroup* entry = endingEntryBtn) entry->Owner().SetActive(false);
  if (!isShowRewardBtn) return;

  FadeGroup* gift = rewardGroup;
  if (!gift) return;
  gift->Owner().SetActive(true);
  gift->alpha = 0;
  // Chosen once per showing; the click log and the reward both use this stored type, so the player
  // gets the gift that was on display.
  mGiftType = GiftManager::Instance().GetWinpageGiftType(n);
  if (Node* coins = coinContainer) coins->SetActive(mGiftType == GiftType::Coin);
  if (Node* spin = spinContainer) spin->SetActive(mGiftType == GiftType::SpinReward);
  const bool loaded = AppRewardAd::Double().IsLoadedWhenShow();
  SetVideoLoading(!loaded);
  Node& node = gift->Owner();
  node.scale = {0, 0};
  DoFade(*gift, 1, EntrySeconds).SetDelay(ButtonDelay).SetRealtime();
  DoScale(node, 1.f, EntrySeconds).SetDelay(ButtonDelay).SetRealtime().OnComplete(Guard([this] {
    // If the video is not ready when the entry ends, the loop is left for OnVideoLoaded to start,
    // and no show event is reported.
    if (!AppRewardAd::Double().IsLoadedWhenShow()) return;
    StartVideoButtonLoop();
    PlatformUtils::ReportRealTimeEvent("winpage_reward", "show", GetLogTag());
  }));
}

void WinDialog::SetVideoLoading(bool loading) {
  RewardedAdButton* video = adButton;
  if (!video) return;
  video->ShowLoading(loading);
  if (AnimatedButton* button = video->Button()) button->interactable = !loading;
}

void WinDialog::StartVideoButtonLoop() {
  RewardedAdButton* video = adButton;
  // Both the entry's end and the loaded message can call this; a loop already present makes the
  // second call do nothing.
  if (!video || videoLoop) return;
  Node& button = video->Owner();
  button.scale = {1, 1};
  Sequence& loop = NewSequence(*this);
  // One round takes 3.6 seconds: a 2-second rest, a 0.6-second sweep and two pulses of 0.5 each.
  // Without the shine it takes 3.
  loop.AppendInterval(2);
  if (Node* shine = flashShadow) loop.Append(DoAnchorPosX(*shine, -startFlashShadowX, 0.6f));
  for (int i = 0; i < 2; ++i) {
    loop.Append(DoScale(button, 1.1f, 0.2f));
    loop.Append(DoScale(button, 1.f, 0.2f));
    loop.AppendInterval(0.1f);
  }
  loop.SetLoops(Tween::Forever).SetRealtime();
  videoLoop = loop;
}

void WinDialog::OnRewardVideoClicked() {
  if (isClickVideoBtn || !AppRewardAd::Double().IsLoadedWhenShow()) return;
  // Set before the video is shown, because the reward and close handlers ignore messages that
  // arrive without it. Nothing here clears it, so the page plays one video at most.
  isClickVideoBtn = true;
  AppRewardAd::Double().ShowAd();
  FirebaseAnalyticsUtil::recordUserBehavior(
      mGiftType == GiftType::SpinReward ? "Finsh_luckyspin_click" : "Finsh_double_click",
      WonLevelNumber());
  RemoteAnalytics::LogLFVideoAdShow();
}

void WinDialog::OnVideoLoaded() {
  // Once the gift's video has been asked for, another one becoming ready must not wake the button
  // again.
  if (isClickVideoBtn || isRewarded) return;
  SetVideoLoading(false);
  StartVideoButtonLoop();
}

// Only the video that the gift asked for pays it, once.
void WinDialog::OnVideoReward() {
  if (!isClickVideoBtn || isRewarded) return;
  isRewarded = true;
  owedGift = OweDoubleVideoGift(mGiftType);
}

void WinDialog::OnVideoClosed() {
  if (!isClickVideoBtn) return;
  UnRegisterAdCallBack();  // The gift's one video has ended.
  RewardedAdButton* video = adButton;
  if (!isRewarded) {
    // The video was closed before its reward: the button stays visible but can no longer be
    // tapped.
    if (AnimatedButton* button = video ? video->Button() : nullptr) button->interactable = false;
    return;
  }
  // Cleared before the gift is given, so that OnDestroy does not pay it a second time.
  isRewarded = false;
  const Vec2 from = video ? video->Owner().WorldPosition() : Vec2();
  if (video) video->Owner().SetActive(false);
  GiveDoubleVideoGift(owedGift, from);
  PlatformUtils::ReportRealTimeEvent("winpage_reward", "click", GetLogTag());
}

void WinDialog::UnRegisterAdCallBack() { StopHearingDoubleVideo(*this); }

void WinDialog::OnDestroy() {
  UnRegisterAdCallBack();
  // Reached with the flag still set only if the page goes between reward and close; the gift is
  // then paid without animation or spin.
  if (std::exchange(isRewarded, false)) PayDoubleVideoGift(owedGift);
}

bool WinDialog::ShowInHouseAd() {
  return ShowFinalOfferOnce(isInHouseAdShown, dialogContext.InHouseAdLargeImg);
}

void WinDialog::OnNextClick() {
  SoundManager::ClickSound();
  NextClick();
}

void WinDialog::NextClick() {
  // The first tap may open the final offer and go nowhere. The next tap then leads to the level
  // list, even at a chapter's end. If the delayed call in Show already opened the offer, the first
  // tap goes to the list.
  if (ShowInHouseAd()) {
  } else if (isInHouseAdShown) {
    SceneNavigator::GotoLevelList();
  } else if (dialogContext.IsChapterEnd) {
    ShowHiddenLevel();
    SceneNavigator::GotoChapterList(dialogContext.IsFirstPass);
  } else {
    GotoLevel();
  }
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_next_click", WonLevelNumber());
}

void WinDialog::GotoLevel() {
  LevelManager& levels = LevelManager::Instance();
  // Opens the level LevelManager holds as current, not the context's level plus one.
  SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
}

void WinDialog::OnLevelListClicked() {
  SceneNavigator::GotoLevelList();
  SoundManager::ClickSound();
}

// The back key leaves for the level list like the two buttons below, but logs no event of its own.
bool WinDialog::HandleBackEvent() {
  OnLevelListClicked();
  return true;
}

void WinDialog::OnBackBtnClicked() {
  OnLevelListClicked();
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_head_back", WonLevelNumber());
}

void WinDialog::OnLevelListBtnClicked() {
  OnLevelListClicked();
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_list_click", WonLevelNumber());
}

void WinDialog::OnFindTheTruthClicked() {
  FirebaseAnalyticsUtil::recordUserBehavior("winNew_find_truth");
  if (!chapterInfo) return;
  DialogUtil::ShowDialogWithContext(
      chapterInfo->PuzzleDialog,
      ChapterPuzzleDialogContext(
          dialogContext.Chapter, Guard([this] { OnEndingClose(); }),
          Guard([this](const Clue& clue, int index) { UpdateClueView(clue, index); })));
}

void WinDialog::OnEndingClose() {
  if (FadeGroup* entry = endingEntryBtn) entry->Owner().SetActive(false);
  for (FadeGroup* group : {btn1.Get(), btn2.Get()}) {
    // Sets the onward buttons fully visible at once, in case their fade has not finished.
    if (group) group->alpha = 1;
  }
  NextClick();
}

void WinDialog::OnAnswerBtnClicked() {
  lastChapterInfo = LevelManager::Instance().GetChapter(dialogContext.Chapter - 1);
  // There may be no chapter before this one, and then the tap does nothing.
  if (!lastChapterInfo) return;
  DialogUtil::ShowDialogWithContext(
      lastChapterInfo->PuzzleDialog,
      ChapterPuzzleDialogContext(dialogContext.Chapter - 1, nullptr, nullptr));
}

}  // namespace mirelune
