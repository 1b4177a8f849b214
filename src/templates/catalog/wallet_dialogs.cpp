/*
 * Builds the lives dialog and the dialog that offers more lives, and connects their texts,
 * pictures and buttons to the components behind them. The lives dialog carries two complete views,
 * one for unlimited lives and one for counted lives, and gets a field for each. The offer makes
 * one row per entry of BuyLiveDialog::liveConfig, with a button that depends on the price at the
 * same index. Texts such as "0" and "+5" merely fill the place until real values are set.
 */
#include "templates/catalog/wallet_dialogs.h"

#include "catalog/wallet/energy_dialog.h"
#include "host/videos/rewarded_video_button.h"
#include "kit/kit.h"
#include "templates/catalog/counters.h"

namespace mirelune {
namespace {

constexpr Vec2 BigHeart{260, 260};
constexpr Vec2 RowSize{kit::measure::ContentWidth, 170};
constexpr float CountSize = 96;

// A heart with the count of lives across it.
Text& HeartWithCount(Node& parent, std::string name, std::string count) {
  // The text hangs under the heart and moves with it. It is returned so that a caller can keep it:
  // the lives view does, while the unlimited view drops it, as its sign stays the same.
  Image& heart = kit::Picture(parent, "heart", "Kit/heart", BigHeart);
  Text& text = kit::Lettering(heart.Owner(), std::move(name), std::move(count), CountSize,
                              kit::palette::RibbonEdge);
  text.Owner().Fill(20, 40, 20, 30);
  return text;
}

}  // namespace

Node& MakeEnergyDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<EnergyDialog>(parent, "LIVES");

  // The unlimited view, which is the one shown while hearts are unlimited.
  Node& unlimited = kit::Column(sheet, "unlimitePanel");
  dialog.unlimitePanel = unlimited;
  HeartWithCount(unlimited, "infinity", "\u221e");
  dialog.descText = kit::Paragraph(unlimited, "descText", "You have unlimited lives", {});
  Text& countDown = kit::Label(unlimited, "countDownText", "", {kit::type::Small});
  // The countdown component sits on the label's own node and writes to that label; the dialog gets
  // the label as well.
  countDown.Owner().Add<EnergyCountDown>().text = countDown;
  dialog.countDownText = countDown;

  // The lives view, kept filled behind the unlimited one.
  Node& normal = kit::Column(sheet, "normalPanel");
  dialog.normalPanel = normal;
  Image& card = kit::Card(normal, "normalPanelBg", {kit::measure::ContentWidth, 640});
  dialog.normalPanelBg = card.Owner();
  Node& lives = kit::Column(card.Owner(), "lives", 24);
  dialog.energyText = HeartWithCount(lives, "energyText", "5");
  dialog.tipText = kit::Label(lives, "tipText", "Refill your lives to play on", {});

  Node& offers = kit::Row(lives, "offers");
  AnimatedButton& refill =
      kit::PriceButton(offers, "OnRefillClicked", "REFILL", "Kit/coin", "0", kit::Gold, 330);
  dialog.coinButton = refill;
  // The amount and the icon are made inside kit::PriceButton and found by node name, so a renaming
  // there has to be followed here.
  dialog.fillCostText = refill.Owner().Need<Text>("amount");
  dialog.fillCoinsImg = refill.Owner().Need<Image>("icon");
  // The word for a free refill is built on the same button as the price, so one button serves both
  // cases and the dialog holds both texts.
  dialog.fillFreeText = kit::Lettering(refill.Owner(), "fillFreeText", "FREE", kit::type::Small,
                                       kit::art::LabelEdge(kit::Gold));
  dialog.fillFreeText->Owner().Pin(anchor::Right, {-30, 8}).Sized({110, 60}).pivot = anchor::Right;
  dialog.fillCountText = kit::Lettering(refill.Owner(), "fillCountText", "+0", kit::type::Small,
                                        kit::art::LabelEdge(kit::Gold));
  dialog.fillCountText->Owner().Pin(anchor::Top, {0, 30}).Sized({120, 56});
  refill.onClick.Add(dialog, [&dialog = dialog] { dialog.OnRefillClicked(); });

