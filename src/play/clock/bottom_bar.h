// The bar under the pictures: the level clock with its warning and penalty, and the list of
// found differences.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {

class DifferencesListItem;
class RotationPivot;

// The segmented progress frame of a run of several levels, one segment a level, which the screen
// of such a run puts in the bar.
class BattleFrame : public Component {
 public:
  // The number of differences of each level, in the order of play.
  virtual void Init(const std::vector<int>& diffCountList) = 0;
};

class BottomBar final : public Component {
 public:
  static constexpr float TIME_LEFT_TO_WARNING = 30;
  static constexpr float TIME_LEFT_TO_WARNING_SOUND = 11;
  static constexpr float WARNING_SOUND_INTERVAL = 2;
  static constexpr float TIME_LEFT_TO_SHOW_AD = 51;
  static constexpr float ADD_TIME_IN_GAME = 60;
  static constexpr float ADD_TIME_ON_FAIL = 60;
  static constexpr Color WarningDigits = Color::Hex(0xC1281B);

  // Set by the scene.
  Wired<Node> list{"list"};
  Template listItemPrefab;
  Wired<Node> clock{"clock"};
  Wired<RotationPivot> clockPointerPivot{"clockPointerPivot"},
      clockPointerPivotMin{"clockPointerPivotMin"};
  Wired<Text> foundCount{"foundCount"}, digitTime{"digitTime"};
  Wired<Node> progressMask{"progressMask"};
  Wired<Image> progress{"progress"};
  float progressMaxSize = 0;
  Wired<Image> warningBg{"warningBg"};
  std::vector<Sprite> progressImgs;
  Ref<Node> moreTime;
  Wired<Node> scrollViewContent{"scrollViewContent"};
  Wired<RectMask> viewportMask{"viewportMask"};
  float listSpacing = 0;
  Wired<BattleFrame> battleFrame{"battleFrame"};  // Only on the screen of a run of levels.

  // State.
  float TIME_TOTAL = 120;
  float TIME_DECREASE_ON_WRONG = 30;
  float timeLeft = 120;
  int timeState = 0;
  bool isOver = false;
  bool isPause = false;
  float countDownTimer = WARNING_SOUND_INTERVAL;
  Action OnTimeoutAction;
  int differencesCount = 0, bingoCount = 0;
  std::vector<Ref<DifferencesListItem>> differencesItems;
  bool isShowMoreTime = true, isRewarded = false, isClickVideoBtn = false;

  void SetDifferencesCount(int count);
  DifferencesListItem* Bingo(std::optional<Sprite> clueSprite, std::optional<float> delay = {});
  void Clear();
  // The finds counted beside the clock, on a screen whose finds do not fill the list (a run of
  // levels marks them on its frame).
  void ShowFound(int found);
  void SetTotalTime(float totalTime);
  void SetBattleFrame(const std::vector<int>& diffCountList) {
    if (BattleFrame* frame = battleFrame) frame->Init(diffCountList);
  }
  int GetElapsedTime() const { return static_cast<int>(TIME_TOTAL - timeLeft); }
  float GetTimeLeft() const { return timeLeft; }
  void Pause() { isPause = true; }
  void Resume() { isPause = false; }
  void OnWin() { isPause = true; }
  void OnFail() { isPause = true; }
  void Reset();
  void Wrong();
  void PlayAddTimeAnim(bool addMoreTime, float extraTime);
  void OnAddTime(float extraTime);
  void UpdateTimeAfterVideoClose();
  void UpdateTimer();
  void PlayWarningSound();
  void PlayTimerAnimation();
  void StopTimerAnimation();
  void PlayWarningAnimation(bool isLoop);
  void StopWarningAnimation();
  void OnTimeout();
  void ShowMoreTimeVideoButton() {}
  void OnMoreTimeButtonClick();
  void HideMask();
  void ResetTimerUI();

 private:
  void OnAttach() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void InitConfig();
  void ScrollIfNeeded();
  void ScrollTo(float position, float seconds);
  // The digits, the bar and the hands for the time left.
  void DrawFace();
  void WarningStep(bool checkWarning);

  Color digitTimeColor;
  float perDiffWidthExtra = 0;
  Ref<Tween> warningBySequence, clockAnimSequence, scrollTween;
};

// One slot of the found list.
class DifferencesListItem final : public Component {
 public:
  static constexpr float DefaultDelay = 1.35f;
  static constexpr float RevealSeconds = 0.5f;

  Wired<Image> bgImg{"bgImg"};
  Wired<Image> starImg{"starImg"};
  Sprite starSprite;
  float imgTargetScale = 1;

  void Bingo(std::optional<Sprite> clueSprite, std::optional<float> delay);

 private:
  void OnStart() override;
};

// "-10s" rising from the clock after a miss.
class HintReduceTimerAnim final : public Component {
 public:
  Wired<Image> clock{"clock"}, clockPoint{"clockPoint"};
  Wired<Text> reduceText{"reduceText"};

 private:
  void OnStart() override;
};

// "+60s" falling into the clock when time is added.
class AddTimeAnim final : public Component {
 public:
  Wired<Image> clock{"clock"};
  Wired<Text> addTimeText{"addTimeText"};

  static AddTimeAnim* Show(Node& parent, float extraTime, Action onComplete);
  void ShowInit(Vec2 pos, float scale);

 private:
  void Play(float extraTime, Action onComplete);
};

}  // namespace mirelune
