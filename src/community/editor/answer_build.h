// The marking layer over one of the editor's pictures: a tap asks both layers for a numbered
// marker at the same spot, each marker can be dragged within its own picture, and a marker pair
// is removed together. Both layers hold the same numbers in the same order, so the i-th markers of
// the two layers are the i-th difference.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/input/pointer.h"
#include "engine/scene/templates.h"

namespace mirelune {

class AnimatedButton;
class Image;
class Text;

// One marker: its number and its rectangle.
struct AnswerItem {
  int id = 0;
  Ref<Node> rect;
};

class AnswerEditor final : public Component, public PressHandler, public DragHandler {
 public:
  Wired<Text> number{"number"};
  int id = 0;
  Wired<Image> image{"image"};
  Wired<Node> rect{"rect"};
  Wired<Node> container{"container"};
  Vec2 offect;  // From the pointer to the marker while it is dragged.

  void Init(int id, Node& container, Vec2 anchoredPosition);
  void SetImage(float fillAmount, Color color);
  Node& GetRectTransform() const { return *rect; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override {}
  // Opens the pop-up that removes this marker.
  void OnPointerDown(const PointerEvent& event) override;
  // Asks both layers to remove the pair with this number.
  void Remove();

  // Where a marker dragged to `wanted` stands: its anchor never leaves the container.
  static Vec2 HeldInside(Vec2 wanted, Vec2 containerSize);

 protected:
  void OnAttach() override;
};

class AnswerBuild final : public Component, public ClickHandler {
 public:
  static constexpr int maxBuildCount = 5;

  Template correct;  // The marker.
  std::vector<AnswerItem> answers;
  std::vector<int> idleList;  // Numbers freed by removals and not yet handed out again.
  int answerId = 0;
  int buildCout = 0;
  int permission = 0;  // 1 once both photos are in place.
  bool isBuild = true;
  Wired<Node> rect{"rect"};
  Wired<Node> container{"container"};

  void OnPointerClick(const PointerEvent& eventData) override;
  void BuildItem(Vec2 anchoredPosition);
  // Takes the smallest freed number into `id`; false, leaving `id`, when none is free.
  bool GetAnswerId(int& id);
  void OnRemove(int id);
  void SetPermission(int value) { permission = value; }
  const std::vector<AnswerItem>& getAnswers() const { return answers; }

 protected:
  void OnAttach() override;
  void OnStart() override;
  void OnDestroy() override;
};

// The one pop-up with a delete button beside a pressed marker.
class InteractionController final : public Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Interaction";
  static constexpr float OpenSeconds = 0.3f;

  Wired<AnimatedButton> close_btn{"close_btn"};

  static void Show(AnswerEditor& item);
  static void Hide();
  // The marker that the pop-up is open for, or none.
  static AnswerEditor* SceneItem();

 protected:
  void OnStart() override;

 private:
  void OnDelete();
};

}  // namespace mirelune
