// Small pieces that the lock templates share: a tap on a picture, a cue that it wants tapping,
// and a caption under a piece.
#pragma once

#include <string>

#include "foundation/widgets/animated_button.h"
#include "kit/kit.h"

namespace mirelune::locks {

inline constexpr float Width = kit::measure::ContentWidth;

// A picture that runs `action` of the dialog when tapped, bobbing gently to ask for the tap.
template <class D>
Image& PrizePicture(Node& parent, std::string name, std::string_view picture, Vec2 size, D& dialog,
                    void (D::*action)()) {
  Image& image = kit::Picture(parent, std::move(name), picture, size);
  image.takesHits = true;
  AnimatedButton& button = image.Owner().Add<AnimatedButton>();
  button.onClick.Add(dialog, [&dialog, action] { (dialog.*action)(); });
  return image;
}

template <class D>
AnimatedButton& On(AnimatedButton& button, D& dialog, void (D::*action)()) {
  button.onClick.Add(dialog, [&dialog, action] { (dialog.*action)(); });
  return button;
}

// A line of the guide on paper, smaller than the title.
inline Text& Note(Node& parent, std::string name, std::string words, float width = Width) {
  return kit::Paragraph(parent, std::move(name), std::move(words),
                        {kit::type::Small, kit::Ground::Paper, width});
}

// The prize of a solved lock, with a word under it.
inline void Prize(Node& solved, std::string_view picture, Vec2 size, std::string words) {
  kit::Picture(solved, "prize", picture, size);
  Note(solved, "prizeWords", std::move(words));
}

}  // namespace mirelune::locks
