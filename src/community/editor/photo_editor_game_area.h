// The editor's work area: the two picture slots and how each is filled with a photo, and the save
// that cuts both photos, has the host compress them and uploads them with the marked pairs.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "community/editor/image_crop.h"
#include "community/levels/level_res_config.h"
#include "engine/core/tasks.h"

namespace mirelune {

class AnimatedButton;
class AnswerBuild;
class ApiUploadLevel;
class RawImage;

class PhotoEditorGameArea final : public Component {
 public:
  PhotoEditorGameArea();
  ~PhotoEditorGameArea() override;

  static constexpr const char* SavingTitle = "Saving Level…";
  // How long the host may take to compress both pictures before the save gives up.
  static constexpr float CompressionPatience = 30;
  static constexpr const char* HostSilent =
      "The photos could not be prepared for sending. Please try again.";

  Wired<RawImage> upPictureArea{"upPictureArea"};
  Wired<RawImage> downPictureArea{"downPictureArea"};
  Wired<AnswerBuild> upAnswerBuild{"upAnswerBuild"};
  Wired<AnswerBuild> downAnswerBuild{"downAnswerBuild"};
  Wired<AnimatedButton> upContainerButton{"upContainerButton"};
  Wired<AnimatedButton> downContainerButton{"downContainerButton"};
  std::vector<Ref<AnimatedButton>> buttons;

  Ref<RawImage> selectPicture;
  int index = 0;
  std::array<std::string, 2> paths;  // Only confirmed photos; the upper first.
  std::unique_ptr<LevelGen> levelGen;

  int compressedCount = 0;
  std::string picPath1;
  std::string picPath2;

  void OnUpLoadUpContainer();
  void OnUpLoadDownContainer();
  void GetPicturePath(const std::string& path);
  void CutCallBack(std::shared_ptr<Texture> texture);
  // Keeps the slot's width and gives it its picture's shape.
  static void SetProportion(RawImage& rawImage);

  // The whole save: cut, compress and upload. Also the retry after a failure.
  void Save();
  void CropImage(ImageCrop::Done onCropComplete1, ImageCrop::Done onCropComplete2);
  void OnCompress(const std::string& path);
  void OnUploadSuccess(const std::string& data);
  void OnUploadFail(const std::string& error);
  bool IsSaving() const { return saving; }
  // A photo is in a slot (and marks need both), which leaving the editor would drop.
  bool HoldsWork() const { return !paths[0].empty() || !paths[1].empty(); }

  // Where the cut of a chosen photo is written: beside it, its name after "crop_".
  static std::string CropPath(const std::string& photoPath);
  // The new level's id in the server's answer, or none.
  static std::optional<std::string> LevelIdOf(const std::string& answer);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Upload();
  // Ends the save with the message and a retry; the photos and markers stay.
  void FailSave(const std::string& message);

  std::string chosenPath;  // Chosen for the slot being filled, not yet confirmed.
  std::unique_ptr<ApiUploadLevel> upload;
  std::vector<std::shared_ptr<LevelItemPos>> sentPairs;
  bool saving = false;
  int saveNumber = 0;
  int requestedCompressions = 0;
  // Answers still owed to saves that have given up; they come first, in order.
  int staleCompressions = 0;
  Ref<Task> patience;
};

}  // namespace mirelune
