// The locks that open by a run of right moves: the picture lock, tapped two by two into pairs
// that belong together, and the zip, whose flaps open one after another each to its own side.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "story/minigames/mini_game_dialog.h"

namespace mirelune {

class Image;

class MatchLockCell final : public Component, public ClickHandler {
 public:
  int matchId = 0;
  Wired<Image> btnImg{"btnImg"};
  Sprite selectSprite;
  Sprite unSelectSprite;
  bool IsMatch = false;
  std::function<void(MatchLockCell&)> onClickEvent;

  void Init(std::function<void(MatchLockCell&)> onClick);
  void Selected();
  void UnSelected();
  void Matched() { IsMatch = true; }
  void OnPointerClick(const PointerEvent& event) override;
};

class MatchLockDialog : public CMiniGameDialog {
 public:
  WiredList<MatchLockCell> cells{"cells"};
  Ref<MatchLockCell> operationCell;

  void ReadyPlay() override;
  void OnClickEvent(MatchLockCell& cell);
  bool TryMatch(MatchLockCell& cell);
  void CheckFinish();
};

enum class OpenDir { left = 0, right = 1 };

// One flap of the zip.
class OpenZipperCell final : public Component {
 public:
  static constexpr float Travel = 100;
  static constexpr float OpenSeconds = 0.5f;

  OpenDir openDir = OpenDir::left;
  Wired<Image> img{"img"};

  bool OpenOperation(OpenDir dir);

 protected:
  void OnDestroy() override;
};

// A board of flaps, played once: a wrong side throws it away for a fresh one.
class OpenZipperMap final : public Component {
 public:
  Wired<Node> zipper{"zipper"};
  Wired<Node> context{"context"};
  WiredList<OpenZipperCell> cells{"cells"};  // Top to bottom.
  std::vector<Ref<OpenZipperCell>> closed;   // The flaps still shut, the topmost last.
  Action finish;
  Action fail;

  void Init(Action onFinish, Action onFail);
  void OpenOperation(OpenDir dir);
  void CheckFinish();
  void OnSelectClick();
};

class OpenZipperDialog : public CMiniGameDialog {
 public:
  Template board;  // The board as its template builds it.
  Wired<Node> boardParent{"boardParent"};
  Ref<OpenZipperMap> gameMap;

  void ReadyPlay() override;
  void Reset();
  void OnLeftClick() { OpenOperation(OpenDir::left); }
  void OnRightClick() { OpenOperation(OpenDir::right); }
  void OpenOperation(OpenDir dir);
  void Fail() { Reset(); }
};

}  // namespace mirelune
