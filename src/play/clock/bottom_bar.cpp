/*
 * Runs the level clock and the list of found differences. Each frame OnUpdate takes time off
 * timeLeft, and UpdateTimer then either draws the face and moves the warning on, or ends the level
 * through OnTimeout. timeState holds how far the warning has gone, and returns to 0 when time is
 * added or the clock is reset. For the list, SetDifferencesCount must come before Bingo, which
 * fills the slots in order until Clear removes them. The slot's reveal and two short effects,
 * which destroy themselves when done, follow at the end.
 */
#include "play/clock/bottom_bar.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/device.h"
#include "engine/tween/tweens.h"
#include "foundation/custom_util.h"
#include "foundation/events/event_name.h"
#include "foundation/events/game_events.h"
#include "foundation/events/reg.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/time_util.h"
#include "foundation/widgets/animated_button.h"
#include "foundation/widgets/effects.h"
#include "play/play_services.h"

namespace mirelune {
namespace {

constexpr const char* ScrollGuideKey = "bottom_bar_diff_list_scroll_guide";
constexpr float WarningAlpha = 0.65f;

std::string FoundText(int found, int all) { return fmt::format("({}/{})", found, all); }

// The shortest text of a number of seconds: 60 gives "60", 2.5 gives "2.5".
std::string ShortNumber(float value) { return fmt::format("{}", value); }

}  // namespace

void BottomBar::OnAttach() { InitConfig(); }

// Runs on attach and again from Reset. It also lifts a pause, but touches neither the found list
// nor the look of the warning.
void BottomBar::InitConfig() {
  TIME_TOTAL = static_cast<float>(ConfigController::GetLevelTime());
  TIME_DECREASE_ON_WRONG = static_cast<float>(UserStrategy::GetPunishTime());
  timeLeft = TIME_TOTAL;
  timeState = 0;
  isOver = false;
  isPause = false;
  countDownTimer = WARNING_SOUND_INTERVAL;
  isShowMoreTime = true;
}

void BottomBar::OnStart() {
  // Kept before a warning can recolour the digits, because ResetTimerUI puts this colour back.
  if (digitTime) digitTimeColor = digitTime->color;
  // Play is held at first, and the clock does not step: it shows the level's own time meanwhile.
  DrawFace();
  // SetDifferencesCount widens the list by this amount per slot; before this line it is 0 and the
  // list would not grow.
  perDiffWidthExtra = listSpacing;
  GameEvents::Current().OpeningOutEvent.Add(*this, [this] {
    if (RectMask* mask = viewportMask) mask->SetEnabled(true);
  });
  // The in-play more-time button stays hidden, but keeps its state as the videos report.
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.AddEventListener<AppEvent<std::string>>(
      EventName::MORE_TIME_VIDEO_REWARDED, *this,
      [this](const AppEvent<std::string>&) { isRewarded = true; });
  bus.AddEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_CLOSED, *this,
                                   [this](const AppEvent<>&) { isRewarded = false; });
  bus.AddEventListener<AppEvent<>>(
      EventName::MORE_TIME_VIDEO_LOADED, *this, [this](const AppEvent<>&) {
        Node* button = moreTime;
        AnimatedButton* press = button ? button->Need<AnimatedButton>() : nullptr;
        // A newly loaded video frees the button only if it has not been clicked and no reward is
        // held.
        if (press && !isClickVideoBtn && !isRewarded) press->interactable = true;
      });
}

void BottomBar::OnDestroy() {
  // The handlers capture this bar, so each listener added in OnStart is taken off here.
  GameEvents::Current().OpeningOutEvent.Remove(*this);
  AppEventDispatcher& bus = Reg::Current().EventDispatcher;
  bus.RemoveEventListener<AppEvent<std::string>>(EventName::MORE_TIME_VIDEO_REWARDED, *this);
  bus.RemoveEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_LOADED, *this);
  bus.RemoveEventListener<AppEvent<>>(EventName::MORE_TIME_VIDEO_CLOSED, *this);
}

