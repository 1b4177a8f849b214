/*
 * Runs one level from opening to result. OnStart loads the level and session, wires the bottom bar
 * and event listeners, then holds play paused until the opening ends. From there, events drive it:
 * matches and misses update counters and the bar, hints are paid for and flown to their target,
 * and a win or a timeout puts gameState in GameOver. That state is a latch: OnPause and OnResume
 * do nothing under it, so a late dialog or timer cannot reopen play, and the paths that grant
 * extra time or a relive must first set Ready themselves.
 */
#include "play/game_controller.h"

#include <fmt/format.h>

#include <utility>

#include "catalog/counters/coin_group.h"
#include "engine/core/time.h"
#include "engine/device.h"
#include "engine/scene/stage.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "play/clock/bottom_bar.h"
#include "play/hints/hint_button.h"
#include "play/hints/hint_effects.h"
#include "play/hints/hint_payment.h"
#include "play/missions/puzzle_mode.h"
#include "play/pause/pause_dialog.h"
#include "play/pictures/game_area.h"
#include "play/ports.h"
#include "play/results/time_out_dialog.h"
#include "play/results/win_dialog.h"

namespace mirelune {
namespace {

// Kept through PerRun rather than in the controller, so the record is not tied to one level
// screen. Being a set, it holds a chapter once however often it is marked.
struct PlayedSynopses {
  std::set<int> chapters;
};

}  // namespace

bool GameController::HasPlayedSynopsis(int chapterNumber) {
  return PerRun<PlayedSynopses>().chapters.contains(chapterNumber);
}

void GameController::MarkSynopsisPlayed(int chapterNumber) {
  PerRun<PlayedSynopses>().chapters.insert(chapterNumber);
}

// The timer keeps a reference to the state, not a copy, so the state must live as long as the
// timer can fire. Passing a field of the owner, as OnStart does, ties the two together.
void ReadyAfterSceneChange(GameState& state, Component& owner) {
  Timer::Schedule(
      TransitionHelper::PageTransitionDuration,
      [&state] {
        if (state != GameState::GameOver) state = GameState::Ready;
      },
      owner);
}

int GameController::PlayedLevelNumber() const {
  return LevelManager::Instance().GetLevelOrderInGame(chapter, level);
}

// The order matters: chapter and level are read before the session is built from them, the session
// reaches the picture area before its images are checked, and listeners are added only once there
// is something to play. ShowOpening comes near the end because it pauses play through the parts
// set up above.
void GameController::OnStart() {
  isWin = false;
  TIME_TOTAL = static_cast<float>(ConfigController::GetLevelTime());
  TIME_DECREASE_ON_WRONG = static_cast<float>(UserStrategy::GetPunishTime());

  if (!CPlayerPrefs::GetBool(PauseDialog::QuietMusicKey)) SoundManager::PlayLevelMusic();
  ReadyAfterSceneChange(gameState, *this);

  LevelManager& levels = LevelManager::Instance();
  chapter = levels.CurrentChapter();
  chapterInfo = levels.GetCurrentChapter();
  level = levels.CurrentLevel();
  levelInfo = levels.GetLevelInfo(chapterInfo, level);
  if (levelInfo) {
    gameSession = std::make_shared<GameSession>(levels.CreateSession(chapterInfo, *levelInfo));
  }
  if (GameArea* pair = gameArea; pair && gameSession) pair->SetGameSession(gameSession);
  const auto shows = [](const PictureArea* area) {
    return area && area->rawImage && area->rawImage->sprite;
  };
  // Without a session or with either picture lacking a sprite, start-up stops here: no listeners,
  // no bar count, no opening, just the missing-level dialog.
  if (!gameSession || !gameArea || !shows(gameArea->upArea) || !shows(gameArea->downArea)) {
    return ShowMissingLevel();
  }

  SetupBottomBar();

  GameEvents& events = GameEvents::Current();
  events.GameWinEvent.Add(*this, [this] { OnWin(); });
  events.GameResumeEvent.Add(*this, [this] { OnPlayResumed(); });
  events.GamePauseEvent.Add(*this, &GameController::OnPause);
  events.ClickMatchedEvent.Add(*this, [this](int order) { OnMatchedEvent(order); });
  events.ClickWrongEvent.Add(*this, [this] { OnWrongEvent(); });
  events.ClickMatchedPositionEvent.Add(
      *this, [this](const AnswerPosition& position) { OnMatchedPositionEvent(position); });
  events.ReliveTimerDialogResume.Add(*this, &GameController::OnReliveTimerDialogResume);
  events.GameAddTimeEvent.Add(*this, &GameController::OnAddTimeVideoRewarded);
  events.PlayHintVideoOnEndEvent.Add(*this, &GameController::SetPlayHintVideoOnEnd);
  events.CreateBlockEvent.Add(*this, &GameController::StartBlockMode);

  // Videos are requested in stages: the hint video at once, the more-time video after a delay of
  // 10, and the relive video after 60, the last only if at most one heart is left when the level
  // starts. Each is checked again when its timer fires, so a video already loaded is not requested
  // twice.
  if (!AppRewardAd::Hint().IsLoaded()) AppRewardAd::Hint().LoadAd();
  Timer::Schedule(
      10,
      [] {
        if (!AppRewardAd::MoreTime().IsLoaded()) AppRewardAd::MoreTime().LoadAd();
      },
      *this);
  if (WalletManager::Instance().Hearts() <= 1) {
    Timer::Schedule(
        60,
        [] {
          if (!AppRewardAd::Relive().IsLoaded()) AppRewardAd::Relive().LoadAd();
        },
        *this);
  }

  if (UserStrategy::IsShowInHouseAdInFinal()) {
    if (Promotions* offers = Plugged<Promotions>()) {
      offers->PrepareFinalOffer();
      inHouseAdLargeImg = true;
    }
  }
  if (Promotions* offers = Plugged<Promotions>()) {
    Node* container = canvas ? canvas.Get() : &Owner();
    floatVideoAd = offers->CreateFloatingVideo(*container);
  }

  // Read once and kept for the whole play. OnDestroy uses the same field to decide which bus
  // listeners to remove, so changing it midway would leave listeners behind or skip their removal.
  coinMode = UserStrategy::ShouldHintCostCoin();
  if (Node* coins = coinGroupButton) {
    coins->SetActive(coinMode);
    if (auto* counter = coins->GetInChildren<CoinGroup>(); counter && coinMode) {
      counter->SetLogTag("Play_coins");
    }
  }
  if (Node* video = freeHintButton) video->SetActive(coinMode && levels.GetDisplayLevel() > 2);
  if (coinMode) {
    AppEventDispatcher& bus = Reg::Current().EventDispatcher;
    bus.AddEventListener<AppEvent<>>(EventName::HINT_VIDEO_LOADED, *this, [](const AppEvent<>&) {});
    bus.AddEventListener<AppEvent<std::string>>(
        EventName::HINT_VIDEO_REWARDED, *this,
        [this](const AppEvent<std::string>& e) { OnVideoReward(e); });
    bus.AddEventListener<AppEvent<>>(EventName::HINT_VIDEO_CLOSED, *this,
                                     [this](const AppEvent<>& e) { OnVideoClosed(e); });
  }

  ShowOpening();
  // The guide counts from 1 here, and OnMatchedEvent moves it on with matchCount + 1, so the first
  // find shows step 2.
  if (chapter == 1 && level == 1) gameArea->ShowGuide(1, nullptr);
  if (Text* price = hintCoinText) price->text = std::to_string(HintCoins);
  UserStrategy::RecordCurPlayLevel();
  ScheduleAutoHint(AutoHintDelay);
}

void GameController::OnDestroy() {
  if (Task* task = autoHintTask) task->Cancel();
  GameEvents& events = GameEvents::Current();
  // These six events share one type, as their listeners take no argument, so one loop can cover
  // them. The events below carry arguments and have to be removed one by one.
  for (auto* event :
       {&events.GameWinEvent, &events.GameResumeEvent, &events.GamePauseEvent,
        &events.ClickWrongEvent, &events.PlayHintVideoOnEndEvent, &events.CreateBlockEvent}) {
    event->Remove(*this);
  }
  events.ClickMatchedEvent.Remove(*this);
  events.ClickMatchedPositionEvent.Remove(*this);
  events.ReliveTimerDialogResume.Remove(*this);
  events.GameAddTimeEvent.Remove(*this);
  if (coinMode) {
    AppEventDispatcher& bus = Reg::Current().EventDispatcher;
    bus.RemoveEventListener<AppEvent<>>(EventName::HINT_VIDEO_LOADED, *this);
    bus.RemoveEventListener<AppEvent<std::string>>(EventName::HINT_VIDEO_REWARDED, *this);
    bus.RemoveEventListener<AppEvent<>>(EventName::HINT_VIDEO_CLOSED, *this);
  }
  // isRewarded stays true from the reward until the video's close event. If the screen goes away
  // in between, OnVideoClosed will no longer run here, so the coins are paid now; the exchange
  // clears the flag so they are not handled twice.
  if (std::exchange(isRewarded, false)) HintPayment::PayVideoCoins();
}

// GameOver is set directly rather than through OnPause, so that no later resume event can unblock
// the pictures of a level that has nothing to show.
void GameController::ShowMissingLevel() {
  gameState = GameState::GameOver;
  if (GameArea* pair = gameArea) pair->BlockClick(true);
  if (BottomBar* bar = bottomBar) bar->Pause();
  DialogUtil::ShowDialog("LevelMissingDialog");
}

// Opening and entry.

void GameController::ShowOpening() {
  if (levelInfo && levelInfo->MissionType == MissionType::Battle) ExecutePuzzle();
  OnPause();
  if (level == 1 && canvas &&
      Opening::Show(*canvas, chapter, level, Guard([this] { ShowMissionDialog(); }))) {
    if (BottomBar* bar = bottomBar) bar->HideMask();
    return;
  }
  Timer::Schedule(
      EntryDelay, [this] { ShowMissionDialog(); }, *this);
}

// Does nothing unless the container, the prefab and the level data are all there. While
// isPuzzleMode is true OnHintClick refuses hints, so the flag is taken back if the prefab has no
// PuzzleMode, and otherwise cleared by the callback given to Init.
void GameController::ExecutePuzzle() {
  GameArea* pair = gameArea;
  if (!pair || !pair->downContainer || !puzzleModePrefab || !levelInfo) return;
  isPuzzleMode = true;
  auto* puzzle = Instantiate(puzzleModePrefab, *pair->downContainer).Need<PuzzleMode>();
  if (!puzzle) {
    isPuzzleMode = false;
    return;
  }
  puzzle->Init(levelInfo->Id, Guard([this] { isPuzzleMode = false; }));
  puzzle->SetActive(false);
  puzzleMode = puzzle;
}

// Lets play begin once. waitingForEntry guards against a second call, and a dialog that is still
// open turns the entry into entryPending, to be finished by OnPlayResumed. For example, a pause at
// 1 and the entry timer at 2 leave the entry pending; closing the dialog at 5 starts play then.
void GameController::ShowMissionDialog() {
  if (!waitingForEntry) return;
  waitingForEntry = false;
  // The pause dialog opened while the level opened: play begins when it is left.
  if (pausedByDialog) {
    entryPending = true;
    return;
  }
  OnResume();
  if (GameArea* pair = gameArea; pair && levelInfo) {
    pair->TryPlaySpecialLevelEffect(levelInfo->MissionType, nullptr, puzzleMode);
  }
}

void GameController::OnPlayResumed() {
  pausedByDialog = false;
  // The dialog was closed before the opening ended. Play stays held, and the opening's own
  // callback or timer will start it.
  if (waitingForEntry) return;
  if (entryPending) {
    entryPending = false;
    // ShowMissionDialog returns at once unless this flag is set, so it is raised again for the
    // postponed entry.
    waitingForEntry = true;
    return ShowMissionDialog();
  }
  OnResume();
}

// Finds and misses.

void GameController::OnMatchedEvent(int answerOrder) {
  SoundManager::RightSound();
  RestartHintAttraction();
  // Set by ShowHint, so the zoom is reset by the first find after a hint and not by finds made
  // without one.
  if (zoomOutOnCorrect) {
    zoomOutOnCorrect = false;
    if (GameArea* pair = gameArea) pair->ResetPictureZoom();
  }
  ++matchCount;
  if (matchCount == 1 && GiftManager::Instance().IsShowRewardButton(PlayedLevelNumber()) &&
      !AppRewardAd::Double().IsLoaded()) {
    AppRewardAd::Double().LoadAd();
  }
  if (chapter == 1 && level == 1 && gameSession && answerOrder >= 1 &&
      answerOrder <= static_cast<int>(gameSession->Answers.size())) {
    gameArea->ShowGuide(matchCount + 1, &gameSession->Answers[answerOrder - 1]);
  }
  ScheduleAutoHint(AutoHintDelay);
  FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("Play_tap_ok_{}", matchCount));
}

