// A full-screen card that presents a clue with the chapter's character, and offers to analyse it.
#pragma once

#include <functional>
#include <memory>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace mirelune {
class Clue;
class FadeGroup;
class Image;
class Text;
}  // namespace mirelune

namespace mirelune::story {

class ClueCollection final : public Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/ClueCollection";
  static constexpr float CompletionLead = 0.2f;

  Wired<FadeGroup> canvasGroup{"canvasGroup"};
  Wired<Image> characterImage{"characterImage"};  // The story's character.
  Wired<Image> clueImage{"clueImage"};
  Wired<Text> title{"title"};
  Wired<Node> checkBtn{"checkBtn"};
  Wired<Text> clueText{"clueText"};
  float animDuration = 0.4f;
  bool isHiding = false;
  std::function<void(bool)> onCompletion;  // Whether the clue is to be analysed.
  bool isAnalysed = false;

  static ClueCollection* Collect(Node& parent, int storyId, Sprite clueSprite,
                                 const std::shared_ptr<Clue>& clue,
                                 std::function<void(bool)> completion);

  void ShowClue(int storyId, Sprite clueSprite, const std::shared_ptr<Clue>& clue);
  void ShowClueCharacter(int storyId);
  void PlayAnim();
  void HideAnim(bool isAnalyse);
  void OnTap() { HideAnim(false); }
  void OnAnalyse() { HideAnim(true); }

 protected:
  void OnStart() override;
};

}  // namespace mirelune::story
