/*
 * Turns taps on the picture into a scored result. Finds and wrong taps go to one shared
 * LevelRecorder first, and then the bar, the stars, the guides and the Done button are refreshed,
 * some of them by reading that recorder. The Done button and GameWinEvent both lead to Done, which
 * stores the result before it asks for the win; too many wrong taps lock the play and open the
 * fail dialog instead. OnStart has to build the recorder, because without it neither finds nor
 * wrong taps score and Done does nothing.
 */
#include "play/score/flexible_game_controller.h"

#include "engine/core/time.h"
#include "engine/device.h"
#include "engine/ui/image.h"
#include "foundation/events/game_events.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation/widgets/animated_button.h"
#include "play/clock/bottom_bar.h"
#include "play/pictures/game_area.h"
#include "play/ports.h"
#include "play/score/flexible_widgets.h"
#include "play/score/score_dialogs.h"

namespace mirelune {

void FlexibleGameController::OnStart() {
  GameController::OnStart();
  if (!gameSession || !chapterInfo || !levelInfo) return;
  // Until the end-of-frame task below has read the button's own picture, doneBtnSprite may be
  // empty; the call then only disables the button.
  SetDoneButton(false, doneBtnSprite);
  levelRecorder = std::make_shared<LevelRecorder>(*gameSession, *chapterInfo, *levelInfo);
  levelRecorder->AppendAnswerCount(*gameSession);
  if (CollectStarProBar* stars = collectStarProBar) stars->Init(*levelRecorder);
  GameEvents& events = GameEvents::Current();
  events.GameWinEvent.Remove(*this);
  events.GameWinEvent.Add(*this, [this] { OnDone(); });
  Timer::ScheduleEndOfFrame(
      [this] {
        if (Image* look = doneBtnImage) doneBtnSprite = look->sprite;
      },
      *this);
}

void FlexibleGameController::OnDestroy() {
  GameEvents::Current().GameWinEvent.Remove(*this);
  GameController::OnDestroy();
}

void FlexibleGameController::SetDoneButton(bool usable, const Sprite& look) {
  AnimatedButton* done = doneBtn;
  if (!done) return;
  done->interactable = usable;
  if (!look) return;
  if (Image* image = doneBtnImage) image->sprite = look;
  done->commonSprite = look;  // What a release puts back, a press that slid off included.
}

void FlexibleGameController::SetupBottomBar() {
  if (FlexibleBottomBar* bar = flexibleBottomBar) bar->Init();
  if (BottomBar* clock = bottomBar) clock->SetTotalTime(UnseenClockSeconds);
}

// The recorder must count the find before the star bar is told, because the bar takes its fill
// from the recorder's correctCount.
void FlexibleGameController::OnMatchedEvent(int answerOrder) {
  GameController::OnMatchedEvent(answerOrder);
  if (FlexibleBottomBar* bar = flexibleBottomBar) bar->Correct();
  if (!levelRecorder) return;
  levelRecorder->Correct(answerOrder);
  if (CollectStarProBar* stars = collectStarProBar) stars->Correct();
  if (levelRecorder->correctCount > 0) {
    if (FlexibleGuideController* guides = guideController) guides->TryShowDoneGuide();
    SetDoneButton(true, lightBtnSprite);
  }
}

// Looks for the first clue with the found position's order that is not the answer, collects it and
// stops. If an answer and a plain clue share order 3, the answer is passed over and the plain clue
// collected. The code after the loop is reached only when no plain clue matched, so `last` is then
// either null or an answer.
void FlexibleGameController::OnMatchedPositionEvent(const AnswerPosition& answerPosition) {
  if (!levelInfo) return;
  std::shared_ptr<Clue> last;
  for (const std::shared_ptr<Clue>& clue : levelInfo->Clues) {
    if (!clue || clue->Order != answerPosition.Order) continue;
    last = clue;
    if (clue->IsAnswer) continue;
    collectClueTime = static_cast<float>(Time::Now(TimeKind::Real));
    clue->SetAnalyse(ClueRecodeManager::IsClueAnalysed(*clue));
    FirebaseAnalyticsUtil::recordUserBehavior("find_clue_show");
    collectClues.push_back(clue);
    // Reported only while the level is still unpassed: with 11 levels passed a find in level 12
    // counts, with 12 passed it does not.
    if (LevelManager::Instance().GetPassedDisplayLevel() < PlayedLevelNumber()) {
      UserStrategy::OnClueFound();
    }
    return;
  }
  if (!last || !last->IsAnswer || !TestHelper::ShouldMiniGameMode(-1) ||
      ClueRecodeManager::IsShowAnswer(chapter - 1)) {
    return;
  }
  if (ClueRecodeManager* records = ClueRecodeManager::Instance()) {
    records->SaveShowAnswerRecode(chapter - 1);
  }
  // While this flag is up, OnWin records the win but holds the result page back; the dialog's
  // callback clears it and shows the page if isWin was set meanwhile.
  isShowLastAnswer = true;
  OnPause();
  FindAnswerDialog::ShowDialog(chapter - 1, Guard([this] {
                                 isShowLastAnswer = false;
                                 OnResume();
                                 if (isWin) Win(WinDelayAfterPrompt);
                               }));
}

void FlexibleGameController::OnWrongEvent() {
  GameController::OnWrongEvent();
  if (!levelRecorder) return;
  levelRecorder->Wrong();
  if (FlexibleBottomBar* bar = flexibleBottomBar) bar->Wrong();
  // Checked after this tap is recorded: with a limit of 2, a count of 3 is the first to fail the
  // play. The picture is locked before the dialog opens.
  if (levelRecorder->wrongCount > AllowedWrongTaps) {
    OverLock();
    GameFailDialog::ShowDialog();
  }
}

// Not a pure query: each call that answers false also shows the guide, which keeps no shown-once
// flag.
bool FlexibleGameController::CheckLastAnswer() const {
  const bool left = GameController::CheckLastAnswer();
  if (!left) {
    if (FlexibleGuideController* guides = guideController) guides->TryShowNoMoreDiffGuide();
  }
  return left;
}

void FlexibleGameController::OnDoneClickEvent() {
  SoundManager::ClickSound();
  if (FlexibleGuideController* guides = guideController) guides->CloseGuide();
  Done(0);
}

// isDone lets only the first finish through, whether it came from the button or from the last
// find. DoneGame goes before OnWin because the result page reads what it writes into the recorder.
void FlexibleGameController::Done(float delay) {
  if (isDone || !levelRecorder) return;
  isDone = true;
  DoneGame();
  OnWin(delay);
}

// The steps depend on each other: the evaluated recorder is what gets stored, and the chapter's
// standard is asked only after storing, so that this play's finds can count towards the unlock.
void FlexibleGameController::DoneGame() {
  LevelRecorder& recorder = *levelRecorder;
  recorder.Evaluate();
  ChapterProgressManager& progress = ChapterProgressManager::Instance();
  const int order = level;
  recorder.isAdvances = progress.RecordLevelAnswer(chapter, order, recorder);
  if (progress.IsReachStandard(chapter)) {
    recorder.isUnlockChapter = LevelManager::Instance().TryUnlockNextChapter(chapter);
  }
  if (recorder.isFinish) progress.RecodeFinishLevel(chapter, order);
}

void FlexibleGameController::OnWin(float delayTime) {
  if (isWin) return;
  isWin = true;
  OverLock();
  if (BottomBar* clock = bottomBar) clock->OnWin();
  if (!isShowLastAnswer) Win(delayTime);
}

void FlexibleGameController::OverLock() {
  gameState = GameState::GameOver;
  if (GameArea* pair = gameArea) {
    pair->BlockClick(true);
    pair->HideHint();
  }
}

void FlexibleGameController::UpdateUserData() {
  // A chapter that ends below its standard saves only the passed level and skips the base class's
  // update.
  if (isChapterEnd && !ChapterProgressManager::Instance().IsReachStandard(chapter)) {
    LevelManager::Instance().SetPassedLevel(chapter, level);
    return;
  }
  GameController::UpdateUserData();
}

void FlexibleGameController::ShowWinDialog(bool isFirstPass, bool chapterEnd) {
  FlexibleWinDialog::ShowDialog(isFirstPass, chapterEnd, floatVideoAd, inHouseAdLargeImg,
                                levelRecorder, collectClues);
}

void FlexibleGameController::ChallengeModeDoneClick() {
  ChangeNextPicture();
  ++page;
  if (FlexibleBottomBar* bar = flexibleBottomBar) bar->ChangeNext(page);
  SetDoneButton(false, doneBtnSprite);
}

void FlexibleGameController::ChangeNextPicture() {
  LevelManager& levels = LevelManager::Instance();
  const int nextChapter = Rng().Range(1, 6), nextLevel = Rng().Range(1, 6);
  const ChapterInfo* info = levels.GetChapter(nextChapter);
  const LevelInfo* slot = info ? levels.GetLevelInfo(info, nextLevel) : nullptr;
  // With no such chapter or level the current session stays in place.
  if (!slot) return;
  gameSession = std::make_shared<GameSession>(levels.CreateSession(info, *slot));
  if (GameArea* pair = gameArea) pair->ChangeNextPicture(gameSession);
  if (levelRecorder) levelRecorder->AppendAnswerCount(*gameSession);
}

void FlexibleGameController::OnDoneGame() { ShowWinDialog(false, false); }

}  // namespace mirelune