// Decides what a find reveals. A clue with the same order that is not the answer wins over one
// that is: it is collected and marked in the bar. With no such clue, an answer clue may open the
// find-answer prompt, and otherwise the find simply flies to its slot.
void GameController::OnMatchedPositionEvent(const AnswerPosition& answerPosition) {
  BottomBar* bar = bottomBar;
  if (!bar || !levelInfo) return;
  std::shared_ptr<Clue> answerClue;
  std::shared_ptr<Clue> found;
  for (const std::shared_ptr<Clue>& clue : levelInfo->Clues) {
    if (!clue || clue->Order != answerPosition.Order) continue;
    // The answer clue is only remembered and the search goes on, since an ordinary clue of the
    // same order later in the list takes precedence.
    if (clue->IsAnswer) {
      answerClue = clue;
      continue;
    }
    found = clue;
    break;
  }

  const auto flyTo = [answerPosition](DifferencesListItem* slot, Action landed) {
    // If the bar gives no slot, the effect ends where it began, at the find itself.
    const Vec2 to = slot ? slot->Owner().WorldPosition() : answerPosition.Position;
    ClueFireworksAnim::Show(answerPosition.Position, to, std::move(landed));
  };

  if (found) {
    found->SetAnalyse(ClueRecodeManager::IsClueAnalysed(*found));
    FirebaseAnalyticsUtil::recordUserBehavior("find_clue_show");
    DifferencesListItem* slot = bar->Bingo(found->GetSprite(false));
    flyTo(slot, nullptr);
    collectClues.push_back(found);
    // Counted only for a level beyond the highest one passed, so replaying an old level adds
    // nothing.
    if (PlayedLevelNumber() > LevelManager::Instance().GetPassedDisplayLevel())
      UserStrategy::OnClueFound();
    return;
  }

  DifferencesListItem* slot = bar->Bingo(std::nullopt);
  // Chapters count from 1 and these records from 0, so chapter 1 is looked up as 0. The record is
  // saved before the prompt opens, which keeps it from being offered again for this chapter.
  if (answerClue && TestHelper::ShouldMiniGameMode(-1) &&
      !ClueRecodeManager::IsShowAnswer(chapter - 1)) {
    if (ClueRecodeManager* records = ClueRecodeManager::Instance())
      records->SaveShowAnswerRecode(chapter - 1);
    // While this is set, OnWin records the win but does not call Win. The prompt's closing
    // callback does that instead, with the shorter delay, so the win dialog does not appear over
    // the prompt. OnResume in that callback has no effect if the level has already been won.
    isShowLastAnswer = true;
    OnPause();
    flyTo(slot, Guard([this] {
            FindAnswerDialog::ShowDialog(chapter - 1, Guard([this] {
                                           isShowLastAnswer = false;
                                           OnResume();
                                           if (isWin) Win(WinDelayAfterPrompt);
                                         }));
          }));
    return;
  }
  flyTo(slot, nullptr);
}

