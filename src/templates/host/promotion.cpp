/*
 * Builds the two views of the maker's own offers: a dialog with a large picture, and a small
 * floating card with a video. Each builder places holders for the offer's contents, stores them in
 * its component, and routes a tap on the play button to that component.
 */
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "host/promotion/float_video_ad.h"
#include "host/promotion/in_house_ad_dialog.h"
#include "kit/kit.h"
#include "templates/host/host_templates.h"

namespace mirelune {
namespace {

constexpr Vec2 OfferPicture{860, 1290};
constexpr float PictureRim = 24;
// Small enough to stand in a page's upper corner, below its header.
constexpr Vec2 CardSize{220, 372};
constexpr float VideoSide = 132;
constexpr float CardButtonWidth = 212;
// An app's name takes up to two lines across the card before it shrinks.
constexpr Vec2 TitleBox{190, 2 * 1.25f * kit::type::Small};

}  // namespace

Node& MakeInHouseAdDialog(Node& parent) {
  Node& layer = kit::Layer(parent, "Dialog");
  Image& shade = kit::Shade(layer);
  InHouseAdDialog& dialog = layer.Add<InHouseAdDialog>();
  dialog.background = &shade;

  // The panel is the picture plus a rim of 24 on each side: 908 by 1338.
  Node& panel = layer.AddChild("panel").Sized(OfferPicture + Vec2(2 * PictureRim, 2 * PictureRim));
  panel.At({0, 40});
  dialog.panel = panel;
  // Taking hits keeps a tap on the paper from reaching the shade behind it.
  kit::Card(panel, "card", panel.Size()).takesHits = true;
  // A night block until the offer's picture has been read from the cache.
  Node& window = kit::FramedWindow(panel, "picture", OfferPicture);
  dialog.largeImg = kit::Block(window, "largeImg", kit::palette::Night);

  AnimatedButton& play = kit::WideButton(panel, "OnPlayBtnClick", "PLAY", kit::Green);
  play.Owner().Pin(anchor::Bottom, {0, 20}).Floating();
  play.onClick.Add(dialog, [&dialog] { dialog.OnPlayBtnClick(); });
  dialog.playBtn = play;
  kit::CloseButton(panel, "Close").onClick.Add(dialog, [&dialog] { dialog.Close(); });
  return layer;
}

// Only builds the card: the video view and the title start empty, and the card gets no position
// here, since that is asked for later through ShowAtRandomPosition.
Node& MakeFloatVideoAd(Node& parent) {
  Node& card = parent.AddChild("FloatVideoAd").Sized(CardSize);
  card.Add<FadeGroup>();
  FloatVideoAd& offer = card.Add<FloatVideoAd>();
  kit::Card(card, "card", CardSize).takesHits = true;

  Node& column = kit::Column(card, "column", 10).Pin(anchor::Top, {0, -22});
  Node& window = kit::FramedWindow(column, "videoWindow", {VideoSide, VideoSide});
  Node& video = window.AddChild("videoView").Fill();
  offer.videoView = video.Add<RawImage>();
  offer.videoPlayer = video.Add<VideoPlayer>();
  offer.title = kit::Label(column, "title", "", {kit::type::Small, kit::Ground::Paper});
  offer.title->Owner().Sized(TitleBox);

  AnimatedButton& play = kit::Button(card, "callToAction", "PLAY", kit::Green, CardButtonWidth);
  play.Owner().Pin(anchor::Bottom, {0, -42}).Floating();
  play.onClick.Add(offer, [&offer] { offer.OnAdClick(); });
  // The offer holds the button and its label apart, so the word PLAY can be replaced without
  // rebuilding the button.
  offer.callToAction = play;
  offer.callToActionTxt = kit::LabelOf(play);
  return card;
}

}  // namespace mirelune
