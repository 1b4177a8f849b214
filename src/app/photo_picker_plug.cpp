/*
 * Adapts the desktop photo picker to the port through which pictures are requested.
 * PlugPhotoPicker makes one picker, puts it among the services, and then plugs in an adapter that
 * forwards to that same object.
 */
#include "app/photo_picker_plug.h"

#include <memory>

#include "community/editor/ports.h"
#include "desktop/photo_picker.h"
#include "engine/core/services.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

// Holds a plain reference, so the picker must outlive this adapter. The integers and the second
// string of the port's calls are not passed on.
class PickerPlug final : public PhotoPickerPort {
 public:
  explicit PickerPlug(DesktopPhotoPicker& picker) : picker(picker) {}

  void TakePicture(int, Answer answer) override { picker.TakePicture(std::move(answer)); }
  void PickImage(const std::string& title, const std::string&, int, Answer answer) override {
    picker.PickImage(title, std::move(answer));
  }

 private:
  DesktopPhotoPicker& picker;
};

}  // namespace

void PlugPhotoPicker(const std::string& dataFolder, bool scripted) {
  auto picker = std::make_shared<DesktopPhotoPicker>(DesktopPhotoPicker::Options{
      dataFolder, scripted, [](const std::string& message) { PlatformUtils::ShowToast(message); }});
  // Kept as itself too, for the window's dropped files and the driver's answers.
  Services::Current().Put(picker);
  Plug<PhotoPickerPort>(std::make_shared<PickerPlug>(*picker));
}

}  // namespace mirelune