void GameController::OnWrongEvent() {
  // The test runs before wrongCount is raised, so it sees the number of earlier misses. With a
  // total of 120 and a penalty of 30 the quotient is 4: misses one to four show the time-loss
  // effect, the fifth does not. The first condition also keeps a zero penalty out of the division.
  if (TIME_DECREASE_ON_WRONG > 0 &&
      TIME_TOTAL / TIME_DECREASE_ON_WRONG > static_cast<float>(wrongCount) && reduceTimerPrefab &&
      bottomBar) {
    Instantiate(reduceTimerPrefab, bottomBar->Owner());
  }
  SoundManager::WrongSound();
  if (BottomBar* bar = bottomBar) bar->Wrong();
  Vibrate();
  ++wrongCount;
  // Zero makes the next OnLateUpdate start the hint button's animation without further waiting.
  waitToShowHintBtnAnim = 0;
  if (wrongCount <= MaxReportedWrongTaps) {
    FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("Play_tap_error_{}", wrongCount));
  }
}

void GameController::Vibrate() { mirelune::Vibrate(); }

// Pause and resume.

void GameController::OnPause() {
  if (gameState == GameState::GameOver) return;
  gameState = GameState::Pause;
  if (BottomBar* bar = bottomBar) bar->Pause();
  if (GameArea* pair = gameArea) pair->BlockClick(true);
}

