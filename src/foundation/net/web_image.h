// Views that show a picture from a URL: `WebImage` through its node's Image, `WebRawImage`
// through its node's RawImage. Each shows only the picture of the URL it was given last.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/net/web_image_downloader.h"

namespace mirelune {

class Image;
class RawImage;

class WebImage : public Component, public IWebSpriteLoading {
 public:
  bool aspectFitWidth = false;
  std::string url;

  // An empty URL clears the picture.
  void SetWebSprite(const std::string& given);
  void OnLoadComplete(Sprite sprite) override;

 protected:
  void OnDestroy() override;

 private:
  Image& Shown();
};

class WebRawImage : public Component, public IWebTexture2DLoading {
 public:
  bool aspectFitWidth = false;
  std::string url;

  void SetWebSprite(const std::string& given);
  void SetAspectFitWidth(bool on) { aspectFitWidth = on; }
  void OnLoadComplete(std::shared_ptr<Texture> texture) override;

 protected:
  void OnDestroy() override;

 private:
  RawImage& Shown();
};

}  // namespace mirelune
