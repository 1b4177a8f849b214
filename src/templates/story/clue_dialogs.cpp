#include "templates/story/clue_dialogs.h"

#include "story/clues/important_clue_dialog.h"
#include "templates/story/mini_game_sheet.h"

namespace mirelune {

Node& MakeImportantClueDialog(Node& parent) {
  auto frame = MiniGameSheet<ImportantClueDialog>(parent, "A CLUE!");
  ImportantClueDialog& dialog = frame.dialog;
  Image& card = kit::Card(frame.play, "clueCard", ImportantClueDialog::PictureBox + Vec2{60, 60});
  dialog.clueImg =
      kit::Picture(card.Owner(), "clueImg", "Kit/icon_question", ImportantClueDialog::PictureBox);
  dialog.clueText = kit::Paragraph(frame.play, "clueText", "", {});
  // The clue's text shows under its picture, so the title line keeps the guide's place empty.
  dialog.titleTxt->Owner().SetActive(false);
  return dialog.Owner();
}

}  // namespace mirelune
