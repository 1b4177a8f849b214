// How the stand-in video and the toasts look.
#include "desktop/video_card.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"

namespace mirelune {
namespace {

constexpr int OverlayOrder = 100;  // Over the game's own overlays.
constexpr float ToastBottom = 300;
constexpr float ToastWidth = 960;
constexpr float ToastHeight = 210;
// Applied on all four sides, which leaves a message 840 by 162 of the pill's 960 by 210.
constexpr Vec2 ToastPadding{60, 24};

}  // namespace

// Lays out the card and wires its two live parts, the countdown and the close button. onWatched
// and onClosedEarly are left empty for the caller to set on the returned card.
VideoCard& MakeVideoCard(Node& parent) {
  Node& layer = kit::Layer(parent, "VideoCard", SortingLayer::Overlay, OverlayOrder);
  // The backdrop takes hits, so that presses beside the close button stop at the card.
  kit::Night(layer).takesHits = true;
  VideoCard& card = layer.Add<VideoCard>();

  kit::Lettering(layer, "title", "REWARDED VIDEO", kit::type::Title, kit::palette::RibbonEdge)
      .Owner()
      .At({0, 640});
  kit::Picture(layer, "screen", "Host/video_screen").Owner().At({0, 250});
  kit::Paragraph(layer, "about",
                 "This card stands in for a video. Stay until the count ends to earn the reward.",
                 {kit::type::Body, kit::Ground::Night, 860})
      .Owner()
      .At({0, -110});

  Node& dial = kit::Picture(layer, "dial", "Kit/round_gold", {260, 260}).Owner().At({0, -400});
  // The 3 shows only until the first OnUpdate, which writes SecondsLeft over it. It matches
  // VideoSeconds, so the count does not jump when it begins.
  card.countdown = kit::Lettering(dial, "countdown", "3", 130, kit::art::LabelEdge(kit::Gold));
  card.countdown->Owner().Sized({260, 170});
  kit::Label(layer, "warning", "Closing it now gives no reward.",
             {kit::type::Small, kit::Ground::Night, 860})
      .Owner()
      .At({0, -620});

  // The node bears the same name as the key of the card's Wired field.
  card.closeButton = kit::IconButton(layer, "closeButton", "Kit/icon_close", kit::Rose);
  card.closeButton->Owner().Pin(anchor::TopRight, {-110, -130});
  return card;
}

Toast& MakeToast(Node& parent, const std::string& message) {
  // One order above the video card, 101 against 100, so that a toast raised while a video plays
  // stays visible.
  Node& layer = kit::Layer(parent, "Toast", SortingLayer::Overlay, OverlayOrder + 1);
  Toast& toast = layer.Add<Toast>();
  Image& pill = layer.AddChild("pill").Add<Image>(kit::Art("Host/toast", kit::art::PillRim));
  pill.Owner().Pin(anchor::Bottom, {0, ToastBottom}).Sized({ToastWidth, ToastHeight});
  Text& text = pill.Owner()
                   .AddChild("message")
                   .Fill(ToastPadding.x, ToastPadding.y, ToastPadding.x, ToastPadding.y)
                   .Add<Text>(message, kit::type::Body);
  // A long message shrinks down to the small size, and what is left over is cut.
  kit::CutToFit(text, Vec2(ToastWidth, ToastHeight) - ToastPadding * 2.f, kit::type::Small);
  text.color = kit::palette::Cream;
  toast.message = text;
  return toast;
}

}  // namespace mirelune
