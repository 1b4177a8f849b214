// The two busy dialogs: the plain overlay that waits on a request, and the titled one with a strip
// running along its bar while community levels load. The back key closes neither.
#pragma once

#include <string>

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class Text;

class LoadingDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "LoadingPanel";

  // Opens the one remembered overlay unless it is open already.
  static void StartLoading();
  // Removes the remembered overlay, at once or with its slide.
  static void EndLoading(bool atOnce);
  // Another overlay, not remembered, that closes itself after `dismissTime` seconds of game time
  // and then runs the callback.
  static void ShowDialog(float dismissTime, Action dismissCallback);

  bool HandleBackEvent() override { return true; }
};

struct LevelTransitionContext : DialogContext {
  std::string Title;
};

class LevelTransitionDialog final : public Dialog<LevelTransitionContext> {
 public:
  static constexpr const char* TemplateName = "LevelTransitionDialog";

  Wired<Node> progressBar{"progressBar"};  // The frame of the strip; holds a fade group.
  Wired<Node> progress{"progress"};        // The strip.
  Wired<Text> title{"title"};
  float speed = 500;  // UI units a second of game time.
  float progressBarWidth = 0, progressWidth = 0;
  float progressPosX = 0, progressAnimWidth = 0;
  double transitionStartTime = 0;

  static void StartLoading(const std::string& title);
  static void EndLoading(bool atOnce);

  void Show() override;
  using Dialog<>::Show;
  bool HandleBackEvent() override { return true; }
  // After as long again as the dialog has been up, the title slides off and the bar fades.
  void PlayGoneAnim(Action onComplete);

 protected:
  void OnUpdate() override;
};

}  // namespace mirelune
