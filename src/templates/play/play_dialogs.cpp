/*
 * Builds the pause, quit, opinion, failure, hint and win dialogs, and registers each as a template
 * under "Dialogs/" and as a sample that opens it with made-up data. A builder gets the dialog
 * component and its sheet from kit::Sheet, adds widgets to the sheet from top to bottom, stores in
 * the dialog's fields what the dialog changes later, and ties buttons to its handlers through On.
 * The clue cell, result header, gift offer and result body are separate functions because the
 * score mode's pages are put together from them too.
 */
#include "catalog/counters/coin_group.h"
#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/widgets/effects.h"
#include "host/videos/rewarded_video_button.h"
#include "kit/kit.h"
#include "play/hints/get_coins_dialog.h"
#include "play/pause/pause_dialog.h"
#include "play/results/time_out_dialog.h"
#include "play/results/win_dialog.h"
#include "templates/catalog/counters.h"
#include "templates/play/play_templates.h"

namespace mirelune {
namespace {

// A result page's header: the way back and the counters, along the screen's top.
constexpr float HeaderTop = 30;
constexpr float HeaderHeight = 130;
// How far the win page's character stands above its sheet, and the gap under the header.
constexpr float CharacterRise = 300;
// MakeWinDialog adds this gap to the header's top and height and to the character's rise: 30 + 130
// + 24 + 300 = 484 is the room kept clear above its sheet. Changing any of the four moves that
// limit.
constexpr float UnderHeader = 24;

// Runs a member function of the dialog on a click. The closure keeps a reference to the dialog, so
// it must not run once the dialog is gone; the dialog is passed to Add as the click's owner as
// well. D is deduced from both the dialog and the handler, so a handler that a base class declares
// does not compile with a derived dialog and needs a lambda instead. Taking the dialog as a
// parameter also lets the builders pass a structured binding, which a C++17 lambda cannot capture
// by name.
template <class D>
void On(AnimatedButton& button, D& dialog, void (D::*handler)()) {
  button.onClick.Add(dialog, [&dialog, handler] { (dialog.*handler)(); });
}

// The buttons stored in fields get no click handler here; just the close button and the two credit
// buttons are tied through On.
Node& MakePauseDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<PauseDialog>(parent, "PAUSED");
  dialog.btnSound = kit::Switch(sheet, "btnSound", "Sound effects", "Kit/icon_sound");
  // Found by node name, so this relies on kit::Switch calling its picture "Image". A rename there
  // has to be repeated here and for the music switch.
  dialog.btnSoundImage = dialog.btnSound->Owner().Need<Image>("Image");
  dialog.btnMusic = kit::Switch(sheet, "btnMusic", "Music", "Kit/icon_music");
  dialog.btnMusicImage = dialog.btnMusic->Owner().Need<Image>("Image");
  // Both switches share one pair of pictures, on and off, though the dialog keeps a separate field
  // for each switch.
  dialog.btnSoundSprite = dialog.btnMusicSprite = kit::SwitchPicture(true);
  dialog.btnSoundCloseSprite = dialog.btnMusicCloseSprite = kit::SwitchPicture(false);
  Node& ways = kit::Row(sheet, "ways");
  dialog.btnHome = kit::IconButton(ways, "btnHome", "Kit/icon_home", kit::Violet);
  dialog.btnLevelList = kit::IconButton(ways, "btnLevelList", "Kit/icon_list", kit::Violet);
  dialog.btnFeedback = kit::IconButton(ways, "btnFeedback", "Kit/icon_opinion", kit::Violet);
  dialog.btnContinue = kit::WideButton(sheet, "btnContinue", "CONTINUE", kit::Green);
  On(kit::CloseButton(sheet, "OnClosedClicked"), dialog, &PauseDialog::OnClosedClicked);
  Node& credit = kit::Row(sheet, "credit");
  On(kit::Button(credit, "OnUrlClicked", "PICTURE", kit::Violet, 300), dialog,
     &PauseDialog::OnUrlClicked);
  On(kit::Button(credit, "OnCcClicked", "LICENCE", kit::Violet, 300), dialog,
     &PauseDialog::OnCcClicked);
  return dialog.Owner();
}

Node& MakeQuitGameDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<QuitGameDialog>(parent, "LEAVING?");
  // The heart in this text is plain wording that no value feeds, so a change to what leaving costs
  // has to be made here by hand.
  kit::Paragraph(sheet, "Leaving now costs a heart. The case will wait for you.");
  Node& buttons = kit::Row(sheet);
  On(kit::Button(buttons, "OnQuitGameClick", "QUIT", kit::Rose), dialog,
     &QuitGameDialog::OnQuitGameClick);
  On(kit::Button(buttons, "OnCancleClicked", "STAY", kit::Green), dialog,
     &QuitGameDialog::OnCancleClicked);
  On(kit::CloseButton(sheet, "OnCloseClicked"), dialog, &QuitGameDialog::OnCloseClicked);
  return dialog.Owner();
}

