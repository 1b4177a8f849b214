// The full-screen picture offer of another of the maker's apps, with a play button that opens
// its store page.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/image.h"
#include "foundation/dialogs/dialog.h"
#include "host/promotion/in_house_ad_large_img.h"

namespace mirelune {

class AnimatedButton;

struct InHouseAdDialogContext : DialogContext {
  std::shared_ptr<mirelune::InHouseAdLargeImg> InHouseAdLargeImg;
};

class InHouseAdDialog final : public Dialog<InHouseAdDialogContext> {
 public:
  static constexpr const char* TemplateName = "InHouseAdDialog";
  static constexpr const char* L_CATE = "iha";
  static constexpr const char* L_SHOW = "show";
  static constexpr const char* L_CLICK = "click";
  static constexpr float ShowDelay = 1;
  static constexpr float CloseDelay = 1;

  Wired<Image> largeImg{"largeImg"};
  Wired<AnimatedButton> playBtn{"playBtn"};
  std::optional<AdContent> adContent;

  static void ShowAd(std::shared_ptr<InHouseAdLargeImg> inHouseAdLargeImg);

  using Dialog::Show;
  void Show() override;
  void OnPlayBtnClick();

 protected:
  void OnStart() override;
};

}  // namespace mirelune
