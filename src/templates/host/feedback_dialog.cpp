/*
 * Builds the feedback dialog on a paper sheet: picture, invitation, two typing fields, a hidden
 * warning and the send button. The fields and the warning are stored in the FeedbackDialog
 * component, whose handlers the send and close buttons call.
 */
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
  // The heading is a node beside the card, not inside it, and takes its name from the field:
  // nameInputField gets nameInputFieldHeading.
  kit::Label(parent, name + "Heading", std::move(heading),
             {kit::type::Small, kit::Ground::Paper, FieldWidth})
      .color = kit::palette::Muted;
  return kit::TypingCard(parent, name, {FieldWidth, FieldHeight}, limit, std::move(hint));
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
  Text& missing = kit::Label(sheet, "missing", "Please write your thoughts first.",
                             {kit::type::Small, kit::Ground::Paper, FieldWidth});
  missing.color = kit::palette::Alert;
  // Built hidden, as nothing has been sent yet; the dialog gets it on the next line and can reveal
  // it.
  missing.Owner().Hidden();
  dialog.missing = missing;
  kit::Space(sheet, {10, 10});

  Node& buttons = kit::Row(sheet);
  kit::WideButton(buttons, "OnSubmitClicked", "SEND", kit::Green)
      .onClick.Add(dialog, &FeedbackDialog::OnSubmitClicked);
  kit::CloseButton(sheet, "OnCloseClick").onClick.Add(dialog, &FeedbackDialog::OnCloseClick);
  return dialog.Owner();
}

}  // namespace mirelune