Node& MakePreferDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<PreferDialog>(parent, "YOUR OPINION");
  kit::Paragraph(sheet, "Did you enjoy this picture?");
  Node& buttons = kit::Row(sheet);
  On(kit::Button(buttons, "OnDislikeClick", "NOT REALLY", kit::Violet), dialog,
     &PreferDialog::OnDislikeClick);
  On(kit::Button(buttons, "OnLikeClick", "I LIKED IT", kit::Green), dialog,
     &PreferDialog::OnLikeClick);
  // Closing has a handler of its own, apart from both answers, so the dialog can tell it from a
  // dislike.
  On(kit::CloseButton(sheet, "OnCloseClick"), dialog, &PreferDialog::OnCloseClick);
  return dialog.Owner();
}

Node& MakeTimeOutDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<TimeOutDialog>(parent, "TIME'S UP!");
  kit::Picture(sheet, "clock", "Play/clock", {170, 196});
  // The 60 seconds here and on the buttons, and the price of 200 below, are fixed strings. They
  // have to be kept equal to what the handlers really give and take.
  kit::Paragraph(sheet, "The clock has run out. Take 60 more seconds to go on searching.");
  On(kit::PriceButton(sheet, "OnAddTime", "+60 SECONDS", "Kit/coin", "200"), dialog,
     &TimeOutDialog::OnAddTime);
  AnimatedButton& video = kit::PriceButton(sheet, "OnWatchAdClicked", "+60 SECONDS",
                                           "Play/video_mark", "FREE", kit::Green);
  On(video, dialog, &TimeOutDialog::OnWatchAdClicked);
  // The video state sits on the button's own node and switches between two parts of it: the mark,
  // found under the name "icon" that kit::PriceButton gives it, and the spinner added next.
  RewardedVideoButton& state = video.Owner().Add<RewardedVideoButton>();
  state.videoImg = video.Owner().Need<Image>("icon");
  Image& spinner = kit::Picture(video.Owner(), "videoLoading", "Kit/spinner", {70, 70});
  spinner.Owner().Pin(anchor::Right, {-75, 14});
  spinner.Owner().Add<RotateEffect>().duration = 1;
  state.loading = spinner;
  dialog.videoButton = state;
  On(kit::Button(sheet, "OnCloseClick", "GIVE UP", kit::Violet), dialog,
     &TimeOutDialog::OnCloseClick);
  return dialog.Owner();
}

// Builds the heart row for both dialogs that show a lost heart and wires the caller's four fields
// through the reference parameters, so either dialog can be filled without a common base class.
Node& Hearts(Node& sheet, Wired<Image>& heart, Wired<Text>& count, Wired<Text>& leaving,
             Wired<Node>& infinite) {
  Node& row = sheet.AddChild("hearts").Sized({460, 180});
  heart = kit::Picture(row, "energyImg", "Kit/heart", {150, 150});
  heart->Owner().Pin(anchor::Left);
  heart->Owner().pivot = anchor::Left;
  count = kit::Lettering(row, "energyCount", "5", kit::type::Title, kit::palette::RibbonEdge);
  count->Owner().Fill(170, 0, 0, 0);
  // This second number lies exactly over the first, starting 170 from the left to clear the 150
  // wide heart. It is switched off at first, since two numbers in one place would be unreadable.
  leaving = kit::Lettering(row, "energyCountAnim", "5", kit::type::Title, kit::palette::RibbonEdge);
  leaving->Owner().Fill(170, 0, 0, 0);
  leaving->Owner().SetActive(false);
  // The unlimited sign takes the same room as the number, so one of them has to be off whenever
  // the other is on. The field holds the sign's node, and switching it takes the word along.
  Node& sign = row.AddChild("infiniteImg").Fill(170, 0, 0, 0);
  Text& forever = kit::Label(sign, "forever", "UNLIMITED", {kit::type::Body});
  forever.Owner().Fill();
  sign.SetActive(false);
  infinite = sign;
  return row;
}

