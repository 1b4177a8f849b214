/*
 * Builds the two on-and-off rows, a switch and a tick box, each a card whose whole width takes the
 * press rather than just the small part at its end. Both only draw the parts: neither changes its
 * look on a press here, so the caller sets what is shown.
 */
#include "kit/toggle.h"

#include "kit/label.h"
#include "kit/picture.h"

namespace mirelune::kit {
namespace {

constexpr float RowHeight = 140;
constexpr Vec2 SwitchSize{200, 108};
constexpr float IconSide = 120;

}  // namespace

// Gives the sprite for either state, so that a switch can be redrawn with the same pictures it was
// built with.
Sprite SwitchPicture(bool on) { return Art(on ? "Kit/toggle_on" : "Kit/toggle_off"); }

AnimatedButton& Switch(Node& parent, std::string name, std::string label, std::string_view icon,
                       bool on, float width) {
  Node& row = parent.AddChild(std::move(name)).Sized({width, RowHeight});
  row.Add<Image>(Art("Kit/card", art::CardRim));

  Node& badge = row.AddChild("icon").Pin(anchor::Left, {14, 0}).Sized({IconSide, IconSide});
  badge.pivot = anchor::Left;
  badge.Add<Image>(Art(art::RoundPicture(Violet)));
  Picture(badge, "picture", icon, {IconSide * 0.6f, IconSide * 0.6f}).Owner().At({0, 4});

  Text& text = Label(row, "label", std::move(label), {type::Heading});
  // The insets clear the parts at both ends: the icon ends at 14 + 120 = 134 and the words start
  // at 160; the switch takes 24 + 200 = 224 on the right, where 240 is kept.
  text.Owner().Fill(IconSide + 40, 8, SwitchSize.x + 40, 8);
  text.alignment = anchor::Left;

  Image& knob = row.AddChild("Image").Pin(anchor::Right, {-24, 0}).Add<Image>(SwitchPicture(on));
  knob.Owner().pivot = anchor::Right;
  knob.Owner().Sized(SwitchSize);
  return Pressable(row);
}

TickBox MakeTickBox(Node& parent, std::string name, std::string label, float width) {
  constexpr float BoxSide = 80;
  constexpr float TickSide = 64;
  Node& row = parent.AddChild(std::move(name)).Sized({width, measure::TapTarget});
  row.Add<Image>(Art("Kit/card", art::CardRim));
  AnimatedButton& button = row.Add<AnimatedButton>();
  Node& box = row.AddChild("box").Pin(anchor::Left, {30, 0}).Sized({BoxSide, BoxSide});
  box.pivot = anchor::Left;
  Image& paper = box.Add<Image>(Art("Kit/card", art::CardRim));
  paper.color = palette::Cream;
  Image& tick = Picture(box, "tick", "Kit/icon_check", {TickSide, TickSide});
  tick.color = palette::Ink;
  // The box ends at 30 + 80 = 110, and the words start 20 further on, at 130.
  Label(row, "words", std::move(label), {type::Body, Ground::Paper, width - BoxSide - 80})
      .Owner()
      .Fill(BoxSide + 50, 0, 20, 0);
  // The tick is created shown, whatever the state; its node is returned beside the button so that
  // the caller can show or hide it.
  return {button, tick.Owner()};
}

}  // namespace mirelune::kit