void GameController::OnResume() {
  if (gameState == GameState::GameOver) return;
  gameState = GameState::Ready;
  if (BottomBar* bar = bottomBar) bar->Resume();
  if (GameArea* pair = gameArea) pair->BlockClick(false);
}

bool GameController::HandleBackEvent() {
  OnPauseClick();
  return true;
}

// Once the level is won or lost, neither the pause nor the opinion button opens a dialog over
// the result on its way.
void GameController::OnPauseClick() {
  if (gameState == GameState::GameOver) return;
  PauseDialogContext context;
  // Leaving costs a heart once 30 seconds have been played: 29 is free, 30 is not. Without a
  // bottom bar there is no elapsed time and the answer is false.
  context.ConsumesHeartIfQuit =
      bottomBar && bottomBar->GetElapsedTime() >= ConsumesHeartAfterSeconds;
  if (DialogUtil::ShowDialogWithContext("PauseDialog", context)) pausedByDialog = true;
  OnPause();
  FirebaseAnalyticsUtil::recordUserBehavior("Play_pause");
}

void GameController::OnFeedbackClicked() {
  if (gameState == GameState::GameOver) return;
  SoundManager::ClickSound();
  const std::string id = levelInfo ? std::to_string(levelInfo->Id) : std::string();
  if (DialogUtil::ShowDialogWithContext("PreferDialog", PreferDialogContext(id)))
    pausedByDialog = true;
  OnPause();
  PlatformUtils::ReportEvent("game", "feedBack", "click");
}