Node& MakeLoseEnergyDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<LoseEnergyDialog>(parent, "LEVEL LOST");
  kit::Picture(sheet, "detective", "Characters/wren_sad", {280, 380});
  kit::Paragraph(sheet, "The trail went cold. Try the level again?");
  Hearts(sheet, dialog.energyImg, dialog.energyCount, dialog.energyCountAnim, dialog.infiniteImg);
  Node& buttons = kit::Row(sheet);
  On(kit::Button(buttons, "OnCloseClicked", "HOME", kit::Violet), dialog,
     &LoseEnergyDialog::OnCloseClicked);
  AnimatedButton& retry = kit::Button(buttons, "OnRetryClick", "RETRY", kit::Green);
  On(retry, dialog, &LoseEnergyDialog::OnRetryClick);
  dialog.retryBtn = retry;
  return dialog.Owner();
}

Node& MakeFailureDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<FailureDialog>(parent, "TIME'S UP");
  dialog.panelImage = kit::Picture(sheet, "panelImage", "StoryUI/fail_001", {480, 400});
  dialog.titleText = kit::Paragraph(sheet, "titleText", "", {kit::type::Body});
  Node& hearts = Hearts(sheet, dialog.energyImg, dialog.energyCount, dialog.energyCountAnim,
                        dialog.infiniteImg);
  dialog.heartGroup = hearts.Add<FadeGroup>();
  Node& buttons = kit::Column(sheet, "btn1");
  // One fade group spans the whole column, so the extra-time button and the try-again button fade
  // together.
  dialog.btn1 = buttons.Add<FadeGroup>();
  AnimatedButton& extra = kit::PriceButton(buttons, "OnExtraTimeBtnClick", "+60 SECONDS",
                                           "Play/video_mark", "FREE", kit::Gold);
  On(extra, dialog, &FailureDialog::OnExtraTimeBtnClick);
  dialog.addTimeButton = extra;
  // No RewardedVideoButton is added here, unlike in MakeTimeOutDialog: the dialog gets the mark
  // and the spinner as plain nodes and has to switch them itself.
  dialog.addTimeVideo = extra.Owner().NeedBelow("icon");
  Node& spinner = kit::Picture(extra.Owner(), "addTimeLoading", "Kit/spinner", {70, 70}).Owner();
  spinner.Pin(anchor::Right, {-75, 14});
  spinner.Add<RotateEffect>().duration = 1;
  dialog.addTimeLoading = spinner;
  On(kit::WideButton(buttons, "OnTryAgain", "TRY AGAIN", kit::Green), dialog,
     &FailureDialog::OnTryAgain);
  // The header's way back leads to the level list.
  ResultHeaderParts header = MakeResultHeader(dialog.Owner(), "OnLevelListClicked");
  On(header.back, dialog, &FailureDialog::OnLevelListClicked);
  dialog.energyGroupButton = header.hearts;
  dialog.coinGroupButton = header.coins;
  return dialog.Owner();
}

Node& MakeGetCoinsDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<GetCoinsDialog>(parent, "FREE HINT");
  kit::Picture(sheet, "hint", "Play/float_hint", {170, 170});
  kit::Paragraph(sheet, "Watch a short video and get 100 coins: the price of one hint.");
  const kit::TickBox box = kit::MakeTickBox(sheet, "OnCheckClicked", "Don't ask me again", 700);
  On(box.button, dialog, &GetCoinsDialog::OnCheckClicked);
  // The dialog holds just the tick, not the whole box, so hiding it leaves the empty box and its
  // words in place.
  dialog.checkedObject = box.tick;
  On(kit::WideButton(sheet, "OnWatchClicked", "WATCH", kit::Green), dialog,
     &GetCoinsDialog::OnWatchClicked);
  On(kit::CloseButton(sheet, "OnCloseClicked"), dialog, &GetCoinsDialog::OnCloseClicked);
  return dialog.Owner();
}

Node& MakeLevelMissingDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<LevelMissingDialog>(parent, "OH NO!");
  kit::Picture(sheet, "detective", "Characters/wren_sad", {280, 380});
  kit::Paragraph(sheet, LevelMissingDialog::Message);
  On(kit::WideButton(sheet, "OnLevelListClicked", "LEVEL LIST", kit::Green), dialog,
     &LevelMissingDialog::OnLevelListClicked);
  return dialog.Owner();
}

}  // namespace

