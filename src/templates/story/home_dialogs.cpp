/*
 * Builds the settings, quit and notification dialogs, each on a kit sheet under the given parent.
 * Buttons and switch pictures are stored in the dialog component's fields, and no click handler is
 * attached at this level. Each maker returns the node that owns the dialog component.
 */
#include "templates/story/home_dialogs.h"

#include "foundation/widgets/animated_button.h"
#include "kit/kit.h"
#include "story/home/notification_guide_gift_dialog.h"
#include "story/home/quit_dialog.h"
#include "story/home/setting_dialog.h"

namespace mirelune {
namespace {

// The switch's knob shows the on picture; its twin beside it shows the off one.
void SwitchPictures(AnimatedButton& button, Ref<Node>& on, Ref<Node>& off) {
  // kit::Switch has to supply a child named "Image". It is renamed here, so a second call on the
  // same button would no longer find it by that name.
  Node& knob = *button.Owner().NeedChild("Image");
  knob.name = "on";
  Node& twin = button.Owner().AddChild("off");
  // One anchor serves as both minimum and maximum, which suits a knob pinned to a point; a
  // stretched knob would lose its anchorMax in the twin.
  twin.anchorMin = twin.anchorMax = knob.anchorMin;
  twin.pivot = knob.pivot;
  twin.anchoredPosition = knob.anchoredPosition;
  twin.sizeDelta = knob.sizeDelta;
  twin.Add<Image>(kit::SwitchPicture(false));
  on = knob;
  off = twin;
}

}  // namespace

Node& MakeSettingDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<SettingDialog>(parent, "SETTINGS");
  dialog.btnClose = kit::CloseButton(sheet, "btnClose");
  AnimatedButton& sound = kit::Switch(sheet, "btnSound", "Sound effects", "Kit/icon_sound");
  SwitchPictures(sound, dialog.soundOn, dialog.soundOff);
  dialog.btnSound = sound;
  AnimatedButton& music = kit::Switch(sheet, "btnMusic", "Music", "Kit/icon_music");
  SwitchPictures(music, dialog.musicOn, dialog.musicOff);
  dialog.btnMusic = music;

  kit::Space(sheet, {10, 8});
  dialog.btnRateUs =
      kit::Button(sheet, "btnRateUs", "RATE US", kit::Gold, kit::measure::ContentWidth);
  Node& row = kit::Row(sheet);
  // Two halves and the gap between them add up to ContentWidth, so the pair lines up with the
  // full-width button above as long as the row's own spacing is Gap.
  const float half = (kit::measure::ContentWidth - kit::measure::Gap) / 2;
  dialog.btnFeedBack = kit::Button(row, "btnFeedBack", "FEEDBACK", kit::Violet, half);
  dialog.btnShare = kit::Button(row, "btnShare", "SHARE", kit::Green, half);
  return dialog.Owner();
}

Node& MakeQuitDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<QuitDialog>(parent, "LEAVING?");
  kit::Paragraph(sheet, "The case will wait for you.");
  Node& buttons = kit::Row(sheet);
  dialog.btnQuit = kit::Button(buttons, "btnQuit", "QUIT", kit::Violet);
  dialog.btnBack = kit::Button(buttons, "btnBack", "STAY", kit::Green);
  return dialog.Owner();
}

Node& MakeNotificationGuideGiftDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<NotificationGuideGiftDialog>(parent, "NEVER MISS A CLUE");
  kit::Picture(sheet, "bell", "Home/bell");
  kit::Paragraph(sheet,
                 "Let Mirelune tell you when a new chapter opens or a free hint is waiting.");
  dialog.btnOK = kit::Button(sheet, "btnOK", "OK", kit::Green);
  return dialog.Owner();
}

}  // namespace mirelune
