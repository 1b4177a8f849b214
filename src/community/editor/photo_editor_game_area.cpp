/*
 * Fills two picture slots with photos the player confirms, then saves the pair as a level. A
 * slot's button records which slot is meant, the picture event brings a path, and CutCallBack
 * commits it once the preview is confirmed. Saving is a chain of callbacks: Save starts two crops,
 * a finished crop asks the host to compress its file, and the second compression answer starts
 * Upload. The saving flag and saveNumber let a late callback see that its save is over.
 */
#include "community/editor/photo_editor_game_area.h"

#include <filesystem>

#include "community/editor/answer_build.h"
#include "community/editor/editor_dialogs.h"
#include "community/editor/photo_dialogs.h"
#include "community/editor/photo_editor_controller.h"
#include "community/levels/online_game_manager.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/ui/raw_image.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/events/game_events.h"
#include "foundation/net/server_requests.h"
#include "foundation/widgets/animated_button.h"
#include "host/platform_utils.h"

namespace mirelune {

PhotoEditorGameArea::PhotoEditorGameArea() = default;
PhotoEditorGameArea::~PhotoEditorGameArea() = default;

void PhotoEditorGameArea::OnStart() {
  paths = {};
  levelGen = std::make_unique<LevelGen>();
  // The order matters: CutCallBack looks a button up by index, 0 for the upper slot and 1 for the
  // lower.
  buttons = {upContainerButton, downContainerButton};
  if (upContainerButton) upContainerButton->onClick.Add(*this, [this] { OnUpLoadUpContainer(); });
  if (downContainerButton) {
    downContainerButton->onClick.Add(*this, [this] { OnUpLoadDownContainer(); });
  }
  GameEvents& events = GameEvents::Current();
  events.PicSelectionEvent.Add(*this, &PhotoEditorGameArea::GetPicturePath);
  events.ImageCompressedEvent.Add(*this, &PhotoEditorGameArea::OnCompress);
}

void PhotoEditorGameArea::OnDestroy() {
  GameEvents& events = GameEvents::Current();
  events.PicSelectionEvent.Remove(*this);
  events.ImageCompressedEvent.Remove(*this);
}

void PhotoEditorGameArea::OnUpLoadUpContainer() {
  // The slot is recorded before the dialog opens, because GetPicturePath and CutCallBack learn
  // from these two fields which slot the answer belongs to.
  index = 0;
  selectPicture = upPictureArea;
  PicSelectDialog::ShowDialog(1);
}

void PhotoEditorGameArea::OnUpLoadDownContainer() {
  index = 1;
  selectPicture = downPictureArea;
  PicSelectDialog::ShowDialog(2);
}

// The path counts only once its preview has been confirmed, so a preview left without going on
// leaves its slot as empty as it looks.
void PhotoEditorGameArea::GetPicturePath(const std::string& path) {
  if (!selectPicture) return;
  chosenPath = path;
  CutPicDialog::ShowDialog(
      path, Guard([this](std::shared_ptr<Texture> texture) { CutCallBack(std::move(texture)); }));
}

void PhotoEditorGameArea::CutCallBack(std::shared_ptr<Texture> texture) {
  // index is checked here because it addresses both paths and buttons below.
  if (!texture || !selectPicture || index < 0 || index > 1) return;
  paths[index] = chosenPath;
  if (AnimatedButton* button =
          buttons.size() > std::size_t(index) ? buttons[index].Get() : nullptr) {
    if (Node* group = button->Owner().Parent()) group->SetActive(false);
  }
  selectPicture->texture = std::move(texture);
  SetProportion(*selectPicture);
  // The first confirmed photo stops here. Only with both in place do the pictures reach levelGen
  // and the answer layers get their permission.
  if (paths[0].empty() || paths[1].empty()) return;
  levelGen->SetPictures(paths[0], paths[1]);
  for (AnswerBuild* layer : {upAnswerBuild.Get(), downAnswerBuild.Get()}) {
    if (layer) layer->SetPermission(1);
  }
  Run(PhotoEditorController::setStepInfo(), 1);
}

void PhotoEditorGameArea::SetProportion(RawImage& rawImage) {
  if (!rawImage.texture) return;
  Node& slot = rawImage.Owner();
  // Read before SetNativeSize, so that the slot's laid-out width is the one kept. A slot 300 wide
  // given a 1200 by 900 picture ends up 300 by 225.
  const float width = slot.Width();
  const Vec2 pixels = rawImage.texture->Size();
  if (pixels.x <= 0) return;
  rawImage.SetNativeSize();
  slot.Sized({width, width * pixels.y / pixels.x});
}

std::string PhotoEditorGameArea::CropPath(const std::string& photoPath) {
  const std::filesystem::path photo(photoPath);
  return photo.parent_path().string() + "/crop_" + photo.filename().string();
}

void PhotoEditorGameArea::Save() {
  if (saving) return;
  saving = true;
  // Each attempt gets its own number. A callback that still holds an older one does nothing, even
  // when a retry has set saving again.
  const int thisSave = ++saveNumber;
  LevelTransitionDialog::StartLoading(SavingTitle);
  compressedCount = 0;
  requestedCompressions = 0;
  picPath1.clear();
  picPath2.clear();
  // The wait covers cropping as well as compression, and Upload cancels it, so the upload itself
  // is not bound by this limit.
  patience = Tasks::After(
      *this, CompressionPatience,
      [this, thisSave] {
        if (saving && saveNumber == thisSave) FailSave(HostSilent);
      },
      TimeKind::Real);
  const auto compress = [this, thisSave](const std::string& path) {
    if (!saving || saveNumber != thisSave) return;
    // Counted before the host is called, since FailSave takes the difference between requests and
    // answers as what is still owed.
    ++requestedCompressions;
    PlatformUtils::CompressImage(path);
  };
  CropImage(compress, compress);
}

void PhotoEditorGameArea::CropImage(ImageCrop::Done onCropComplete1,
                                    ImageCrop::Done onCropComplete2) {
  const int thisSave = saveNumber;
  // When both crops fail, the first failure clears saving and the second finds it cleared, so one
  // save shows one message.
  const auto failed = Guard([this, thisSave](const std::string& message) {
    if (saving && saveNumber == thisSave) FailSave(message);
  });
  const auto crop = [&](RawImage* slot, const std::string& photo, ImageCrop::Done done,
                        const char* line) {
    ImageCrop* cropper = slot ? slot->Owner().Need<ImageCrop>() : nullptr;
    if (!cropper || photo.empty()) {
      failed("The photos are not ready yet.");
      return;
    }
    cropper->Crop(
        CropPath(photo),
        [done = std::move(done), line](const std::string& path) {
          Run(done, path);
          Log("{} {}", line, path);
        },
        failed);
  };
  crop(upPictureArea.Get(), paths[0], std::move(onCropComplete1), "Crop complete1:");
  crop(downPictureArea.Get(), paths[1], std::move(onCropComplete2), "Crop complete2:");
}

// Compression events carry no save number, so answers owed to earlier saves are counted off first.
// With staleCompressions at 1, the next event is dropped and the two after it fill picPath1 and
// picPath2.
void PhotoEditorGameArea::OnCompress(const std::string& path) {
  if (staleCompressions > 0) {
    --staleCompressions;
    return;
  }
  if (!saving) return;
  ++compressedCount;
  if (compressedCount == 1) {
    picPath1 = path;
  } else if (compressedCount == 2) {
    picPath2 = path;
    Upload();
  }
}

// Each attempt sends the pairs as they stand now, each once.
void PhotoEditorGameArea::Upload() {
  if (patience) patience->Cancel();
  // levelGen outlives a failed attempt, so the pairs added then are taken out first; otherwise a
  // retry would send them twice.
  for (const auto& pair : sentPairs) levelGen->RemoveItem(pair);
  sentPairs.clear();
  if (upAnswerBuild && downAnswerBuild) {
    const std::vector<AnswerItem>& up = upAnswerBuild->getAnswers();
    const std::vector<AnswerItem>& down = downAnswerBuild->getAnswers();
    // Answers are matched by position in the two layers. With five above and four below, the fifth
    // is left out, and so is a pair in which either rect is missing.
    for (std::size_t i = 0; i < up.size() && i < down.size(); ++i) {
      if (!up[i].rect || !down[i].rect) continue;
      sentPairs.push_back(
          levelGen->AddItem(up[i].rect->anchoredPosition, down[i].rect->anchoredPosition));
    }
  }
  upload = std::make_unique<ApiUploadLevel>(Owner(), levelGen->GetUploadConfig());
  upload->AddPics(picPath1, picPath2);
  upload->OnSuccess = Guard([this](const std::string& data) { OnUploadSuccess(data); });
  upload->OnError = Guard([this](const std::string& error) { OnUploadFail(error); });
  upload->Request();
}

std::optional<std::string> PhotoEditorGameArea::LevelIdOf(const std::string& answer) {
  const std::optional<Json> reply = Json::Parse(answer);
  if (!reply) return std::nullopt;
  const Json id = (*reply)["data"]["id"];
  // The id may come as text or as a number, and both end up as text. An id of another type, or an
  // empty one, gives none.
  std::string text = id.IsString() ? id.AsString() : id.IsNumber() ? id.ToString() : "";
  if (text.empty()) return std::nullopt;
  return text;
}

void PhotoEditorGameArea::OnUploadSuccess(const std::string& data) {
  Log("Upload response: {}", data);
  saving = false;
  OnlineGameManager::Instance().ForgetFeeds();
  LevelTransitionDialog::EndLoading(true);
  UploadResultDialog::ShowResult(LevelIdOf(data), std::nullopt, nullptr);
}

void PhotoEditorGameArea::OnUploadFail(const std::string& error) {
  Log("Upload error: {}", error);
  // Cleared before the retry is offered, because Save returns at once while it is set. Nothing is
  // added to staleCompressions here: the upload began only after both compressions had answered.
  saving = false;
  LevelTransitionDialog::EndLoading(true);
  UploadResultDialog::ShowResult(std::nullopt, error, Guard([this] { Save(); }));
}

void PhotoEditorGameArea::FailSave(const std::string& message) {
  Log("The level could not be saved: {}", message);
  saving = false;
  // If two compressions were requested and one was answered, one more is owed, and OnCompress will
  // skip it during the next save.
  staleCompressions += requestedCompressions - compressedCount;
  if (patience) patience->Cancel();
  LevelTransitionDialog::EndLoading(true);
  UploadResultDialog::ShowResult(std::nullopt, message, Guard([this] { Save(); }));
}

}  // namespace mirelune