void GameController::SetupBottomBar() {
  BottomBar* bar = bottomBar;
  if (!bar) return;
  bar->SetDifferencesCount(gameSession ? static_cast<int>(gameSession->Answers.size()) : 0);
  bar->OnTimeoutAction = Guard([this] { OnTimeout(); });
}

// True while at least one answer is still unmatched. A missing session or an empty answer list
// gives false, and OnHintClick then refuses a hint.
bool GameController::CheckLastAnswer() const {
  return gameSession && std::ranges::any_of(gameSession->Answers,
                                            [](const PictureAnswer& a) { return !a.Matched; });
}

void GameController::OnAddTimeVideoRewarded(float extraTime) {
  if (BottomBar* bar = bottomBar) bar->PlayAddTimeAnim(true, extraTime);
  // The time-out left the state at GameOver, where OnResume returns early. Setting Ready first is
  // what lets the clock and the clicks start again.
  gameState = GameState::Ready;
  OnResume();
}

// Like the extra-time path this leaves GameOver by setting the state directly, but the bar is
// reset rather than resumed.
void GameController::OnRelive() {
  gameState = GameState::Ready;
  if (BottomBar* bar = bottomBar) bar->Reset();
  if (GameArea* pair = gameArea) pair->BlockClick(false);
}

// False brings the level back to life; true leaves it in GameOver and opens the failure dialog. A
// missing chapter is passed on as story 0.
void GameController::OnReliveTimerDialogResume(bool isConsumeHeart) {
  if (!isConsumeHeart) return OnRelive();
  FailureDialogContext context;
  context.StoryId = chapterInfo ? chapterInfo->StoryId : 0;
  DialogUtil::ShowDialogWithContext("FailureDialog", context);
}

