// Pictures and the small pieces made of them: cards, badges, counters and bars.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/theme.h"

namespace mirelune {
class InputField;
}  // namespace mirelune

namespace mirelune::kit {

// A picture of the interface, with the rim that keeps its size when it is stretched.
Sprite Art(std::string_view path, float rim = 0);

// A picture of the content at its own size, or at `size` when one is given.
Image& Picture(Node& parent, std::string name, std::string_view path, Vec2 size = {});
// A block of one colour, which covers its parent.
Image& Block(Node& parent, std::string name, Color color);

// A cream card for one cell of a grid; a dim one is a cell still to come.
Image& Card(Node& parent, std::string name, Vec2 size = {200, 200}, bool dim = false);

// A cream card that takes typing, `limit` characters at the most, with `hint` in it until something
// is typed. The typed words and the hint stand at `alignment` in the card. Once the limit is
// reached, a note under the card says so.
InputField& TypingCard(Node& parent, std::string name, Vec2 size, int limit, std::string hint,
                       float typeSize = type::Body, Vec2 alignment = anchor::Left);

// Shows its note while the field holds all the letters it takes.
class FullFieldNote final : public Component {
 public:
  Ref<InputField> field;
  Ref<Node> note;

 protected:
  void OnLateUpdate() override;
};

// The white rim round a picture of a level; it goes over the picture, at its size.
Image& PictureFrame(Node& parent, std::string name, Vec2 size);
// A picture's place inside that rim: what goes into the returned node shows only within the
// rim's rounded corners, and the rim is drawn over it.
Node& FramedWindow(Node& parent, std::string name, Vec2 size);
// A dark round place in a bar, for what is still to be found.
Image& Slot(Node& parent, std::string name, float size = 140);

// A red badge at the parent's upper right with a word or a number ("NEW", "1").
Text& Badge(Node& parent, std::string words);
// A green tick at the parent's upper right, for what is done.
Image& Tick(Node& parent);

// A dark pill with a picture at its left end and a value: the coins, the hearts, a score.
Text& Counter(Node& parent, std::string name, std::string_view icon, std::string value,
              float width = 300);

// A dark track with a green fill pinned to its left end; the fill's width is the value.
Image& Bar(Node& parent, std::string name, float width, float height = 48);

}  // namespace mirelune::kit
