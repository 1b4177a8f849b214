/*
 * Builds the photo editor's node tree in code and registers it as a template, along with the
 * pop-up that holds a mark's remove button. The scene builder adds the controller first, then
 * makes two picture slots and hands their parts to the game area and the controller, then adds the
 * top bar and the tip. Marks are not part of the built scene: each slot's marking layer receives
 * the marker builder as a function. Apart from the back button's handler, the builders only make
 * nodes and fill in references.
 */
#include <string>

#include "community/editor/answer_build.h"
#include "community/editor/image_crop.h"
#include "community/editor/photo_editor_controller.h"
#include "community/editor/photo_editor_game_area.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "templates/community/editor/editor_templates.h"
#include "templates/play/play_templates.h"

namespace mirelune {
namespace {

// The same frames as the play screen of user levels, so that a mark lies where play finds it.
using namespace level_frame;

// MakeSlot stores this function itself in each layer's `correct`, so it has to stay callable with
// nothing but a parent. The ring takes hits so that the mark can be touched.
Node& MakeMarker(Node& parent) {
  Node& marker = parent.AddChild("correct").Sized({120, 120});
  Image& ring = marker.Add<Image>(kit::Art("Editor/marker"));
  ring.takesHits = true;
  AnswerEditor& editor = marker.Add<AnswerEditor>();
  editor.image = ring;
  Text& number = kit::Lettering(marker, "number", "1", kit::type::Body, kit::palette::NightDeep);
  number.Owner().Fill();
  editor.number = number;
  return marker;
}

// The 124 button sits in the middle of the 130 root, which leaves 3 on each side. It is handed to
// the controller with no click handler added here.
Node& MakeInteraction(Node& parent) {
  Node& popup = parent.AddChild("Interaction").Sized({130, 130});
  InteractionController& controller = popup.Add<InteractionController>();
  AnimatedButton& remove = kit::RoundButton(popup, "close_btn", "Editor/remove", kit::Rose, 124);
  remove.Owner().Pin(anchor::Center);
  controller.close_btn = remove;
  return popup;
}

// Holds references to components that live in the node tree, so a Slot can be returned by value
// and dropped once its parts are wired up.
struct Slot {
  RawImage& picture;
  AnswerBuild& layer;
  AnimatedButton& add;
};

// One picture's frame: the empty slot, the photo once chosen, the marking layer, and the add
// button over it all until a photo is in.
Slot MakeSlot(Node& pictures, const std::string& name, float centreY, const std::string& words) {
  // The rim counts on both sides: a picture 1000 wide with a rim of 10 would get a frame 1020
  // wide. The container keeps the bare picture size, so the cream shows all round it.
  const Vec2 outer = PictureSize + Vec2(2 * Rim, 2 * Rim);
  Node& frame = pictures.AddChild(name + "Frame").Sized(outer).At({0, centreY});
  frame.Add<Image>().color = FrameCream;
  Node& container = frame.AddChild(name + "Container").Sized(PictureSize);
  // Cuts the contents at the picture's edge, so that a photo larger than the slot cannot cover the
  // rim or the other slot.
  container.Add<RectMask>();
  kit::Block(container, "night", kit::palette::NightDeep);
  Image& empty = kit::Picture(container, "emptySlot", "Editor/empty_slot");
  empty.sprite = kit::Art("Editor/empty_slot", 60);
  empty.Owner().Fill(12);

  Node& shown = container.AddChild(name + "PictureArea").Sized(PictureSize);
  RawImage& picture = shown.Add<RawImage>();
  shown.Add<ImageCrop>().rawImage = picture;

  // Later children lie above earlier ones, so the order counts: empty slot, photo, marking
  // surface, add button. If the surface came after the add group, its hit area would lie over the
  // button.
  Node& surface = container.AddChild(name + "AnswerBuild").Fill();
  surface.Add<HitArea>();
  AnswerBuild& layer = surface.Add<AnswerBuild>();
  layer.correct = MakeMarker;

  Node& group = container.AddChild(name + "AddPhoto").Fill();
  Node& button = group.AddChild(name + "ContainerButton").Sized({260, 260}).At({0, 50});
  button.Add<Image>(kit::Art("Editor/add_photo")).takesHits = true;
  AnimatedButton& add = button.Add<AnimatedButton>();
  Text& label = kit::Label(group, "label", words, {kit::type::Heading, kit::Ground::Night, 900});
  label.Owner().Pin(anchor::Bottom, {0, 110}).Sized({900, 80});
  return {picture, layer, add};
}

void MakeTopBar(Node& screen, PhotoEditorController& controller) {
  AnimatedButton& back = kit::IconButton(screen, "OnBackClick", "Kit/icon_back", kit::Violet);
  // The pivot takes the same corner as the anchor, so the offset runs from the screen's corner to
  // the button's corner and not to its centre.
  back.Owner().Pin(anchor::TopLeft, {30, -15}).pivot = anchor::TopLeft;
  back.onClick.Add(controller, [&controller] { controller.OnBackClick(); });

  Node& step = screen.AddChild("step").Pin(anchor::Top, {-20, -15}).Sized({560, 150});
  Text& number = kit::Label(step, "stepNum", "STEP 1", {kit::type::Small, kit::Ground::Night, 560});
  number.color = kit::palette::GoldText;
  number.Owner().Pin(anchor::Top, {0, -4}).Sized({560, 50});
  controller.stepNum = number;
  Text& words =
      kit::Label(step, "stepInfo", "CHOOSE PHOTO", {kit::type::Heading, kit::Ground::Night, 560});
  words.Owner().Pin(anchor::Bottom, {0, 10}).Sized({560, 80});
  controller.stepInfo = words;

  AnimatedButton& send = kit::Button(screen, "sendBtn", "SEND", kit::Violet, 230);
  send.Owner().Pin(anchor::TopRight, {-30, -15}).pivot = anchor::TopRight;
  controller.sendBtn = send;
  controller.sendEnableSprite = kit::Art(kit::art::ButtonPicture(kit::Green), kit::art::ButtonRim);
}

Node& MakePhotoEditorScene(Node& parent) {
  Node& screen = kit::Screen(parent);
  PhotoEditorController& controller = screen.Add<PhotoEditorController>();

  Node& pictures = screen.AddChild("pictures").Fill(0, BottomBarHeight, 0, TopBarHeight);
  // Leaves PictureGap between the outer rims. With a picture 800 high, a rim of 10 and a gap of
  // 40, `half` is 400 + 20 + 10 = 430; the frame reaches 410 from its centre, so each one stops 20
  // from the middle.
  const float half = PictureSize.y / 2 + PictureGap / 2 + Rim;
  Node& workArea = pictures.AddChild("photoEditorGameArea").Fill();
  PhotoEditorGameArea& area = workArea.Add<PhotoEditorGameArea>();
  const Slot up = MakeSlot(workArea, "up", half, "ADD THE FIRST PHOTO");
  const Slot down = MakeSlot(workArea, "down", -half, "ADD THE SECOND PHOTO");
  area.upPictureArea = up.picture;
  area.downPictureArea = down.picture;
  area.upAnswerBuild = up.layer;
  area.downAnswerBuild = down.layer;
  area.upContainerButton = up.add;
  area.downContainerButton = down.add;
  controller.photoEditorGameArea = area;
  // The controller starts with the upper layer; the area holds both.
  controller.answerBuild = up.layer;

  MakeTopBar(screen, controller);
  Text& tip = kit::Paragraph(
      screen, "tip",
      "Tap where the photos differ to mark both at once, then drag each mark onto its spot. To "
      "remove a mark, tap it and then its bin.",
      {kit::type::Small, kit::Ground::Night, 960});
  tip.Owner().Pin(anchor::Bottom, {0, 40}).Sized({960, 190});
  tip.Owner().pivot = anchor::Bottom;
  return screen;
}

}  // namespace

void RegisterEditorScene() {
  Templates& templates = Templates::Current();
  templates.Add("Scenes/PhotoEditor", MakePhotoEditorScene);
  templates.Add(InteractionController::TemplatePath, MakeInteraction);
}

}  // namespace mirelune