// The layers are added from back to front: the clue, the dimming mask, the tick, the question
// mark, the "NEW" badge and the scan light. The badge and the light start off, but the mask and
// the question mark are left on, so whoever fills a cell has to set them for its state. The clue's
// area is inset by 30 on each side: a cell of 220 leaves 160 for the picture.
WinDialogNewClue& MakeClueCell(Node& parent, float size) {
  Image& card = kit::Card(parent, "clue", {size, size});
  Node& cell = card.Owner();
  WinDialogNewClue& clue = cell.Add<WinDialogNewClue>();
  card.takesHits = true;
  clue.btn = cell.Add<Button>();
  clue.clueParent = cell.AddChild("clueParent").Fill(30, 30, 30, 30);
  Node& mask = cell.AddChild("maskGroup").Fill();
  mask.Add<Image>(kit::Art("Kit/card_dim", kit::art::CardRim)).color.a = 0.55f;
  clue.maskGroup = mask;
  clue.markImg = kit::Tick(cell).Owner();
  Node& check = cell.AddChild("checkGroup").Fill();
  kit::Badge(check, "?");
  clue.checkGroup = check;
  Node& badge = cell.AddChild("newImg").Fill();
  kit::Badge(badge, "NEW");
  badge.SetActive(false);
  clue.newImg = badge;
  Node& light = cell.AddChild("clueScanLight").Fill().Hidden();
  light.Add<Image>(kit::Art("Play/hint_glow")).color.a = 0.7f;
  clue.clueScanLight = light;
  return clue;
}

// Leaves the picture without sprite or size; both are up to the code that puts it into a cell.
Node& MakeCluePicture(Node& at) {
  Node& picture = at.AddChild("cluePicture");
  picture.Add<Image>();
  return picture;
}

// `backName` merely names the node. The click is not tied here, so each caller has to tie the
// returned back button to its own handler.
ResultHeaderParts MakeResultHeader(Node& layer, const char* backName) {
  Node& bar =
      layer.AddChild("header").Pin(anchor::Top, {0, -HeaderTop}).Sized({1000, HeaderHeight});
  bar.pivot = anchor::Top;
  AnimatedButton& back = kit::IconButton(bar, backName, "Kit/icon_back", kit::Violet, 130);
  back.Owner().Pin(anchor::Left).pivot = anchor::Left;
  CoinGroup& coins = CoinCounter(bar, true);
  Node& coinPill = coins.Owner().Pin(anchor::Right);
  coinPill.pivot = anchor::Right;
  // Keeps the pill's own width and sets just its height, to the size of a tap target, because the
  // counter itself takes taps.
  coinPill.Sized({coinPill.Width(), kit::measure::TapTarget});
  EnergyGroup& hearts = HeartCounter(bar);
  // The hearts' right edge lies 330 left of the bar's right edge, where the coins end. The coin
  // pill has to stay narrower than that or the two overlap.
  Node& heartPill = hearts.Owner().Pin(anchor::Right, {-330, 0});
  heartPill.pivot = anchor::Right;
  heartPill.Sized({heartPill.Width(), kit::measure::TapTarget});
  return {back, hearts, coins};
}

