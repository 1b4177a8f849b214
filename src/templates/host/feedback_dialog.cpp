#include "host/feedback/feedback_dialog.h"

#include "engine/ui/image.h"
#include "kit/kit.h"
#include "templates/host/host_templates.h"

namespace mirelune {
namespace {

constexpr float FieldWidth = 780;
constexpr float FieldHeight = 130;
constexpr int NameLimit = 30;
constexpr int WordsLimit = 200;

// A white card that takes typing, with a hint in it until something is typed.
InputField& Field(Node& parent, const std::string& name, std::string heading, std::string hint,
                  int limit) {
  kit::Label(parent, name + "Heading", std::move(heading),
             {kit::type::Small, kit::Ground::Paper, FieldWidth})
      .color = kit::palette::Muted;
  Image& card = kit::Card(parent, name, {FieldWidth, FieldHeight});
  InputField& field = card.Owner().Add<InputField>();
  field.characterLimit = limit;
  field.caretColor = kit::palette::Ink;

  Node& view = card.Owner().AddChild("text").Fill(36, 10, 36, 10);
  Text& typed = view.Add<Text>("", kit::type::Body);
  typed.color = kit::palette::Ink;
  typed.alignment = anchor::Left;
  typed.wraps = false;
  field.textView = typed;

  Node& placeholder = card.Owner().AddChild("placeholder").Fill(36, 10, 36, 10);
  Text& hinted = placeholder.Add<Text>(std::move(hint), kit::type::Body);
  hinted.color = kit::palette::Muted;
  hinted.alignment = anchor::Left;
  field.placeholder = placeholder;
  return field;
}

}  // namespace

Node& MakeFeedbackDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<FeedbackDialog>(parent, "FEEDBACK");
  kit::Picture(sheet, "note", "Host/feedback_note", {170, 170});
  kit::Paragraph(sheet, "What would make this level better? Every word is read.");
  dialog.nameInputField =
      Field(sheet, "nameInputField", "Your name", "Tap to type your name", NameLimit);
  dialog.wordInputField =
      Field(sheet, "wordInputField", "Your thoughts", "Too hard? Too easy? A bug?", WordsLimit);
  kit::Space(sheet, {10, 10});

  Node& buttons = kit::Row(sheet);
  kit::WideButton(buttons, "OnSubmitClicked", "SEND", kit::Green)
      .onClick.Add(dialog, &FeedbackDialog::OnSubmitClicked);
  kit::CloseButton(sheet, "OnCloseClick").onClick.Add(dialog, &FeedbackDialog::OnCloseClick);
  return dialog.Owner();
}

}  // namespace mirelune
