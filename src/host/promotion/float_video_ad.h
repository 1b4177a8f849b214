// The floating video offer: a small tilted card that the level screen makes on the levels the
// rule book picks, that fetches its offer's video while the level is played, and that the
// level-complete page places at one of its anchors, where it pops in, loops its video and
// wobbles. A tap opens the offered app's store page.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/net/download_manager.h"
#include "host/promotion/transfer_flow_ad.h"
#include "host/promotion/video_player.h"

namespace mirelune {

class AnimatedButton;
class Node;

class FloatVideoAd final : public Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Ads/FloatVideoAd";
  static constexpr const char* CATE = "ig_float_ads";
  static constexpr const char* ACT_SHOW = "show";
  static constexpr const char* ACT_CLICK = "click";
  static constexpr int VideoPixels = 360;
  static constexpr float Tilt = 8;
  // The card grows from a fifth of its size.
  static constexpr float PopFrom = 0.2f;
  static constexpr float PopSeconds = 0.35f;
  static constexpr float PopDelay = 0.1f;

  Wired<VideoPlayer> videoPlayer{"videoPlayer"};
  Wired<RawImage> videoView{"videoView"};
  Wired<AnimatedButton> callToAction{"callToAction"};
  Wired<Text> callToActionTxt{"callToActionTxt"}, title{"title"};
  std::optional<AdContent> adContent;
  bool isPrepared = false;
  std::optional<std::vector<Node*>> floatVideoAdPositions;
  bool isLocalFileDownloaded = false;
  bool isLoadedVideoOnPlayer = false;
  bool isDownloadCurrently = false;
  float rotation = 0;  // The card's tilt, in degrees.
  std::vector<AdContent> randomedList;

  // The card under `container`, on the levels that the rule book picks; else none.
  static FloatVideoAd* createObject(Node& container);
  // A built-in sample of the host's offers.
  static std::string GetTestAds();

  void ShowAtRandomPosition(const std::vector<Node*>& anchors);
  void OnAdClick();
  // Whether the card has popped in, and shows.
  bool IsShown() const { return shown; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  std::optional<AdContent> randomAdContent(const std::vector<AdContent>& adContents) {
    return RandomAdContent(adContents, randomedList);
  }
  void LoadVideo();
  void OnVideoPrepared();
  void PopIn();
  void Wobble();

  DownloadManager download;
  bool shown = false;
};

}  // namespace mirelune