GiftOfferParts MakeGiftOffer(Node& sheet) {
  AnimatedButton& button =
      kit::PriceButton(sheet, "OnRewardVideoClicked", "", "Play/video_mark", "FREE", kit::Gold);
  // The whole offer starts hidden, and its fade group sits on the same node, so a page that shows
  // the gift has to activate this node as well as raise the group's alpha.
  Node& node = button.Owner().Hidden();
  FadeGroup& group = node.Add<FadeGroup>();
  RewardedAdButton& video = node.Add<RewardedAdButton>();
  // The lookups of "price" and of "icon" inside it depend on the names kit::PriceButton gives its
  // children.
  Node& price = *node.NeedChild("price");
  video.videoImage = price.Need<Image>("icon");
  Image& spinner = kit::Picture(price, "loading", "Kit/spinner", {64, 64});
  spinner.Owner().Pin(anchor::Top, {0, -4}).Hidden();
  spinner.Owner().Add<RotateEffect>().duration = 1;
  video.loading = spinner;

  // Each kind of gift stands where the button's word would: its words, with its picture before
  // them, so that hiding the words hides the picture too.
  const auto kind = [&node](const char* name, const char* picture, const char* words) -> Text& {
    Text& text =
        kit::Lettering(node, name, words, kit::type::ButtonLabel, kit::art::LabelEdge(kit::Gold));
    text.Owner().Fill(150, 28, 150, 12);
    // The picture's middle lies 58 left of the text's left edge. With the text inset by 150 and
    // the picture 96 wide, it covers 44 to 140 from the button's left edge and so stays inside the
    // button and clear of the words.
    kit::Picture(text.Owner(), "picture", picture, {96, 96}).Owner().Pin(anchor::Left, {-58, 0});
    return text;
  };
  // Both kinds are built in the same place and neither is hidden here, so the page has to show one
  // and hide the other.
  Text& coins = kind("coinContainer", "Kit/coin", "+0");
  Text& spin = kind("spinContainer", "Kit/gift", "SPIN");

  Node& sweep = node.AddChild("sweep").Fill().Floating();
  // Cuts the shine off at the button's edges, so that it can wait at one side and sweep across
  // without showing outside.
  sweep.Add<RectMask>();
  Node& shine = kit::Picture(sweep, "flashShadow", "Play/hint_glow", {120, 150}).Owner();
  shine.At({-220, 0});
  // The values follow the order of the fields in GiftOfferParts. The last three are all Node
  // references, so swapping them would still compile and wire the wrong parts.
  return {button, video, group, coins, coins.Owner(), spin.Owner(), shine};
}

// Adds to the sheet's column in reading order, so what the caller adds before this call stands
// above the clues and what it adds afterwards, such as the buttons, stands below the gift.
void MakeResultBody(Node& sheet, WinDialog& dialog, float clueCell) {
  kit::Heading(sheet, "heading", "Clues so far");
  Node& board = kit::Grid(sheet, "clues", 3);
  board.Need<GridLayout>()->evenRows = true;  // Four clues lie two and two, never three and one.
  // Makes all six cells at once, two rows of three; the dialog gets them in board order.
  for (int i = 0; i < ClueBoardCells; ++i) {
    dialog.clues.emplace_back(MakeClueCell(board, clueCell));
  }
  dialog.cluePicturePrefab = MakeCluePicture;

  Node& next = sheet.AddChild("iconGroup").Sized({700, 110});
  kit::Label(next, "nextLabel", "Next: a prank by Jinx!",
             {kit::type::Small, kit::Ground::Paper, 560})
      .Owner()
      .Fill(130, 0, 0, 0);
  dialog.icon = kit::Picture(next, "icon", "MissionIcons/battle", {100, 100});
  dialog.icon->Owner().Pin(anchor::Left, {10, 0});
  next.SetActive(false);
  dialog.iconGroup = next;

  const GiftOfferParts gift = MakeGiftOffer(sheet);
  On(gift.button, dialog, &WinDialog::OnRewardVideoClicked);
  TakeGiftOffer(dialog, gift);
  // Set apart because TakeGiftOffer hands over just the parts that every result page has, and the
  // coin container is not among them.
  dialog.coinContainer = gift.coinContainer;

  Node& truth = sheet.AddChild("endingEntryBtn").Sized({760, 150}).Hidden();
  // The fade group is on the wrapper, not on the button, so the entry fades as a whole while the
  // wrapper keeps its fixed size in the column.
  dialog.endingEntryBtn = truth.Add<FadeGroup>();
  AnimatedButton& find =
      kit::WideButton(truth, "OnFindTheTruthClicked", "FIND THE TRUTH", kit::Gold);
  On(find, dialog, &WinDialog::OnFindTheTruthClicked);
  dialog.endingEntryText = kit::LabelOf(find);
}

void MakeFloatVideoAdPlaces(Node& layer, WiredList<Node>& places) {
  // From the screen's upper corner to the card's middle: as near the edge as the card may stand,
  // with room for its tilt, and between the header and the page's stars, clues and buttons.
  constexpr Vec2 FromCorner{150, 362};
  for (Vec2 corner : {anchor::TopLeft, anchor::TopRight}) {
    // Turns the offset towards the middle of the screen: the left corner gives x = 150 and the
    // right one x = -150, both 362 below the top. The left place comes first in the list.
    const float inward = corner.x > 0.5f ? -FromCorner.x : FromCorner.x;
    places.push_back(layer.AddChild("floatVideoAdPosition").Pin(corner, {inward, -FromCorner.y}));
  }
}

