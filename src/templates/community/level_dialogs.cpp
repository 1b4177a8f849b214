#include "community/levels/search_failure_dialog.h"
#include "community/levels/seek_level_dialog.h"
#include "engine/ui/input_field.h"
#include "kit/kit.h"
#include "templates/community/community_templates.h"

namespace mirelune {
namespace {

constexpr float FieldWidth = 640;
constexpr float FieldHeight = 130;
constexpr int IdLimit = 24;

}  // namespace

Node& MakeSeekLevelDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<SeekLevelDialog>(parent, "FIND A LEVEL");
  kit::Paragraph(sheet, "Type the number of a level that a friend has shared.", {});
  Image& card = kit::Card(sheet, "inputField", {FieldWidth, FieldHeight});
  InputField& field = card.Owner().Add<InputField>();
  field.characterLimit = IdLimit;
  field.caretColor = kit::palette::Ink;
  Node& view = card.Owner().AddChild("text").Fill(36, 10, 36, 10);
  Text& typed = view.Add<Text>("", kit::type::Heading);
  typed.color = kit::palette::Ink;
  typed.wraps = false;
  field.textView = typed;
  Node& placeholder = card.Owner().AddChild("placeholder").Fill(36, 10, 36, 10);
  Text& hint = placeholder.Add<Text>("Level number", kit::type::Body);
  hint.color = kit::palette::Muted;
  field.placeholder = placeholder;
  dialog.inputField = field;
  dialog.enterBtn = kit::WideButton(sheet, "enterBtn", "PLAY", kit::Green);
  dialog.closeBtn = kit::CloseButton(sheet);
  return dialog.Owner();
}

Node& MakeSearchFailureDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<SearchFailureDialog>(parent, "NOT FOUND");
  kit::Picture(sheet, "hint", "Kit/hint", {150, 150});
  kit::Paragraph(sheet,
                 "This level could not be loaded. It may have been removed, or the connection "
                 "was lost.",
                 {});
  dialog.closeBtn = kit::WideButton(sheet, "closeBtn", "OK", kit::Green);
  return dialog.Owner();
}

}  // namespace mirelune
