/*
 * Builds the dialogs of the question mode and the animated pieces shown around its pictures, and
 * registers the dialogs under the paths they are loaded by. Each dialog maker creates the layer
 * and sheet, stores the parts in the dialog component's fields and ties the buttons to its
 * methods, then returns the component's node. The makers decide only the look and the starting
 * state; later changes are left to the components. The marks, the guide and the crowd panel are
 * not registered here but are plain functions for other code to call. The samples open each dialog
 * with a level picked by SampleLevel.
 */
#include <fmt/format.h>

#include <algorithm>

#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/tween/animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "kit/kit.h"
#include "story/questions/new_mode_dialogs.h"
#include "story/questions/new_mode_picture_area.h"
#include "story/questions/win_anim_panel.h"
#include "templates/story/questions/question_templates.h"

namespace mirelune::question_look {
namespace {

// One colour for each figure of the crowd, read by the figure's index, so it needs at least as
// many entries as MakeWinAnimPanel has Figures.
constexpr Color Cheering[] = {Color::Hex(0xe0607a), Color::Hex(0x4aa8b8), Color::Hex(0xe8b04a),
                              Color::Hex(0x8a6cc8), Color::Hex(0x6ab85a), Color::Hex(0xf08a4a),
                              Color::Hex(0x5a8ad8)};
constexpr Vec2 FigureSize{180, 270};
constexpr Vec2 CrowdSize{1080, 560};

// The type D is deduced from the dialog and from the handler, and both must agree, so a handler
// that is declared in a base class of the dialog does not compile here. The lambda's reference
// reaches the component itself and not the caller's local name, so it stays valid after the maker
// returns, for as long as the component lives.
template <class D>
void On(AnimatedButton& button, D& dialog, void (D::*handler)()) {
  button.onClick.Add(dialog, [&dialog, handler] { (dialog.*handler)(); });
}

// A kit button that fades in as a whole.
AnimatedButton& Fading(AnimatedButton& button) {
  // The group sits on the button's own node, so face and label fade as one. The same button is
  // returned, which lets the call wrap the making of it.
  button.Owner().Add<FadeGroup>();
  return button;
}

// A dialog's layer, shade and sheet, with the ribbon's words kept for the dialog to change.
template <class T>
struct TitledSheet {
  T& dialog;
  Node& sheet;
  Text& title;
};

// Works for dialog types with background and panel fields. The title is read through a pointer, so
// it relies on the kit's panel having made a title text. The result holds references into the node
// tree, and the caller unpacks them by position.
template <class T>
TitledSheet<T> Titled(Node& parent, std::string title) {
  Node& layer = kit::Layer(parent, "Dialog");
  Image& shade = kit::Shade(layer);
  const kit::Frame frame = kit::Panel(layer, std::move(title));
  T& dialog = layer.Add<T>();
  dialog.background = &shade;
  dialog.panel = &frame.panel;
  return {dialog, frame.column, *frame.title};
}

// Starts in the look of a right answer, with both panel pictures handed over so that the dialog
// can change to the other. All the buttons are built and none is hidden here, so choosing which to
// show is the dialog's part.
Node& MakeResultDialog(Node& parent) {
  auto [dialog, sheet, title] = Titled<NewModeResultDialog>(parent, "CORRECT ANSWER");
  dialog.titleText = title;
  dialog.panelImage = kit::Picture(sheet, "panelImage", "Questions/panel_correct", {380, 380});
  dialog.correctPanelSprite = kit::Art("Questions/panel_correct");
  dialog.wrongPanelSprite = kit::Art("Questions/panel_wrong");

  Image& message = kit::Card(sheet, "messageContainer", {kit::measure::ContentWidth, 150});
  dialog.messageContainer = message;
  Text& words = kit::Label(message.Owner(), "messageText", "", {kit::type::Body});
  words.Owner().Fill(30, 10, 30, 10);
  dialog.messageText = words;

  // Every way on lies in the sheet under the message, the quick retry of a win first.
  Node& buttons = kit::Row(sheet);
  // The one button of the row without a fade group, so it cannot be faded through one like its
  // neighbours.
  AnimatedButton& again =
      kit::IconButton(buttons, "OnTopRetryBtnClicked", "Questions/icon_retry", kit::Green);
  dialog.topRetryBtn = again;
  On(again, dialog, &NewModeResultDialog::OnTopRetryBtnClicked);
  dialog.retryBtn = Fading(kit::Button(buttons, "OnRertyBtnClicked", "RETRY", kit::Green, 240));
  On(*dialog.retryBtn, dialog, &NewModeResultDialog::OnRertyBtnClicked);
  dialog.answerBtn = Fading(kit::Button(buttons, "OnAnswerClick", "ANSWER", kit::Violet, 250));
  On(*dialog.answerBtn, dialog, &NewModeResultDialog::OnAnswerClick);
  dialog.continueBtn = Fading(kit::Button(buttons, "OnContinueClicked", "NEXT", kit::Green, 300));
  On(*dialog.continueBtn, dialog, &NewModeResultDialog::OnContinueClicked);
  dialog.cancleBtn =
      Fading(kit::Button(buttons, "OnGiveupBtnClicked", "GIVE UP", kit::Violet, 260));
  On(*dialog.cancleBtn, dialog, &NewModeResultDialog::OnGiveupBtnClicked);
  dialog.largeRetryBtn =
      Fading(kit::Button(sheet, "OnTopRetryBtnClicked", "TRY AGAIN", kit::Green, 520));
  // The name given at creation is already taken by the icon button, so this node gets its own.
  dialog.largeRetryBtn->Owner().name = "largeRetryBtn";
  // Runs the same handler as the row's RETRY, not that of the icon button.
  On(*dialog.largeRetryBtn, dialog, &NewModeResultDialog::OnRertyBtnClicked);
  // The button is made after the row but takes over the row's index, which puts it ahead of the
  // row in the sheet.
  dialog.largeRetryBtn->Owner().SetSiblingIndex(buttons.SiblingIndex());

  On(kit::CloseButton(sheet, "OnBackBtnClicked"), dialog, &NewModeResultDialog::OnBackBtnClicked);
  return dialog.Owner();
}

Node& MakeAnswerDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<NewModeAnswerDialog>(parent, "THE ANSWER");
  // The pages go under the rim, which is drawn over them, and keep within its rounded corners.
  Node& window = kit::FramedWindow(sheet, "answerPages", {760, 760});
  dialog.answerContainer = window.AddChild("answerContainer").Fill();
  Node& telling = kit::Row(sheet, "telling", 24);
  Image& wren = kit::Picture(telling, "answerButton_2", "StoryUI/clue_001", {150, 150});
  dialog.answerButton_2 = wren.Owner();
  // The card takes what the row has left: 150 for the picture and 24 for the gap make the 174.
  Image& bubble = kit::Card(telling, "answerButton", {kit::measure::ContentWidth - 174, 200});
  dialog.answerButton = bubble.Owner();
  Text& words =
      kit::Paragraph(bubble.Owner(), "answerText", "", {kit::type::Small, kit::Ground::Paper, 560});
  words.Owner().Fill(26, 16, 26, 16);
  words.fits = true;
  dialog.answerText = words;
  dialog.nextBtn = kit::Button(sheet, "OnNextClick", "NEXT", kit::Violet);
  On(*dialog.nextBtn, dialog, &NewModeAnswerDialog::OnNextClick);
  On(kit::CloseButton(sheet, "OnCloseClick"), dialog, &NewModeAnswerDialog::OnCloseClick);
  return dialog.Owner();
}

Node& MakeReminderDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<NewModeReminderDialog>(parent, "HIDDEN CASE");
  kit::Paragraph(sheet, "A hidden question waits for you. Will you take it on?");
  Node& window = kit::FramedWindow(sheet, "picture", {600, 600});
  dialog.rawImage = window.AddChild("rawImage").Fill().Add<RawImage>();
  // The seal goes beside the window, not into it, so that the window's rounded corners do not clip
  // it and it comes after the picture. This needs the window to have a parent node of its own.
  Node& picture = *window.Parent();
  Image& seal = kit::Picture(picture, "hiddenLevelMask", "Questions/hidden_seal", {420, 420});
  dialog.hiddenLevelMask = seal;
  Text& question = kit::Paragraph(sheet, "titleText", "", {});
  dialog.titleText = question;
  Node& buttons = kit::Row(sheet);
  On(kit::Button(buttons, "OnCancleClicked", "LATER", kit::Violet), dialog,
     &NewModeReminderDialog::OnCancleClicked);
  On(kit::Button(buttons, "OnPlayClicked", "PLAY", kit::Green), dialog,
     &NewModeReminderDialog::OnPlayClicked);
  return dialog.Owner();
}