// Everything here hangs from the dialog's own node rather than from the sheet, so it keeps to the
// screen's edges whatever the sheet's height.
void MakeResultFrame(WinDialog& dialog) {
  MakeFloatVideoAdPlaces(dialog.Owner(), dialog.floatVideoAdPositions);
  ResultHeaderParts header = MakeResultHeader(dialog.Owner(), "OnBackBtnClicked");
  On(header.back, dialog, &WinDialog::OnBackBtnClicked);
  dialog.energyGroupButton = header.hearts;
  dialog.coinGroupButton = header.coins;
}

namespace {

Node& MakeWinDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<WinDialog>(parent, "LEVEL");
  // The title is made by kit::Sheet and found by its node name; "LEVEL" is a first text that the
  // dialog can replace through this field.
  dialog.levelTitle = dialog.panel->Need<Text>("title");
  MakeResultBody(sheet, dialog, 220);

  Node& buttons = kit::Row(sheet);
  AnimatedButton& list = kit::Button(buttons, "OnLevelListBtnClicked", "LIST", kit::Violet, 260);
  On(list, dialog, &WinDialog::OnLevelListBtnClicked);
  // Each button has a fade group of its own, so the two can appear one after the other.
  dialog.btn1 = list.Owner().Add<FadeGroup>();
  AnimatedButton& on = kit::WideButton(buttons, "OnNextClick", "NEXT", kit::Green);
  On(on, dialog, &WinDialog::OnNextClick);
  dialog.btn2 = on.Owner().Add<FadeGroup>();
  Node& character = kit::Picture(*dialog.panel, "character", "Characters/wren", {280, 380}).Owner();
  character.Pin(anchor::Top, {0, CharacterRise});
  // First among the panel's children, so the character is drawn behind the others where they
  // overlap.
  character.SetSiblingIndex(0);
  // The character stands above the ribbon, clear of the header's counters.
  dialog.panel->Need<kit::SheetFrame>()->clearTop =
      HeaderTop + HeaderHeight + UnderHeader + CharacterRise;
  MakeResultFrame(dialog);
  return dialog.Owner();
}

// The context is copied into the closure, so each opening of the sample starts from the same
// values. The name is kept as a bare pointer and therefore has to be a string literal or something
// else that lives as long as the sample.
template <class D, class Context>
void Sample(const char* name, Context context) {
  Samples::Current().Add(name,
                         [name, context] { DialogUtil::ShowDialogWithContext(name, context); });
}

}  // namespace

// The templates carry the "Dialogs/" prefix while the samples use the bare name. The two dialogs
// without a context, GetCoinsDialog and LevelMissingDialog, are added through ShowDialog directly
// instead of through Sample.
void RegisterPlayDialogs() {
  Templates& templates = Templates::Current();
  templates.Add("Dialogs/PauseDialog", MakePauseDialog);
  templates.Add("Dialogs/QuitGameDialog", MakeQuitGameDialog);
  templates.Add("Dialogs/PreferDialog", MakePreferDialog);
  templates.Add("Dialogs/TimeOutDialog", MakeTimeOutDialog);
  templates.Add("Dialogs/LoseEnergyDialog", MakeLoseEnergyDialog);
  templates.Add("Dialogs/FailureDialog", MakeFailureDialog);
  templates.Add("Dialogs/GetCoinsDialog", MakeGetCoinsDialog);
  templates.Add("Dialogs/LevelMissingDialog", MakeLevelMissingDialog);
  templates.Add("Dialogs/WinDialog", MakeWinDialog);

  Sample<PauseDialog>("PauseDialog", PauseDialogContext());
  Sample<QuitGameDialog>("QuitGameDialog", QuitGameDialogContext());
  Sample<PreferDialog>("PreferDialog", PreferDialogContext("101"));
  Sample<TimeOutDialog>("TimeOutDialog", TimeOutDialogContext(1, false));
  Sample<LoseEnergyDialog>("LoseEnergyDialog", LoseEnergyDialogContext());
  FailureDialogContext failure;
  failure.StoryId = 1;
  Sample<FailureDialog>("FailureDialog", failure);
  // The game's twelfth level, whose win offers the gift for a video.
  Sample<WinDialog>("WinDialog", WinDialogContext(2, 4, true, false, {}));
  Samples::Current().Add("GetCoinsDialog", [] { DialogUtil::ShowDialog("GetCoinsDialog"); });
  Samples::Current().Add("LevelMissingDialog",
                         [] { DialogUtil::ShowDialog("LevelMissingDialog"); });
}

}  // namespace mirelune
