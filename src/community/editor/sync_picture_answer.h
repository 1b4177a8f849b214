// A developer's tool that uploads levels prepared on the device, one after another, from the
// data folder: each level's configuration file and its two pictures. The game's own flows never
// start it.
#pragma once

#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "community/levels/level_res_config.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace mirelune {

class ApiUploadLevel;

class SyncPictureAnswer {
 public:
  explicit SyncPictureAnswer(Node& obj);
  ~SyncPictureAnswer();

  LevelResConfig levelResConfig;
  Ref<Node> obj;
  std::stack<std::string> fileNames;  // The level files still to upload.
  int uploadCount = 0;
  std::vector<std::string> finishConfig;
  const std::string uploadConfigPath;
  const std::string uploadPicturePath;
  const std::string finishConfigPath;

  // Fills nothing: the names to sync are pushed onto `fileNames` by whoever runs the tool.
  void UpLoadLevels() {}
  // Uploads the level on top of the stack; each success goes on with the next.
  void StartUpLoad();
  void OnUpLoad(const std::string& config, const std::string& pic1, const std::string& pic2);
  // Writes the configurations uploaded so far, joined by ",".
  void RecodeFinishConfig();
  // Writes a level whose differences are the same point in both pictures, for a trial upload.
  void AddAnswer(const std::vector<Vec2>& answerPos);
  void SetPictures(const std::string& firstPic, const std::string& secondPic);

 private:
  // Every request made, kept so that none goes while its own callback runs.
  std::vector<std::unique_ptr<ApiUploadLevel>> requests;
  // Ends the callbacks of requests when the tool goes.
  struct Lifetime final : Object {
  } alive;
};

}  // namespace mirelune