// The first question level, or a plain one when the content has none.
NewModeLevelInfo SampleLevel() {
  // Takes the current question level, held within 1 and the level count: 0 becomes 1, and a number
  // past the end becomes the last level. The level is copied, so the caller's value does not
  // depend on the manager. If no info is found for that number, a default-made level is returned.
  const LevelManager& levels = LevelManager::Instance();
  const int order = std::clamp(levels.NewModeCurrentLevel(), 1, LevelManager::NewModeLevelCount);
  if (const NewModeLevelInfo* level = levels.GetNewModeLevelInfo(order)) return *level;
  return {};
}

}  // namespace

Node& MakeCorrectMark(Node& parent) {
  Node& mark = parent.AddChild("correctMark").Sized({200, 200});
  NewModeCorrectAnim& anim = mark.Add<NewModeCorrectAnim>();
  // The glow is 60 larger than the mark, so it shows 30 beyond the ring on each side. Its alpha
  // starts at 0, so nothing of it is seen until the animation raises it.
  Node& glow = mark.AddChild("light").Sized({260, 260});
  Image& light = glow.Add<Image>(kit::Art("Play/hint_glow"));
  light.color.a = 0;
  anim.light = light;
  Image& ring = mark.AddChild("circleImg").Fill().Add<Image>(kit::Art("Play/correct_mark"));
  // A radial fill can show part of the circle, which lets the ring be drawn round step by step.
  ring.fill = Image::Fill::Radial;
  anim.circleImg = ring;
  return mark;
}

