// The dialog's sheet: cream paper in a wooden frame under a rose ribbon, over a dimmed screen.
// It grows round the column of pieces that it holds.
#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/theme.h"

namespace mirelune::kit {

// On the frame: keeps it as tall as its column needs.
class SheetFrame final : public Component {
 public:
  Wired<Node> column{"column"};
  Wired<Node> ribbon{"ribbon"};  // None on a sheet without a title.
  // From the screen's top to the frame's, kept clear for what stands over the sheet (a header's
  // counters, a character above the ribbon). The frame stands in the screen's middle when that
  // leaves the room, else just below it; none keeps it in the middle.
  float clearTop = 0;

  void OnLayout() override;
};

struct Frame {
  Node& panel;   // What slides.
  Node& column;  // What the pieces go into, from the top down.
  Text* title;   // None on a sheet without a ribbon.
};

// A full-screen layer of its own over the scene, on the dialogs' layer.
Node& Layer(Node& parent, std::string name, SortingLayer layer = SortingLayer::Dialog,
            int order = 0);
// The dimming that covers the screen behind a dialog. The dialog fades it in.
Image& Shade(Node& layer);
// The framed paper, with a ribbon when there is a title.
Frame Panel(Node& parent, std::string title, float width = measure::SheetWidth);

// A head and shoulders that look over the sheet's ribbon from behind it, such as
// "StoryUI/clue_001".
Image& Portrait(Node& sheet, std::string_view path);

// Everything a dialog's template starts with: the layer, its dialog of type T, the shade and the
// panel. `sheet` is the panel's column.
template <class T>
struct SheetOf {
  T& dialog;
  Node& sheet;
};

template <class T>
SheetOf<T> Sheet(Node& parent, std::string title, float width = measure::SheetWidth) {
  Node& layer = Layer(parent, "Dialog");
  Image& shade = Shade(layer);
  const Frame frame = Panel(layer, std::move(title), width);
  T& dialog = layer.Add<T>();
  dialog.background = &shade;
  dialog.panel = &frame.panel;
  return {dialog, frame.column};
}

}  // namespace mirelune::kit