  AnimatedButton& video = kit::PriceButton(offers, "OnVideoAdClicked", "WATCH", "Kit/icon_video",
                                           "+1", kit::Green, 330);
  dialog.videoButton = video;
  dialog.videoTxt = video.Owner().Need<Text>("amount");
  // The ad component shares the node of the video button and gets both the camera icon and the
  // spinner, so it can tell loading from ready on the button itself.
  RewardedAdButton& ad = video.Owner().Add<RewardedAdButton>();
  ad.videoImage = video.Owner().Need<Image>("icon");
  ad.loading = kit::Picture(video.Owner(), "loading", "Kit/spinner", {64, 64});
  ad.loading->Owner().Pin(anchor::Right, {-52, 30});
  dialog.adButton = ad;
  video.onClick.Add(dialog, [&dialog = dialog] { dialog.OnVideoAdClicked(); });

  AnimatedButton& close = kit::CloseButton(sheet);
  dialog.closeButton = close;
  // Goes through the dialog's own handler and not straight to Close, unlike the close button of
  // the offer below.
  close.onClick.Add(dialog, [&dialog = dialog] { dialog.OnCloseClicked(); });
  return dialog.Owner();
}

Node& MakeBuyLiveDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<BuyLiveDialog>(parent, "MORE LIVES");
  kit::Paragraph(sheet, "Play on with more lives.", {});
  Node& rows = kit::Column(sheet, "layoutGroup", 24);
  // Relies on kit::Column having put a GridLayout on the node it returns.
  dialog.layoutGroup = rows.Need<GridLayout>();
  // The index ties things together: row i is named "LiveItem" plus i, takes its price from
  // priceConfig[i] and lands at liveItems[i]. priceConfig therefore needs at least as many entries
  // as liveConfig.
  for (int i = 0; i < static_cast<int>(std::size(BuyLiveDialog::liveConfig)); ++i) {
    Image& card = kit::Card(rows, "LiveItem" + std::to_string(i), RowSize);
    LiveItem& item = card.Owner().Add<LiveItem>();
    Image& heart = kit::Picture(card.Owner(), "heartImg", "Kit/heart", {120, 120});
    heart.Owner().Pin(anchor::Left, {40, 0}).pivot = anchor::Left;
    item.heartImg = heart.Owner();
    item.liveTxt = kit::Label(card.Owner(), "liveTxt", "+5", {kit::type::Heading});
    item.liveTxt->Owner().Pin(anchor::Left, {180, 0}).Sized({200, 90}).pivot = anchor::Left;
    // The first row is free once, and says so on its button alone.
    const bool free = BuyLiveDialog::priceConfig[i] == 0;
    // A price of 0 gives a plain green button. It has no "amount" node, so priceTxt then points at
    // the button's label; with a price above 0 it points at the amount beside the coin.
    AnimatedButton& buy =
        free ? kit::Button(card.Owner(), "OnBuyClick", "FREE", kit::Green, 360)
             : kit::PriceButton(card.Owner(), "OnBuyClick", "GET", "Kit/coin", "0", kit::Gold, 360);
    buy.Owner().Pin(anchor::Right, {-16, 0}).pivot = anchor::Right;
    item.priceTxt = free ? kit::LabelOf(buy) : buy.Owner().Need<Text>("amount");
    // The click goes to the row's own item, which is how the purchase knows its row.
    buy.onClick.Add(item, [&item] { item.OnBuyClick(); });
    dialog.liveItems.emplace_back(item);
  }
  AnimatedButton& close = kit::CloseButton(sheet);
  close.onClick.Add(dialog, [&dialog = dialog] { dialog.Close(); });
  return dialog.Owner();
}

}  // namespace mirelune
