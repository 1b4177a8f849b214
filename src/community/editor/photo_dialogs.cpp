/*
 * Takes a photo from the camera or the gallery to a level-sized texture. PicSelectDialog gets a
 * file path from the picker port, closes and raises it as an event. CutPicDialog is opened with
 * such a path, decodes the file on a worker, and shows a preview with a frame around the part the
 * level takes. The cut is made once, during loading, and handed to the caller's action when the
 * player goes on.
 */
#include "community/editor/photo_dialogs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "community/editor/ports.h"
#include "engine/core/services.h"
#include "engine/core/workers.h"
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/picture/codec.h"
#include "engine/picture/resample.h"
#include "engine/scene/camera.h"
#include "engine/ui/raw_image.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/events/game_events.h"
#include "foundation/time/time_util.h"
#include "foundation/widgets/animated_button.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

// The level's picture, which every photo is cut to.
constexpr int LevelWidth = 1024;
constexpr int LevelHeight = 700;
// The preview need not be sharper than the screen, and a photo may be larger than a texture can.
constexpr int PreviewSide = 2048;

}  // namespace

void PicSelectDialog::ShowDialog(int test) {
  PicSelectDialogContext context;
  context.Test = test;
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void PicSelectDialog::OnCamBtnClick() { TakePicture(PhotoPickerPort::NoSizeLimit); }

void PicSelectDialog::OnGalleryBtnClick() { PickImage(PhotoPickerPort::NoSizeLimit); }

// The base ends at the first dot and the extension starts at the last, so what lies between is
// dropped: "a.b.jpg" at 100 becomes "a100.jpg". A name without a dot is kept whole, followed by
// the digits.
std::string PicSelectDialog::CaptureName(const std::string& fileName, int unixSeconds) {
  const std::size_t lastDot = fileName.rfind('.');
  const std::string extension = lastDot == std::string::npos ? "" : fileName.substr(lastDot);
  return fileName.substr(0, fileName.find('.')) + std::to_string(unixSeconds) + extension;
}

void PicSelectDialog::TakePicture(int maxSize) {
  PhotoPickerPort* picker = Plugged<PhotoPickerPort>();
  if (!picker) return;
  picker->TakePicture(maxSize, Guard([this](std::optional<std::string> path) {
                        // No path means no photo was obtained; the dialog stays open for another
                        // try.
                        if (!path) return;
                        namespace fs = std::filesystem;
                        const fs::path taken(*path);
                        const fs::path renamed =
                            taken.parent_path() /
                            CaptureName(taken.filename().string(),
                                        TimeUtil::GetCurrentServerUnixTimeStamp());
                        // With an error code the rename reports failure instead of throwing, and
                        // the photo then goes on under its first name rather than being lost.
                        std::error_code error;
                        fs::rename(taken, renamed, error);
                        if (error) {
                          Log("The photo {} could not be renamed: {}", *path, error.message());
                          OnPicSelected(*path);
                          return;
                        }
                        OnPicSelected(renamed.string());
                      }));
}

void PicSelectDialog::PickImage(int maxSize) {
  PhotoPickerPort* picker = Plugged<PhotoPickerPort>();
  if (!picker) return;
  picker->PickImage(GalleryTitle, GalleryType, maxSize,
                    Guard([this](std::optional<std::string> path) {
                      if (path) OnPicSelected(*path);
                    }));
}

// Closing pops the stack down to this dialog, so it closes before the preview opens over it.
void PicSelectDialog::OnPicSelected(const std::string& path) {
  Close();
  GameEvents::Current().PicSelectionEvent.Raise(path);
}

// What the worker hands back to OnCompleted; an absent value stands for a file that could not be
// read or decoded.
struct CutPicDialog::Loaded {
  Vec2 size;       // The photo's own, in pixels.
  Bitmap preview;  // The whole photo, no larger than the screen needs.
  Bitmap cut;      // The centre of the photo at the level's size.
};

void CutPicDialog::ShowDialog(const std::string& picUrl,
                              std::function<void(std::shared_ptr<Texture>)> onCompleted) {
  CutPicDialogContext context;
  context.picUrl = picUrl;
  context.onCompleted = std::move(onCompleted);
  DialogUtil::ShowDialogWithContext(TemplateName, std::move(context));
}

void CutPicDialog::Show() {
  Dialog<>::Show();
  LoadingDialog::StartLoading();
}

// Each step scales both sides, so the shape is kept. The minimums come last and win over the caps:
// 3000 x 1000 with a cap of 1080 shrinks to 1080 x 360, then grows to 2100 x 700 to reach the
// least height. A size without area is returned as it is, since the steps divide by its sides.
Vec2 CutPicDialog::PicSizeLimit(Vec2 size, float screenHeight) {
  if (size.x <= 0 || size.y <= 0) return size;
  const float cap = screenHeight;
  if (size.x > cap) size = {cap, size.y * cap / size.x};
  if (size.y > cap) size = {size.x * cap / size.y, cap};
  if (size.x < LevelWidth) size = {LevelWidth, size.y * LevelWidth / size.x};
  if (size.y < LevelHeight) size = {size.x * LevelHeight / size.y, LevelHeight};
  return size;
}

void CutPicDialog::OnStart() {
  if (nextBtn) nextBtn->onClick.Add(*this, [this] { OnNextClick(); });
  // Decoding a phone's photo takes longer than a frame, so it is done off the main thread.
  Workers::Start(
      *this,
      [path = dialogContext.picUrl]() -> std::optional<Loaded> {
        const std::optional<std::string> bytes = ReadFile(path);
        std::string error;
        std::optional<Bitmap> photo = bytes ? DecodePicture(*bytes, &error) : std::nullopt;
        if (!photo) {
          Log("The photo {} cannot be shown: {}", path, bytes ? error : "it cannot be read");
          return std::nullopt;
        }
        // The cut is taken from the full photo here, because the next statement moves the photo
        // away into the preview.
        Loaded loaded{
            {photo->width, photo->height}, {}, CentreCut(*photo, LevelWidth, LevelHeight)};
        loaded.preview = ShrinkToFit(std::move(*photo), PreviewSide, PreviewSide);
        return loaded;
      },
      [this](std::optional<Loaded> loaded) { OnCompleted(std::move(loaded)); });
}

void CutPicDialog::OnCompleted(std::optional<Loaded> loaded) {
  // Ends the loading that Show began, ahead of the failure check, so that a bad photo does not
  // leave it up.
  LoadingDialog::EndLoading(false);
  if (!loaded || loaded->cut.Empty()) {
    PlatformUtils::ShowToast(NotAPhoto);
    Close();
    return;
  }
  // Set before the preview is touched: OnNextClick depends on this texture alone, not on the
  // preview nodes.
  levelCut = std::make_shared<Texture>(std::move(loaded->cut));
  if (!rawImage) return;
  rawImage->SetPixels(std::move(loaded->preview));
  Node& preview = rawImage->Owner();
  // Measured from the photo's own size, as the preview's bitmap may have been shrunk.
  const Vec2 size = PicSizeLimit(loaded->size, Camera::Main().ScreenPixels().y);
  preview.Sized(size);
  if (!viewport) return;
  // The preview is shown whole in the viewport, whatever its size.
  const Vec2 room = viewport->Size();
  // The tighter side decides. A 1920 x 1440 preview in a 1000 x 800 viewport gets min(0.521,
  // 0.556), and so appears as 1000 x 750.
  const float fit = std::min(room.x / size.x, room.y / size.y);
  preview.Scaled(fit);
  if (cutFrame) {
    const float levelAspect = static_cast<float>(LevelWidth) / LevelHeight;
    const Vec2 cut = size.x / size.y > levelAspect ? Vec2(size.y * levelAspect, size.y)
                                                   : Vec2(size.x, size.x / levelAspect);
    // The preview node is scaled but the frame is given its size directly, so the fit is
    // multiplied in here. In that example the cut is 1920 x 1312.5 and the frame about 1000 x 684.
    cutFrame->Sized(cut * fit);
    cutFrame->SetActive(true);
  }
}

// Nothing goes on before the photo is in.
void CutPicDialog::OnNextClick() {
  // The closing check keeps a second tap from running the action twice.
  if (!levelCut || IsClosing()) return;
  auto onCompleted = dialogContext.onCompleted;
  Close();
  Run(onCompleted, levelCut);
}

}  // namespace mirelune
