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
constexpr Vec2 CardSize{300, 470};
constexpr float VideoSide = 250;
constexpr float CardButtonWidth = 240;

}  // namespace

Node& MakeInHouseAdDialog(Node& parent) {
  Node& layer = kit::Layer(parent, "Dialog");
  Image& shade = kit::Shade(layer);
  InHouseAdDialog& dialog = layer.Add<InHouseAdDialog>();
  dialog.background = &shade;

  Node& panel = layer.AddChild("panel").Sized(OfferPicture + Vec2(2 * PictureRim, 2 * PictureRim));
  panel.At({0, 40});
  dialog.panel = panel;
  kit::Card(panel, "card", panel.Size()).takesHits = true;
  // A night block until the offer's picture has been read from the cache.
  Image& picture = kit::Block(panel, "largeImg", kit::palette::Night);
  picture.Owner().Fill(PictureRim);
  dialog.largeImg = picture;
  kit::PictureFrame(panel, "frame", OfferPicture).Owner().At({});

  AnimatedButton& play = kit::WideButton(panel, "OnPlayBtnClick", "PLAY", kit::Green);
  play.Owner().Pin(anchor::Bottom, {0, 20}).Floating();
  play.onClick.Add(dialog, [&dialog] { dialog.OnPlayBtnClick(); });
  dialog.playBtn = play;
  kit::CloseButton(panel, "Close").onClick.Add(dialog, [&dialog] { dialog.Close(); });
  return layer;
}

Node& MakeFloatVideoAd(Node& parent) {
  Node& card = parent.AddChild("FloatVideoAd").Sized(CardSize);
  card.Add<FadeGroup>();
  FloatVideoAd& offer = card.Add<FloatVideoAd>();
  kit::Card(card, "card", CardSize).takesHits = true;

  Node& column = kit::Column(card, "column", 14).Pin(anchor::Top, {0, -24});
  Node& video = column.AddChild("videoView").Sized({VideoSide, VideoSide});
  offer.videoView = video.Add<RawImage>();
  offer.videoPlayer = video.Add<VideoPlayer>();
  kit::PictureFrame(video, "frame", {VideoSide, VideoSide});
  offer.title = kit::Label(column, "title", "", {kit::type::Small, kit::Ground::Paper, VideoSide});

  AnimatedButton& play = kit::Button(card, "callToAction", "PLAY", kit::Green, CardButtonWidth);
  play.Owner().Pin(anchor::Bottom, {0, -30}).Floating();
  play.onClick.Add(offer, [&offer] { offer.OnAdClick(); });
  offer.callToAction = play;
  offer.callToActionTxt = kit::LabelOf(play);
  return card;
}

}  // namespace mirelune
