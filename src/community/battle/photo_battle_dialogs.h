// The ends of a community play: the win dialog with Next, Home and Share, the fail dialog with
// Back and Retry, and the daily chain's own end.
#pragma once

#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class Canvas;
class Node;

struct PhotoBattleWinContext : DialogContext {
  // The level just played, which Share names.
  std::string LevelId;
};

class PhotoBattleWinDialog final : public Dialog<PhotoBattleWinContext> {
 public:
  static constexpr const char* TemplateName = "PhotoBattleWinDialog";

  Wired<AnimatedButton> nextBtn{"nextBtn"}, homeBtn{"homeBtn"}, shareBtn{"shareBtn"};
  Wired<Canvas> starGroup{"starGroup"};  // The star effect's own layer, kept just above the dialog.
  Wired<Node> coinGroupButton{"coinGroupButton"}, energyGroupButton{"energyGroupButton"};
  Wired<Canvas> canvas{"canvas"};

  static void ShowDialog(const std::string& levelId);

  void Show() override;
  using Dialog<>::Show;
  bool HandleBackEvent() override;
  void OnNextClick();
  void OnHomeClick();
  void OnShareClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

class PhotoBattleFailDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "PhotoBattleFailDialog";

  Wired<AnimatedButton> backBtn{"backBtn"}, retryBtn{"retryBtn"};
  bool isClickRetry = false;

  static void ShowDialog();

  bool HandleBackEvent() override;
  void OnBackClick();
  void OnRetryClick();

 protected:
  void OnCreate() override;
};

class ChallengeWinDialog final : public Dialog<> {
 public:
  static constexpr const char* TemplateName = "ChallengeWinDialog";

  Wired<AnimatedButton> backBtn{"backBtn"}, closeBtn{"closeBtn"};

  static void ShowDialog();

 protected:
  void OnCreate() override;
};

}  // namespace mirelune
