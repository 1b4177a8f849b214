// The controller of the level editor's scene: the step line, the send button and the way back to
// the community hub. Nothing of the editor is kept when the scene ends, so the way back asks first
// when there is something to lose.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/draw/sprite.h"
#include "foundation/scenes/base_controller.h"

namespace mirelune {

class AnimatedButton;
class AnswerBuild;
class PhotoEditorGameArea;
class Text;

class PhotoEditorController final : public BaseController {
 public:
  // The host addresses its compression answers to this name.
  static constexpr const char* ReceiverName = "PhotoEditorController";
  static constexpr const char* NothingMarked = "Please mark the differences before saving levels";

  Wired<PhotoEditorGameArea> photoEditorGameArea{"photoEditorGameArea"};
  Wired<AnswerBuild> answerBuild{"answerBuild"};  // Its marker count drives the send button.
  Wired<AnimatedButton> sendBtn{"sendBtn"};
  Sprite sendEnableSprite;
  Sprite sendStartSprite;
  Wired<Text> stepNum{"stepNum"};
  Wired<Text> stepInfo{"stepInfo"};
  std::array<std::string, 2> stepNums;
  std::array<std::string, 2> stepInfos;

  // The step switch that the work area calls; none while no editor is open.
  static std::function<void(int)>& setStepInfo();

  void SetStepInfo(int index);
  void ShowSendBtn(Vec2 temp);
  void RemoveAnswer(int i);
  void OnSendClick();
  void OnBackClick();
  bool HandleBackEvent() override;
  void OnCompressed(const std::string& path);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetSendLook(const Sprite& sprite);
  void Leave();
};

}  // namespace mirelune
