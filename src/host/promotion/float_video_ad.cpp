/*
 * Carries one drawn offer from download to a popping, wobbling card. OnCreate draws the offer,
 * OnStart asks for its video, and the download's callback merely sets flags that OnUpdate polls to
 * load the player once. Two events must then meet in either order: the player reports the video
 * prepared, and the page calls ShowAtRandomPosition. Whichever comes second leads to PopIn, whose
 * `shown` flag lets it run once. Until then the card is active but scaled to zero, so its updates
 * run unseen.
 */
#include "host/promotion/float_video_ad.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/core/tasks.h"
#include "engine/device.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "host/analytics/analytic_helper.h"
#include "host/platform_utils.h"
#include "host/ports.h"

namespace mirelune {
namespace {

// The wobble's swings, as shares of 1.4 times the tilt, and their seconds.
constexpr float WobbleWait = 1;
// With a tilt of 8 degrees the card swings to -11.2, 8.96, -6.72 and 5.6, then settles back at 8.
// A tilt of -8 mirrors this. With the wait, one round lasts 1.76 seconds.
constexpr std::pair<float, float> Swings[] = {
    {-1.4f, 0.1f}, {0.8f * 1.4f, 0.12f}, {-0.6f * 1.4f, 0.16f}, {0.5f * 1.4f, 0.18f}};
constexpr float SettleSeconds = 0.2f;
// Room kept between the card and the screen's edge, for its tilt and its pop.
constexpr float ScreenMargin = 40;

// Moves the card the least way that puts it wholly on the screen.
void KeepOnScreen(Node& card) {
  // The walk goes on to the root, so the outermost canvas wins over a nested one.
  Node* screen = nullptr;
  for (Node* node = card.Parent(); node; node = node->Parent()) {
    if (node->Get<Canvas>()) screen = node;
  }
  if (!screen) return;
  const Vec2 half = card.Size() / 2 + Vec2(ScreenMargin, ScreenMargin);
  const Rect room = screen->LocalRect();
  const Vec2 at = screen->WorldToLocal(card.WorldPosition());
  // The inner max keeps each upper bound from falling below its lower one, which std::clamp does
  // not allow. In a room from -360 to 360 with a half width of 140, an x of 300 becomes 220; a
  // card too wide for the room is held at the lower bound.
  const Vec2 kept{
      std::clamp(at.x, room.min.x + half.x, std::max(room.min.x + half.x, room.max.x - half.x)),
      std::clamp(at.y, room.min.y + half.y, std::max(room.min.y + half.y, room.max.y - half.y))};
  card.SetWorldPosition(screen->LocalToWorld(kept));
}

}  // namespace

// Null is a normal answer: no rule book is plugged in, it declines this level, or the template is
// absent.
FloatVideoAd* FloatVideoAd::createObject(Node& container) {
  const PromotionRulesPort* rules = Plugged<PromotionRulesPort>();
  if (!rules || !rules->IsShowFloatAd()) return nullptr;
  if (!Templates::Current().Find(TemplatePath)) return nullptr;
  return InstantiateAt<FloatVideoAd>(TemplatePath, container);
}

std::string FloatVideoAd::GetTestAds() {
  return R"({"offers":[{"id":101,"priority":1,"appId":7,"adType":1,)"
         R"("pkg":"town.mirelune.tiles","iconUrl":"https://example.org/tiles/icon.png",)"
         R"("videoUrl":"https://example.org/tiles/trailer.mp4",)"
         R"("imgUrl":"https://example.org/tiles/poster.jpg",)"
         R"("indexImgUrl":"https://example.org/tiles/index.jpg","title":"Lantern Tiles",)"
         R"("desc":"Match the lake's lanterns before dawn.","callToAction":"PLAY",)"
         R"("link":"https://example.org/tiles"}]})";
}

void FloatVideoAd::OnCreate() {
  Owner().SetActive(true);
  // Hides the card without deactivating it; PopIn later sets the scale it grows from.
  Owner().scale = {0, 0};
  if (const std::optional<TransferFlowAd> offers = TransferFlowAd::FromHost()) {
    adContent = randomAdContent(offers->offers);
  }
}

void FloatVideoAd::OnStart() {
  if (!adContent) {
    Owner().SetActive(false);
    return;
  }
  download.DownloadFile(adContent->videoUrl, Guard([this](bool downloadedNow) {
                          isLocalFileDownloaded = true;
                          isDownloadCurrently = downloadedNow;
                        }));
  if (title) title->text = adContent->title;
  if (callToActionTxt) callToActionTxt->text = adContent->callToAction;
}

void FloatVideoAd::OnUpdate() {
  if (!isLocalFileDownloaded || isLoadedVideoOnPlayer) return;
  LoadVideo();
  isDownloadCurrently = false;
}

void FloatVideoAd::OnLateUpdate() {
  // The page that holds the anchor may still be sliding in.
  if (!floatVideoAdPositions || floatVideoAdPositions->empty()) return;
  // Starting from the anchor again each frame matters: a shift made while the page was still off
  // the screen would otherwise remain after it arrived.
  Owner().SetLocalPosition({});
  KeepOnScreen(Owner());
}

void FloatVideoAd::LoadVideo() {
  // Set first, so that OnUpdate does not come back here each frame even when there is no player.
  isLoadedVideoOnPlayer = true;
  if (!videoPlayer) return;
  // Player and view share this one texture: the player draws its frames into it and the view shows
  // them.
  auto target = std::make_shared<Texture>(Bitmap::Blank(VideoPixels, VideoPixels));
  videoPlayer->targetTexture = target;
  if (videoView) videoView->texture = target;
  videoPlayer->url = DownloadManager::GetLocalFile(adContent->videoUrl);
  videoPlayer->isLooping = true;
  videoPlayer->prepareCompleted = [this] { OnVideoPrepared(); };
  videoPlayer->loopPointReached = [] {};
  // A video that cannot be played shows no offer.
  videoPlayer->errorReceived = [this] { Owner().SetActive(false); };
  videoPlayer->Prepare();
}

void FloatVideoAd::OnVideoPrepared() {
  isPrepared = true;
  if (floatVideoAdPositions) PopIn();
}

void FloatVideoAd::ShowAtRandomPosition(const std::vector<Node*>& anchors) {
  // Stored before the test of isPrepared below, so that a video prepared later finds the anchors
  // and pops the card in from OnVideoPrepared. An empty list still counts as placed, and the card
  // then stays under its present parent.
  floatVideoAdPositions = anchors;
  if (!anchors.empty()) {
    // On the anchor itself, so that the card is drawn over the page that holds it.
    Node& anchor = *anchors[Rng().Range(0, static_cast<int>(anchors.size()))];
    Owner().SetParent(anchor, false);
    Owner().SetLocalPosition({});
  }
  if (!isPrepared) return;
  Tasks::After(*this, PopDelay, [this] { PopIn(); });
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_Recomm_show_" +
                                            std::to_string(adContent->appId));
}

