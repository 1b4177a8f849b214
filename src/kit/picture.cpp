/*
 * Builds the interface's picture pieces by adding child nodes to a parent and putting images,
 * masks and text on them. Art loads a sprite and sets its rim, Picture makes a node from it, and
 * the larger pieces are put together from these two. Most of the work is in the order of children,
 * since later ones are drawn over earlier ones, and in insets that keep the parts clear of each
 * other.
 */
#include "kit/picture.h"

#include <fmt/format.h>

#include "engine/draw/content.h"
#include "engine/draw/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "kit/label.h"

namespace mirelune::kit {
namespace {

constexpr Vec2 BadgeOffset{-10, -10};  // From the parent's corner to the badge's middle.
constexpr float BadgeHeight = 64;
constexpr float CounterHeight = 96;

}  // namespace

Sprite Art(std::string_view path, float rim) {
  Sprite sprite = Content::Current().LoadSprite(std::string(path));
  sprite.border = rim;
  return sprite;
}

Image& Picture(Node& parent, std::string name, std::string_view path, Vec2 size) {
  Image& image = parent.AddChild(std::move(name)).Add<Image>(Art(path));
  // A zero size, the default, asks for the picture's own size.
  if (size == Vec2()) {
    image.SetNativeSize();
  } else {
    image.Owner().Sized(size);
  }
  return image;
}

Image& Block(Node& parent, std::string name, Color color) {
  Image& image = parent.AddChild(std::move(name)).Fill().Add<Image>();
  image.color = color;
  return image;
}

Image& Card(Node& parent, std::string name, Vec2 size, bool dim) {
  Image& card = Picture(parent, std::move(name), dim ? "Kit/card_dim" : "Kit/card", size);
  // Picture loads its sprite with no rim, so the card's is set afterwards; without it the corners
  // would stretch with the card.
  card.sprite.border = art::CardRim;
  return card;
}

InputField& TypingCard(Node& parent, std::string name, Vec2 size, int limit, std::string hint,
                       float typeSize, Vec2 alignment) {
  Image& card = Card(parent, std::move(name), size);
  InputField& field = card.Owner().Add<InputField>();
  field.characterLimit = limit;
  field.caretColor = palette::Ink;
  // What is typed keeps its size and slides within the card, which shows only its own part.
  Node& window = card.Owner().AddChild("window").Fill(36, 10, 36, 10);
  // The mask sits on the window and the text on a child of it, so the words can slide while the
  // clipped area stays where it is.
  window.Add<RectMask>();
  Node& view = window.AddChild("text").Fill();
  Text& typed = view.Add<Text>("", typeSize);
  typed.color = palette::Ink;
  typed.alignment = alignment;
  typed.wraps = false;
  typed.fits = false;
  field.textView = typed;
  field.slides = true;
  if (limit > 0) {
    // The note is a child of the parent, not of the card, so it takes its own place beside the
    // card there. Its name is read back from the card because name has been moved from. A limit of
    // 0 or less gets no note.
    Text& full = Label(parent, card.Owner().name + "Full", fmt::format("{} letters at most", limit),
                       {type::Small, Ground::Paper, size.x});
    full.color = palette::Muted;
    Node& note = full.Owner().Hidden();
    // The watcher sits on the card rather than on the note, which starts hidden and has to be
    // shown by something that is itself active.
    FullFieldNote& watch = card.Owner().Add<FullFieldNote>();
    watch.field = field;
    watch.note = note;
  }
  Node& placeholder = card.Owner().AddChild("placeholder").Fill(36, 10, 36, 10);
  Text& hinted = placeholder.Add<Text>(std::move(hint), type::Body);
  hinted.color = palette::Muted;
  hinted.alignment = alignment;
  field.placeholder = placeholder;
  return field;
}

void FullFieldNote::OnLateUpdate() {
  const InputField* typed = field;
  Node* shown = note;
  if (!typed || !shown) return;
  // Letters are counted as grapheme clusters, so an e followed by a combining accent is one. The
  // test for a positive limit comes first, since a negative one would turn into a huge number in
  // the cast.
  const bool full =
      typed->characterLimit > 0 &&
      CountClusters(typed->Value()) >= static_cast<std::size_t>(typed->characterLimit);
  // The note is touched only when its state changes, not on each frame.
  if (shown->IsActive() != full) shown->SetActive(full);
}

Image& PictureFrame(Node& parent, std::string name, Vec2 size) {
  Image& frame = Picture(parent, std::move(name), "Kit/picture_frame", size);
  frame.sprite.border = art::FrameRim;
  return frame;
}

// Returns the masked inner node, not the outer one. The frame is a sibling added after it, so it
// lies over the contents and is not clipped by their mask.
Node& FramedWindow(Node& parent, std::string name, Vec2 size) {
  Node& window = parent.AddChild(std::move(name)).Sized(size);
  Node& inside = window.AddChild("window").Fill();
  inside.Add<Image>(Art("Kit/window", art::FrameRim));
  inside.Add<ShapeMask>();
  PictureFrame(window, "frame", size);
  return inside;
}

Image& Slot(Node& parent, std::string name, float size) {
  return Picture(parent, std::move(name), "Kit/slot", {size, size});
}

Text& Badge(Node& parent, std::string words) {
  // Grows with the byte length of the words, but is never narrower than it is high: "1" would give
  // 56 and gets 64, while "NEW" gives 30 + 78 = 108.
  const float width = std::max(BadgeHeight, 30 + 26 * static_cast<float>(words.size()));
  Node& badge = parent.AddChild("badge").Pin(anchor::TopRight).Floating();
  // With the pivot in the middle, the offset places the badge's centre near the corner: at 64 high
  // and 10 below the edge, it stands 22 above its parent.
  badge.pivot = anchor::Center;
  badge.At(BadgeOffset).Sized({width, BadgeHeight});
  badge.Add<Image>(Art("Kit/badge_red", art::BadgeRim));
  Text& text = Lettering(badge, "label", std::move(words), type::Small, Color::Hex(0x6a0d1c));
  text.Owner().Fill(10, 4, 10, 4);
  return text;
}

Image& Tick(Node& parent) {
  Image& tick = Picture(parent, "tick", "Kit/badge_check");
  tick.Owner().Pin(anchor::TopRight).Floating();
  tick.Owner().pivot = anchor::Center;
  tick.Owner().At(BadgeOffset);
  return tick;
}

Text& Counter(Node& parent, std::string name, std::string_view icon, std::string value,
              float width) {
  Node& pill = parent.AddChild(std::move(name)).Sized({width, CounterHeight});
  pill.Add<Image>(Art("Kit/pill", art::PillRim));
  // The icon is larger than the pill on purpose of looks: 116 against 96 leaves 10 over at top and
  // bottom. It ends at 116 - 8 = 108, just before the value's inset of 110.
  Picture(pill, "icon", icon, {116, 116}).Owner().Pin(anchor::Left, {-8, 0}).pivot = anchor::Left;
  Text& text = Label(pill, "value", std::move(value), {type::Heading, Ground::Night});
  text.Owner().Fill(110, 8, 24, 8);
  return text;
}

// The track keeps an even edge of 6 round the fill, so a full bar is narrower than width: 300 by
// 48 gives a fill of 288 by 36. Code that sets the value by the fill's width must scale from that
// 288, not from 300.
Image& Bar(Node& parent, std::string name, float width, float height) {
  constexpr float Inset = 6;
  Node& track = parent.AddChild(std::move(name)).Sized({width, height});
  track.Add<Image>(Art("Kit/track", art::TrackRim));
  Node& fill = track.AddChild("fill").Pin(anchor::Left, {Inset, 0});
  fill.Sized({width - 2 * Inset, height - 2 * Inset});
  return fill.Add<Image>(Art("Kit/fill_green", art::TrackRim));
}

}  // namespace mirelune::kit
