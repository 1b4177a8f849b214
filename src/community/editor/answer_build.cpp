/*
 * Lets the player place, drag and delete numbered markers on a picture. A click on AnswerBuild
 * raises AnswerBuildEvent and a deletion raises AnswerRemoveEvent; every started AnswerBuild
 * listens to both, so markers are added and removed by id wherever one is listening. AnswerEditor
 * is the marker itself, and pressing it opens the delete pop-up of InteractionController. That
 * pop-up is shared: its state lives in Popup(), not in a marker.
 */
#include "community/editor/answer_build.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "community/editor/editor_dialogs.h"
#include "community/levels/load_asset_manager.h"
#include "engine/core/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {
namespace {

// The pop-up's state for the run.
struct Interaction {
  Ref<InteractionController> controller;
  Ref<Node> rect;
  // The marker the pop-up is open for. Hide empties it but keeps the controller for reuse.
  Ref<AnswerEditor> sceneItem;
};

Interaction& Popup() { return PerRun<Interaction>(); }

bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

void AnswerEditor::OnAttach() { rect = Owner(); }

void AnswerEditor::Init(int markerId, Node& markerContainer, Vec2 anchoredPosition) {
  id = markerId;
  container = markerContainer;
  rect = Owner();
  Owner().anchoredPosition = anchoredPosition;
  if (number) number->text = std::to_string(markerId);
}

void AnswerEditor::SetImage(float fillAmount, Color color) {
  if (!image) return;
  image->fillAmount = fillAmount;
  image->color = color;
}

// Limits the marker's position, not its edges: in a 400 by 300 container, (250, -40) becomes (200,
// -40).
Vec2 AnswerEditor::HeldInside(Vec2 wanted, Vec2 containerSize) {
  const Vec2 half = containerSize / 2;
  return {std::clamp(wanted.x, -half.x, half.x), std::clamp(wanted.y, -half.y, half.y)};
}

void AnswerEditor::OnBeginDrag(const PointerEvent& event) {
  if (!container) return;
  // Remembers where the marker was gripped, so it does not jump to the pointer. With the marker at
  // (50, 20) and the pointer at (45, 18), the offset (5, 2) is added on each drag.
  offect = Owner().anchoredPosition - container->ScreenToLocal(event.position);
  Owner().SetAsLastSibling();
}

void AnswerEditor::OnDrag(const PointerEvent& event) {
  if (!container) return;
  const Vec2 wanted = container->ScreenToLocal(event.position) + offect;
  // A NaN would pass through the clamp and end up as the marker's position.
  if (!IsFinite(wanted)) return;
  Owner().anchoredPosition = HeldInside(wanted, container->Size());
}

void AnswerEditor::OnPointerDown(const PointerEvent&) { InteractionController::Show(*this); }

// Only announces the id; the listening AnswerBuild does the removal in OnRemove.
void AnswerEditor::Remove() { GameEvents::Current().AnswerRemoveEvent.Raise(id); }

void AnswerBuild::OnAttach() { rect = Owner(); }

void AnswerBuild::OnStart() {
  idleList.clear();
  answers.clear();
  rect = Owner();
  container = Owner().Parent();
  GameEvents& events = GameEvents::Current();
  events.AnswerBuildEvent.Add(*this, &AnswerBuild::BuildItem);
  events.AnswerRemoveEvent.Add(*this, &AnswerBuild::OnRemove);
}

void AnswerBuild::OnDestroy() {
  GameEvents& events = GameEvents::Current();
  events.AnswerBuildEvent.Remove(*this);
  events.AnswerRemoveEvent.Remove(*this);
}

void AnswerBuild::OnPointerClick(const PointerEvent& eventData) {
  if (permission == 0 || !isBuild) return;
  if (buildCout < maxBuildCount) {
    const Vec2 local = rect->ScreenToLocal(eventData.position);
    // Raised as an event instead of calling BuildItem, so that other listening pictures get a
    // marker at the same point.
    if (IsFinite(local)) GameEvents::Current().AnswerBuildEvent.Raise(local);
    InteractionController::Hide();
    return;
  }
  UpperLimitDialog::ShowDialog();
}

// Hands out the smallest freed number: {4, 2} gives 2 and leaves {4}. With none free it returns
// false and leaves id unchanged.
bool AnswerBuild::GetAnswerId(int& id) {
  if (idleList.empty()) return false;
  const auto smallest = std::ranges::min_element(idleList);
  id = *smallest;
  idleList.erase(smallest);
  return true;
}

void AnswerBuild::BuildItem(Vec2 anchoredPosition) {
  if (!correct || !container) return;
  AnswerEditor* marker = Instantiate(correct, *container).Need<AnswerEditor>();
  if (!marker) return;
  int id = 0;
  // Freed numbers go first: after 1, 2 and 3 are placed and 2 is removed, the next marker is 2 and
  // the one after it 4.
  if (!GetAnswerId(id)) id = ++answerId;
  marker->Init(id, *container, anchoredPosition);
  marker->SetImage(0, LoadAssetManager::GetCorrectColor());
  answers.push_back({id, marker->Owner()});
  ++buildCout;
}

void AnswerBuild::OnRemove(int id) {
  idleList.push_back(id);
  const auto found = std::ranges::find(answers, id, &AnswerItem::id);
  if (found == answers.end()) return;
  if (Node* marker = found->rect) marker->Destroy();
  answers.erase(found);
  // Frees a place under maxBuildCount, so a click can build again.
  --buildCout;
}

void InteractionController::Show(AnswerEditor& item) {
  Interaction& popup = Popup();
  // Pressing the same marker again must not replay the opening.
  if (popup.controller && popup.sceneItem.Get() == &item) return;
  if (!popup.controller) {
    popup.controller = InstantiateAt<InteractionController>(TemplatePath, item.Owner());
    if (!popup.controller) return;
    popup.rect = popup.controller->Owner();
  }
  Node& view = *popup.rect;
  // The one pop-up moves from marker to marker as a child of the current one, so it follows when
  // that marker is dragged.
  view.SetParent(item.Owner(), false);
  view.SetWorldPosition(item.Owner().WorldPosition());
  const Vec2 marker = item.Owner().Size(), own = view.Size();
  // Shifts the pop-up to the right and above: a 40 by 40 marker and a pop-up 60 high give (20, 20
  // + 30) = (20, 50).
  view.anchoredPosition += Vec2(marker.x / 2, marker.y / 2 + own.y / 2);
  popup.sceneItem = item;
  // Flattened first, so that it unfolds from zero height even if it was still open on another
  // marker.
  view.scale = {1, 0};
  DoScaleY(view, 1, OpenSeconds).SetEase(Ease::OutBack);
}

void InteractionController::Hide() {
  Interaction& popup = Popup();
  if (popup.controller) {
    DoScaleY(*popup.rect, 0, OpenSeconds).SetEase(Ease::InBack);
  }
  // Without this, Show would take the same marker for already open and return early.
  popup.sceneItem = nullptr;
}

AnswerEditor* InteractionController::SceneItem() { return Popup().sceneItem.Get(); }

void InteractionController::OnStart() {
  // Its own place in the drawing order, so that it draws and takes taps above both pictures.
  Canvas& canvas = Owner().GetOrAdd<Canvas>();
  canvas.sortingLayer = SortingLayer::Dialog;
  canvas.sortingOrder = 1;
  if (close_btn) close_btn->onClick.Add(*this, [this] { OnDelete(); });
}

void InteractionController::OnDelete() {
  Interaction& popup = Popup();
  if (AnswerEditor* item = popup.sceneItem.Get()) {
    // Raises the removal event, so the markers with this id go from the AnswerBuild lists too and
    // their number becomes free.
    item->Remove();
    item->Owner().Destroy();
  }
  DoScaleY(Owner(), 0, OpenSeconds).SetEase(Ease::InBack);
}

}  // namespace mirelune
