/*
 * Builds the node trees for the lucky spin, its prize cell and three reward dialogs, and hands the
 * parts that change later to the component that drives them. A dialog builder opens a kit::Sheet,
 * adds its content, fills the component's fields and returns the dialog's own node. The cell
 * builder is also the spin dialog's itemPrefab, so prize cells come from the same function. Parts
 * that should not show at first are switched off during the build and stay reachable through their
 * fields.
 */
#include "templates/catalog/reward_dialogs.h"

#include "catalog/rewards/spin_reward_dialog.h"
#include "foundation/widgets/effects.h"
#include "kit/kit.h"

namespace mirelune {
namespace {

constexpr Vec2 CellSize{220, 220};
constexpr Vec2 PrizeIcon{120, 120};
constexpr float CellGap = 22;
// Counted on both sides of the cell: the ring comes out 220 + 12 * 2 = 244 across, which clears
// the card's edge.
constexpr float RingMargin = 12;
constexpr Vec2 RewardIcon{260, 260};
constexpr float Huge = 110;

// Wires a button straight to Close, for dialogs with nothing else to do on the way out. The lambda
// keeps a reference, so the dialog has to be alive whenever the button can fire.
template <class D>
void ClosesOn(D& dialog, AnimatedButton& button) {
  button.onClick.Add(dialog, [&dialog] { dialog.Close(); });
}

// Switches off the node that carries the image and hands the image back, so a part can be built,
// hidden and stored in one expression.
Image& Hidden(Image& image) {
  image.Owner().SetActive(false);
  return image;
}

}  // namespace

Node& MakeSpinRewardItem(Node& parent) {
  Image& bg = kit::Card(parent, "SpinRewardItem", CellSize);
  Node& cell = bg.Owner();
  SpinRewardItem& item = cell.Add<SpinRewardItem>();
  item.itemBg = bg;
  item.defaultBg = kit::Art("Kit/card", kit::art::CardRim);
  item.selectedBg = kit::Art("Kit/card_dim", kit::art::CardRim);
  item.shinningImg = Hidden(kit::Picture(cell, "shinningImg", "Kit/spot", CellSize));
  item.itemImage = kit::Picture(cell, "itemImage", "Kit/coin", PrizeIcon);
  item.itemImage->Owner().At({0, 22});
  item.heart = Hidden(kit::Picture(cell, "heart", "Kit/heart", PrizeIcon));
  item.heart->Owner().At({0, 22});
  // A clear image that serves as a handle: the mark is its child, so switching this node on or off
  // takes the mark along. It hangs under the heart and therefore sits wherever the heart is put.
  Image& infinity = item.heart->Owner().AddChild("heartInfinity").Fill().Add<Image>();
  infinity.color = Color::Clear();
  kit::Lettering(infinity.Owner(), "mark", "\u221e", kit::type::Heading, kit::palette::RibbonEdge)
      .Owner()
      .Fill(10, 20, 10, 10);
  item.heartInfinity = Hidden(infinity);
  item.questionMarkImage =
      Hidden(kit::Picture(cell, "questionMarkImage", "Kit/icon_question", PrizeIcon));
  item.questionMarkImage->color = kit::palette::Muted;
  item.itemText = kit::Label(cell, "itemText", "+0", {kit::type::Heading, kit::Ground::Paper, 200});
  item.itemText->Owner().At({0, -62});
  item.heartNum = kit::Lettering(item.heart->Owner(), "heartNum", "1", kit::type::Heading,
                                 kit::palette::RibbonEdge);
  item.heartNum->Owner().Fill(10, 20, 10, 10);
  item.heartTimeText =
      kit::Label(cell, "heartTimeText", "10 MIN", {kit::type::Small, kit::Ground::Paper, 200});
  // Shares its place with itemText, so it starts switched off; with both on, the two texts would
  // overprint.
  item.heartTimeText->Owner().At({0, -62}).SetActive(false);
  // The ring runs just outside the card's edge, round the prize and its words.
  Image& ring =
      kit::Picture(cell, "selectImg", "Kit/card_ring", CellSize + Vec2(RingMargin, RingMargin) * 2);
  // The same border as the two card backgrounds, so that the ring's corners match the card's
  // although it is larger.
  ring.sprite.border = kit::art::CardRim;
  item.selectImg = Hidden(ring);
  item.highlightImg = Hidden(kit::Picture(cell, "highlightImg", "Kit/spot", CellSize * 1.3f));
  return cell;
}

Node& MakeSpinRewardDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<SpinRewardDialog>(parent, "LUCKY SPIN");
  dialog.dialogContainer = dialog.panel;
  kit::Paragraph(sheet, "Watch the light run round. Where it stops, you win!", {});