void BottomBar::OnUpdate() {
  if (isPause) return;
  // Held at zero, so a penalty larger than the time left shows as 0 and not as a negative time.
  timeLeft = std::max(0.f, timeLeft - Time::Delta());
  UpdateTimer();
}

void BottomBar::UpdateTimer() {
  // Lets the timeout run once: without it every later frame would call OnTimeout again, until
  // OnAddTime, Reset or SetTotalTime clears the flag.
  if (isOver) return;
  // A total of zero counts as no time left, which avoids the division and ends the level on the
  // first step.
  const float share = TIME_TOTAL > 0 ? timeLeft / TIME_TOTAL : 0;
  if (share <= 0) {
    if (digitTime) digitTime->text = TimeUtil::TimeFormatInMinSec(0);
    OnTimeout();
    WarningStep(false);
    return;
  }
  DrawFace();
  WarningStep(true);
  PlayWarningSound();
  if (timeLeft <= TIME_LEFT_TO_SHOW_AD) ShowMoreTimeVideoButton();
}

void BottomBar::DrawFace() {
  const float share = TIME_TOTAL > 0 ? timeLeft / TIME_TOTAL : 0;
  if (Node* bar = progressMask) bar->sizeDelta.x = share * progressMaxSize;
  if (digitTime) digitTime->text = TimeUtil::TimeFormatInMinSec(static_cast<int>(timeLeft));
  // This comes to 360 degrees for each second left. From a minute up it is divided by 60, so 90
  // seconds give 540 degrees; below a minute 45.25 seconds give 16290, a quarter turn past whole
  // turns.
  const float turns = share * 360 * TIME_TOTAL;
  if (RotationPivot* hand = clockPointerPivot)
    hand->SetRotation({0, 0, timeLeft >= 60 ? turns / 60 : turns});
  // One turn spans the whole level: 30 of 120 seconds left gives 90 degrees.
  if (RotationPivot* hand = clockPointerPivotMin) hand->SetRotation({0, 0, share * 360});
}

void BottomBar::WarningStep(bool checkWarning) {
  // The first stage, at 30 seconds, happens once: it changes the bar and digits, starts the clock
  // shaking and flashes the screen a single time.
  if (timeState == 0 && checkWarning && timeLeft <= TIME_LEFT_TO_WARNING) {
    timeState = 1;
    if (Image* fill = progress; fill && progressImgs.size() > 1) fill->sprite = progressImgs[1];
    if (digitTime) digitTime->color = WarningDigits;
    PlayTimerAnimation();
    PlayWarningAnimation(false);
    timeState = 2;
  }
  // A plain if, not an else, so one call can pass both stages. A penalty that takes 35 seconds
  // down to 8 goes from state 0 to 3 at once, and the looping flash replaces the single one.
  if (timeState == 2 && (!checkWarning || timeLeft <= TIME_LEFT_TO_WARNING_SOUND)) {
    PlayWarningAnimation(true);
    timeState = 3;
  }
}

void BottomBar::PlayWarningSound() {
  // The sound plays when the interval is full, and the countdown below refills it on reaching
  // zero, so it repeats about every two seconds.
  if (timeLeft >= 0 && timeLeft <= TIME_LEFT_TO_WARNING_SOUND &&
      countDownTimer >= WARNING_SOUND_INTERVAL) {
    SoundManager::CountDownSound();
  }
  // This runs down at any time left, not just in the last 11 seconds, so the first sound can come
  // up to about two seconds after that mark.
  countDownTimer -= Time::Delta();
  if (countDownTimer <= 0) countDownTimer = WARNING_SOUND_INTERVAL;
}

void BottomBar::PlayTimerAnimation() {
  Node* face = clock;
  if (!face) return;
  // The old shake loops forever, so it has to be killed or two would move the clock at once.
  if (Tween* old = clockAnimSequence) old->Kill();
  Sequence& shake = NewSequence(*this);
  shake.Append(DoShakeAnchorPos(*face, 0.3f, {.strength = {2.5f, 0}, .vibrato = 10}));
  shake.Join(DoShakeRotation(*face, 0.3f, {.strength = {20, 0}, .vibrato = 10}));
  shake.SetLoops(Tween::Forever);
  clockAnimSequence = shake;
}