void GameController::StartBlockMode() {
  if (!levelInfo || levelInfo->MissionType != MissionType::Battle) return;
  if (GameArea* pair = gameArea; pair && blockModePrefab)
    Instantiate(blockModePrefab, pair->Owner());
}

// The end of the level.

void GameController::OnWin() {
  gameState = GameState::GameOver;
  isWin = true;
  if (GameArea* pair = gameArea) {
    pair->BlockClick(true);
    pair->HideHint();
  }
  if (BottomBar* bar = bottomBar) bar->OnWin();
  if (!isShowLastAnswer) Win(WinDelay);
}

// Schedules the result and saves progress straight away. The debt of a hint video is checked when
// the timer fires, not now, so one taken on during the delay still counts.
void GameController::Win(float timeDelayToShowDialog) {
  Timer::Schedule(
      timeDelayToShowDialog,
      [this] {
        if (!shouldPlayHintVideoOnEnd) return;
        AppRewardAd::Hint().ShowAd();
        FirebaseAnalyticsUtil::recordUserBehavior("Finish_hint_ad_play");
      },
      *this);

  LevelManager& levels = LevelManager::Instance();
  // Levels count from 1, so in a chapter of 10 levels only level 10 ends it.
  isChapterEnd = chapterInfo && level == static_cast<int>(chapterInfo->LevelList.size());
  const int passedChapter = levels.PassedChapter(), passedLevel = levels.PassedLevel();
  // Worked out before UpdateUserData records this win, and captured by value for the dialog that
  // opens later. With chapter 2 and level 5 passed, level 6 of chapter 3 is a first pass, level 5
  // of chapter 3 is not, and any level of chapter 4 is.
  const bool isFirstPass =
      chapter > passedChapter + 1 || (chapter == passedChapter + 1 && level > passedLevel);
  const int wonLevel = PlayedLevelNumber();

  Timer::Schedule(
      timeDelayToShowDialog,
      [this, isFirstPass] {
        if (gameSession) AnswerRecodeManager::Instance().SaveAnswer(*gameSession);
        SoundManager::WinSound();
        const auto dialog =
            Guard([this, isFirstPass] { ShowWinDialog(isFirstPass, isChapterEnd); });
        // When the ending is shown it takes over the dialog callback and opens the win dialog
        // afterwards; otherwise the dialog opens here.
        if (isChapterEnd && StoryEnding::Show(chapter, dialog)) return;
        dialog();
      },
      *this);

  UpdateUserData();
  AnalyticHelper::LogLevelFinish(wonLevel, watchHintAdCount, wrongCount,
                                 bottomBar ? bottomBar->GetElapsedTime() : 0,
                                 levelInfo ? levelInfo->Id : 0);
  RemoteAnalytics::OnLevelFinish(wonLevel);
}

void GameController::UpdateUserData() { LevelManager::Instance().Win(); }