  // Room for three cells and the two gaps between them: 220 * 3 + 22 * 2 = 704 each way. A change
  // of cell size or gap carries over by itself.
  Node& board = sheet.AddChild("board").Sized(CellSize * 3 + Vec2(CellGap, CellGap) * 2);
  kit::Picture(board, "gift", "Kit/gift", {170, 170});
  dialog.contentTransform = kit::Grid(board, "contentTransform", 3, {CellGap, CellGap});
  // The function itself is stored, not a built cell; calling it with a parent makes a new cell
  // there.
  dialog.itemPrefab = MakeSpinRewardItem;

  Node& buttons = kit::Row(sheet);
  AnimatedButton& again = kit::PriceButton(buttons, "OnSpinClicked", "SPIN AGAIN", "Kit/icon_video",
                                           "FREE", kit::Green);
  // Both buttons of this row are built switched off, so the dialog opens without them.
  again.Owner().SetActive(false);
  dialog.spinButton = again;
  // Looks up the picture that kit::PriceButton made, by its node name; the two names have to
  // agree.
  dialog.videoIconImage = again.Owner().Need<Image>("icon");
  dialog.loadingImage = kit::Picture(again.Owner(), "loadingImage", "Kit/spinner", {64, 64});
  dialog.loadingImage->Owner().Pin(anchor::Right, {-52, 30}).Add<RotateEffect>().duration = 1;
  again.onClick.Add(dialog, [&dialog = dialog] { dialog.OnSpinClicked(); });

  AnimatedButton& ok = kit::WideButton(buttons, "OnOkClicked", "COLLECT", kit::Green);
  ok.Owner().SetActive(false);
  dialog.spinOK = ok;
  ok.onClick.Add(dialog, [&dialog = dialog] { dialog.OnOkClicked(); });

  kit::CloseButton(sheet).onClick.Add(dialog, [&dialog = dialog] { dialog.OnCloseBtnClicked(); });
  return dialog.Owner();
}

Node& MakeRewardDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<RewardDialog>(parent, "REWARD");
  kit::Paragraph(sheet, "A gift for the detective!", {});
  Image& coins = kit::Picture(sheet, "coinsIconTransform", "Kit/coin", RewardIcon);
  dialog.coinsIconTransform = coins.Owner();
  dialog.coinText = kit::Lettering(sheet, "coinText", "+0", Huge, kit::art::LabelEdge(kit::Gold));
  dialog.coinText->Owner().Sized({600, 130});
  // The one button here, and it goes straight to Close.
  ClosesOn(dialog, kit::WideButton(sheet, "Close", "COLLECT", kit::Green));
  return dialog.Owner();
}

Node& MakeGiftRemindDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<GiftRemindDialog>(parent, "UNLIMITED LIVES");
  Image& heart = kit::Picture(sheet, "heart", "Kit/heart", RewardIcon);
  kit::Lettering(heart.Owner(), "infinity", "\u221e", Huge, kit::palette::RibbonEdge)
      .Owner()
      .Fill(20, 40, 20, 30);
  kit::Paragraph(sheet, "Play as much as you like, without losing a life.", {});
  dialog.messageText = kit::Label(sheet, "messageText", "", {kit::type::Heading});
  ClosesOn(dialog, kit::WideButton(sheet, "Close", "GREAT", kit::Green));
  return dialog.Owner();
}

Node& MakeChapterRewardDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<ChapterRewardDialog>(parent, "CHAPTER REWARD");
  kit::Paragraph(sheet, "Well done, detective! Take these for the road.", {});
  Node& prizes = kit::Row(sheet, "prizes", 80);
  Node& hearts = kit::Column(prizes, "hearts", 8);
  kit::Picture(hearts, "icon", "Kit/heart", {200, 200});
  kit::Label(hearts, "label", "FULL LIVES", {kit::type::Small, kit::Ground::Paper, 300});
  // The field holds the whole column, so the picture and its label show or hide together. The same
  // goes for the hints.
  dialog.hearts = hearts;
  Node& hints = kit::Column(prizes, "hints", 8);
  kit::Picture(hints, "icon", "Kit/hint", {200, 200});
  // The amount is plain text here, so a change to the number of hints given needs a change to this
  // label too.
  kit::Label(hints, "label", "+2 HINTS", {kit::type::Small, kit::Ground::Paper, 300});
  dialog.hints = hints;
  kit::WideButton(sheet, "OnRewardBtnClick", "COLLECT", kit::Green)
      .onClick.Add(dialog, [&dialog = dialog] { dialog.OnRewardBtnClick(); });
  return dialog.Owner();
}

}  // namespace mirelune