// A magnifier that drifts over the story picture: look closely.
Node& MakeMagnifyingGuide(Node& parent) {
  Node& guide = parent.AddChild("MagnifyingGuide").Sized({170, 170}).At({-220, 160});
  kit::Picture(guide, "magnifier", "Play/magnifier", {170, 170}).color.a = 0.9f;
  guide.Add<Animation>([&guide](Sequence& sequence) {
    // The last stop is the place where the guide was created, so the endless loop starts again
    // without a jump. Four moves of 1.6 seconds make a round of 6.4 seconds. If the starting place
    // changes, the last stop must change too.
    for (const Vec2 stop : {Vec2{200, 220}, Vec2{260, -180}, Vec2{-240, -200}, Vec2{-220, 160}}) {
      sequence.Append(DoAnchorPos(guide, stop, 1.6f).SetEase(Ease::InOutSine));
    }
    sequence.SetLoops(Tween::Forever);
  });
  return guide;
}

// Both words are created at once in the same overlay, and neither is hidden here. The animation
// component receives their nodes and has to show them in turn.
Node& MakeReadyGo(Node& parent) {
  Node& overlay = parent.AddChild("ReadyGo").Fill();
  kit::Block(overlay, "shade", Color::Hex(0x1d1238)).color.a = 0.55f;
  ReadyGoAnim& anim = overlay.Add<ReadyGoAnim>();
  Text& ready = kit::Lettering(overlay, "ready", "READY?", 150, kit::palette::RibbonEdge);
  ready.Owner().Sized({900, 220});
  anim.ready = ready.Owner();
  Text& go = kit::Lettering(overlay, "go", "GO!", 200, Color::Hex(0x1e5a2e));
  go.color = Color::Hex(0xb8f0a0);
  go.Owner().Sized({900, 260});
  anim.go = go.Owner();
  return overlay;
}