void BottomBar::StopTimerAnimation() {
  if (Tween* shake = clockAnimSequence) shake->Kill();
  clockAnimSequence = nullptr;
  // A killed shake can leave the clock tilted, so it is set straight again.
  if (Node* face = clock) face->rotation = {};
}

void BottomBar::PlayWarningAnimation(bool isLoop) {
  Image* layer = warningBg;
  if (!layer) return;
  if (Tween* old = warningBySequence) old->Kill();
  // StopWarningAnimation switches the layer off, so it is switched on here, and its alpha starts
  // from 0 whatever an earlier flash left.
  layer->Owner().SetActive(true);
  layer->color.a = 0;
  Sequence& flash = NewSequence(*this);
  flash.Append(DoFade(*layer, WarningAlpha, 0.6f).SetEase(Ease::OutCubic));
  flash.AppendInterval(0.4f);
  flash.Append(DoFade(*layer, 0, 0.6f).SetEase(Ease::OutCubic));
  flash.AppendInterval(0.4f);
  // One flash with its pauses takes 0.6 + 0.4 + 0.6 + 0.4 = 2 seconds, the same as the interval of
  // the warning sound.
  if (isLoop) flash.SetLoops(Tween::Forever);
  warningBySequence = flash;
}

void BottomBar::StopWarningAnimation() {
  if (Tween* flash = warningBySequence) flash->Kill();
  warningBySequence = nullptr;
  if (Image* layer = warningBg) layer->Owner().SetActive(false);
}

void BottomBar::Wrong() {
  // Works on a paused clock too. With 5 seconds left and a penalty of 10, timeLeft is -5 until the
  // next running frame raises it to 0 and times out.
  if (!isOver) timeLeft -= TIME_DECREASE_ON_WRONG;
}

void BottomBar::OnTimeout() {
  // Set before the action runs, so an action that adds time, and so clears the flag, is not
  // overruled afterwards.
  isOver = true;
  Run(OnTimeoutAction);
  StopWarningAnimation();
  GameEvents::Current().GameTimeoutEvent.Raise();
}

void BottomBar::PlayAddTimeAnim(bool addMoreTime, float extraTime) {
  if (Node* button = moreTime) {
    if (auto* group = button->Need<FadeGroup>()) DoFade(*group, 0, 0.2f);
  }
  // With addMoreTime false the call only fades the button out.
  if (!addMoreTime) return;
  AddTimeAnim::Show(Owner(), extraTime, nullptr);
  // The time counts at once and does not wait for the effect. ResetTimerUI has to follow, since
  // OnAddTime resets the warning's state but not its colours or animations.
  OnAddTime(extraTime);
  ResetTimerUI();
}

void BottomBar::OnAddTime(float extraTime) {
  timeLeft += extraTime;
  isOver = false;
  isPause = false;
  countDownTimer = WARNING_SOUND_INTERVAL;
  timeState = 0;
}

void BottomBar::UpdateTimeAfterVideoClose() {
  // Only a clock at its end gets the gift: 4 seconds become 14, while 6 stay 6.
  if (timeLeft <= 5) timeLeft += 10;
}

void BottomBar::ResetTimerUI() {
  StopTimerAnimation();
  StopWarningAnimation();
  if (Image* fill = progress; fill && !progressImgs.empty()) fill->sprite = progressImgs[0];
  if (digitTime) digitTime->color = digitTimeColor;
}

void BottomBar::Reset() {
  InitConfig();
  ResetTimerUI();
  // Drawn here because the next frame may not redraw it: a bar paused straight after a reset would
  // keep the old time.
  DrawFace();
}

void BottomBar::SetTotalTime(float totalTime) {
  // Leaves a pause in place, so a held clock shows the new time without starting.
  TIME_TOTAL = timeLeft = totalTime;
  timeState = 0;
  isOver = false;
  DrawFace();
}

