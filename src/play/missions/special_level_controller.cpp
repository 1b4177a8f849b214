/*
 * Plays the entrance of a special level: a performer is put on the canvas, acts out its sequence,
 * makes the change to the play through nextStep and reports by onComplete. PlayEnterEffect picks
 * the performer by mission type and supplies the change, such as showing the puzzle or mirroring a
 * picture. Each performer's Play starts the grin beside its own sequence, and it is the grin that
 * destroys the performer, so the two timelines have to be kept in step.
 */
#include "play/missions/special_level_controller.h"

#include <cmath>

#include "engine/core/tasks.h"
#include "engine/device.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/widgets/animator_sequence.h"
#include "play/missions/puzzle_mode.h"
#include "play/pictures/game_area.h"

namespace mirelune {

// The head squashes for 12 loops of 0.15 s, 1.8 s in all, which is when the slide begins. At
// GrinSeconds onComplete runs before the performer is destroyed, so it can still use the
// performer.
Sequence& LevelClown::SinisterSmile(Component& performer, Action onComplete) {
  Sequence& grin = NewSequence(performer);
  if (FadeGroup* group = clown) {
    group->alpha = 0;
    grin.Append(DoFade(*group, 1, 0.5f));
  }
  if (Node* head = face) {
    grin.Insert(0, DoScale(*head, Vec2(1.15f, 0.8f), 0.15f).SetLoops(12, LoopType::Yoyo));
  }
  grin.Insert(1.8f, DoAnchorPosX(Owner(), 50, 0.35f));
  grin.InsertCallback(GrinSeconds, [&performer, onComplete = std::move(onComplete)] {
    Run(onComplete);
    performer.Owner().Destroy();
  });
  return grin;
}

// Both branches destroy the performer after GrinSeconds, so one without a clown lives just as
// long.
void SpecialEventPerformer::Grin() {
  if (LevelClown* clown = levelClown)
    clown->SinisterSmile(*this, nullptr);
  else
    Tasks::After(*this, LevelClown::GrinSeconds, [this] { Owner().Destroy(); });
}

void SpecialEventPerformer::OnDestroy() {
  if (Tween* tween = mainTween) tween->Kill();
}

void ArmsPerformer::Play(Action nextStep, Action onComplete, Node& areaContainer) {
  referenceRect = areaContainer;
  Grin();
  Sequence& main = NewSequence(*this);
  main.AppendCallback([this] {
    cor = &Tasks::EachFrame(*this, [this] {
      timeCounter += speed * Time::Delta();
      const float t = timeCounter;
      if (Node* arm = leftArm)
        arm->anchoredPosition += Vec2(height * std::sin(t), width * std::cos(t));
      if (Node* arm = rightArm)
        arm->anchoredPosition += Vec2(width * std::cos(t), height * std::sin(t));
      return true;
    });
  });
  main.AppendInterval(WobbleSeconds);
  main.AppendCallback([this] {
    if (Task* wobble = cor) wobble->Cancel();
    if (Tween* jumps = seqTween) jumps->Kill();
    if (AnimatorSequence* splash = animationSeq) splash->Stop(true);
  });
  // Starts at the same moment as the stop above. The fades lengthen the sequence by 0.35 s, so the
  // nextStep appended below waits until the arms are gone.
  for (Node* arm : {leftArm.Get(), rightArm.Get()}) {
    if (!arm) continue;
    main.Insert(WobbleSeconds, DoFade(arm->GetOrAdd<FadeGroup>(), 0, 0.35f));
  }
  main.AppendCallback(std::move(nextStep));
  main.OnComplete(std::move(onComplete));
  mainTween = main;

  // The splash jumps every 0.25 s on a sequence of its own, which the callback at WobbleSeconds
  // kills if it is still running.
  if (AnimatorSequence* splash = animationSeq) {
    Sequence& jumps = NewSequence(*this);
    for (int i = 0; i < Jumps; ++i) {
      jumps.AppendCallback([this] {
        if (AnimatorSequence* node = animationSeq) node->Owner().anchoredPosition = RandomPoint();
      });
      jumps.AppendInterval(0.25f);
    }
    seqTween = jumps;
    splash->Owner().SetActive(true);
  }
}

void ArmsPerformer::OnDestroy() {
  // The change to the play must happen even when the grin cuts the performance short.
  if (Tween* main = mainTween) main->Complete();
  if (Tween* jumps = seqTween) jumps->Kill();
}

// The bounds come from the area's minimum corner. With that at (-500, -400), they are 250 and -250
// for x, and 650 and 250 for y.
Vec2 GrayPerfomer::RandomPoint() const {
  const Node* area = referenceRect;
  const Rect rect = area ? area->LocalRect() : Rect{};
  return {Rng().Range(-0.5f * rect.min.x, 0.5f * rect.min.x), Rng().Range(-rect.min.y, 0.f) + 250};
}

// For the same corner y is bounded by 0 and -400, the part below the origin.
Vec2 PuzzlePerformer::RandomPoint() const {
  const Node* area = referenceRect;
  const Rect rect = area ? area->LocalRect() : Rect{};
  return {Rng().Range(-0.5f * rect.min.x, 0.5f * rect.min.x), Rng().Range(0.f, rect.min.y)};
}

void NightPerformer::Play(Action nextStep, Action onComplete) {
  Grin();
  Sequence& main = NewSequence(*this);
  const Vec2 screen = Camera::Main().ScreenPixels();
  // On a screen of 1080 by 1920 this is -960 + 200 = -760.
  const float moonLow = -0.5f * (screen.y / screen.x * 1080) + 200;
  if (Node* top = cloud_top)
    main.Join(DoAnchorPosX(*top, top->Width(), 0.6f).SetEase(Ease::OutBack));
  if (Node* down = cloud_down)
    main.Join(DoAnchorPosX(*down, -down->Width(), 0.6f).SetEase(Ease::OutBack));
  if (Node* light = moon) main.Join(DoAnchorPosY(*light, moonLow, 0.6f).SetEase(Ease::OutBack));
  main.AppendInterval(0.8f);
  // The pieces come in for 0.6 s, hold for 0.8 and leave from 1.4 to 2.0, when nextStep runs.
  // Inserting at fixed times keeps that moment even when a cloud or the moon is missing.
  const float back = 0.6f + 0.8f;
  if (Node* top = cloud_top) main.Insert(back, DoAnchorPosX(*top, 0, 0.6f).SetEase(Ease::InBack));
  if (Node* down = cloud_down)
    main.Insert(back, DoAnchorPosX(*down, 0, 0.6f).SetEase(Ease::InBack));
  if (Node* light = moon) main.Insert(back, DoAnchorPosY(*light, 0, 0.6f).SetEase(Ease::InBack));
  main.InsertCallback(back + 0.6f, std::move(nextStep));
  main.OnComplete(std::move(onComplete));
  mainTween = main;
}

// The else branches wait as long as the part they replace, so nextStep falls at 0.4 + 0.48 + 0.8 =
// 1.68 s with or without arm and swirl, just as the swirl's fade ends (1.03 + 0.65). The arm fades
// from 1.78 to 2.18 and holds onComplete back until then.
void TurnPerformer::Play(Action nextStep, Action onComplete) {
  Grin();
  Sequence& main = NewSequence(*this);
  main.AppendInterval(0.4f);
  if (Node* hand = arm) {
    main.Append(DoRotate(*hand, {0, -30, -30}, 0.4f));
    main.Join(DoScale(*hand, 1.3f, 0.4f));
    main.Append(DoRotate(*hand, {}, 0.08f));
    main.Join(DoScale(*hand, 1.f, 0.08f));
  } else {
    main.AppendInterval(0.48f);
  }
  if (Image* swirl = effect) {
    main.Append(DoScale(swirl->Owner(), 5.f, 0.8f));
    main.Insert(0.88f + 0.15f, DoFade(*swirl, 0, 0.65f));
  } else {
    main.AppendInterval(0.8f);
  }
  main.InsertCallback(1.68f, std::move(nextStep));
  if (Node* hand = arm) main.Insert(1.78f, DoFade(hand->GetOrAdd<FadeGroup>(), 0, 0.4f));
  main.OnComplete(std::move(onComplete));
  mainTween = main;
}

// Opens at three times the template's size and shrinks to it in a second, so a width of 400 starts
// at 1200.
void ScanArea::Setup() {
  Node& window = Owner();
  const Vec2 size = window.sizeDelta;
  window.sizeDelta = size * 3;
  DoSizeDelta(window, size, 1);
}

void ScanArea::OnUpdate() {
  if (!isPlay) return;
  const float delta = Time::Delta();
  angle += delta * angleSpeed;
  pos = {width * std::sin(angle), height * std::cos(angle)};
  Node& window = Owner();
  // Covers only a share of the gap each frame, about 1/60 at 60 frames a second, so the window
  // trails the circling point.
  window.anchoredPosition = Lerp(window.anchoredPosition, pos, delta);
}

// The controller.

bool SpecialLevelController::PlayEnterEffect(GameArea& game, MissionType type, PictureArea* area,
                                             Action onComplete, PuzzleMode* puzzleMode) {
  // True says that the type has an entrance effect, not that each part it needs was found.
  switch (type) {
    case MissionType::Battle:
      if (puzzleMode) {
        const Ref<PuzzleMode> puzzle = puzzleMode;
        PuzzleEffect(
            [puzzle] {
              if (PuzzleMode* mode = puzzle) mode->Show();
            },
            std::move(onComplete));
      }
      return true;
    case MissionType::Night:
      // The scan window has to exist before the night effect reaches its nextStep, which sets it
      // moving.
      ExecuteNight(area);
      NightEffect(
          [this] {
            if (ScanArea* scan = scanArea) scan->Play();
          },
          std::move(onComplete));
      return true;
    case MissionType::Turns: {
      const Ref<PictureArea> mirrored = area;
      TurnEffect([this, mirrored] { ExecuteTurn(mirrored); }, std::move(onComplete));
      return true;
    }
    case MissionType::Gray: {
      const Ref<GameArea> pair = game;
      GrayEffect(
          [pair] {
            if (GameArea* g = pair) g->StartGrayMode(MissionType::Gray);
          },
          std::move(onComplete));
      return true;
    }
    default:
      return false;
  }
}

namespace {

template <class T>
T* MakePerformer(const Template& build, Node* canvas) {
  if (!build || !canvas) return nullptr;
  return Instantiate(build, *canvas).Need<T>();
}

}  // namespace

void SpecialLevelController::PuzzleEffect(Action nextStep, Action onComplete) {
  if (auto* performer = MakePerformer<PuzzlePerformer>(puzzlePerformer, canvas);
      performer && downContainer) {
    performer->Play(std::move(nextStep), std::move(onComplete), *downContainer);
  } else {
    // With no performer or area to act it out, the change to the play is made at once; the other
    // effects fall back the same way.
    Run(nextStep);
  }
}

void SpecialLevelController::GrayEffect(Action nextStep, Action onComplete) {
  if (auto* performer = MakePerformer<GrayPerfomer>(grayPerformer, canvas);
      performer && upContainer) {
    performer->Play(std::move(nextStep), std::move(onComplete), *upContainer);
  } else {
    Run(nextStep);
  }
}

void SpecialLevelController::NightEffect(Action nextStep, Action onComplete) {
  if (auto* performer = MakePerformer<NightPerformer>(nightPerformer, canvas)) {
    performer->Play(std::move(nextStep), std::move(onComplete));
  } else {
    Run(nextStep);
  }
}

void SpecialLevelController::TurnEffect(Action nextStep, Action onComplete) {
  if (auto* performer = MakePerformer<TurnPerformer>(turnPerformer, canvas)) {
    performer->Play(std::move(nextStep), std::move(onComplete));
  } else {
    Run(nextStep);
  }
}

void SpecialLevelController::ExecuteNight(PictureArea*) {
  if (!scanAreaPrefab || !upContainer) return;
  scanArea = Instantiate(scanAreaPrefab, *upContainer).Need<ScanArea>();
  if (ScanArea* scan = scanArea) scan->Setup();
}

void SpecialLevelController::ExecuteTurn(PictureArea* area) {
  // Taking the horizontal scale to -1 mirrors the picture about its pivot, passing through zero
  // width on the way.
  if (area) DoScaleX(area->Owner(), -1, 0.35f);
}

}  // namespace mirelune
