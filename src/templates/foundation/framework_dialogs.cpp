/*
 * Builds the busy signs and message dialogs. The loading panel is put together on a bare layer,
 * while the other three start from a kit sheet. Each builder hands its parts to the dialog
 * component and returns the node that carries it.
 */
#include "templates/foundation/framework_dialogs.h"

#include "engine/ui/canvas.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/dialogs/message_dialogs.h"
#include "foundation/widgets/effects.h"
#include "kit/kit.h"

namespace mirelune {
namespace {

constexpr Vec2 StripBar{600, 40};
constexpr float BusyWidth = 760;

// Every way out of a message dialog closes it.
template <class D>
void ClosesOn(D& dialog, AnimatedButton& button) {
  button.onClick.Add(dialog, [&dialog] { dialog.Close(); });
}

}  // namespace

Node& MakeLoadingPanel(Node& parent) {
  Node& layer = kit::Layer(parent, "Dialog");
  // Made before the panel so that it lies behind the spinner and the label.
  Image& shade = kit::Shade(layer);
  Node& panel = kit::Column(layer, "panel", 28);
  Image& spinner = kit::Picture(panel, "spinner", "Kit/spinner");
  spinner.Owner().Add<RotateEffect>().duration = 1;
  kit::Label(panel, "label", "Loading…", {kit::type::Heading, kit::Ground::Night, 600});

  LoadingDialog& dialog = layer.Add<LoadingDialog>();
  dialog.background = shade;
  dialog.panel = panel;
  dialog.IsWithAnim = false;  // A busy sign appears where it is; only the shade fades in.
  return layer;
}

Node& MakeLevelTransitionDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<LevelTransitionDialog>(parent, "", BusyWidth);
  kit::Picture(sheet, "hint", "Kit/hint", {150, 150});
  dialog.title = kit::Label(sheet, "title", "Loading…", {kit::type::Heading});

  Node& bar = sheet.AddChild("progressBar").Sized(StripBar);
  bar.Add<FadeGroup>();
  bar.Add<Image>(kit::Art("Kit/track", kit::art::TrackRim));
  // Clips the strip to the 600 by 40 bar. The strip starts 80 wide and as high as the bar, and
  // whatever part of it passes the bar's ends is cut off.
  bar.Add<RectMask>();
  dialog.progressBar = bar;
  dialog.progress = kit::Picture(bar, "progress", "Kit/strip", {80, StripBar.y}).Owner();
  return dialog.Owner();
}

Node& MakeErrorMsgDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<ErrorMsgDialog>(parent, "SORRY");
  dialog.txtMessage = kit::Paragraph(sheet, "txtMessage", "Something went wrong.", {});
  // Both buttons are wired here because the dialog receives no reference to them; a button added
  // without ClosesOn would do nothing when tapped.
  ClosesOn(dialog, kit::WideButton(sheet, "OnOk", "OK", kit::Green));
  ClosesOn(dialog, kit::CloseButton(sheet));
  return dialog.Owner();
}

Node& MakeGeneralDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<GeneralDialog>(parent, "NOTE");
  // `title` is the message paragraph in the sheet, not the "NOTE" heading. Unlike the error
  // dialog, this one is given its buttons as fields, with no handlers added here.
  dialog.title = kit::Paragraph(sheet, "title", "", {kit::type::Heading});
  dialog.okBtn = kit::WideButton(sheet, "okBtn", "OK", kit::Green);
  dialog.closeBtn = kit::CloseButton(sheet);
  return dialog.Owner();
}

}  // namespace mirelune
