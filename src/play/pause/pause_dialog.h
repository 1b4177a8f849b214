// The in-play pause with its sound switches and ways out, the confirmation that leaving costs a
// heart, and the question whether the player liked the level.
#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "foundation/dialogs/dialog.h"
#include "play/play_services.h"

namespace mirelune {

class AnimatedButton;
class Image;

struct PauseDialogContext : DialogContext {
  std::string LevelId;  // Empty: the current story level.
  // Necessary but not sufficient for the quit question; LeavingAsksFirst also looks at the wallet
  // and the test mode.
  bool ConsumesHeartIfQuit = false;
  // The member has the same name as its type and hides it inside the struct, hence the qualified
  // names.
  mirelune::GameMode GameMode = mirelune::GameMode::None;
};

class PauseDialog final : public Dialog<PauseDialogContext> {
 public:
  // Names under which the player's choices are saved. Changing one loses the choice already
  // stored.
  static constexpr const char* QuietSoundKey = "is_quiet_sound";
  static constexpr const char* QuietMusicKey = "is_quiet_music";

  Wired<AnimatedButton> btnSound{"btnSound"}, btnMusic{"btnMusic"}, btnContinue{"btnContinue"},
      btnHome{"btnHome"}, btnLevelList{"btnLevelList"}, btnFeedback{"btnFeedback"};
  Wired<Image> btnSoundImage{"btnSoundImage"}, btnMusicImage{"btnMusicImage"};
  Sprite btnSoundSprite, btnSoundCloseSprite, btnMusicSprite, btnMusicCloseSprite;
  // In-memory copy of QuietMusicKey; whoever changes one must change the other.
  bool isQuietBGM = false;
  // True means that closing raises the resume event. Handlers that leave the level clear it before
  // they call Close.
  bool resumeTimer = true;

  void Close() override;
  void ChangeSound();
  void ChangeMusic();
  void ClickContinue();
  void GoHomeScene();
  void GoLevelListScene();
  void GoFeedback();
  void OnClosedClicked();
  void OnCcClicked();
  void OnUrlClicked();

 private:
  void OnStart() override;
  bool LeavingAsksFirst() const;
};

enum class QuitGameTargetType { GoToList = 0, GoHome = 1 };

struct QuitGameDialogContext : DialogContext {
  // Any target other than GoHome leads to the level list, which is also the default.
  QuitGameTargetType TargetAction = QuitGameTargetType::GoToList;
};

class QuitGameDialog final : public Dialog<QuitGameDialogContext> {
 public:
  void OnQuitGameClick();
  void OnCancleClicked();
  void OnCloseClicked();
  void Close() override;
};

struct PreferDialogContext : DialogContext {
  PreferDialogContext() = default;
  // Explicit, so a plain string is not turned into a context unnoticed.
  explicit PreferDialogContext(std::string levelId) : LevelId(std::move(levelId)) {}
  std::string LevelId;
};

class PreferDialog final : public Dialog<PreferDialogContext> {
 public:
  static constexpr const char* Thanks = "Thank you for your feedback!";

  void OnLikeClick();
  void OnDislikeClick();
  void OnCloseClick();
  void Close() override;
};

}  // namespace mirelune