Node& MakeWinAnimPanel(Node& parent) {
  Node& panel = parent.AddChild("WinAnimPanel").Fill();
  WinAnimPanel& crowd = panel.Add<WinAnimPanel>();
  // The whole crowd hangs on this node, so moving it alone brings everyone in. Its foot starts at
  // -560 - 20 = -580, which puts its top 20 below the panel's lower edge, out of sight.
  Node& pivot = panel.AddChild("proivt").Pin(anchor::Bottom, {0, -CrowdSize.y - 20});
  pivot.pivot = anchor::Bottom;
  pivot.Sized(CrowdSize);
  crowd.proivt = pivot;
  Text& cheer = kit::Lettering(pivot, "cheer", "WELL DONE!", 96, kit::palette::RibbonEdge);
  cheer.color = kit::palette::GoldText;
  cheer.Owner().Pin(anchor::Top, {0, -20}).Sized({760, 140});
  for (const char* popper : {"left", "right"}) {
    Image& burst =
        kit::Picture(pivot, std::string("popper_") + popper, "Questions/confetti", {200, 200});
    // Compared as a std::string, because comparing the bare pointers would test addresses and not
    // the letters.
    burst.Owner().Pin(anchor::Top, {std::string(popper) == "left" ? -430.f : 430.f, -70});
  }
  constexpr int Figures = 7;
  for (int i = 0; i < Figures; ++i) {
    // Centres the row on 0: with seven figures, i = 0 gives -450, i = 3 gives 0 and i = 6 gives
    // 450. The figures are 180 * 1.2 = 216 wide and 150 apart, so neighbours overlap by 66. Odd
    // ones stand 70 higher, like a second row.
    const float x = (static_cast<float>(i) - (Figures - 1) / 2.f) * 150;
    const float rise = (i % 2 == 0) ? 0.f : 70.f;
    Node& figure = pivot.AddChild(fmt::format("man_{}", i)).Pin(anchor::Bottom, {x, rise});
    figure.pivot = anchor::Bottom;
    Image& image = figure.Sized(FigureSize * 1.2f).Add<Image>(kit::Art("Questions/cheer_0"));
    image.color = Cheering[i];
    crowd.mans.emplace_back(image);
  }
  // The figures start on the first of these frames. The list order is the order in which the panel
  // finds them.
  for (const char* frame : {"Questions/cheer_0", "Questions/cheer_1", "Questions/cheer_2"}) {
    crowd.mansSprite.push_back(kit::Art(frame));
  }
  return panel;
}

void RegisterQuestionDialogs() {
  // A dialog's key is its name behind "Dialogs/", while the samples ask for the bare name.
  // Renaming a dialog means changing both.
  Templates& templates = Templates::Current();
  templates.Add("Dialogs/NewModeResultDialog", MakeResultDialog);
  templates.Add("Dialogs/NewModeAnswerDialog", MakeAnswerDialog);
  templates.Add("Dialogs/NewModeReminderDialog", MakeReminderDialog);
  templates.Add(NewModePictureArea::ReadyGoPath, MakeReadyGo);

  Samples& samples = Samples::Current();
  samples.Add("NewModeResultDialog", [] {
    DialogUtil::ShowDialogWithContext("NewModeResultDialog",
                                      NewModeResultDialogContext(SampleLevel(), true, true));
  });
  samples.Add("NewModeAnswerDialog", [] {
    // Read once, so that the level shown and the answer pages looked up by its Id belong together.
    // As this happens when the sample is opened, it follows the progress made by then.
    const NewModeLevelInfo level = SampleLevel();
    DialogUtil::ShowDialogWithContext(
        "NewModeAnswerDialog",
        NewModeAnswerDialogContext(level, StoryAssetsManager::GetAnswerPrefab(level.Id)));
  });
  samples.Add("NewModeReminderDialog", [] {
    DialogUtil::ShowDialogWithContext("NewModeReminderDialog",
                                      NewModeReminderDialogContext(SampleLevel()));
  });
}

}  // namespace mirelune::question_look