void FloatVideoAd::PopIn() {
  if (shown) return;
  shown = true;
  Node& card = Owner();
  FadeGroup& fade = card.GetOrAdd<FadeGroup>();
  card.scale = {PopFrom, PopFrom};
  fade.alpha = 0;
  // A coin toss picks the side of the lean, 8 or -8 degrees, and Wobble keeps to it.
  rotation = Rng().Value() < 0.5f ? Tilt : -Tilt;
  NewSequence(*this)
      .Append(DoScale(card, 1, PopSeconds).SetEase(Ease::OutBack))
      .Join(DoFade(fade, 1, PopSeconds).SetEase(Ease::OutBack))
      .Join(DoRotate(card, {0, 0, rotation}, PopSeconds).SetEase(Ease::OutBack))
      .OnComplete([this] {
        // Wobbling waits for the pop to end, because both turn the card and would fight over its
        // rotation.
        if (videoPlayer) videoPlayer->Play();
        Wobble();
      })
      .SetRealtime();
  PlatformUtils::ReportEvent(CATE, ACT_SHOW, adContent->ReportLabel());
}

void FloatVideoAd::Wobble() {
  Node& card = Owner();
  Sequence& wobble = NewSequence(*this);
  wobble.AppendInterval(WobbleWait);
  for (const auto& [share, seconds] : Swings) {
    wobble.Append(DoRotate(card, {0, 0, share * rotation}, seconds));
  }
  wobble.Append(DoRotate(card, {0, 0, rotation}, SettleSeconds));
  wobble.SetLoops(Tween::Forever).SetRealtime();
}

void FloatVideoAd::OnAdClick() {
  if (!adContent) return;
  PlatformUtils::OpenInMarket(adContent->link);
  PlatformUtils::ReportEvent(CATE, ACT_CLICK, adContent->ReportLabel());
  PlatformUtils::TrackTrVideoAdClickLog(std::to_string(adContent->appId), adContent->pkg, CATE,
                                        std::to_string(adContent->id));
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_Recomm_click_" +
                                            std::to_string(adContent->appId));
}

void FloatVideoAd::OnDestroy() {
  // The handlers hold a bare `this`, so they are cleared in case the player outlives the card and
  // calls one.
  if (VideoPlayer* player = videoPlayer) {
    player->prepareCompleted = nullptr;
    player->loopPointReached = nullptr;
    player->errorReceived = nullptr;
  }
}

}  // namespace mirelune
