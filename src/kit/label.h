// Text pieces: one-line labels that shrink to fit, and paragraphs that wrap and grow downwards.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "kit/theme.h"

namespace mirelune::kit {

struct LabelStyle {
  float size = type::Body;
  Ground ground = Ground::Paper;
  float width = measure::ContentWidth;
};

// One line, which shrinks when the words do not fit its width.
Text& Label(Node& parent, std::string name, std::string words, LabelStyle style = {});
// Wraps at the width, and takes as many lines as it needs.
Text& Paragraph(Node& parent, std::string words, LabelStyle style = {});
// A paragraph's words under a name of its own, for a field that fills it.
Text& Paragraph(Node& parent, std::string name, std::string words, LabelStyle style);
// A sub-heading on paper or the night.
Text& Heading(Node& parent, std::string name, std::string words, Ground ground = Ground::Paper);
// Light letters with a dark edge, as on buttons, ribbons and over pictures.
Text& Lettering(Node& parent, std::string name, std::string words, float size, Color edge);

// Words from outside the game may run to any length: what does not fit `box` at the given size
// is drawn at that size and cut, with an ellipsis, to what wraps within the box, a word too long
// for a line broken over lines; so they never spill out of their box nor shrink past reading.
void CutToFit(Text& text, Vec2 box, float size);

// Keeps its node as tall as its text needs at the node's width.
class FitsText final : public Component {
 public:
  void OnLayout() override;

 private:
  // What the height was worked out for, so that a text that stays the same is measured once.
  std::string measured;
  float width = -1, size = -1, height = 0;
};

}  // namespace mirelune::kit