void GameController::ShowWinDialog(bool isFirstPass, bool chapterEnd) {
  WinDialogContext context(chapter, level, isFirstPass, chapterEnd, collectClues);
  context.FloatVideoAd = floatVideoAd;
  context.InHouseAdLargeImg = inHouseAdLargeImg;
  DialogUtil::ShowDialogWithContext("WinDialog", std::move(context));
}

void GameController::OnTimeout() { OnFail(); }

// The GameOver check makes a timeout that arrives after a win, or a second one in a row, do
// nothing.
void GameController::OnFail() {
  if (gameState == GameState::GameOver) return;
  gameState = GameState::GameOver;
  if (GameArea* pair = gameArea) {
    pair->BlockClick(true);
    pair->HideHint();
  }
  if (BottomBar* bar = bottomBar) bar->OnFail();

  // The offer is made at most once per play and needs 200 coins. A player with 250 gets it at the
  // first timeout; if time runs out again after a relive, the lost-level dialog comes instead.
  if (!timeOutHasShown && WalletManager::Instance().Coins() >= TimeOutOfferCoins) {
    timeOutHasShown = true;
    TimeOutDialogContext context(chapter, false);
    context.PlayHintOnFail = shouldPlayHintVideoOnEnd;
    DialogUtil::ShowDialogWithContext("TimeOutDialog", context);
  } else {
    // An owed hint video is played here only outside coin mode. On the time-out branch the debt is
    // handed to the dialog through PlayHintOnFail.
    if (shouldPlayHintVideoOnEnd && !coinMode) {
      Timer::Schedule(
          LostHintVideoDelay,
          [] {
            AppRewardAd::Hint().ShowAd();
            FirebaseAnalyticsUtil::recordUserBehavior("Finish_hint_ad_play");
          },
          *this);
    }
    DialogUtil::ShowDialogWithContext("LoseEnergyDialog", LoseEnergyDialogContext());
  }
  if (levelInfo && gameSession) {
    AnalyticHelper::LogDiffLeft(*levelInfo, gameSession->Answers, wrongCount, watchHintAdCount);
  }
}

void GameController::ShowSynopsis() {
  if (chapter != 1 || level != 1 || HasPlayedSynopsis(chapter) || synopses.empty() || !synopses[0])
    return;
  Instantiate(synopses[0], Stage::Current().SceneRoot());
  MarkSynopsisPlayed(chapter);
}

// Hints.

void GameController::RestartHintAttraction() {
  if (HintButton* button = hintButton) button->StopAnim();
  waitToShowHintBtnAnim = TIME_WAIT_SHOW_HINT_BTN_ANIM;
}

void GameController::OnLateUpdate() {
  if (waitToShowHintBtnAnim > 0) waitToShowHintBtnAnim -= Time::Delta();
  // Stays true on every frame once the wait is over; PlayAnim ignores the call while its animation
  // is running.
  if (waitToShowHintBtnAnim <= 0) {
    if (HintButton* button = hintButton) button->PlayAnim();
  }
}

void GameController::OnUpdate() { BaseController::OnUpdate(); }

void GameController::OnHintClick() {
  if (gameState != GameState::Ready || !CheckLastAnswer() || isPuzzleMode) return;
  SoundManager::HintSound();
  RestartHintAttraction();
  // A click while a hint is still in flight gives the sound and restarts the wait, but is stopped
  // before any payment is taken.
  if (isHintOnGoing) return;
  if (coinMode) {
    OnHintClickedInCoinMode();
  } else {
    OnHintClickedInVideoMode();
  }
}

void GameController::OnHintClickedInCoinMode() {
  const HintPaid paid = HintPayment::InCoinMode();
  if (paid == HintPaid::None) return;
  ShowHint(false);
  FirebaseAnalyticsUtil::recordUserBehavior(HintPayment::EventName("Play_", paid));
}

