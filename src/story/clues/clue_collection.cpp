/*
 * Runs the clue card from its template to its destruction. Collect creates the overlay, stores the
 * callback and calls ShowClue, which fills in the parts the template has and starts PlayAnim.
 * OnTap, OnAnalyse and the game's timeout all end in HideAnim, where `isHiding` lets only the
 * first of them through. The callback learns there whether the clue is to be analysed, and the
 * card then destroys its own node.
 */
#include "story/clues/clue_collection.h"

#include "catalog/levels/clue.h"
#include "catalog/levels/story_assets_manager.h"
#include "catalog/progress/clue_recode_manager.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/time/timer.h"
#include "host/config/config_controller.h"
#include "story/clues/important_clue_dialog.h"

namespace mirelune::story {

// When the template can't be instantiated the result is null and `completion` is dropped without
// being called, so a caller that waits for it has to check the result.
ClueCollection* ClueCollection::Collect(Node& parent, int storyId, Sprite clueSprite,
                                        const std::shared_ptr<Clue>& clue,
                                        std::function<void(bool)> completion) {
  ClueCollection* overlay = InstantiateAt<ClueCollection>(TemplatePath, parent);
  if (!overlay) return nullptr;
  overlay->onCompletion = std::move(completion);
  overlay->ShowClue(storyId, std::move(clueSprite), clue);
  return overlay;
}

void ClueCollection::OnStart() {
  // Running out of time closes the card just as OnTap does, without asking for the analysis.
  GameEvents::Current().GameTimeoutEvent.Add(*this, [this] { HideAnim(false); });
}

void ClueCollection::ShowClue(int storyId, Sprite clueSprite, const std::shared_ptr<Clue>& clue) {
  if (storyId > 0) ShowClueCharacter(storyId);
  if (clueImage) clueImage->sprite = std::move(clueSprite);
  if (clueText && clue) clueText->text = clue->GetText();
  if (checkBtn && clue) {
    bool shown = false;
    if (TestHelper::ShouldMiniGameMode(-1)) {
      const std::string game = clue->PuzzleDialog.value_or("");
      // With no puzzle, or only the important clue dialog, there is nothing to solve, so the clue
      // is marked and saved as analysed right here and the button stays hidden. Setting the card's
      // own `isAnalysed` makes HideAnim report true even after a plain tap. A clue that was
      // analysed earlier is not saved again and leaves that flag false.
      if (game.empty() || game == ImportantClueDialog::TemplateName) {
        if (!ClueRecodeManager::IsClueAnalysed(*clue)) {
          isAnalysed = true;
          clue->IsAnalysed = true;
          ClueRecodeManager::Ensure().SaveClueRecode(*clue);
        }
      } else {
        // A clue with a real puzzle offers the button only until it has been analysed.
        shown = !ClueRecodeManager::IsClueAnalysed(*clue);
      }
    }
    checkBtn->SetActive(shown);
  }
  PlayAnim();
}

void ClueCollection::ShowClueCharacter(int storyId) {
  Sprite character = StoryAssetsManager::GetStoryClueCharacter(storyId);
  if (!character || !characterImage) return;
  characterImage->sprite = std::move(character);
  characterImage->SetNativeSize();
}

void ClueCollection::PlayAnim() {
  const float d = animDuration;
  // The parts are put in their starting state before any tween exists, so that the card does not
  // flash up at full size and opacity.
  if (characterImage) {
    characterImage->Owner().Scaled(0.25f);
    characterImage->color.a = 0;
  }
  if (clueImage) {
    clueImage->Owner().Scaled(0.2f);
    clueImage->color.a = 0;
  }
  if (title) {
    title->Owner().Scaled(0.2f);
    title->color.a = 0;
  }
  if (clueText) clueText->color.a = 0;
  if (canvasGroup) canvasGroup->alpha = 0;

  Sequence& sequence = NewSequence(*this);
  if (clueImage) {
    sequence.Append(DoScale(clueImage->Owner(), 1, d).SetEase(Ease::OutFlash));
    sequence.Join(DoFade(*clueImage, 1, d).SetEase(Ease::OutFlash));
  } else {
    // The interval stands in for the missing picture, so the title still comes in after `d`. By
    // default the picture, character and group take 0 to 0.4, and the title and text 0.4 to 0.8.
    sequence.AppendInterval(d);
  }
  if (characterImage) {
    sequence.Join(DoScale(characterImage->Owner(), 1, d));
    sequence.Join(DoFade(*characterImage, 1, d));
  }
  if (canvasGroup) sequence.Join(DoFade(*canvasGroup, 1, d));
  if (title) {
    sequence.Append(DoScale(title->Owner(), 1, d).SetEase(Ease::OutBack));
    sequence.Join(DoFade(*title, 1, d).SetEase(Ease::OutBack));
  } else {
    sequence.AppendInterval(d);
  }
  if (clueText) sequence.Join(DoFade(*clueText, 1, d));
}

void ClueCollection::HideAnim(bool isAnalyse) {
  if (isHiding) return;
  isHiding = true;
  const float d = animDuration;
  // The card may be closed while it is still appearing; the old tweens would otherwise work
  // against the new ones on the same scale and alpha.
  Tweens::KillAll(*this);
  Sequence& sequence = NewSequence(*this);
  if (title) {
    sequence.Insert(0, DoScale(title->Owner(), 0, d).SetEase(Ease::InBack));
    sequence.Insert(0, DoFade(*title, 0, d).SetEase(Ease::InBack));
  }
  if (clueText) sequence.Insert(0, DoFade(*clueText, 0, d));
  if (clueImage) {
    sequence.Insert(0, DoScale(clueImage->Owner(), 0, d).SetEase(Ease::InBack));
    sequence.Insert(0, DoFade(*clueImage, 0, d).SetEase(Ease::InBack));
  }
  if (canvasGroup) sequence.Insert(0, DoFade(*canvasGroup, 0, d));
  if (characterImage) {
    sequence.Insert(0.2f, DoScale(characterImage->Owner(), 0, d));
    sequence.Insert(0.2f, DoFade(*characterImage, 0, d));
  }
  // Appended after the inserts, so it runs when the longest of them is over: at 0.2 + 0.4 = 0.6
  // with a character image, at 0.4 with just the others.
  sequence.AppendCallback([this] { Owner().Destroy(); });
  if (onCompletion) {
    const bool analyse = isAnalysed || isAnalyse;
    // The callback comes CompletionLead before the main fade ends, by default at 0.4 - 0.2 = 0.2,
    // so what follows can begin while the card is still leaving.
    Timer::Schedule(
        d - CompletionLead, [this, analyse] { onCompletion(analyse); }, *this);
  }
}

}  // namespace mirelune::story
