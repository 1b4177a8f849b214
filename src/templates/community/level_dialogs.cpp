/*
 * Builds the dialog for finding a level by its number and the one shown when a level cannot be
 * loaded. Each builder makes a kit sheet, fills it from top to bottom, and gives the dialog
 * component the parts it works with.
 */
#include "community/levels/search_failure_dialog.h"
#include "community/levels/seek_level_dialog.h"
#include "engine/ui/input_field.h"
#include "kit/kit.h"
#include "templates/community/community_templates.h"

namespace mirelune {
namespace {

constexpr float FieldWidth = 640;
constexpr float FieldHeight = 130;
// Passed to the typing card as its limit on the entry's length.
constexpr int IdLimit = 24;

}  // namespace

Node& MakeSeekLevelDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<SeekLevelDialog>(parent, "FIND A LEVEL");
  kit::Paragraph(sheet, "Type the number of a level that a friend has shared.", {});
  dialog.inputField = kit::TypingCard(sheet, "inputField", {FieldWidth, FieldHeight}, IdLimit,
                                      "Level number", kit::type::Heading, anchor::Center);
  Text& problem = kit::Label(sheet, "problem", "", {kit::type::Small, kit::Ground::Paper});
  problem.color = kit::palette::Alert;
  // Starts hidden, so the dialog opens without an error line; the dialog keeps the reference to
  // show it.
  problem.Owner().Hidden();
  dialog.problem = problem;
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
  // The sheet has no corner button, so OK is handed over as closeBtn.
  dialog.closeBtn = kit::WideButton(sheet, "closeBtn", "OK", kit::Green);
  return dialog.Owner();
}

}  // namespace mirelune
