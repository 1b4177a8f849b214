// The choice of a photo for one of the editor's slots: the camera or the gallery first, then a
// preview of the chosen photo to confirm.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class RawImage;

struct PicSelectDialogContext : DialogContext {
  int Test = 0;  // 1 for the upper slot, 2 for the lower.
};

class PicSelectDialog final : public Dialog<PicSelectDialogContext> {
 public:
  static constexpr const char* TemplateName = "PicSelectDialog";
  static constexpr const char* GalleryTitle = "Select an image";
  static constexpr const char* GalleryType = "image/*";

  static void ShowDialog(int test);
  static void ShowDialog() { ShowDialog(0); }

  void OnCamBtnClick();
  void OnGalleryBtnClick();
  void OnCloseClick() { Close(); }
  void TakePicture(int maxSize);
  void PickImage(int maxSize);
  // Hands the path to the editor and closes.
  void OnPicSelected(const std::string& path);

  // A capture's name made unique by the time: "IMG_5.jpg" becomes "IMG_5", the digits, ".jpg".
  static std::string CaptureName(const std::string& fileName, int unixSeconds);

  void Show() override { Dialog<>::Show(); }
  using Dialog<>::Show;
  float GetBackgroundAlpha() override { return 0.6f; }
};

struct CutPicDialogContext : DialogContext {
  std::string picUrl;  // The photo's file path.
  std::function<void(std::shared_ptr<Texture>)> onCompleted;
};

// Shows the chosen photo whole, with the part that goes into the level outlined, until the player
// goes on with it or leaves.
class CutPicDialog final : public Dialog<CutPicDialogContext> {
 public:
  static constexpr const char* TemplateName = "CutPicDialog";
  static constexpr const char* NotAPhoto =
      "That file could not be opened as a photo. Choose a JPEG or PNG picture.";

  Wired<RawImage> rawImage{"rawImage"};
  Wired<AnimatedButton> nextBtn{"nextBtn"};
  Wired<Node> viewport{"viewport"};  // Where the preview is shown whole.
  Wired<Node> cutFrame{"cutFrame"};  // Outlines the part of the photo that the level takes.

  static void ShowDialog(const std::string& picUrl,
                         std::function<void(std::shared_ptr<Texture>)> onCompleted);

  void Show() override;
  using Dialog<>::Show;
  float GetBackgroundAlpha() override { return 0.5f; }
  void OnNextClick();
  // The preview's size after the screen's caps and the level's least size, in interface units.
  static Vec2 PicSizeLimit(Vec2 size, float screenHeight);

 protected:
  void OnStart() override;

 private:
  struct Loaded;
  void OnCompleted(std::optional<Loaded> loaded);

  std::shared_ptr<Texture> levelCut;  // What the slot shows and the upload sends.
};

}  // namespace mirelune
