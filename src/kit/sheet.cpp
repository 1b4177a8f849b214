#include "kit/sheet.h"

#include "foundation/dialogs/dialog.h"
#include "kit/label.h"
#include "kit/layout.h"
#include "kit/picture.h"

namespace mirelune::kit {
namespace {

constexpr float LipHeight = 12;  // The darker edge under the frame.
constexpr float RibbonHeight = 150;
constexpr float RibbonRise = 56;    // How far the ribbon stands above the frame.
constexpr float LetterWidth = 46;   // A title letter at its size, for the ribbon's length.
constexpr float PortraitSink = 40;  // How far above the frame a portrait's cut edge lies.
constexpr float ScreenMargin = 40;  // Kept clear above and below the tallest sheet.
// Room at each end of the ribbon for the close button in the corner.
constexpr float CornerRoom = 2 * 120;

float RibbonWidth(const std::string& title, float sheetWidth) {
  const float wanted = 200 + LetterWidth * static_cast<float>(title.size());
  return std::min(std::max(wanted, 0.55f * sheetWidth), sheetWidth - CornerRoom);
}

}  // namespace

void SheetFrame::OnLayout() {
  if (!column) return;
  Node& panel = Owner();
  const bool hasRibbon = ribbon.Get() != nullptr;
  const float top = hasRibbon ? measure::SheetTop : measure::SheetPadding;
  panel.Sized({panel.Width(), top + column->Height() + measure::SheetPadding + LipHeight});

  // A sheet taller than the screen shrinks as a whole, ribbon included, rather than leave it.
  const float screen = panel.Parent()->Height();
  const float above = clearTop > 0 ? clearTop : ScreenMargin + (hasRibbon ? RibbonRise : 0);
  const float room = screen - above - ScreenMargin;
  const Dialog<>* dialog = panel.GetInParents<Dialog<>>();
  const float own = dialog ? dialog->panelScale : 1;
  const float shrink = room > 0 ? std::min(own, room / panel.Height()) : own;
  panel.scale = {shrink, shrink};

  // Lowered from the middle only as far as the room kept above it needs.
  if (clearTop <= 0) return;
  const float shown = panel.Height() * shrink;
  const float overMiddle = screen / 2 - clearTop;
  const bool lowered = shown > 0 && shown / 2 > overMiddle;
  panel.pivot = {anchor::Center.x, lowered ? 1 - overMiddle / shown : anchor::Center.y};
}

Image& Portrait(Node& sheet, std::string_view path) {
  const SheetFrame* frame = sheet.GetInParents<SheetFrame>();
  Node& panel = frame ? frame->Owner() : sheet;
  Image& portrait = Picture(panel, "portrait", path);
  portrait.Owner().Pin(anchor::Top, {0, PortraitSink}).pivot = anchor::Bottom;
  portrait.Owner().SetSiblingIndex(0);  // Behind the ribbon, which hides where it is cut.
  return portrait;
}

Node& Layer(Node& parent, std::string name, SortingLayer layer, int order) {
  // Inside another canvas a layer covers it; on its own its canvas fits it to the screen.
  Node& node = parent.AddChild(std::move(name)).Fill();
  Canvas& canvas = node.Add<Canvas>();
  canvas.sortingLayer = layer;
  canvas.sortingOrder = order;
  return node;
}

Image& Shade(Node& layer) {
  Image& shade = Block(layer, "background", palette::NightDeep);
  shade.takesHits = true;  // Nothing behind a dialog takes taps.
  return shade;
}

Frame Panel(Node& parent, std::string title, float width) {
  Node& panel = parent.AddChild("panel").Sized({width, 400});
  panel.Add<Image>(Art("Kit/sheet", art::SheetRim)).takesHits = true;

  SheetFrame& frame = panel.Add<SheetFrame>();
  Text* ribbonTitle = nullptr;
  if (title.empty()) {
    frame.ribbon = nullptr;  // A sheet without a title has no ribbon.
  } else {
    Node& ribbon = panel.AddChild("ribbon").Pin(anchor::Top, {0, RibbonRise});
    ribbon.Sized({RibbonWidth(title, width), RibbonHeight});
    ribbon.Add<Image>(Art("Kit/ribbon", art::RibbonRim));
    frame.ribbon = ribbon;
    ribbonTitle = &Lettering(ribbon, "title", std::move(title), type::Title, palette::RibbonEdge);
    ribbonTitle->Owner().Fill(48, 26, 48, 12);
  }

  const float top = ribbonTitle ? measure::SheetTop : measure::SheetPadding;
  Node& column = Column(panel, "column").Pin(anchor::Top, {0, -top});
  frame.column = column;
  return {panel, column, ribbonTitle};
}

}  // namespace mirelune::kit
