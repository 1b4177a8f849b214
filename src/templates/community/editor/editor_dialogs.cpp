/*
 * Builds the dialogs of the level editor: the limit on marks, sending, leaving, the upload's
 * result, choosing a photo and cutting it. Each builder creates a sheet and gives the dialog
 * component its buttons, texts and groups. Some buttons are wired to handlers here, while others
 * are merely stored in fields. Registration adds the editor scene and the dialogs as templates,
 * then samples that open them with made-up results and a painted photo.
 */
#include <fmt/core.h>

#include "community/editor/editor_dialogs.h"
#include "community/editor/photo_dialogs.h"
#include "engine/data/files.h"
#include "engine/engine.h"
#include "engine/picture/codec.h"
#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "templates/community/editor/editor_templates.h"

namespace mirelune {
namespace {

constexpr Vec2 ChoiceSize{330, 330};
constexpr Vec2 PreviewRoom{kit::measure::ContentWidth, 600};

Node& MakeUpperLimitDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<UpperLimitDialog>(parent, "FIVE AT MOST");
  // The number five is written out in the title and in this text, so a change of the limit has to
  // be made here as well.
  kit::Paragraph(sheet,
                 "A level holds up to five differences. Tap a mark and then its bin to remove "
                 "it, and you can place another.",
                 {});
  dialog.okBtn = kit::WideButton(sheet, "okBtn", "OK", kit::Green);
  dialog.closeBtn = kit::CloseButton(sheet);
  return dialog.Owner();
}

Node& MakeAffirmSendDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<AffirmSendDialog>(parent, "SEND YOUR LEVEL?");
  kit::Paragraph(sheet,
                 "Your two photos and your marks go online, where every player can try to find "
                 "the differences.",
                 {});
  Node& buttons = kit::Row(sheet);
  // Cancel, send and the close button are stored without a handler, so what they do is not decided
  // in this builder.
  dialog.cancelBtn = kit::Button(buttons, "cancelBtn", "NOT YET", kit::Violet);
  dialog.sendBtn = kit::Button(buttons, "sendBtn", "SEND", kit::Green);
  dialog.closeBtn = kit::CloseButton(sheet);
  return dialog.Owner();
}

Node& MakeLeaveEditorDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<LeaveEditorDialog>(parent, "LEAVE YOUR LEVEL?");
  kit::Paragraph(sheet, "Your photos and marks are not kept when you leave, and nothing is sent.",
                 {});
  Node& buttons = kit::Row(sheet);
  dialog.leaveBtn = kit::Button(buttons, "leaveBtn", "LEAVE", kit::Violet);
  dialog.stayBtn = kit::Button(buttons, "stayBtn", "STAY", kit::Green);
  dialog.closeBtn = kit::CloseButton(sheet);
  return dialog.Owner();
}

Node& MakeUploadResultDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<UploadResultDialog>(parent, "YOUR LEVEL");
  // The sheet holds both outcomes at once, one group for success and one for failure, along with
  // the buttons for either. The dialog gets a field for each part so that it can show what fits
  // the result.
  Node& success = kit::Column(sheet, "successGroup", 12);
  kit::Paragraph(success, "Your level is online. Players find it under the number", {});
  // Starts empty, since the level's number is known only after the upload. The fixed size keeps
  // the space for it in the column.
  dialog.txtLevelId =
      kit::Lettering(success, "txtLevelId", "", kit::type::Title, kit::palette::RibbonEdge);
  dialog.txtLevelId->color = kit::palette::GoldText;
  dialog.txtLevelId->Owner().Sized({kit::measure::ContentWidth, 100});
  dialog.successGroup = success;

  Node& failure = kit::Column(sheet, "failureGroup", 12);
  kit::Paragraph(failure, "The level could not be sent. Your photos and marks are kept.", {});
  // Room for the reason of the failure, apart from the fixed sentence above it.
  dialog.txtMessage = kit::Paragraph(failure, "txtMessage", "", {kit::type::Small});
  dialog.txtMessage->color = kit::palette::Muted;
  dialog.failureGroup = failure;

  Node& buttons = kit::Row(sheet);
  AnimatedButton& play = kit::Button(buttons, "btnPlay", "DONE", kit::Violet);
  // Despite its name this button reads DONE and runs OnCloseClick, the same handler as the close
  // button below.
  play.onClick.Add(dialog, [&dialog = dialog] { dialog.OnCloseClick(); });
  dialog.btnPlay = play;
  AnimatedButton& share = kit::Button(buttons, "btnShare", "SHARE", kit::Gold);
  share.onClick.Add(dialog, [&dialog = dialog] { dialog.OnShareClick(); });
  dialog.btnShare = share;
  AnimatedButton& retry = kit::Button(buttons, "btnRetry", "RETRY", kit::Green);
  // The photos and marks are still there after a failure, as the text above promises, so the
  // dialog can offer to send again.
  retry.onClick.Add(dialog, [&dialog = dialog] { dialog.OnRetryClick(); });
  dialog.btnRetry = retry;
  AnimatedButton& close = kit::CloseButton(sheet);
  close.onClick.Add(dialog, [&dialog = dialog] { dialog.OnCloseClick(); });
  return dialog.Owner();
}