void BottomBar::OnMoreTimeButtonClick() {
  // Neither Reset nor InitConfig clears this flag, so they do not make the button work a second
  // time.
  if (isClickVideoBtn) return;
  isClickVideoBtn = true;
  PlayAddTimeAnim(true, ADD_TIME_IN_GAME);
  FirebaseAnalyticsUtil::recordUserBehavior("Play_adtime_btn_click");
}

void BottomBar::HideMask() {
  if (RectMask* mask = viewportMask) mask->SetEnabled(false);
}

// The found list.

void BottomBar::SetDifferencesCount(int count) {
  differencesCount = count;
  // The list's own width serves five slots, so eight add three times the extra. It is added to the
  // present width, not set afresh.
  if (Node* content = scrollViewContent; content && count >= 6) {
    content->sizeDelta.x += perDiffWidthExtra * static_cast<float>(count - 5);
  }
  if (foundCount) foundCount->text = FoundText(bingoCount, differencesCount);
  if (Node* parent = list; parent && listItemPrefab) {
    for (int i = 0; i < count; ++i) {
      // Slots are appended to those already there, so a list for a new level starts with Clear.
      differencesItems.emplace_back(Instantiate<DifferencesListItem>(listItemPrefab, *parent));
    }
  }
  if (count > 5 && CPlayerPrefs::GetInt(ScrollGuideKey) != 1) {
    // Saved before the demo plays, so a demo cut short by leaving the screen is not shown again.
    CPlayerPrefs::SetInt(ScrollGuideKey, 1);
    CPlayerPrefs::Save();
    Sequence& demo = NewSequence(*this);
    demo.AppendInterval(2);
    // ScrollTo multiplies the position by the hidden width, so 1.5 goes half of it past the end,
    // and -0.2 below stops slightly before the start.
    demo.AppendCallback([this] { ScrollTo(1.5f, 0.6f); });
    // Waits out the 0.6 second scroll, then holds the view for 1.5 seconds.
    demo.AppendInterval(0.6f + 1.5f);
    demo.AppendCallback([this] { ScrollTo(-0.2f, 0.35f); });
  }
}

DifferencesListItem* BottomBar::Bingo(std::optional<Sprite> clueSprite,
                                      std::optional<float> delay) {
  // bingoCount is also the index of the next free slot. Once all are filled, or before any exist,
  // the caller gets null and nothing is counted.
  if (bingoCount >= static_cast<int>(differencesItems.size())) return nullptr;
  DifferencesListItem* item = differencesItems[bingoCount];
  if (!item) return nullptr;
  item->Bingo(std::move(clueSprite), delay);
  ++bingoCount;
  Sequence& later = NewSequence(*this);
  // The default reveal waits 1.35 seconds and takes 0.5, so it is nearly over before the list
  // moves.
  later.AppendInterval(1.8f);
  later.AppendCallback([this] { ScrollIfNeeded(); });
  if (foundCount) foundCount->text = FoundText(bingoCount, differencesCount);
  return item;
}

void BottomBar::ShowFound(int found) {
  // Changes the text only. bingoCount stays as it was, and a later Bingo or Clear writes that
  // count instead.
  if (foundCount) foundCount->text = FoundText(found, differencesCount);
}

void BottomBar::ScrollIfNeeded() {
  if (bingoCount < 5 || differencesCount <= 0) return ScrollTo(0, 0.2f);
  // The share of the scroll for each five finds. With 10 differences it is 5 / 10, so five finds
  // scroll half way; with 7 it is 7 / 7, so five finds scroll to the end.
  const float page = static_cast<float>((differencesCount % 5) + 5) / differencesCount;
  const int fullPages = bingoCount / 5;
  ScrollTo(page * static_cast<float>(fullPages), 0.2f);
}

void BottomBar::ScrollTo(float position, float seconds) {
  Node* content = scrollViewContent;
  Node* view = content ? content->Parent() : nullptr;
  if (!content || !view) return;
  // A list narrower than its view has nothing hidden, so the range is 0 and it goes to its start
  // for every position.
  const float range = std::max(0.f, content->Width() - view->Width());
  if (Tween* old = scrollTween) old->Kill();
  scrollTween = &DoAnchorPosX(*content, -position * range, seconds);
}

