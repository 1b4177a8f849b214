// A chapter's opening scene: its picture fades in, its characters slide in one after another, the
// title drops in over a box with the chapter's description, and after ten seconds or a skip it
// all leaves and the level goes on.
#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace mirelune {
class ChapterInfo;
class Image;
class Text;
}  // namespace mirelune

namespace mirelune::story {

enum class MoveDirection { LeftToRight = 0, RightToLeft = 1 };

// One character of an opening, who slides in from a side of the screen.
class OpeningCharacter final : public Component {
 public:
  MoveDirection moveDirection = MoveDirection::LeftToRight;  // In from the left.
  float moveDuration = 0.45f;
  bool autoMoveOut = false;  // Slides out after the stay, before the next comes in.
  float startDelay = 0;
  float stayDuration = 3;

  float initPosX = 0;
  float movePosX = 0;  // Off the screen.
  Wired<Image> image{"image"};
  Wired<Node> rectTransform{"rectTransform"};
  Action onComplete;
  bool isPlayingOutAnim = false;

  void Show(int index, Action whenShown);
  void PlayInAnim(int index);
  void PlayOutAnim(Action outAnimComplete);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<Tween> inAnim;
};

class Opening final : public Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Opening/C{:03}";
  static constexpr float SceneFade = 0.35f;
  static constexpr float DialogPadding = 210;
  static constexpr float DialogSizeDelay = 0.1f;
  static constexpr float ReadSeconds = 10;

  Wired<Image> sceneImg{"sceneImg"};
  Wired<Node> titleRectT{"titleRectT"};
  Wired<Text> title{"title"};
  WiredList<OpeningCharacter> characters{"characters"};  // In showing order.
  Wired<Node> dialog{"dialog"};
  Wired<Text> dialogTxt{"dialogTxt"};
  Template telescope;  // May be empty.

  float titleInitPosY = 0;
  int showCharacterIndex = -1;
  Ref<OpeningCharacter> currentCharacter;
  const ChapterInfo* chapterInfo = nullptr;
  Action onComplete;
  bool isPlayingOutAnim = false;
  bool isSkiped = false;

  // False, showing nothing, for a chapter without a description or an opening.
  static bool Show(Node& parent, int chapter, int level, Action onComplete);
  bool Show(const ChapterInfo& chapter, int level, Action whenDone);

  void OnSkip();
  void PlayAnim();
  void DialogAnim();
  void PlayOutAnim();
  void ShowCharacters(Action whenAllShown);
  void HideCharacters();

 protected:
  void OnStart() override;
};

}  // namespace mirelune::story
