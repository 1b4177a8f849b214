// One of the two pictures of a level: it shows the differences, tests taps against them, marks
// finds and misses, zooms and pans with the other picture, and carries the hint marks.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "play/pictures/picture_zoom.h"
#include "play/play_records.h"
#include "play/play_services.h"

namespace mirelune {

class HintMagnifier;

// A difference overlay of a picture template.
class DiffItem final : public Component {
 public:
  Wired<Image> image{"image"};
  Sprite anotherSprite;  // The altered look; without one the overlay is what the other lacks.

  void SetIsAnother(bool isAnother);

 private:
  void OnAttach() override;
};

class PictureArea : public Component, public ClickHandler, public ZoomablePicture {
 public:
  static constexpr float HitRadius = 100;
  static constexpr float TapSlop = 20;   // Screen pixels between press and release.
  static constexpr float DragSlop = 10;  // Picture units before a press becomes a pan.
  static constexpr float MaxZoom = PictureZoom::ZoomFactor;  // A pinch goes as far as a hint.

  // Set by the template.
  Wired<Image> rawImage{"rawImage"};
  Template correctMarkPrefab;
  Template wrongMarkPrefab;
  WiredList<DiffItem> diffItems{"diffItems"};

  // The play.
  std::vector<PictureAnswer*> answers;  // Shared with the other picture but in Same levels.
  float zoomSpeed = 0.001f;
  Vec2 sourceScale{1, 1};
  bool isPinching = false;
  bool isDragging = false;
  bool blocksClick = false;
  Vec2 dragStartPos;
  Vec2 starDragOffset;
  std::vector<Ref<Node>> corrects;
  bool isSelfClicked = false;
  int CorrectTime = 0;

  void Setup(Vec2 restScale) { sourceScale = restScale; }
  virtual void SetAnswers(int levelId, const std::vector<PictureAnswer*>& list, int random,
                          bool isDown);
  void OnPointerClick(const PointerEvent& event) override;
  void BlockClick(bool isBlock) { blocked = isBlock; }
  bool IsBlocked() const { return blocked; }
  void ChangeToGrayMode();
  const std::vector<Ref<Node>>& GetCorrects() const { return corrects; }

  virtual void OnAnswerMatched(int answerOrder);
  virtual Node* CreateMark(int answerOrder);
  virtual Node* CreateMark(Vec2 position);
  virtual void SendClickMatched(Node& correctMark, const PictureAnswer& answer);
  virtual void MatchWrong(Vec2 position);
  virtual MatchResult MatchAnswer(Vec2 position);
  virtual void CheckIfWin();

  // Hints.
  void ShowAutoHint(Vec2 hintPosition);
  void ShowAreaHint(Vec2 hintPosition, Vec2 hintSize);
  // Takes away the magnifier that an earlier hint left.
  HintMagnifier* ShowHint(Vec2 hintPosition);

  // Zoom and pan.
  bool IsScreenPointInsideImage(Vec2 screenPoint) const;
  Vec2 ZoomIn(Vec2 position);
  void ZoomOut();

  // Between screen points and picture units measured from the centre, whatever the pivot and zoom.
  Vec2 ScreenToPicture(Vec2 screenPoint) const;
  Vec2 PictureToScreen(Vec2 place) const;
  Node& Picture() const;

 protected:
  void OnAttach() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  Node* ZoomedNode() const override { return &Picture(); }
  Vec2 RestScale() const override { return sourceScale; }

 private:
  void StartPinch();
  void Pinch();
  void StartDrag();
  void Drag();
  Vec2 PointerWorld() const;

  bool blocked = false;
};

// The picture of a level in which the same item is to be found in both pictures, as a pair.
class FindSameArea final : public PictureArea {
 public:
  int matchOrder = -1;
  Ref<FindSameArea> partner;  // The other picture of the pair.

  void SetAnswers(int levelId, const std::vector<PictureAnswer*>& list, int random,
                  bool isDown) override;
  void OnAnswerMatched(int answerOrder) override;
};

}  // namespace mirelune