void BottomBar::Clear() {
  if (Node* parent = list) parent->DestroyChildren();
  differencesItems.clear();
  // differencesCount keeps its value, so after a clear the text reads "(0/7)" for a list of seven.
  bingoCount = 0;
  if (foundCount) foundCount->text = FoundText(bingoCount, differencesCount);
}

// A slot.

void DifferencesListItem::OnStart() {
  // The star stays hidden until Bingo reveals it.
  if (starImg) starImg->Owner().SetActive(false);
}

void DifferencesListItem::Bingo(std::optional<Sprite> clueSprite, std::optional<float> delay) {
  // A clue sprite that was passed but is empty falls back to the star, as does none at all.
  Sprite picture = clueSprite && *clueSprite ? *clueSprite : starSprite;
  Sequence& reveal = NewSequence(*this);
  reveal.AppendInterval(delay.value_or(DefaultDelay));
  // The picture is captured by value because the callback runs after the delay, when Bingo has
  // long returned.
  reveal.AppendCallback([this, picture] {
    if (Image* star = starImg) {
      Node& node = star->Owner();
      star->sprite = picture;
      node.SetActive(true);
      node.scale = {0, 0};
      star->color.a = 0;
      DoScale(node, imgTargetScale, RevealSeconds).SetEase(Ease::OutBounce);
      DoFade(*star, 1, RevealSeconds).SetEase(Ease::OutBounce);
    }
    if (Image* background = bgImg) DoFade(*background, 0, RevealSeconds);
    if (Node* sparkle = InstantiateAt("Prefabs/CorrectParticle", Owner())) {
      sparkle->scale = Owner().scale * 0.5f;
    }
  });
}

// The two effects.

void HintReduceTimerAnim::OnStart() {
  // The number comes from the same setting as the bar's penalty in InitConfig, so 10 shows as
  // "-10s".
  if (reduceText) reduceText->text = "-" + std::to_string(UserStrategy::GetPunishTime()) + "s";
  for (Graphic* graphic :
       {static_cast<Graphic*>(clock.Get()), static_cast<Graphic*>(clockPoint.Get()),
        static_cast<Graphic*>(reduceText.Get())}) {
    if (graphic) DoFade(*graphic, 0, 1);
  }
  Node& self = Owner();
  // The rise and the fade both take one second, so the effect is destroyed just as it has faded
  // out.
  DoAnchorPosY(self, self.anchoredPosition.y + 150, 1).OnComplete([this] { Owner().Destroy(); });
}

AddTimeAnim* AddTimeAnim::Show(Node& parent, float extraTime, Action onComplete) {
  auto* effect = InstantiateAt<AddTimeAnim>("Prefabs/AddTime", parent);
  // On null onComplete has not run and will not, so the caller must do its own finishing, as
  // ChallengeTimer::AddTime does.
  if (!effect) return nullptr;
  CustomUtil::KeepOnScreen(effect->Owner());
  effect->Play(extraTime, std::move(onComplete));
  return effect;
}

// A clock near the screen's edge still shows its seconds whole.
void AddTimeAnim::ShowInit(Vec2 pos, float scale) {
  Owner().SetWorldPosition(pos);
  // Multiplies the scale it has, so 1 keeps the size unchanged.
  Owner().scale = Owner().scale * scale;
  CustomUtil::KeepOnScreen(Owner());
}

void AddTimeAnim::Play(float extraTime, Action onComplete) {
  if (addTimeText) addTimeText->text = "+" + ShortNumber(extraTime) + "s";
  FadeGroup& group = Owner().GetOrAdd<FadeGroup>();
  group.alpha = 1;
  Node& self = Owner();
  Sequence& sequence = NewSequence(*this);
  sequence.Append(DoAnchorPosY(self, self.anchoredPosition.y - 300, 1));
  sequence.Append(DoFade(group, 0, 1));
  // Reached after one second of falling and one of fading, so onComplete comes two seconds after
  // the start.
  sequence.AppendCallback([this, onComplete = std::move(onComplete)] {
    Owner().Destroy();
    Run(onComplete);
  });
}

}  // namespace mirelune
