/*
 * Builds the kit's buttons from a few shared parts. Face makes the picture, WordFace and IconFace
 * put a label or icon on it, and Pressable or the Key functions add the behaviour last. Pressable
 * buttons are animated and turn grey when they cannot be pressed, while keys are plain buttons
 * that darken under the finger. Child names such as "label" matter, because LabelOf finds the text
 * by name.
 */
#include "kit/button.h"

#include "kit/label.h"
#include "kit/picture.h"
#include "kit/sheet.h"

namespace mirelune::kit {
namespace {

constexpr float LipHeight = 16;  // The darker edge below a button's face.
// The icon's part of the face: IconFace takes it from the size less the lip, RoundButton from the
// whole size.
constexpr float IconShare = 0.62f;

Node& Face(Node& parent, std::string name, std::string_view picture, float rim, Vec2 size) {
  Node& node = parent.AddChild(std::move(name)).Sized(size);
  node.Add<Image>(Art(picture, rim));
  return node;
}

Node& WordFace(Node& parent, std::string name, std::string label, Tone tone, Vec2 size) {
  Node& node = Face(parent, std::move(name), art::ButtonPicture(tone), art::ButtonRim, size);
  Text& text = Lettering(node, "label", std::move(label), type::ButtonLabel, art::LabelEdge(tone));
  // The bottom margin is 28 and the top 12; the difference is the lip, so the label is centred on
  // the face above it.
  text.Owner().Fill(34, LipHeight + 12, 34, 12);
  return node;
}

Node& IconFace(Node& parent, std::string name, std::string_view icon, Tone tone, float size) {
  Node& node =
      Face(parent, std::move(name), art::ButtonPicture(tone), art::ButtonRim, {size, size});
  // A size of 124 gives (124 - 16) * 0.62, an icon side of about 67. Half the lip, 8, then lifts
  // it to the middle of the face.
  const float side = (size - LipHeight) * IconShare;
  Picture(node, "Image", icon, {side, side}).Owner().At({0, LipHeight / 2});
  return node;
}

}  // namespace

AnimatedButton& Pressable(Node& face) {
  AnimatedButton& button = face.Add<AnimatedButton>();
  // The button is handed over at once, because GreyWhenIdle treats a missing button as one that
  // can be pressed.
  face.Add<GreyWhenIdle>().button = button;
  return button;
}

AnimatedButton& Button(Node& parent, std::string name, std::string label, Tone tone, float width) {
  return Pressable(
      WordFace(parent, std::move(name), std::move(label), tone, {width, measure::ButtonHeight}));
}

AnimatedButton& WideButton(Node& parent, std::string name, std::string label, Tone tone) {
  return Button(parent, std::move(name), std::move(label), tone, measure::WideButtonWidth);
}

AnimatedButton& PriceButton(Node& parent, std::string name, std::string label,
                            std::string_view icon, std::string price, Tone tone, float width) {
  AnimatedButton& button = Button(parent, std::move(name), std::move(label), tone, width);
  Node& node = button.Owner();
  Text* text = LabelOf(button);
  // The right margin makes room for the price: 24 of inset and 120 of box come to 144, which
  // leaves a gap of 6.
  text->Owner().Fill(34, LipHeight + 12, 150, 12);
  Node& cost = node.AddChild("price").Pin(anchor::Right, {-24, LipHeight / 2}).Sized({120, 120});
  // With the pivot on its right edge, the inset of 24 is measured from that edge and not from the
  // box's middle.
  cost.pivot = anchor::Right;
  Picture(cost, "icon", icon, {64, 64}).Owner().Pin(anchor::Top, {0, -4});
  Lettering(cost, "amount", std::move(price), type::Small, art::LabelEdge(tone))
      .Owner()
      .Fill(0, 0, 0, 64);
  return button;
}

AnimatedButton& IconButton(Node& parent, std::string name, std::string_view icon, Tone tone,
                           float size) {
  return Pressable(IconFace(parent, std::move(name), icon, tone, size));
}

AnimatedButton& RoundButton(Node& parent, std::string name, std::string_view icon, Tone tone,
                            float size) {
  Node& node = Face(parent, std::move(name), art::RoundPicture(tone), 0, {size, size * 1.05f});
  const float side = size * IconShare;
  Picture(node, "Image", icon, {side, side}).Owner().At({0, size * 0.04f});
  return Pressable(node);
}

AnimatedButton& CloseButton(Node& sheet, std::string name) {
  const SheetFrame* frame = sheet.GetInParents<SheetFrame>();
  // Inside a sheet frame the button goes on the frame itself, so it sits at the frame's corner
  // even when a node deeper inside is passed.
  Node& corner = frame ? frame->Owner() : sheet;
  AnimatedButton& button = IconButton(corner, std::move(name), "Kit/icon_close", Rose, 124);
  Node& node = button.Owner().Pin(anchor::TopRight, {-34, -30}).Floating();
  node.pivot = anchor::Center;
  return button;
}

// The class name is written in full because the function Button in this namespace hides it.
mirelune::Button& Key(Node& parent, std::string name, std::string label, Tone tone, Vec2 size) {
  Node& node = WordFace(parent, std::move(name), std::move(label), tone, size);
  node.Add<PressShade>();
  return node.Add<mirelune::Button>();
}

mirelune::Button& IconKey(Node& parent, std::string name, std::string_view icon, Tone tone,
                          float size) {
  Node& node = IconFace(parent, std::move(name), icon, tone, size);
  node.Add<PressShade>();
  return node.Add<mirelune::Button>();
}

void PressShade::OnPointerDown(const PointerEvent&) {
  if (Image* face = Owner().Need<Image>()) face->color = {Shade, Shade, Shade, 1};
}

void PressShade::Lift() {
  // Goes back to white, not to an earlier colour, so a face with a tint of its own would lose it
  // after a press.
  if (Image* face = Owner().Need<Image>()) face->color = Color::White();
}

void GreyWhenIdle::OnLateUpdate() {
  const AnimatedButton* pressed = button;
  const bool idle = pressed && !pressed->interactable;
  // The walk over the children is made only on a change. A graphic added while the button is grey
  // therefore keeps its own look until the state changes again.
  if (idle == shownGrey) return;
  shownGrey = idle;
  for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) graphic->grey = idle;
}

Text* LabelOf(Component& button) {
  const Node* label = button.Owner().NeedChild("label");
  return label ? label->Need<Text>() : nullptr;
}

}  // namespace mirelune::kit
