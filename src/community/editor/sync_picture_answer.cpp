/*
 * Works through a stack of level names, one request at a time. StartUpLoad pops a name and reads
 * its configuration, OnUpLoad sends it with the two pictures, and the success callback calls
 * StartUpLoad again until the stack is empty. An upload error is only logged, which ends the chain
 * until StartUpLoad is called once more.
 */
#include "community/editor/sync_picture_answer.h"

#include <fmt/core.h>

#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/engine.h"
#include "foundation/net/server_requests.h"

namespace mirelune {
namespace {

std::string DataFolder() { return Engine::Current().platform.dataFolder; }

}  // namespace

SyncPictureAnswer::SyncPictureAnswer(Node& host)
    : obj(host),
      uploadConfigPath(DataFolder() + "/Olvu_LevelConfig"),
      uploadPicturePath(DataFolder() + "/Olvu_Pictures"),
      finishConfigPath(DataFolder() + "/finish_config") {}

SyncPictureAnswer::~SyncPictureAnswer() = default;

void SyncPictureAnswer::StartUpLoad() {
  if (fileNames.empty()) return;
  const std::string name = fileNames.top();
  fileNames.pop();
  const std::optional<std::string> config = ReadFile(uploadConfigPath + "/" + name);
  if (!config) {
    Log("The level file {} cannot be read.", name);
    // The name is already popped, so this goes on with the one below it instead of trying the same
    // file again.
    StartUpLoad();
    return;
  }
  // A level named "x" has its pictures in "x_a.png" and "x_b.png".
  OnUpLoad(*config, fmt::format("{}/{}_a{}", uploadPicturePath, name, ".png"),
           fmt::format("{}/{}_b{}", uploadPicturePath, name, ".png"));
  finishConfig.push_back(*config);
}

void SyncPictureAnswer::OnUpLoad(const std::string& config, const std::string& pic1,
                                 const std::string& pic2) {
  // Once the host node is gone there is nothing to carry a request, and the chain ends here.
  if (!obj) return;
  const std::optional<Json> level = Json::Parse(config);
  // The vector holds pointers, so this reference stays valid when a later upload makes the vector
  // grow.
  ApiUploadLevel& request = *requests.emplace_back(
      std::make_unique<ApiUploadLevel>(*obj, level ? (*level)["ext"] : Json::Array()));
  request.AddPics(pic1, pic2);
  request.OnSuccess = alive.Guard([this](const std::string& answer) {
    Log("Upload response: {}", answer);
    StartUpLoad();
    ++uploadCount;
    Log("upload success total count -> {}", uploadCount);
  });
  request.OnError = alive.Guard([](const std::string& error) { Log("Upload error: {}", error); });
  request.Request();
}

void SyncPictureAnswer::RecodeFinishConfig() {
  if (finishConfig.empty()) return;
  std::string joined;
  for (const std::string& config : finishConfig) {
    // Two configurations come out as "{…},{…}", with no brackets around them.
    if (!joined.empty()) joined += ",";
    joined += config;
  }
  WriteFileDurably(finishConfigPath, joined);
}

void SyncPictureAnswer::AddAnswer(const std::vector<Vec2>& answerPos) {
  LevelResConfig trial;
  trial.Pictures = {"", ""};
  for (Vec2 point : answerPos) {
    trial.ItemsPos.push_back(std::make_shared<LevelItemPos>(LevelItemPos{{point, point}}));
  }
  WriteFileDurably(DataFolder() + "/test_upload", LevelResConfig::ConvertToJson(trial).ToString());
}

void SyncPictureAnswer::SetPictures(const std::string& firstPic, const std::string& secondPic) {
  Log("Set first: {}", firstPic);
  Log("Set second: {}", secondPic);
  levelResConfig.Pictures.push_back(firstPic);
  levelResConfig.Pictures.push_back(secondPic);
}

}  // namespace mirelune