// A card with a picture and a word, pressed as one button.
AnimatedButton& Choice(Node& row, const std::string& name, std::string_view picture,
                       const std::string& words) {
  Image& card = kit::Card(row, name, ChoiceSize);
  // Makes the whole card react to a press, not just the picture or the word on it.
  card.takesHits = true;
  kit::Picture(card.Owner(), "picture", picture, {190, 190}).Owner().At({0, 40});
  Text& label = kit::Label(card.Owner(), "label", words, {kit::type::Body});
  // The word gets the card's width less 40, so 330 - 40 = 290, and sits near the bottom edge, with
  // the picture moved up by 40 to make room.
  label.Owner().Pin(anchor::Bottom, {0, 50}).Sized({ChoiceSize.x - 40, 60});
  // The button goes on the card's own node, so picture and word, being children, belong to what is
  // pressed. The caller adds the click handler.
  return card.Owner().Add<AnimatedButton>();
}

Node& MakePicSelectDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<PicSelectDialog>(parent, "ADD A PHOTO");
  kit::Paragraph(sheet, "Take a new photo or choose one you have. Its middle becomes the picture.",
                 {});
  Node& choices = kit::Row(sheet, "choices");
  // The node is named after the handler it runs; the gallery choice below follows the same
  // pattern.
  Choice(choices, "OnCamBtnClick", "Editor/camera", "CAMERA")
      .onClick.Add(dialog, [&dialog = dialog] { dialog.OnCamBtnClick(); });
  Choice(choices, "OnGalleryBtnClick", "Editor/gallery", "GALLERY")
      .onClick.Add(dialog, [&dialog = dialog] { dialog.OnGalleryBtnClick(); });
  kit::CloseButton(sheet, "OnCloseClick").onClick.Add(dialog, [&dialog = dialog] {
    dialog.OnCloseClick();
  });
  return dialog.Owner();
}

Node& MakeCutPicDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<CutPicDialog>(parent, "YOUR PHOTO");
  Node& room = sheet.AddChild("viewport").Sized(PreviewRoom);
  // Clips the photo to the preview room, so a picture larger than 600 high cannot cover the rest
  // of the sheet.
  room.Add<RectMask>();
  kit::Block(room, "night", kit::palette::NightDeep);
  // Starts at the size of the room; the dark block behind it fills whatever the photo leaves free.
  Node& preview = room.AddChild("rawImage").Sized(PreviewRoom);
  dialog.rawImage = preview.Add<RawImage>();
  Node& cut = room.AddChild("cutFrame").Sized(PreviewRoom);
  cut.Add<Image>(kit::Art("Editor/cut_frame", 20));
  // Hidden at first, so that no frame shows before there is a photo to place it on.
  cut.SetActive(false);
  // The dialog needs the room as well as the frame, to have something to fit the photo and the
  // frame into.
  dialog.viewport = room;
  dialog.cutFrame = cut;
  kit::Paragraph(sheet, "What lies inside the frame becomes your picture.", {kit::type::Small});
  dialog.nextBtn = kit::WideButton(sheet, "nextBtn", "USE THIS PHOTO", kit::Green);
  // Closes without going through nextBtn, so the photo is not taken over by this way out.
  kit::CloseButton(sheet).onClick.Add(dialog, [&dialog = dialog] { dialog.Close(); });
  return dialog.Owner();
}

