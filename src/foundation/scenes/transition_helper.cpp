/*
 * Runs a scene change as a chain of callbacks: make the overlay under the persistent node, fade it
 * in, load the scene, let a level overlay play its titles away, then raise GameStartEvent, fade
 * out and destroy the overlay. The overlay is persistent because it must outlive the scene being
 * replaced. Callbacks hold it by Ref and check it again, since it can disappear between steps. A
 * missing overlay or fade group shortens the chain, but the scene still loads and the event is
 * still raised.
 */
#include "foundation/scenes/transition_helper.h"

#include <array>

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/data/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/ports.h"
#include "foundation/scenes/screen_helper.h"
#include "foundation/time/timer.h"

namespace mirelune {
namespace {

struct HelperSlot {
  Ref<TransitionHelper> helper;
};

// Fades the overlay out, telling the new scene that it starts, and removes it.
// NOLINTNEXTLINE(performance-unnecessary-value-param): its own handle, whatever the event does
void FadeOut(Ref<BaseTransition> overlay) {
  // Raised before the overlay is looked at, so the scene hears it even when there is no overlay.
  // The check comes afterwards because a listener may have removed the overlay.
  GameEvents::Current().GameStartEvent.Raise();
  if (!overlay || !overlay->fadeGroup) {
    if (overlay) overlay->Owner().Destroy();
    return;
  }
  DoFade(*overlay->fadeGroup, 0, TransitionHelper::PageTransitionDuration)
      .SetRealtime()
      .OnComplete([overlay] {
        if (overlay) overlay->Owner().Destroy();
      });
}

}  // namespace

TransitionHelper* TransitionHelper::Instance() { return PerRun<HelperSlot>().helper.Get(); }

void TransitionHelper::OnCreate() { PerRun<HelperSlot>().helper = *this; }

bool TransitionHelper::IsTransitionAnimating() {
  // The overlay is found by the name that Change gives it, so this stays true while the scene
  // loads as well as during the fades.
  const Node* found = Stage::Current().Root().FindBelow(OverlayName);
  return found && found->IsAlive();
}

void TransitionHelper::Change(const std::string& sceneName, bool forLevel) {
  if (!Scenes::Current().Exists(sceneName)) return;  // Logged; the game stays where it is.
  // A scene left while paused or slowed must not pass its time scale on to the next one.
  Time::SetScale(1);
  // The next scene's pictures are decoded while the overlay fades in.
  Scenes::Current().Prepare(sceneName);

  Node* made = InstantiateAt(forLevel ? levelOverlay : plainOverlay, Stage::Current().Persistent());
  Ref<BaseTransition> overlay = made ? made->Need<BaseTransition>() : nullptr;
  if (made && !overlay) {
    Log("The overlay of a scene change holds no transition");
    made->Destroy();
  }
  if (overlay) overlay->Owner().name = OverlayName;

  // With no overlay the cast gives null and FadeOut gets an empty handle, which still raises the
  // start event.
  const auto onLoaded = [overlay] {
    auto* level = dynamic_cast<LevelTransition*>(overlay.Get());
    if (level) {
      level->PlayGoneAnim([overlay] { FadeOut(overlay); });
    } else {
      FadeOut(overlay);
    }
  };
  const auto load = [this, sceneName, onLoaded] {
    Scenes::Current().Load(sceneName, *this, onLoaded);
  };
  // Nothing can be faded in, so the load starts at once.
  if (!overlay || !overlay->fadeGroup) {
    load();
    return;
  }
  // Set before the fade starts, so the overlay does not flash at the opacity its template was
  // saved with.
  overlay->fadeGroup->alpha = 0;
  DoFade(*overlay->fadeGroup, 1, PageTransitionDuration)
      .SetRealtime()
      .OnComplete([self = Ref<TransitionHelper>(*this), load] {
        // The load lambda holds a bare this, so it may run only while the helper is alive.
        if (self) load();
      });
}

std::string LevelTransition::MissionName(int missionType) {
  static constexpr std::array<const char*, 5> Names{"Battle", "Same", "Night", "Turns", "Gray"};
  // Kinds count from 1 and the array from 0: kind 1 gives Battle and 5 gives Gray, while 0 and 6
  // give an empty name.
  if (missionType < 1 || missionType > static_cast<int>(Names.size())) return {};
  return Names[missionType - 1];
}

void LevelTransition::OnCreate() { ScreenHelper::HighlyAdapted(*this); }

void LevelTransition::OnStart() {
  transitionStartTime = Time::Now(TimeKind::Real);
  progressBarWidth = progressBar ? progressBar->Width() : 0;
  progressWidth = progress ? 3 * progress->Width() : 0;
  // The strip travels from minus to plus half the bar plus half its own tripled width. A bar of
  // 600 and a node width of 40 give 300 + 60 = 360, so one pass covers 720 units, or 1.44 s at the
  // default speed.
  progressAnimWidth = progressBarWidth / 2 + progressWidth / 2;
  progressPosX = -progressAnimWidth;

  const LevelCataloguePort* catalogue = Plugged<LevelCataloguePort>();
  // Without a catalogue, a chapter title or a level title, the template's own texts and mission
  // group stay as they are.
  if (!catalogue) return;
  const int chapter = catalogue->CurrentChapter();
  const std::optional<std::string> chapterTitle = catalogue->ChapterTitle(chapter);
  if (!chapterTitle) return;
  const std::optional<LevelCataloguePort::LevelTitle> level =
      catalogue->FindLevelTitle(chapter, catalogue->CurrentLevel());
  if (!level) return;

  // Kind 0 is a level without a mission, and its whole mission group is hidden.
  if (level->missionType != 0) {
    if (missionIcon) {
      missionIcon->sprite = catalogue->MissionIcon(level->missionType);
      missionIcon->SetNativeSize();
    }
    if (missionTitle) missionTitle->text = MissionName(level->missionType);
  } else if (missionGroup) {
    missionGroup->SetActive(false);
  }
  if (title) title->text = *chapterTitle;
  if (subTitle) subTitle->text = "Level " + std::to_string(level->order);
}

void LevelTransition::OnUpdate() {
  progressPosX += speed * Time::Delta();
  // Starts the next pass from the left end; the small overshoot is dropped.
  if (progressPosX > progressAnimWidth) progressPosX = -progressAnimWidth;
  if (progress) progress->anchoredPosition.x = progressPosX;
}

void LevelTransition::PlayGoneAnim(Action onComplete) {
  Timer::Schedule(
      GoneDelay,
      [this, onComplete = std::move(onComplete)] {
        Sequence& gone = NewSequence(*this);
        // Captures by reference, which is fine only because it is called within this callback and
        // never stored.
        const auto slideText = [&](Text* text, float at) {
          if (!text) return;
          gone.Insert(at, DoFade(*text, 0, GoneDuration));
          // The slide takes 0.5 / 1.5, about 0.33 s, so a text is off its place before its 0.5 s
          // fade ends. Starts are staggered at 0, 0.1 and 0.2 s, and the last fade ends at 0.2 +
          // 0.5 = 0.7 s, which is GoneSeconds.
          gone.Insert(
              at,
              DoAnchorPosX(text->Owner(), GoneX, GoneDuration / 1.5f).SetEase(Ease::InOutFlash));
        };
        slideText(title, 0);
        slideText(subTitle, 0.1f);
        if (missionGroup) {
          gone.Insert(
              0.2f,
              DoAnchorPosX(*missionGroup, GoneX, GoneDuration / 1.5f).SetEase(Ease::InOutFlash));
        }
        if (progressBar) {
          if (FadeGroup* bar = progressBar->Need<FadeGroup>()) {
            gone.Insert(0.2f, DoFade(*bar, 0, GoneDuration));
          }
        }
        // The sequence lasts its full time whatever the template leaves out.
        gone.InsertCallback(GoneSeconds, nullptr);
        gone.OnComplete(onComplete);
      },
      *this);
}

}  // namespace mirelune