void GameController::OnHintClickedInVideoMode() {
  const HintPaid paid = HintPayment::InVideoMode(immediateHint);
  if (paid != HintPaid::None) ShowHint(true);
  // A hint on credit is shown now, and its video is owed until the level ends, when Win or OnFail
  // looks at the flag.
  if (paid == HintPaid::OnCredit) SetPlayHintVideoOnEnd();
  FirebaseAnalyticsUtil::recordUserBehavior(HintPayment::EventName("Play_", paid));
}

void GameController::SetPlayHintVideoOnEnd() {
  shouldPlayHintVideoOnEnd = true;
  if (hintTipPrefab && canvas) Instantiate(hintTipPrefab, *canvas);
}

// isHintOnGoing blocks further hints until the flying marker lands. When there is no target,
// canvas or button nothing flies, so the flag has to be cleared here or no hint could be asked for
// again.
void GameController::ShowHint(bool consumedCoins) {
  GameArea* pair = gameArea;
  if (!pair) return;
  isHintOnGoing = true;
  pair->HideHint();
  const std::optional<AnswerPosition> target = pair->ShowHint();
  zoomOutOnCorrect = true;
  if (target && canvas && hintButton) {
    FloatHint::Show(*canvas, hintButton->Owner().WorldPosition(), *target,
                    Guard([this] { isHintOnGoing = false; }));
  } else {
    isHintOnGoing = false;
  }
  LogHint(target, consumedCoins);
  ScheduleAutoHint(AutoHintDelay);
}

void GameController::LogHint(const std::optional<AnswerPosition>& answerPosition,
                             bool isConsumedCoins) {
  if (!answerPosition) return;
  // Chapter 1, level 3 is reported as L001_003, and answer 2 with the flag set as 2_1.
  PlatformUtils::ReportEvent(
      "hint_click", fmt::format("L{:03}_{:03}", chapter, level),
      fmt::format("{}_{}", answerPosition->Order, isConsumedCoins ? "1" : "0"));
}

// Keeps at most one automatic hint pending by cancelling the old task before adding a new one.
// Finds and hints restart the wait at 10; after the task has fired it repeats every 16. It runs
// only in retention test mode and in chapters 1 and 2.
void GameController::ScheduleAutoHint(float delay) {
  if (!UserStrategy::IsRetentionTestMode() || (chapter != 1 && chapter != 2)) return;
  if (Task* pending = autoHintTask) pending->Cancel();
  autoHintTask = &Tasks::After(*this, delay, [this] {
    // Cleared first, so that the rescheduling below does not cancel the task that is just running.
    autoHintTask = nullptr;
    ShowAutoHint();
    ScheduleAutoHint(AutoHintRepeat);
  });
}

void GameController::ShowAutoHint() {
  // The task keeps repeating even when nothing is shown; a hint appears only in running play with
  // 40 or less left on the clock.
  if (gameState != GameState::Ready || !bottomBar || bottomBar->GetTimeLeft() > AutoHintTimeLeft)
    return;
  if (GameArea* pair = gameArea) pair->ShowAutoHint();
}

void GameController::OnGetCoinsClick() {
  if (gameState != GameState::Ready) return;
  SoundManager::ClickSound();
  switch (HintPayment::OfferVideo()) {
    case HintVideoOffer::Shown:
      FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint_adfill");
      break;
    case HintVideoOffer::Unavailable:
      FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint_adunfill");
      break;
    case HintVideoOffer::Dialog:
      break;
  }
}

// One reward a video: its coins are owed at once and shown once the video has closed.
void GameController::OnVideoReward(const AppEvent<std::string>&) {
  // Further rewards are ignored until OnVideoClosed clears the flag.
  if (isRewarded) return;
  isRewarded = true;
  ++watchHintAdCount;
  HintPayment::OweVideoCoins();
}

void GameController::OnVideoClosed(const AppEvent<>&) {
  // A video closed without a reward ends here, with no coins to show.
  if (!std::exchange(isRewarded, false)) return;
  HintPayment::ShowVideoCoins();
}

}  // namespace mirelune