// A photo for the preview's sample, painted here and kept in the data folder.
std::string SamplePhoto() {
  // The path is the same for each call, so opening the sample again writes over the earlier
  // picture and leaves no pile of files.
  std::string path = Engine::Current().platform.dataFolder + "/editor-sample.png";
  Bitmap photo = Bitmap::Blank(1600, 1200);
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      std::uint8_t* pixel = photo.At(x, y);
      // Multiplied before dividing, as whole numbers would otherwise give 0 for the entire row.
      // The value climbs from 60 at the left edge to 60 + 1599 * 150 / 1600 = 209 at the right,
      // well within a byte.
      pixel[0] = static_cast<std::uint8_t>(60 + x * 150 / photo.width);
      pixel[1] = static_cast<std::uint8_t>(90 + y * 120 / photo.height);
      // A checkerboard of 100-pixel squares: x = 50, y = 50 gives 0 + 0, which is even, so 120; x
      // = 150, y = 50 gives 1 + 0, so 200. The squares make the scale and position of a cut easy
      // to see.
      pixel[2] = static_cast<std::uint8_t>(((x / 100 + y / 100) % 2) ? 200 : 120);
      pixel[3] = 255;
    }
  }
  // Written to disk before the path is returned, since the dialog is given a path and not the
  // pixels.
  WriteFileDurably(path, EncodePng(photo));
  return path;
}

}  // namespace

// Declared outside the unnamed namespace on purpose: inside it, this would name a different
// function, local to this file.
void RegisterEditorScene();

void RegisterEditorTemplates() {
  RegisterEditorScene();
  Templates& templates = Templates::Current();
  templates.Add(fmt::format("Dialogs/{}", UpperLimitDialog::TemplateName), MakeUpperLimitDialog);
  templates.Add(fmt::format("Dialogs/{}", AffirmSendDialog::TemplateName), MakeAffirmSendDialog);
  templates.Add(fmt::format("Dialogs/{}", LeaveEditorDialog::TemplateName), MakeLeaveEditorDialog);
  templates.Add(fmt::format("Dialogs/{}", UploadResultDialog::TemplateName),
                MakeUploadResultDialog);
  templates.Add(fmt::format("Dialogs/{}", PicSelectDialog::TemplateName), MakePicSelectDialog);
  templates.Add(fmt::format("Dialogs/{}", CutPicDialog::TemplateName), MakeCutPicDialog);

  Samples& samples = Samples::Current();
  samples.Add(UpperLimitDialog::TemplateName, UpperLimitDialog::ShowDialog);
  // The sample passes no callback, as it is there to show the dialog and has no level to send.
  samples.Add(AffirmSendDialog::TemplateName, [] { AffirmSendDialog::ShowDialog(nullptr); });
  samples.Add(LeaveEditorDialog::TemplateName, [] { LeaveEditorDialog::ShowDialog(); });
  // A level number and no error message shows the success side of the dialog.
  samples.Add(UploadResultDialog::TemplateName,
              [] { UploadResultDialog::ShowResult("1042", std::nullopt, nullptr); });
  // A second sample of the same dialog needs a key of its own, hence the suffix. No number, a
  // message and an empty retry action show the failure side.
  samples.Add("UploadResultDialog.failed",
              [] { UploadResultDialog::ShowResult(std::nullopt, "Network error", [] {}); });
  samples.Add(PicSelectDialog::TemplateName, [] { PicSelectDialog::ShowDialog(1); });
  // The photo is painted when the sample is opened, not at registration, so starting up costs no
  // drawing or file writing.
  samples.Add(CutPicDialog::TemplateName, [] { CutPicDialog::ShowDialog(SamplePhoto(), nullptr); });
}

}  // namespace mirelune
